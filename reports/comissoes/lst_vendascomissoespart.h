#pragma once
// Sales by commission participant ("Relatório Vendas/Comissão
// Participantes"): a period and optionally one seller. "Imprimir" turns the
// tagged boxes into the header's filter lines, the controller checks the
// period and loads the sales, and the report shows them.
//
// The supplier box names a supplier but does not restrict the sales, so it
// prints no filter line either. A date box that holds no date leaves the
// request's date empty, and the controller refuses the print.

#include <reports/cTelaFiltroRelatorio.h>

#include <memory>

class cCtrlRelVendaComissao;
class dtoRelVendasComissao;

class lst_vendascomissoespart : public cTelaFiltroRelatorio {
public:
    lst_vendascomissoespart();
    ~lst_vendascomissoespart() override;

    ui::Toolbar Toolbar{this, "Toolbar"};
    ui::Label lblDataInicial{this, "lblDataInicial"};
    ui::Label lblDataFinal{this, "lblDataFinal"};
    ui::DateBox msk_data_i{this, "msk_data_i"};
    ui::DateBox msk_data_f{this, "msk_data_f"};
    ui::Label lblVendedor{this, "lblVendedor"};
    ui::TextBox txt_codigovendedor{this, "txt_codigovendedor"};
    ui::CommandButton cmd_cadvendedor{this, "cmd_cadvendedor"};
    ui::Label lbl_nomevendedor{this, "lbl_nomevendedor"};
    ui::Label lblFornecedor{this, "lblFornecedor"};
    ui::TextBox txt_codigofornecedor{this, "txt_codigofornecedor"};
    ui::CommandButton cmd_cadportador{this, "cmd_cadportador"};
    ui::Label txt_nomefornecedor{this, "txt_nomefornecedor"};

    // The request of the screen's prints (made at load).
    std::shared_ptr<dtoRelVendasComissao> Requisicao();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    void BuscaVendedor();
    void BuscaFornecedor();
    bool PreencheObjeto();
    void Imprimir();

    std::shared_ptr<dtoRelVendasComissao> dto_;
    std::unique_ptr<cCtrlRelVendaComissao> controlador_;
};
