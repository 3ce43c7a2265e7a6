#pragma once
// The row of buttons in a screen's footer panel, each with its key label
// ("F1", ...) centred under it: the frames whose screens declare their
// buttons as a list lay them out and bind them here.
//
//     botoes_rodape::Declara(*this, fraBotoes, 6900, {{&ubSalvar, &lblF1, "Salvar", ui::vbKeyF1, [this] { Salvar(); }}},
//                            1400, teclas_, botoes_rodape::Teclas::Disponivel,
//                            [this](const std::string& rotina, const std::function<void()>& faz) {
//                                Protege(rotina.c_str(), faz);
//                            });

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>

#include <functional>
#include <string>
#include <vector>

namespace botoes_rodape {

struct Botao {
    ui::CommandButton* botao;
    ui::Label* rotulo;
    const char* legenda;
    int tecla;
    std::function<void()> acao;
};

// When a button's key presses it.
enum class Teclas {
    Disponivel,  // while the button can be pressed
    Sempre,      // whatever the button's state
    Nenhuma      // the label only: the key presses nothing
};

// How the frame traps an action: the routine's name ("<legenda>_Click") and
// the action to run under it.
using Protecao = std::function<void(const std::string& rotina, const std::function<void()>& acao)>;

// The panel at topo over the form's width, 900 high; the buttons side by
// side from 120, each `largura` wide with 100 between them, their labels
// under them. A click, or the key as `teclas` says, runs the action through
// `protege`.
void Declara(ui::Form& form, ui::Frame& painel, int topo, std::vector<Botao> botoes, int largura,
             ui::FunctionKeys& teclasDaTela, Teclas teclas, Protecao protege);

}  // namespace botoes_rodape
