#pragma once
// One product and, in a grid, its balance at every stock address that holds
// it: a small modal window that reads and changes nothing else. Filled once
// when it loads; "Sair" or F1 closes it.

#include <screens/movement/FacesTelas.h>

#include <ui/Controls.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <memory>
#include <string>

class cCtrlConsultaSalEndEstoque;
class cDPParametrosSistema;

class frm_saldo_endereco_estoque : public face::frm_saldo_endereco_estoque {
public:
    frm_saldo_endereco_estoque();
    ~frm_saldo_endereco_estoque() override;

    ui::Label lblBarraTitulo{this, "lblBarraTitulo"};
    ui::Label lblTela{this, "lblTela"};
    ui::Label lblProduto{this, "lblProduto"};
    ui::TextBox utxtCodigoProduto{this, "utxtCodigoProduto"};
    ui::Label lblDescricao{this, "lblDescricao"};
    ui::TextBox utxtDescricaoProduto{this, "utxtDescricaoProduto"};
    ui::Label lblUnidade{this, "lblUnidade"};
    ui::TextBox utxtUnidade{this, "utxtUnidade"};
    ui::Grid ufgListagemEnderecos{this, "ufgListagemEnderecos", ui::GridFamily::Data};
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubSair{this, "ubSair", ugbPainel};
    ui::Label lblTeclaSair{this, "lblTeclaSair", ugbPainel};

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    cCtrlConsultaSalEndEstoque& Controlador();
    void PreencherGradeEnderecosEstoque();

    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::unique_ptr<cCtrlConsultaSalEndEstoque> ctrl_;
    ui::FunctionKeys teclas_;
};
