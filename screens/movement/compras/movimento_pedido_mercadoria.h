#pragma once
// The purchase-order entry screen: one order in memory (header, items,
// accessory values and totals, calculation switches, payment terms, notes),
// edited on the screen and handed whole to cCtrlPedidoCompra, which checks,
// asks and has the order mapper store it in one transaction. The screen
// writes nothing to the database itself; the item values come from the
// item-data dialog and the movement's own calculation.
//
// Openers reach it through its face:
//
//     auto tela = telas_movimento::AtualComo<face::movimento_pedido_mercadoria>("movimento_pedido_mercadoria");
//     tela->AbrePedido(numero);   // 0: a new order; shown at once, also when already open
//     tela->Show(ui::Modality::Modeless);

#include <screens/movement/FacesTelas.h>
#include <screens/registration/frame/CodigoComNome.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

class cCtrlPedidoCompra;
class cDPEmpresas;
class cDPItemMovimentacao;
class cDPParametrosSistema;
class cDPPedidoCompra;
class cDPTransportadora;

namespace rt {
class Collection;
}

class movimento_pedido_mercadoria : public face::movimento_pedido_mercadoria {
public:
    movimento_pedido_mercadoria();
    ~movimento_pedido_mercadoria() override;

    void AbrePedido(int32_t numero) override;

    void LimpaTela();
    void LimpaAbaPrincipal();
    void LimpaCamposFornecedor();
    void AtualTela();
    void BuscarFornecedor();
    void CalculaDataEntrega();
    void FormaGrid();
    void CarregaDadosnaGrid(int32_t n);
    void PreencheGrid(int linha, cDPItemMovimentacao& item);
    void PreencheGridDadosTributacao(int linha, cDPItemMovimentacao& item);
    void PreencheDadosTransportadora(cDPItemMovimentacao& item);
    void ChamaTelaLancamento(const std::string& codigo);
    bool EfetuaExclusaItem(const std::string& codigo);
    void Somaprodutos();
    void PreencheListcomParametrosCalculo();
    void BuscaLancamentoPrazo();
    bool AtualizaPrazoGrade();
    void PreencheObjeto();
    void Salvar();
    void ReutilizaPedido();
    void Imprimir();

    // What the screen holds (tests and the printout's caller).
    const std::shared_ptr<cDPPedidoCompra>& Pedido() const { return pedido_; }
    bool EmEdicao() const noexcept { return editar_; }
    bool TotaisDesatualizados() const noexcept { return totaisDesatualizados_; }
    bool ParametrosAlterados() const noexcept { return parametrosAlterados_; }
    const std::shared_ptr<rt::Collection>& ParametrosPadrao() const { return parametrosPadrao_; }

    ui::TabStrip tab_pedido{this, "tab_pedido"};

    // First tab: the header.
    ui::Frame fra_cabecalho{this, "fra_cabecalho", tab_pedido.Page(0)};
    ui::MaskEdBox msk_data_pedido{this, "msk_data_pedido", fra_cabecalho};
    ui::TextBox txt_numero_pedido{this, "txt_numero_pedido", fra_cabecalho};
    ui::TextBox txt_codigo_fornecedor{this, "txt_codigo_fornecedor", fra_cabecalho};
    ui::TextBox txt_nome_fornecedor{this, "txt_nome_fornecedor", fra_cabecalho};
    ui::TextBox txt_prazo_entrega{this, "txt_prazo_entrega", fra_cabecalho};
    ui::TextBox txt_codigo_comprador{this, "txt_codigo_comprador", fra_cabecalho};
    ui::TextBox txt_nome_comprador{this, "txt_nome_comprador", fra_cabecalho};
    ui::TextBox txt_pedido_fornecedor{this, "txt_pedido_fornecedor", fra_cabecalho};
    ui::TextBox txt_vendedor{this, "txt_vendedor", fra_cabecalho};
    ui::TextBox txt_codigo_forma{this, "txt_codigo_forma", fra_cabecalho};
    ui::Label lbl_forma{this, "lbl_forma", fra_cabecalho};
    ui::TextBox txt_prazo{this, "txt_prazo", fra_cabecalho};
    ui::CommandButton cmd_lancar{this, "cmd_lancar", fra_cabecalho};
    ui::Grid grdprazo{this, "grdprazo", ui::GridFamily::Flex, fra_cabecalho};
    ui::TextBox txt_codigo_transportadora{this, "txt_codigo_transportadora", fra_cabecalho};
    ui::TextBox txt_nome_transportadora{this, "txt_nome_transportadora", fra_cabecalho};
    ui::ComboBox cbo_frete{this, "cbo_frete", fra_cabecalho};
    ui::MaskEdBox msk_datasaida{this, "msk_datasaida", fra_cabecalho};
    ui::MaskEdBox msk_data_entrega{this, "msk_data_entrega", fra_cabecalho};
    ui::CommandButton cmd_adicionaprodutos{this, "cmd_adicionaprodutos", tab_pedido.Page(0)};
    ui::CommandButton cmd_produtosdireto{this, "cmd_produtosdireto", tab_pedido.Page(0)};

    // First tab: the items.
    ui::Grid grade1{this, "grade1", ui::GridFamily::Flex, tab_pedido.Page(0)};
    ui::ContextMenu mnu_context{this, "mnu_context"};

