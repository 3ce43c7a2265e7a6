#include <screens/registration/NumeroNaCaixa.h>

#include <core/cErros.h>

#include <dlg/Dialogs.h>
#include <ui/Controls.h>

#include <string>

namespace numero_caixa {

numero_digitado::Leitura Le(ui::TextBox& caixa, const numero_digitado::Campo& campo) {
    std::string_view texto = caixa.Text();
    const std::string& simbolo = caixa.CurrencySymbol();
    if (!simbolo.empty() && texto.substr(0, simbolo.size()) == simbolo) texto.remove_prefix(simbolo.size());
    return Le(static_cast<ui::Control&>(caixa), texto, campo);
}

numero_digitado::Leitura Le(ui::Control& controle, std::string_view texto, const numero_digitado::Campo& campo) {
    numero_digitado::Leitura leitura = numero_digitado::Le(texto, campo);
    if (leitura.Aceita()) return leitura;
    cErros().Alerta(leitura.recusa, dlg::vbExclamation);
    // A box on a hidden page or a form not shown yet cannot take it; the
    // message still stops the caller.
    if (controle.CanTakeFocus()) controle.SetFocus();
    return leitura;
}

}  // namespace numero_caixa
