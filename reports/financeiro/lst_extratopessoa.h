#pragma once
// The statement per person ("Extrato Financeiro por Pessoa"): the person's
// kind and code (client, supplier or employee; carriers are refused), an
// optional bearer and rental point, and the options of the statement.
// "Imprimir" has the controller read the person's titles into the request
// and shows the statement when at least one came back.
//
// The rental point is looked up by the outside component
// "Quorvel.cCtrlClientePonto" (BuscaDPPontoLocacao, late-bound); without it
// that search fails and is reported, the rest of the screen works.

#include <reports/cTelaFiltroRelatorio.h>

#include <memory>

class cCtrlRelExtratoFinanceiro;
class dtoExtratoFinanceiro;

class lst_extratopessoa : public cTelaFiltroRelatorio {
public:
    lst_extratopessoa();
    ~lst_extratopessoa() override;

    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Label lblTipoPessoa{this, "lblTipoPessoa"};
    ui::SuiteComboBox cbo_tipopessoa{this, "cbo_tipopessoa"};
    ui::Label lblPessoa{this, "lblPessoa"};
    ui::TextBox txt_codigopessoa{this, "txt_codigopessoa"};
    ui::Label lbl_nomepessoa{this, "lbl_nomepessoa"};
    ui::Label lblPortador{this, "lblPortador"};
    ui::TextBox txt_codportador{this, "txt_codportador"};
    ui::Label lbl_nomeportador{this, "lbl_nomeportador"};
    ui::Label lblPontoLocacao{this, "lblPontoLocacao"};
    ui::TextBox txt_codpontolocacao{this, "txt_codpontolocacao"};
    ui::TextBox lbl_nomepontolocacao{this, "lbl_nomepontolocacao"};
    ui::CheckBox chk_comobservacao{this, "chk_comobservacao"};
    ui::CheckBox chk_comdadospgto{this, "chk_comdadospgto"};
    ui::CheckBox chk_naosomapgtochq{this, "chk_naosomapgtochq"};
    ui::CheckBox chk_compontolocacao{this, "chk_compontolocacao"};
    ui::CheckBox chk_pordatavenc{this, "chk_pordatavenc"};

    // The request of the screen's prints (made at the first use).
    std::shared_ptr<dtoExtratoFinanceiro> Requisicao();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    void BuscaPessoa();
    void BuscaPortador();
    void BuscaPontoLocacao();
    bool PreencheDtoTela();
    void Imprimir();
    std::shared_ptr<cCtrlRelExtratoFinanceiro> Controlador();

    std::shared_ptr<dtoExtratoFinanceiro> dto_;
    std::shared_ptr<cCtrlRelExtratoFinanceiro> controlador_;
};