    // First tab: accessory values and totals.
    ui::Frame fra_totais{this, "fra_totais", tab_pedido.Page(0)};
    ui::TextBox txt_despesasacessorias{this, "txt_despesasacessorias", fra_totais};
    ui::TextBox txt_desconto{this, "txt_desconto", fra_totais};
    ui::TextBox txt_seguro{this, "txt_seguro", fra_totais};
    ui::TextBox txt_fretenota{this, "txt_fretenota", fra_totais};
    ui::TextBox txt_valor_conhecimento{this, "txt_valor_conhecimento", fra_totais};
    ui::TextBox txt_bc_icms{this, "txt_bc_icms", fra_totais};
    ui::TextBox txt_icms{this, "txt_icms", fra_totais};
    ui::TextBox txt_bc_substituicao{this, "txt_bc_substituicao", fra_totais};
    ui::TextBox txt_substituicao{this, "txt_substituicao", fra_totais};
    ui::TextBox txt_total_ipi{this, "txt_total_ipi", fra_totais};
    ui::TextBox txt_total_produtos{this, "txt_total_produtos", fra_totais};
    ui::Panel spn_qtde_total{this, "spn_qtde_total", fra_totais};
    ui::Panel spn_peso_total{this, "spn_peso_total", fra_totais};
    ui::Panel spn_total{this, "spn_total", fra_totais};

    // Second tab: notes.
    ui::TextBox txt_observacao{this, "txt_observacao", tab_pedido.Page(1)};
    ui::TextBox txt_obs_fornecedor{this, "txt_obs_fornecedor", tab_pedido.Page(1)};
    ui::TextBox txt_contato{this, "txt_contato", tab_pedido.Page(1)};
    ui::CheckBox chk_contato{this, "chk_contato", tab_pedido.Page(1)};

    // Third tab: the calculation switches.
    ui::CheckListBox lst_BCICMS{this, "lst_BCICMS", tab_pedido.Page(2)};
    ui::CheckListBox lst_BCreduzida{this, "lst_BCreduzida", tab_pedido.Page(2)};
    ui::CheckListBox lst_bcsubst{this, "lst_bcsubst", tab_pedido.Page(2)};
    ui::CheckListBox lst_ipi{this, "lst_ipi", tab_pedido.Page(2)};
    ui::CheckListBox lst_valortotal{this, "lst_valortotal", tab_pedido.Page(2)};

    // The button bar and the footer.
    ui::CommandButton cmd_reutilizar{this, "cmd_reutilizar"};
    ui::CommandButton cmd_sair{this, "cmd_sair"};
    ui::CommandButton cmd_excluir{this, "cmd_excluir"};
    ui::CommandButton cmd_salvar{this, "cmd_salvar"};
    ui::CommandButton cmd_cancelar{this, "cmd_cancelar"};
    ui::CommandButton cmd_imprimir{this, "cmd_imprimir"};
    ui::Label lbl_rodape{this, "lbl_rodape"};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    std::string Origem(const char* rotina) const;
    void RealcaCabecalhoEmFoco();
    cCtrlPedidoCompra& Controlador();
    // The activation's own work: a new order, and the pending one loaded.
    void Ativacao();
    // "Cancelar" and F7: the activation run again, the pending order loaded.
    void Cancelar();
    void Desenha();
    ui::Label& Legenda(const char* nome, const char* texto, ui::Placement onde, int esquerda, int topo, int largura);

    // The header's lookups, as Enter runs them: whether they answered (the
    // supplier's also for an unknown code, which leaves the empty supplier).
    bool ProcuraFornecedor();
    bool BuscaComprador();
    bool BuscaFormaFaturamento();
    bool BuscaTransportadora();
    // Before the save and the product steps: the order takes the header's
    // registrations as their boxes show them.
    bool CabecalhoConfirmado();
    void SaiDataSaida();
    void ValidaSaidaDataEntrega(bool& Cancel);
    void SaiValor(ui::TextBox& caixa);
    void TeclaValor(int& KeyAscii);
    void txt_prazo_KeyPress(int& KeyAscii);
    void cmd_lancar_Click();
    void grdprazo_KeyDown(int& KeyCode);
    void MarcaParametro();

    void cmd_produtosdireto_Click();
    void cmd_adicionaprodutos_Click();
    void grade1_KeyDown(int& KeyCode);
    void grade1_KeyPress(int& KeyAscii);
    void grade1_DblClick();
    void grade1_MouseUp(int botao, int linha, int coluna);
    void AnalisaProduto();
    void DadosCompraProduto(const std::string& codigo);
    // The code in column 1 of the selected row, trimmed ("" on the title row).
    std::string CodigoSelecionado() const;
    void Excluir();

    std::deque<ui::Label> legendas_;
    ui::FunctionKeys teclas_;

    std::shared_ptr<cDPPedidoCompra> pedido_;
    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::unique_ptr<cCtrlPedidoCompra> ctrl_;
    std::shared_ptr<cDPTransportadora> transportadora_;
    std::shared_ptr<rt::Collection> parametrosPadrao_;
    // The product code the context menu's analysis opens on ("" for none).
    std::string codigoConsultaRapida_;
    bool preenchendoListas_ = false;
    bool editar_ = false;
    bool parametrosAlterados_ = false;
    bool totaisDesatualizados_ = false;
    uint8_t desativado_ = 0;

    // The header's code boxes: a code typed and left without Enter is looked
    // up before a step reads it (a product step, the delivery date, the
    // save), so the order never keeps the registration an earlier lookup
    // found beside another code.
    CodigoComNome caixaFornecedor_{*this, txt_codigo_fornecedor, txt_nome_fornecedor,
                                   [this] { return ProcuraFornecedor(); }};
    CodigoComNome caixaComprador_{*this, txt_codigo_comprador, txt_nome_comprador, [this] { return BuscaComprador(); }};
    CodigoComNome caixaForma_{*this, txt_codigo_forma, lbl_forma, [this] { return BuscaFormaFaturamento(); }};
    CodigoComNome caixaTransportadora_{*this, txt_codigo_transportadora, txt_nome_transportadora,
                                       [this] { return BuscaTransportadora(); }};
};
