#include <core/cStringBuilder.h>

#include <core/ProtegeChamada.h>

rt::Variant cStringBuilder::AppEnd(std::string_view strText) {
    return ProtegeChamada("cStringBuilder - AppEnd", rt::Variant(), [&] {
        pedacos_.emplace_back(strText);
        return rt::Variant();
    });
}

void cStringBuilder::Clear() {
    ProtegeChamada("cStringBuilder - Clear", [&] { pedacos_.clear(); });
}

std::string cStringBuilder::ToString(bool bolQuebrarLinhas) {
    return ProtegeChamada("cStringBuilder - ToString", std::string(),
                          [&] { return MontarStringDaColecao(bolQuebrarLinhas); });
}

std::string cStringBuilder::MontarStringDaColecao(bool bolQuebrarLinhas) const {
    return ProtegeChamada("cStringBuilder - MontarStringDaColecao", std::string(), [&] {
        size_t total = 0;
        for (const auto& p : pedacos_) total += p.size() + (bolQuebrarLinhas ? 2 : 0);
        std::string r;
        r.reserve(total);
        for (const auto& p : pedacos_) {
            r += p;
            if (bolQuebrarLinhas) r += "\r\n";
        }
        return r;
    });
}
