#pragma once
// The clerk's way into a box: Tab pressed from where the focus stands, one
// stop at a time (Shift+Tab when the box comes before the focus in tab
// order), until the focus lands on the box. A box the focus is on already
// with what it shows selected (the screen's own Enter chain moved it there,
// or the first activation) is where the clerk types; one with the caret in
// it (a lookup that kept the focus, a click) is left for the box before and
// reached again by Tab. The tests type there what a clerk types, never
// emptying the box in code first: what the box shows must give way to it.
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>

#include <algorithm>
#include <cstddef>

namespace caixa_por_tab {

namespace detalhe {
template <class Caixa>
bool Selecionada(const ui::Control& c) {
    const auto* caixa = dynamic_cast<const Caixa*>(&c);
    return caixa && caixa->SelText() == caixa->Text();
}
}  // namespace detalhe

// False when the focus never lands on the box (a box on the way kept it).
inline bool Chega(ui::Control& caixa) {
    ui::Form& tela = caixa.Parent();
    if (tela.ActiveControl() == &caixa) {
        if (detalhe::Selecionada<ui::TextBox>(caixa) || detalhe::Selecionada<ui::MaskEdBox>(caixa)) return true;
        ui::user::Tab(tela, true);
        ui::user::Tab(tela);
        return tela.ActiveControl() == &caixa;
    }
    const auto ordem = tela.TabOrder();
    const auto lugar = [&ordem](const ui::Control* c) { return std::find(ordem.begin(), ordem.end(), c); };
    const bool volta = tela.ActiveControl() && lugar(tela.ActiveControl()) != ordem.end() &&
                       lugar(&caixa) < lugar(tela.ActiveControl());
    for (std::size_t i = 0; i <= ordem.size() && tela.ActiveControl() != &caixa; ++i) ui::user::Tab(tela, volta);
    return tela.ActiveControl() == &caixa;
}

}  // namespace caixa_por_tab
