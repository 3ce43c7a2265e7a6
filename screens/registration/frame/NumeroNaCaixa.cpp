#include <screens/registration/frame/NumeroNaCaixa.h>

#include <core/cErros.h>

#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Strings.h>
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

bool Cabe(ui::Control& controle, double lido, std::string_view campo, int64_t minimo, int64_t maximo) {
    if (lido >= static_cast<double>(minimo) && lido <= static_cast<double>(maximo)) return true;
    // A number past any bound stands for what was read, however large (or
    // not a number at all), so that the reader gives its message.
    Le(controle, lido < 0 ? "-1" + std::string(30, '0') : "1" + std::string(30, '0'),
       numero_digitado::Inteiro(std::string(campo), minimo, maximo));
    return false;
}


}  // namespace numero_caixa
