#pragma once
// The purchase analysis: the buyer narrows the products with the selection
// panel, the sub-parameters and the advanced filters, and reads per product
// its stock, sales, turnover, suggested quantity, costs and prices, with its
// sales and entries month by month. Opened on its own (modeless, a new
// screen each time) or modally by the order entry screen, whose movement it
// is handed; the searches are the purchase analysis controller's.

#include <screens/movement/FacesTelas.h>
#include <screens/movement/compras/cPainelSelecaoProdutos.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <cstdint>
#include <memory>
#include <string>

class cCtrlAnaliseCompras;
class cDPEmpresas;
class cDPParametrosSistema;
class cDPTipoTributacao;
class dtoTelaAnaliseCompras;

class frm_analise_compras : public face::frm_analise_compras {
public:
    frm_analise_compras();
    ~frm_analise_compras() override;

    ui::ImageList imgToolbar{this, "imgToolbar"};
    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::TabStrip SSTab1{this, "SSTab1"};
    cPainelSelecaoProdutos painel;

    // Tab "Principal": the sub-parameters and the grouping button.
    ui::Frame fraSubParametros{this, "fraSubParametros", SSTab1.Page(0)};
    ui::CheckBox chk_apenas_ativo{this, "chk_apenas_ativo", fraSubParametros};
    ui::CheckBox chk_pd_estoque{this, "chk_pd_estoque", fraSubParametros};
    ui::CheckBox chk_apenas_sugestao{this, "chk_apenas_sugestao", fraSubParametros};
    ui::CheckBox chk_est_abaixo{this, "chk_est_abaixo", fraSubParametros};
    ui::TextBox txt_dias_est_abaixo{this, "txt_dias_est_abaixo", fraSubParametros};
    ui::Label lbl_dias_est_abaixo{this, "lbl_dias_est_abaixo", fraSubParametros};
    ui::CheckBox chk_comgiro{this, "chk_comgiro", fraSubParametros};
    ui::CheckBox chk_Apenascompontopedido{this, "chk_Apenascompontopedido", fraSubParametros};
    ui::CommandButton cmd_agrupador{this, "cmd_agrupador", SSTab1.Page(0)};

    // Tab "Filtros Avançados".
    ui::Frame frm_filtros_avanc{this, "frm_filtros_avanc", SSTab1.Page(1)};
    ui::CheckBox chk_movimento{this, "chk_movimento", frm_filtros_avanc};
    ui::ComboBox cbo_venda{this, "cbo_venda", frm_filtros_avanc};
    ui::TextBox txt_ultimos_dias{this, "txt_ultimos_dias", frm_filtros_avanc};
    ui::Label lbl_ultimos_dias{this, "lbl_ultimos_dias", frm_filtros_avanc};
    ui::CheckBox chk_giro_qtd{this, "chk_giro_qtd", frm_filtros_avanc};
    ui::TextBox txt_vezes_giro{this, "txt_vezes_giro", frm_filtros_avanc};
    ui::Label lbl_vezes_giro{this, "lbl_vezes_giro", frm_filtros_avanc};
    ui::CheckBox chk_curva_abc{this, "chk_curva_abc", frm_filtros_avanc};
    ui::TextBox txt_curva{this, "txt_curva", frm_filtros_avanc};
    ui::CheckBox chk_estoque{this, "chk_estoque", frm_filtros_avanc};
    ui::ComboBox cbo_estoque{this, "cbo_estoque", frm_filtros_avanc};
    ui::CheckBox chk_filtroSecundario{this, "chk_filtroSecundario", frm_filtros_avanc};
    ui::ComboBox cbo_filtro{this, "cbo_filtro", frm_filtros_avanc};
    ui::TextBox txt_condicaoAdicional{this, "txt_condicaoAdicional", frm_filtros_avanc};
    ui::ComboBox cbo_secundarioOutros{this, "cbo_secundarioOutros", frm_filtros_avanc};
    ui::TextBox txt_condicaoOutros{this, "txt_condicaoOutros", frm_filtros_avanc};
    ui::ComboBox cbo_Outros{this, "cbo_Outros", frm_filtros_avanc};
    ui::TextBox txt_condicaoAuxiliar{this, "txt_condicaoAuxiliar", frm_filtros_avanc};

    ui::Grid grdprodutos{this, "grdprodutos", ui::GridFamily::List};
    ui::Grid grdSaidas{this, "grdSaidas", ui::GridFamily::List};

