#pragma once
// The frame of the older toolbar registrations (card terminals, product
// lines): the toolbar "Excluir", "Salvar", "Limpar Tela", "Ajuda", "Sair"
// acted on by caption, the keys F1 (help), F4, F6, F7 and F10 that stand for
// them, the reactivation flag (a screen merely deactivated keeps what it
// shows), the text boxes that turn yellow on focus and go back white (in
// capitals where asked) on leaving, and the error trap whose origin is the
// window caption and the handler ("Cadastro POS - Salvar").
//
// A screen derives from it, lays out its boxes, and gives its record
// routines: Excluir, Salvar, LimpaTela and AoAtivar (what every activation
// does after the first one cleared the screen).

#include <ui/Controls.h>
#include <ui/Form.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

class cTelaCadastroBarra : public ui::Form {
public:
    ui::Toolbar Toolbar1{this, "Toolbar1"};

    // The record routines the toolbar and the keys call.
    virtual void Excluir() = 0;
    virtual void Salvar() = 0;
    virtual void LimpaTela() = 0;

protected:
    cTelaCadastroBarra(std::string nome, std::string legenda, int largura, int altura);

    // After the first activation's clearing (or a reactivation's keeping).
    virtual void AoAtivar() = 0;

    // Yellow with the text selected on focus; white on leaving, the text in
    // capitals for the boxes given with maiusculas.
    void Realca(std::initializer_list<ui::TextBox*> campos, bool maiusculas);

    // The handler's body inside the error trap: "<caption> - <handler>".
    void Protege(std::string_view handler, const std::function<void()>& corpo);

    void Form_Activate() override;
    void Form_Deactivate() override { reativacao_ = true; }
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void Aciona(std::string_view legenda);

    bool reativacao_ = false;
};
