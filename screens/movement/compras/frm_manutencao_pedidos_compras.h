#pragma once
// The purchase-order maintenance screen: the store's orders searched by
// status, one search field with its criterion and text, and a date range;
// the items of the selected order; the order (or a new one) opened in the
// entry screen; its authorization, confirmation, closing and cancelling
// through the maintenance controller under a supervisor's consent; its
// printout through the report display. It writes nothing itself.

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cColecaoMetaDados;
class cCtrlManutencaoPedidosCompra;
class cDPEmpresas;
class cDPMetaDados;
class cDPParametrosSistema;
class cDPPedidoCompra;
class dtoTelaManutencaoPedidosCompras;

class frm_manutencao_pedidos_compras : public ui::Form {
public:
    frm_manutencao_pedidos_compras();
    ~frm_manutencao_pedidos_compras() override;

    ui::Label lblStatus{this, "lblStatus"};
    ui::SuiteComboBox cbo_status{this, "cbo_status"};
    ui::Label lblCampo{this, "lblCampo"};
    ui::SuiteComboBox cbo_campo{this, "cbo_campo"};
    ui::Label lblCriterio{this, "lblCriterio"};
    ui::SuiteComboBox cbo_criterio{this, "cbo_criterio"};
    ui::Label lblCondicao{this, "lblCondicao"};
    ui::TextBox txt_condicao{this, "txt_condicao"};
    ui::Label lblTipoData{this, "lblTipoData"};
    ui::SuiteComboBox cbo_tipodedatas{this, "cbo_tipodedatas"};
    ui::Label lblDataInicial{this, "lblDataInicial"};
    ui::DateBox dt_DataInicial{this, "dt_DataInicial"};
    ui::Label lblDataFinal{this, "lblDataFinal"};
    ui::DateBox dt_DataFinal{this, "dt_DataFinal"};
    ui::CommandButton cmdPEsquisar{this, "cmdPEsquisar"};
    ui::Grid grdpedidos{this, "grdpedidos", ui::GridFamily::List};
    ui::Grid grdprodutos{this, "grdprodutos", ui::GridFamily::List};
    ui::ImageList imgIcones{this, "imgIcones"};
    ui::PictureBox picAutorizado{this, "picAutorizado"};
    ui::PictureBox picNaoAutorizado{this, "picNaoAutorizado"};
    // The legend: each icon with its own caption beside it.
    ui::Label lblLegenda{this, "lblLegenda"};
    ui::Label lblLegendaNaoAutorizado{this, "lblLegendaNaoAutorizado"};
    ui::CommandButton ubInserir{this, "ubInserir"};
    ui::CommandButton ubAlterar{this, "ubAlterar"};
    ui::CommandButton ubAutorizar{this, "ubAutorizar"};
    ui::CommandButton ubConfirmar{this, "ubConfirmar"};
    ui::CommandButton ubFecha{this, "ubFecha"};
    ui::CommandButton ubCancelar{this, "ubCancelar"};
    ui::CommandButton USButton1{this, "USButton1"};
    ui::CommandButton ubSair{this, "ubSair"};

    // The search request as last handed to the controller (tests).
    const std::shared_ptr<dtoTelaManutencaoPedidosCompras>& Requisicao() const { return requisicao_; }
    // The order the status buttons act on: an empty one until a row is selected.
    const std::shared_ptr<cDPPedidoCompra>& PedidoSelecionado() const { return pedido_; }

protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const;
    cCtrlManutencaoPedidosCompra& Controlador();

    void PreencheDtoTela();
    void PreencheComboPesquisa();
    void PreencheComboStatusPedidoCompras();
    void PreencheComboData();
    void FormaGridPedidos();
    void FormaGridProdutos();
    void cmdPEsquisar_Click();
    void PreencheGridPedidos();
    void PreencheGridProdutos();
    void grdpedidos_SelectionChange();
    void ChamaTelaPedidoMercadoria(int32_t numero);
    void AbreSelecionado();
    // A status button: the controller's answer; a change done searches again.
    void MudaSituacao(bool (frm_manutencao_pedidos_compras::*acao)());
    bool Autoriza();
    bool Confirma();
    bool Fecha();
    bool Cancela();
    void Imprime();
    // The number in "N.Pedido" of the selected row; 0 when none or no number.
    int32_t NumeroSelecionado() const;
    void CompletaAno(ui::DateBox& data);

    std::shared_ptr<dtoTelaManutencaoPedidosCompras> requisicao_;
    std::shared_ptr<cColecaoMetaDados> campos_;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados_;
    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::shared_ptr<cDPPedidoCompra> pedido_;
    std::unique_ptr<cCtrlManutencaoPedidosCompra> ctrl_;
};
