/*
 * Builds a window with a five-button toolbar and sends clicks and function keys through one
 * dispatcher, Aciona, which picks the screen's record routine by caption. The handlers run their
 * bodies inside Protege, and a flag set on deactivation tells the next activation whether to clear
 * the screen.
 */
#include <screens/registration/frame/cTelaCadastroBarra.h>

#include <core/ProtegeChamada.h>
#include <screens/registration/frame/frm_help.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <rt/Strings.h>
#include <ui/Keys.h>

cTelaCadastroBarra::cTelaCadastroBarra(std::string nome, std::string legenda, int largura, int altura)
    : Form(std::move(nome), "Fenrow") {
    SetCaption(std::move(legenda));
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, largura, altura);
    Toolbar1.Move(0, 0, largura, 600);
    // The captions double as dispatch keys: a caption changed here must change in Form_KeyDown and
    // Aciona too, since Aciona ignores a text it does not know.
    Toolbar1.AddButton("Excluir", "Excluir", "excluir");
    Toolbar1.AddButton("Salvar", "Salvar", "salvar");
    Toolbar1.AddButton("Limpar Tela", "Limpar", "limpar");
    Toolbar1.AddButton("Ajuda", "Ajuda", "ajuda");
    Toolbar1.AddButton("Sair", "Sair", "sair");
    Toolbar1.ButtonClick = [this](ui::ToolbarButton& b) {
        Protege("toolbar1_ButtonClick", [&] { Aciona(rt::Trim(b.Caption())); });
    };
}

void cTelaCadastroBarra::Realca(std::initializer_list<ui::TextBox*> campos, bool maiusculas) {
    for (ui::TextBox* c : campos) {
        c->GotFocus = [c] { mdl_migrado::RealcarTextBox(*c); };
        c->LostFocus = [c, maiusculas] {
            if (maiusculas) c->SetText(rt::UCase(c->Text()));
            c->SetBackColor(ui::vbWhite);
        };
    }
}

void cTelaCadastroBarra::Protege(std::string_view handler, const std::function<void()>& corpo) {
    ProtegeChamada(Caption() + " - " + std::string(handler), corpo);
}

void cTelaCadastroBarra::Form_Activate() {
    Protege("Form_Activate", [&] {
        // The flag is used up by one activation: the first finds it false and clears, a
        // deactivation sets it, and the next activation resets it and keeps the contents.
        if (reativacao_)
            reativacao_ = false;
        else
            LimpaTela();
        AoAtivar();
    });
}

void cTelaCadastroBarra::Form_KeyDown(int& KeyCode, int) {
    Protege("Form_KeyDown", [&] {
        const char* legenda = nullptr;
        switch (KeyCode) {
        case ui::vbKeyF1: legenda = "Ajuda"; break;
        case ui::vbKeyF4: legenda = "Excluir"; break;
        case ui::vbKeyF6: legenda = "Salvar"; break;
        case ui::vbKeyF7: legenda = "Limpar Tela"; break;
        case ui::vbKeyF10: legenda = "Sair"; break;
        default: return;
        }
        // Zeroed before the button is looked up, so a mapped key is consumed even when its button
        // is disabled, while unmapped keys have already returned with their code intact.
        KeyCode = 0;
        // A key acts only while its button can be pressed.
        const ui::ToolbarButton* botao = Toolbar1.ButtonByCaption(legenda);
        if (botao && botao->Enabled() && botao->Visible()) Aciona(legenda);
    });
}

void cTelaCadastroBarra::Aciona(std::string_view legenda) {
    if (legenda == "Excluir")
        Excluir();
    else if (legenda == "Salvar")
        Salvar();
    else if (legenda == "Limpar Tela")
        LimpaTela();
    else if (legenda == "Ajuda")
        frm_help::Mostra();
    else if (legenda == "Sair")
        Unload();
}
