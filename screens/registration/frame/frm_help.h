#pragma once
// The shortcut help box: the function keys the registration, lookup and
// movement screens answer, and the Esc key. Shown modally from a screen's
// help key or "Ajuda" button; it reads and returns nothing.
//
//     ui::New<frm_help>()->Show(ui::Modality::Modal);

#include <ui/Controls.h>
#include <ui/Form.h>

#include <array>

class frm_help : public ui::Form {
public:
    frm_help();

    ui::Frame Frame1{this, "Frame1"};
    ui::Label lblTitulo{this, "lblTitulo", Frame1};
    ui::Label lblSubtitulo{this, "lblSubtitulo", Frame1};
    // "F1 - Ajuda" to "F10 - Sair", one label a line.
    std::array<ui::Label, 10> lblTecla;
    ui::Label lblEsc{this, "lblEsc", Frame1};
    ui::CommandButton Command1{this, "Command1"};

    // Shows the box over the active screen, modal unless asked otherwise.
    static void Mostra(ui::Modality modalidade = ui::Modality::Modal);
};
