#pragma once
// A screen's layout as data: each piece with where it stands and, for the
// captioned kinds (labels, frames, buttons, check boxes), its caption. The
// long constructors list their pieces in tables of these instead of a line
// a call.
//
//     pecas_tela::Dispoe<ui::Label>({{lblMes, "Mês", 120, 120, 1800, 225}, {lblAno, "Ano", 2040, 120, 900, 225}});
//     pecas_tela::Dispoe<ui::Control>({{utxtMes, nullptr, 120, 360, 1800, 315}});

#include <ui/Control.h>

#include <initializer_list>
#include <string>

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

}  // namespace pecas_tela
