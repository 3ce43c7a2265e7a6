#pragma once
// The look and the loading shared by the stock dialogs: the borderless
// window out of the task bar with its big title, fields under their
// captions, buttons over their key labels in the bottom panel, and the
// store's system parameters those dialogs format their numbers with.

#include <screens/movement/FacesTelas.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>

#include <memory>
#include <string>

class cDPEmpresas;
class cDPParametrosSistema;

namespace janela_estoque {

// A stock dialog driven from its bottom panel: each function key bound in
// teclas_ presses its button, and on the key's release Enter and Down move
// the focus to the next field, Esc to the one before, unless the dialog
// keeps the focus where it is (FicaNoCampo: a field that refused what was
// typed keeps it).
class DialogoEstoque : public face::TelaMovimento {
protected:
    using TelaMovimento::TelaMovimento;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    virtual bool FicaNoCampo(int KeyCode) { return false; }

    ui::FunctionKeys teclas_;
};

// The centred window without border or control box, not in the task bar,
// largura x altura twips, its title label across the top with the caption.
// Call once all controls exist.
void SemBorda(ui::Form& form, ui::Label& titulo, int largura, int altura);
// The same with the window's own title strip (the caption on the shared
// title bar across the top) and the big title under it, its controls from
// kSobBarra down.
void SemBordaComBarra(ui::Form& form, ui::Label& barra, ui::Label& titulo, int largura, int altura);
// Where the rows of a window with the title strip start: under the strip
// and the big title.
constexpr int kSobBarra = 900;
// A caption over its field: the caption at (esquerda, topo), the field
// 255 twips lower, both largura wide.
void Rotulado(ui::Label& rotulo, std::string legenda, ui::Control& campo, int esquerda, int topo, int largura);
// A code box and its description 60 twips to its right under one caption
// spanning both: an address's caption is wider than its code box.
void RotuladoComDescricao(ui::Label& rotulo, std::string legenda, ui::Control& codigo, ui::Control& descricao,
                          int esquerda, int topo, int largura, int larguraDescricao);
// A button of the bottom panel with the name of its key under it.
void BotaoComTecla(ui::CommandButton& botao, std::string legenda, ui::Label& tecla, std::string nomeTecla,
                   int esquerda);
// The logged-in company (into empresa) and its system parameters, each read
// through a loader of its own; nullptr when either could not be read (the
// loader reported why).
std::shared_ptr<cDPParametrosSistema> ParametrosDaLoja(std::shared_ptr<cDPEmpresas>& empresa);

}  // namespace janela_estoque
