#include <domain/compras/dtoTelaAnaliseCompras.h>

#include <algorithm>
#include <cstddef>

#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <core/cUtlGeral.h>

namespace {

using Ordens = std::vector<cCondicao::Ordem>;

std::shared_ptr<cCondicao> ComOrdens(std::shared_ptr<cCondicao> condicao, const Ordens& ordens, size_t desde) {
    for (size_t i = desde; condicao && i < ordens.size(); ++i)
        condicao = cColecaoMetaDados::OrdenadaFixa(condicao, ordens[i].coluna, ordens[i].descendente);
    return condicao;
}

// The same condition with the values of its case-sensitive text comparisons
// in capitals. Those comparisons become the builder's capitals comparison
// (which writes its value upper-cased); a column the fixed-column builder
// would refuse keeps its comparison as it was. Combinations are rebuilt as
// E / Ou build them, so the ordering comes out as it went in.
std::shared_ptr<cCondicao> EmMaiusculas(const std::shared_ptr<const cCondicao>& condicao) {
    if (!condicao) return nullptr;
    const Ordens& ordens = condicao->Ordenacao();
    // An ordering the fixed-column builder would refuse could not be put back:
    // such a condition is kept as it was rather than lose its ordering.
    const bool ordensRefeitas = std::all_of(ordens.begin(), ordens.end(), [](const cCondicao::Ordem& o) {
        return cUtlGeral::IdentificadorValido(o.coluna);
    });
    switch (ordensRefeitas ? condicao->Forma() : cCondicao::Tipo::Vazia) {
        case cCondicao::Tipo::Comparacao:
            if (condicao->ComoCompara() == cCondicao::Comparacao::Texto &&
                cUtlGeral::IdentificadorValido(condicao->Coluna())) {
                auto maiusculas = cColecaoMetaDados::CondicaoFixa(condicao->Coluna(), condicao->Op(),
                                                                  cCondicao::Comparacao::TextoMaiusculas,
                                                                  condicao->Valor(), condicao->Valor2());
                return ComOrdens(maiusculas, ordens, 0);
            }
            break;
        case cCondicao::Tipo::E:
        case cCondicao::Tipo::Ou: {
            const auto& partes = condicao->Partes();
            const std::shared_ptr<const cCondicao> a = partes.size() > 0 ? EmMaiusculas(partes[0]) : nullptr;
            const std::shared_ptr<const cCondicao> b = partes.size() > 1 ? EmMaiusculas(partes[1]) : nullptr;
            auto junta = condicao->Forma() == cCondicao::Tipo::E ? cCondicao::E(a, b) : cCondicao::Ou(a, b);
            // Orderings added to the combination itself follow those it took from its parts.
            return ComOrdens(junta, ordens, junta->Ordenacao().size());
        }
        case cCondicao::Tipo::Vazia:
            break;
    }
    return std::make_shared<cCondicao>(*condicao);
}

}  // namespace

void dtoTelaAnaliseCompras::CondicaoComplementar(const std::shared_ptr<cCondicao>& condicao) {
    condicaoComplementar_ = EmMaiusculas(condicao);
}

void dtoTelaAnaliseCompras::CondicaoOutros(const std::shared_ptr<cCondicao>& condicao) {
    condicaoOutros_ = EmMaiusculas(condicao);
}

void dtoTelaAnaliseCompras::CondicaoAuxiliar(const std::shared_ptr<cCondicao>& condicao) {
    condicaoAuxiliar_ = EmMaiusculas(condicao);
}
