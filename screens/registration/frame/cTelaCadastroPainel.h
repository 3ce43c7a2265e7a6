#pragma once
// The frame of the small registration screens worked by a button panel and
// no shortcuts (brands, scale configurations): the panel "ugbPainel" with
// "Pesquisar", "Inserir", "Alterar", "Excluir", "Salvar", "Cancelar" and
// "Sair" in one row; each click inside the error trap, whose origin is the
// caption and the button's handler ("Cadastro de Marcas - ubSalvar_Click");
// the editing switch ("Salvar" and "Cancelar" while editing, the other four
// while browsing, the screen's own fields through AoAlternarEdicao);
// "Cancelar" leaving editing with the fields as they are; "Sair" unloading.
//
// A screen derives from the frame, lays out its fields and the panel
// (PosicionaPainel) in its constructor and overrides the actions it has.

#include <ui/Controls.h>
#include <ui/Form.h>

#include <string>

class cTelaCadastroPainel : public ui::Form {
public:
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", ugbPainel};
    ui::CommandButton ubInserir{this, "ubInserir", ugbPainel};
    ui::CommandButton ubAlterar{this, "ubAlterar", ugbPainel};
    ui::CommandButton ubExcluir{this, "ubExcluir", ugbPainel};
    ui::CommandButton ubSalvar{this, "ubSalvar", ugbPainel};
    ui::CommandButton ubCancelar{this, "ubCancelar", ugbPainel};
    ui::CommandButton ubSair{this, "ubSair", ugbPainel};

protected:
    cTelaCadastroPainel(std::string nome, std::string legenda);

    virtual void Pesquisar() {}
    virtual void Inserir() {}
    virtual void Alterar() {}
    virtual void Excluir() {}
    virtual void Salvar() {}
    // The screen's fields that follow the switch.
    virtual void AoAlternarEdicao(bool /*editando*/) {}

    void HabilitaEdicao(bool editando);
    // The panel's row at (x, y) of the form, as wide as its seven buttons.
    void PosicionaPainel(int x, int y);
    // Every control drawn as the suite's (the panel's look).
    void ControlesDaSuite();
    std::string Origem(const char* rotina) const { return Caption() + " - " + rotina; }
};
