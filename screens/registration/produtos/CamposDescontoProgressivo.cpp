#include <screens/registration/produtos/CamposDescontoProgressivo.h>

#include <controllers/NumeroDigitado.h>
#include <core/cErros.h>

#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <rt/Variant.h>

namespace desconto_progressivo {

namespace {

// Either sign: the range is each box's own check. A number past what an
// amount holds is no number here, so it is refused by the box's message
// instead of overflowing on the way out of the box.
numero_digitado::Leitura Le(const std::string& texto) {
    return numero_digitado::Le(texto, numero_digitado::ValorComSinal("Valor"));
}

}  // namespace

bool LeNumero(const std::string& texto, rt::Currency& valor) {
    const auto leitura = Le(texto);
    if (!leitura.Aceita()) return false;
    valor = leitura.valor->ToCurrency();
    return true;
}

double ComoDouble(const std::string& texto) {
    const auto leitura = Le(texto);
    return leitura.Aceita() ? leitura.valor->ToDouble() : 0.0;
}

std::string Formata(double valor, const std::string& formato) { return rt::Format(rt::Variant(valor), formato); }

void ConfereAoSair(ui::TextBox& campo, Faixa faixa, const char* mensagem, std::string formato, std::string intacto) {
    campo.LostFocus = [&campo, faixa, mensagem, formato = std::move(formato), intacto = std::move(intacto)] {
        if (!intacto.empty() && campo.Text() == intacto) return;
        rt::Currency valor;
        bool aceito = LeNumero(campo.Text(), valor);
        const rt::Currency zero, cem = rt::Currency::FromDouble(100);
        if (aceito) {
            switch (faixa) {
                case Faixa::AcimaDeZero: aceito = valor > zero; break;
                case Faixa::ZeroOuMais: aceito = valor >= zero; break;
                case Faixa::ZeroACem: aceito = valor >= zero && valor <= cem; break;
            }
        }
        if (!aceito) {
            cErros().Alerta(mensagem, 48);
            campo.SetText("0");
            campo.SetFocus();
            return;
        }
        campo.SetText(Formata(ComoDouble(campo.Text()), formato));
    };
}

bool ConfereLancamento(ui::TextBox& primeiro, const char* primeiroInvalido, const char* primeiroZero,
                       bool semZeroOuMenos, ui::TextBox& desconto, ui::TextBox& apresentacao) {
    auto recusa = [](ui::TextBox& campo, const char* texto) {
        cErros().Alerta(texto, 48);
        campo.SetFocus();
        return false;
    };
    const rt::Currency zero;
    rt::Currency valor;
    if (!LeNumero(primeiro.Text(), valor)) return recusa(primeiro, primeiroInvalido);
    if (semZeroOuMenos ? valor <= zero : valor == zero) return recusa(primeiro, primeiroZero);
    if (!LeNumero(desconto.Text(), valor)) return recusa(desconto, "% de desconto inválido!");
    if (valor == zero) return recusa(desconto, "Informe o percentual do desconto!");
    if (!LeNumero(apresentacao.Text(), valor)) return recusa(apresentacao, "% de apresentação inválido!");
    return true;
}

bool Marcada(const std::string& celula) {
    const std::string t = rt::Trim(celula);
    return !t.empty() && (rt::EqualsText(t, "True") || t == "1" || t == "-1");
}

void DispoeCamposValor(std::initializer_list<ui::TextBox*> campos, int x, int y) {
    for (ui::TextBox* t : campos) {
        t->SetMaskType(ui::TextMaskType::Numeric);
        t->SetAlignment(ui::Alignment::Right);
        t->SetMaxLength(29);
        t->Move(x, y, 2040, 315);
        x += 2160;
    }
}

}  // namespace desconto_progressivo
