/*
 * Lays out a row of seven buttons from a table and ties five of them to the screen's record
 * routines through the error trap. HabilitaEdicao then switches the row between browsing and
 * editing, and Cancelar simply returns it to browsing.
 */
#include <screens/registration/frame/cTelaCadastroPainel.h>

#include <core/ProtegeChamada.h>

#include <utility>

cTelaCadastroPainel::cTelaCadastroPainel(std::string nome, std::string legenda) : Form(std::move(nome), "Fenrow") {
    SetCaption(legenda);
    ugbPainel.SetCaption("");
    struct Botao {
        ui::CommandButton* botao;
        const char* legenda;
        void (cTelaCadastroPainel::*acao)();
    };
    const Botao botoes[] = {
        {&ubPesquisar, "Pesquisar", &cTelaCadastroPainel::Pesquisar},
        {&ubInserir, "Inserir", &cTelaCadastroPainel::Inserir},
        {&ubAlterar, "Alterar", &cTelaCadastroPainel::Alterar},
        {&ubExcluir, "Excluir", &cTelaCadastroPainel::Excluir},
        {&ubSalvar, "Salvar", &cTelaCadastroPainel::Salvar},
        {&ubCancelar, "Cancelar", nullptr},
        {&ubSair, "Sair", nullptr},
    };
    // Each step is the 1215 width plus a gap of 30, so the seventh button starts at 60 + 6 * 1245
    // = 7530 and ends at 8745, within the panel's 8880.
    int x = 60;
    for (const Botao& b : botoes) {
        b.botao->SetCaption(b.legenda);
        b.botao->Move(x, 90, 1215, 375);
        x += 1245;
        // The action and name are captured by value because the table is gone once the constructor
        // returns.
        if (b.acao) b.botao->Click = [this, acao = b.acao, nome = std::string(b.botao->Name())] {
            ProtegeChamada(Origem((nome + "_Click").c_str()), [&] { (this->*acao)(); });
        };
    }
    ubCancelar.Click = [this] { HabilitaEdicao(false); };
    ubSair.Click = [this] { Unload(); };
}

void cTelaCadastroPainel::PosicionaPainel(int x, int y) { ugbPainel.Move(x, y, 8880, 555); }

void cTelaCadastroPainel::ControlesDaSuite() {
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);
}

void cTelaCadastroPainel::HabilitaEdicao(bool editando) {
    ubSalvar.SetEnabled(editando);
    ubCancelar.SetEnabled(editando);
    for (ui::CommandButton* b : {&ubPesquisar, &ubInserir, &ubAlterar, &ubExcluir}) b->SetEnabled(!editando);
    // Called last, so the screen's own reaction finds the buttons already switched.
    AoAlternarEdicao(editando);
}
