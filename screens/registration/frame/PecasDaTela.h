#pragma once
// A screen's layout as data: each piece with where it stands and, for the
// captioned kinds (labels, frames, buttons, check boxes), its caption. The
// long constructors list their pieces in tables of these instead of a line
// a call.
//
//     pecas_tela::Dispoe<ui::Label>({{lblMes, "Mês", 120, 120, 1800, 225}, {lblAno, "Ano", 2040, 120, 900, 225}});
//     pecas_tela::Dispoe<ui::Control>({{utxtMes, nullptr, 120, 360, 1800, 315}});
//
// A row of captions, one label per control, placed from the controls:
//
//     pecas_tela::Legendas({{lblCampo, "Campo", cbo_campo}, {lblCriterio, "Critério", cbo_criterio}});

#include <ui/Control.h>
#include <ui/Controls.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace pecas_tela {

template <class C>
struct Peca {
    C& controle;
    const char* legenda;  // nullptr: the caption stays as it is
    int esquerda, topo, largura, altura;
};

// The pieces in the order listed: the caption first, then the place.
template <class C>
void Dispoe(std::initializer_list<Peca<C>> pecas) {
    for (const Peca<C>& p : pecas) {
        if constexpr (requires { p.controle.SetCaption(std::string()); })
            if (p.legenda) p.controle.SetCaption(p.legenda);
        p.controle.Move(p.esquerda, p.topo, p.largura, p.altura);
    }
}

// The caption of one control of a row.
struct Legenda {
    ui::Label& rotulo;
    const char* texto;
    const ui::Control& controle;
};

enum class Lado {
    Sobre,  // over the control, from its left edge
    Sob     // under it, centred under it (a key's name under its button)
};

// Each caption on its own label, at its control's place: over it, from its
// left edge, as wide as the room up to the next control of the row (its own
// width for the last one); or under it, centred in its width. One label
// spaced out with blanks puts its words wherever the font's blanks end, so
// they drift off the controls they name; a label per control stays with its
// control whatever the font. The controls are placed first (the labels take
// their places from them), each label in its control's container.
inline void Legendas(std::initializer_list<Legenda> legendas, Lado lado = Lado::Sobre, int altura = 240) {
    const std::vector<Legenda> fila(legendas);
    for (size_t i = 0; i < fila.size(); ++i) {
        const ui::Control& c = fila[i].controle;
        ui::Label& r = fila[i].rotulo;
        r.SetCaption(fila[i].texto);
        if (lado == Lado::Sob) {
            r.SetAlignment(ui::Alignment::Center);
            r.Move(c.Left(), c.Top() + c.Height() + 15, c.Width(), altura);
            continue;
        }
        int largura = c.Width();
        if (i + 1 < fila.size() && fila[i + 1].controle.Left() > c.Left())
            largura = std::max(largura, fila[i + 1].controle.Left() - c.Left() - 60);
        r.Move(c.Left(), c.Top() - altura - 15, largura, altura);
    }
}

}  // namespace pecas_tela
