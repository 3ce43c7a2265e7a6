#pragma once
// The report centre as the host's tests open it: shown from the main
// window, with its family buttons (every button but the one that closes it).
#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Input.h>

#include "JanelaPrincipal.h"

#include <vector>

// The centre opened by the main window's button; nullptr when it did not open.
inline ui::Form* AbreCentralRelatorios(host::frm_principal& janela) {
    ui::user::Click(janela.cmdCentralRelatorios);
    return ui::FindOpenForm("Central de Relatórios");
}

inline std::vector<ui::CommandButton*> FamiliasDaCentral(const ui::Form& central) {
    std::vector<ui::CommandButton*> familias;
    for (ui::Control* c : central.Controls())
        if (auto* b = dynamic_cast<ui::CommandButton*>(c); b && b->Name() != "ubFechar") familias.push_back(b);
    return familias;
}
