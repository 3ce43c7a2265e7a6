#pragma once
// The footer panel of a registration screen, and the small screens' look
// around it: a blue header bar holding the screen's title, a white main
// group with the fields, and a blue button panel whose lower border shows
// each button's key label ("F1", ...) under it. One row of buttons is laid
// out here for every screen with such a panel; the frames whose screens
// declare their buttons as a list also bind them here.
//
//     painel_rodape::Aplica(*this, fraCabecalho, lblTitulo, fraPrincipal, ugbPainel, 5400, 1500);
//     painel_rodape::Dispoe({{ubSalvar, lblF1, "Salvar", "F1"}, {ubSair, lblF2, "Sair", "F2"}}, 1560);
//
//     painel_rodape::Declara(*this, fraBotoes, 6900, {{&ubSalvar, &lblF1, "Salvar", ui::vbKeyF1, [this] { Salvar(); }}},
//                            1400, teclas_, painel_rodape::Teclas::Disponivel,
//                            [this](const std::string& rotina, const std::function<void()>& faz) {
//                                Protege(rotina.c_str(), faz);
//                            });

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace painel_rodape {

// Lays the three parts over the form's width (each spans the window's
// inside, ui::Control::SpansWidth): the header bar on top, the main group of
// altura twips under it, the panel at the bottom, down to the window's
// bottom edge (ui::Control::SpansHeight).
void Aplica(ui::Form& form, ui::Frame& cabecalho, ui::Label& titulo, ui::Frame& principal, ui::Frame& painel,
            int largura, int altura);

// The title bar of a window that has none from the system: a blue bar
// 360 high across the window at its top, the title in white bold centred
// on it.
void BarraDeTitulo(ui::Label& titulo, int largura);

// The borderless window those screens open in, centred, without control box,
// every control drawn in the suite's look. Call once all controls exist.
void JanelaSemBorda(ui::Form& form);

// A button of the panel with its caption and the key label under it.
struct BotaoRotulado {
    ui::CommandButton& botao;
    ui::Label& tecla;
    std::string legenda;
    std::string rotulo;
};

// Where the row goes: the first button's left, each button's width, the
// room between two buttons, the labels' top; the labels centred under
// their buttons or left-aligned.
struct Fileira {
    int x = 120;
    int largura = 1200;
    int intervalo = 240;
    int topoRotulo = 560;
    bool centrada = false;
};

// The buttons side by side at 120 from the panel's top, 420 high, their
// labels 255 high under them.
void Dispoe(const std::vector<BotaoRotulado>& botoes, const Fileira& fileira);
// The same from x, 1200 wide with 240 between them.
void Dispoe(std::initializer_list<BotaoRotulado> botoes, int x);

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

// The panel at topo across the window, 900 high; the buttons side by
// side from 120, each `largura` wide with 100 between them, their key's
// name centred under them, in the suite's look. A click, or the key as
// `teclas` says, runs the action through `protege`.
void Declara(ui::Form& form, ui::Frame& painel, int topo, std::vector<Botao> botoes, int largura,
             ui::FunctionKeys& teclasDaTela, Teclas teclas, Protecao protege);

}  // namespace painel_rodape
