#pragma once
// What the three progressive-discount screens share: the display formats,
// reading a typed amount, the check made when the user leaves an amount
// box, the checks of a tier typed in before it joins the grid, and the
// button panel with its function-key labels.

#include <ui/Controls.h>

#include <rt/Currency.h>

#include <initializer_list>
#include <string>

namespace desconto_progressivo {

inline constexpr const char* kFormatoDescontoProduto = "##,#####0.00000";
inline constexpr const char* kFormatoPercentual = "##,##0.00";
inline constexpr const char* kFormatoTotal = "##,###,##0.00";

// The typed text as an amount of four decimals, read strictly ("1.234,5";
// never "12.5"); false when it is no number or too large for an amount.
bool LeNumero(const std::string& texto, rt::Currency& valor);
// The typed text as a double; 0 for a text that is no number.
double ComoDouble(const std::string& texto);
std::string Formata(double valor, const std::string& formato);

// What an amount box accepts when the user leaves it.
enum class Faixa {
    AcimaDeZero,  // above 0
    ZeroOuMais,   // 0 or more
    ZeroACem,     // from 0 to 100
};
// The leave-field check of the box: a refused text shows the message
// (exclamation), leaves "0" in the box and takes the focus back; an
// accepted one is written again in the format. A box that still holds
// intacto (its cleared text, when given) is left unchecked: a cleared box
// the user passes through without typing is no refused value.
void ConfereAoSair(ui::TextBox& campo, Faixa faixa, const char* mensagem, std::string formato,
                   std::string intacto = {});

// The checks of a tier typed in, in order, the first failure shown
// (exclamation) with the focus on its box: the first amount (quantity or
// sale value) a number, then not zero (with semZeroOuMenos, above zero),
// the discount a number and not zero, the presentation a number (0 allowed).
bool ConfereLancamento(ui::TextBox& primeiro, const char* primeiroInvalido, const char* primeiroZero,
                       bool semZeroOuMenos, ui::TextBox& desconto, ui::TextBox& apresentacao);

// A check cell of the grids: "True" (or 1, -1) is marked; blank is no check.
bool Marcada(const std::string& celula);

// The amount boxes of a row, left to right from x at y: digits only
// (with the decimal comma and a leading minus), right-aligned, 29 places.
void DispoeCamposValor(std::initializer_list<ui::TextBox*> campos, int x, int y);

// A button of the bottom panel with its function-key label under it.
struct BotaoComTecla {
    ui::CommandButton& botao;
    ui::Label& tecla;
    void Mostra(bool visivel) {
        botao.SetVisible(visivel);
        tecla.SetVisible(visivel);
    }
};

}  // namespace desconto_progressivo
