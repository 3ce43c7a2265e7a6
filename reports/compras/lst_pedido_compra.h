#pragma once
// The purchase-order report filter ("Relatório de Pedidos de Compra"): the
// kind ("Por Pedido" or "Sintetico"), the order status, the issue or
// delivery period, the supplier, the order number and a list of products
// or product groups (all of them, a range, a choice or codes left out).
// "Imprime" refills the screen's request with new collections, the
// controller reads the items into it and the layout of the kind shows
// them, modeless; nothing shows when the controller answers false.

#include <reports/cTelaFiltroRelatorio.h>

#include <memory>

class cCtrlRelPedidosCompra;
class dtoTelaRelPedidosCompra;

class lst_pedido_compra : public cTelaFiltroRelatorio {
public:
    lst_pedido_compra();
    ~lst_pedido_compra() override;

    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Label lblTipoRelatorio{this, "lblTipoRelatorio"};
    ui::ComboBox cbo_tiporelatorio{this, "cbo_tiporelatorio"};
    ui::Label lblStatus{this, "lblStatus"};
    ui::ComboBox cbo_status{this, "cbo_status"};
    ui::Label lblTipoData{this, "lblTipoData"};
    ui::ComboBox cbo_tipodedatas{this, "cbo_tipodedatas"};
    ui::Label lblDataInicial{this, "lblDataInicial"};
    ui::DateBox msk_data_i{this, "msk_data_i"};
    ui::Label lblDataFinal{this, "lblDataFinal"};
    ui::DateBox msk_data_f{this, "msk_data_f"};
    ui::Frame fraSelecao{this, "fraSelecao"};
    ui::OptionButton opt_produto{this, "opt_produto", fraSelecao};
    ui::OptionButton opt_grupo{this, "opt_grupo", fraSelecao};
    ui::Frame fraCondicao{this, "fraCondicao"};
    ui::OptionButton opt_geral{this, "opt_geral", fraCondicao};
    ui::OptionButton opt_inicial_final{this, "opt_inicial_final", fraCondicao};
    ui::OptionButton opt_selecao{this, "opt_selecao", fraCondicao};
    ui::OptionButton opt_omitir{this, "opt_omitir", fraCondicao};
    ui::CommandButton btnAddFiltro{this, "btnAddFiltro"};
    ui::ListBox list_filtros{this, "list_filtros"};
    ui::Label lblFornecedor{this, "lblFornecedor"};
    ui::TextBox txt_codigofornecedor{this, "txt_codigofornecedor"};
    ui::TextBox txt_nomefornecedor{this, "txt_nomefornecedor"};
    ui::Label lblNumeroPedido{this, "lblNumeroPedido"};
    ui::TextBox txt_numeropedido{this, "txt_numeropedido"};

    // The request of the screen's prints (made at load).
    std::shared_ptr<dtoTelaRelPedidosCompra> Requisicao() const { return dto_; }
    void Imprimir();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void BuscarFornecedor();
    void AdicionaFiltro();
    bool PreencheDtoTela();

    std::shared_ptr<dtoTelaRelPedidosCompra> dto_;
    std::shared_ptr<cCtrlRelPedidosCompra> controlador_;
    int32_t empresa_ = 0;
};
