#include <screens/movement/cUtilitarioMovimento.h>

#include <core/ProtegeChamada.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>

#include <rt/Error.h>
#include <rt/Strings.h>
#include <ui/Controls.h>
#include <ui/Form.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

// The value a control contributes, or nothing. Kinds by their type name:
// the suite's controls of the same families are not collected.
std::optional<std::string> ValorDoFiltro(const ui::Control& c) {
    const std::string tipo = c.TypeName();
    if (tipo == "ComboBox") return static_cast<const ui::ComboBox&>(c).Text();
    if (tipo == "OptionButton")
        return static_cast<const ui::OptionButton&>(c).Value() ? std::optional<std::string>("Sim") : std::nullopt;
    if (tipo == "CheckBox")
        return static_cast<const ui::CheckBox&>(c).Value() == 1 ? std::optional<std::string>("Sim") : std::nullopt;
    if (tipo == "TextBox") {
        const std::string texto = static_cast<const ui::TextBox&>(c).Text();
        return rt::Trim(texto).empty() ? std::nullopt : std::optional<std::string>(texto);
    }
    if (tipo == "Label") {
        const std::string& legenda = static_cast<const ui::Label&>(c).Caption();
        return rt::Trim(legenda).empty() ? std::nullopt : std::optional<std::string>(legenda);
    }
    if (tipo == "MaskEdBox") {
        const std::string texto = static_cast<const ui::MaskEdBox&>(c).Text();
        return texto == "__/__/____" ? std::nullopt : std::optional<std::string>(texto);
    }
    return std::nullopt;
}

}  // namespace

void cUtilitarioMovimento::VerificaFiltrosSelecionados(const ui::Form& form,
                                                       std::shared_ptr<rt::Collection>& colFiltros) {
    ProtegeChamada("cFiltroRelatorios - VerificaFiltrosSelecionados", [&] {
        if (!colFiltros) colFiltros = std::make_shared<rt::Collection>();
        // The position is one byte: past 255 it overflows and the walk ends.
        uint8_t posicao = 0;
        for (const ui::Control* c : form.Controls()) {
            if (c->Tag().empty()) continue;
            const auto valor = ValorDoFiltro(*c);
            if (!valor) continue;
            if (posicao == UINT8_MAX) rt::Raise(rt::errnum::Overflow);
            auto filtro = std::make_shared<cDPFiltroRelatorio>();
            filtro->IDColecao = ++posicao;
            filtro->Filtro = c->Tag() + "\r\n";
            filtro->Condicao = *valor + "\r\n";
            colFiltros->Add(rt::Variant(rt::ObjectPtr(filtro)), rt::Variant(std::to_string(posicao)));
        }
    });
}
