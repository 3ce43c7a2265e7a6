#pragma once
// The look of the small registration screens with a footer panel: a blue
// header bar holding the screen's title, a white main group with the
// fields, and a blue button panel whose lower border shows each button's
// key label under it.

#include <ui/Controls.h>
#include <ui/Form.h>

namespace visual_rodape {

// Lays the three parts over the form's width: the header bar on top, the
// main group of altura twips under it, the panel at the bottom.
void Aplica(ui::Form& form, ui::Frame& cabecalho, ui::Label& titulo, ui::Frame& principal, ui::Frame& painel,
            int largura, int altura);

// The borderless window those screens open in, centred, without control box,
// every control drawn in the suite's look. Call once all controls exist.
void JanelaSemBorda(ui::Form& form);

}  // namespace visual_rodape