    // Footer: "Geral", "Estoque", "Custo/Vendas".
    ui::TabStrip SSTab2{this, "SSTab2"};
    // Each total's caption over its panel.
    ui::Label lblTotalCadastrados{this, "lblTotalCadastrados", SSTab2.Page(0)};
    ui::Label lblTotalPesquisados{this, "lblTotalPesquisados", SSTab2.Page(0)};
    ui::Label lblRepresenta{this, "lblRepresenta", SSTab2.Page(0)};
    ui::Label lblTotalSugerido{this, "lblTotalSugerido", SSTab2.Page(0)};
    ui::Panel spn_totalprodcadastrados{this, "spn_totalprodcadastrados", SSTab2.Page(0)};
    ui::Panel spn_totalprodpesquisados{this, "spn_totalprodpesquisados", SSTab2.Page(0)};
    ui::Panel spn_representa{this, "spn_representa", SSTab2.Page(0)};
    ui::Panel spTotalQtdSugerida{this, "spTotalQtdSugerida", SSTab2.Page(0)};
    // The keys of the grid's row, one label each.
    ui::Label lblTeclaF2{this, "lblTeclaF2", SSTab2.Page(0)};
    ui::Label lblTeclaF3{this, "lblTeclaF3", SSTab2.Page(0)};
    ui::Label lblTeclaF4{this, "lblTeclaF4", SSTab2.Page(0)};
    ui::Label lblTeclaF6{this, "lblTeclaF6", SSTab2.Page(0)};
    ui::Label lblQtdReserva{this, "lblQtdReserva", SSTab2.Page(1)};
    ui::Label lblQtdTransito{this, "lblQtdTransito", SSTab2.Page(1)};
    ui::Label lblExcessoFalta{this, "lblExcessoFalta", SSTab2.Page(1)};
    ui::Label lblCurvaABC{this, "lblCurvaABC", SSTab2.Page(1)};
    ui::Label lblPontoPedido{this, "lblPontoPedido", SSTab2.Page(1)};
    ui::Label lblContribuicao{this, "lblContribuicao", SSTab2.Page(1)};
    ui::Label lblVendaPeriodo{this, "lblVendaPeriodo", SSTab2.Page(1)};
    ui::Label lblValorEstoque{this, "lblValorEstoque", SSTab2.Page(1)};
    ui::Panel spn_qtd_reserva{this, "spn_qtd_reserva", SSTab2.Page(1)};
    ui::Panel spn_qtd_transito{this, "spn_qtd_transito", SSTab2.Page(1)};
    ui::Panel spn_excesso_falta{this, "spn_excesso_falta", SSTab2.Page(1)};
    ui::Panel spn_curva_abc{this, "spn_curva_abc", SSTab2.Page(1)};
    ui::Panel spn_ponto_pedido{this, "spn_ponto_pedido", SSTab2.Page(1)};
    ui::Panel spn_contribuicao{this, "spn_contribuicao", SSTab2.Page(1)};
    ui::Panel spn_venda_periodo{this, "spn_venda_periodo", SSTab2.Page(1)};
    ui::Panel spn_estoque_financeiro{this, "spn_estoque_financeiro", SSTab2.Page(1)};
    ui::Frame fraCustos{this, "fraCustos", SSTab2.Page(2)};
    ui::Label lblCustoNormal{this, "lblCustoNormal", fraCustos};
    ui::Label lblCustoMedio{this, "lblCustoMedio", fraCustos};
    ui::Panel spn_custo{this, "spn_custo", fraCustos};
    ui::Panel spn_custo_medio{this, "spn_custo_medio", fraCustos};
    ui::Frame fraValoresVenda{this, "fraValoresVenda", SSTab2.Page(2)};
    ui::Label lblMarckupVarejo{this, "lblMarckupVarejo", fraValoresVenda};
    ui::Label lblMarckupAtacado{this, "lblMarckupAtacado", fraValoresVenda};
    ui::Label lblPrecoSugerido{this, "lblPrecoSugerido", fraValoresVenda};
    ui::Label lblPrecoVarejo{this, "lblPrecoVarejo", fraValoresVenda};
    ui::Label lblPrecoAtacado{this, "lblPrecoAtacado", fraValoresVenda};
    ui::Panel spn_marckup_varejo{this, "spn_marckup_varejo", fraValoresVenda};
    ui::Panel spn_marckup_atacado{this, "spn_marckup_atacado", fraValoresVenda};
    ui::Panel spn_preco_sugerido{this, "spn_preco_sugerido", fraValoresVenda};
    ui::Panel spn_precovarejo{this, "spn_precovarejo", fraValoresVenda};
    ui::Panel spn_precoatacado{this, "spn_precoatacado", fraValoresVenda};

    // The request, created on first use.
    const std::shared_ptr<dtoTelaAnaliseCompras>& Requisicao();

    // The search of the toolbar button and of F5.
    void Pesquisar();
    void LimpaTela();
    void LimpaTotalizadores();
    // The grid and the search totals from the request's products.
    void PreencheGridOCX();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const;
    cCtrlAnaliseCompras& Controlador();
    void Ativa();
    void Toolbar1_ButtonClick(const ui::ToolbarButton& botao);
    void HabilitaPesquisar(bool habilitado);
    void PreecheComboTela();
    void PreencheComboSecundarios();
    void chk_filtroSecundario_Click();
    // The request's filters from the panel and the controls; false when a
    // step failed (reported), so no search runs with a half-written request.
    bool PreencheFiltroPrincipal();
    bool PreencheDtoTela();
    void FormaGridProdutos();
    void PreencheRepresenta();
    void PreencheRodape();
    void grdprodutos_SelectionChange();
    void PesquisaSaidas();
    void FormaGridSaidas();
    void PreencheGridSaidas(std::shared_ptr<dtoTelaAnaliseCompras>& dto);
    void DisparaConsultaEspecifica();
    // The "Código" cell of the selected row, trimmed; "" on a group row or none.
    std::string CodigoSelecionado() const;
    std::string DescricaoSelecionada() const;
    // F2, F3, F4 and F6: the detail screens of the selected product.
    void grdprodutos_KeyDown(int KeyCode);
    // The product into the order through the item dialog.
    void ChamaTelaLancamento(const std::string& codigo);

    bool ativado_ = false;
    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::shared_ptr<cDPTipoTributacao> tributacao_;
    std::unique_ptr<cCtrlAnaliseCompras> ctrl_;
};
