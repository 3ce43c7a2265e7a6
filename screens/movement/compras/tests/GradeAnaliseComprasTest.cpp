// The result grid and its footer after a real search: each column family's
// format, the plain panels, sorting and grouping, and an empty search.
#include "AnaliseComprasTest.h"

namespace {

class GradeAnaliseComprasTest : public AnaliseComprasTest {
protected:
    void SetUp() override {
        AnaliseComprasTest::SetUp();
        Produto("30", "PARAFUSO", 1235,
                "subcodigo = 1, referencia = 'RF-30', custo = 2.5, preco_varejo = 4.75, preco_atacado = 4.2, "
                "custo_medio = 2.4, estoque_maximo = 100, estoque_minimo = 10, marckup_varejo = 90, "
                "marckup_atacado = 68.5, codificacao_fiscal = '73181500', aliquota_estadual = 1, "
                "produto_fornecedor = 'PF-30'",
                "cobertura_estoque = 12.25, qtde_sugestao_compras = 7.5, curva_abc = 'A', giro_periodo = 1.5, "
                "ponto_pedido = 20, margem_de_contribuicao = 35.5, venda_periodo = 1500.25, preco_sugerido = 5.99",
                "qtde_transito = 0.5, qtde_reservada = 1, producao = 2, qtde_excesso_falta = -3");
        Produto("31", "ARRUELA", 10, "subcodigo = 2, aliquota_estadual = 2", "qtde_sugestao_compras = 2.5, curva_abc = 'B'");
        Produto("32", "PORCA", 2, "subcodigo = 3, aliquota_estadual = 3", "curva_abc = 'A'");
        Produto("33", "PREGO", 0, "subcodigo = 4, aliquota_estadual = 4, inativo = 1", "curva_abc = 'B'");
        Produto("34", "REBITE", 0, "subcodigo = 5, aliquota_estadual = 7", "curva_abc = 'B'");
        // Store 7 buys 30 and 31 mainly from supplier 40 under its codes:
        // the grid shows store 3's own.
        Db().Exec("INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, codfornecedor, principal) "
                  "VALUES ('31', 3, 41, 'F-31', 1), ('30', 7, 40, 'X-30', 1), ('31', 7, 40, 'X-31', 1)");
    }
    // Every active product: the list emptied after an entry was added.
    void Todos(Tela& t) {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = "30";
        cadastros->produto = p;
        ui::user::Click(t.painel.cmd_adiciona);
        ui::user::Focus(t.painel.cbo_selecionar);
        Pesquisa(t);
    }
    static std::string Celula(const Tela& t, const std::string& codigo, const char* coluna) {
        return t.grdprodutos.CellText(Linha(t.grdprodutos, codigo), coluna);
    }
};

// Stock in 3 decimals for columns 7 to 19 (costs and prices there too),
// sales 24-25 and cost 26-27 in 2, the rest plain.
TEST_F(GradeAnaliseComprasTest, EachColumnFamilyHasItsFormat) {
    auto t = Abre();
    Todos(*t);
    ASSERT_EQ(Codigos(t->grdprodutos), "30|31|32|34|");
    const std::pair<const char*, const char*> celulas[] = {
        {"Código", "30"},
        {"Cod.Pd.F.Principal", "PF-30"},  // no supplier link: the product's own field
        {"Referência", "RF-30"},
        {"Descrição", "PARAFUSO"},
        {"UN", "UN"},
        {"Estoque", "1.234,500"},  // less the quantity in transit
        {"Estoque Dias", "12,250"},
        {"Custo Normal", "2,500"},
        {"Preço de Varejo", "4,750"},
        {"Preço de Atacado", "4,200"},
        {"Estoque Máximo", "100,000"},
        {"Estoque Mínimo", "10,000"},
        {"Qtde.Sugestão", "7,500"},
        {"Qtde.Pedida", "0,000"},
        {"Qtde.Reserva", "1,000"},
        {"Qtde.Trânsito", "0,500"},
        {"Qtde.Produção", "2,000"},
        {"Qtde.Exc/Falta", "-3,000"},
        {"Curva ABC", "A"},
        {"Giro Período", "1,5"},
        {"Ponto Pedido", "20"},
        {"Margem Contr.", "35,5"},
        {"Venda Período", "1.500,25"},
        {"Preço Sugerido", "5,99"},
        {"Custo Médio", "2,40"},
        {"Valor Estoque", "3.086,25"},  // 1234.5 x 2.5, cost format
        {"Marckup Varejo", "90"},
        {"Marckup Atacado", "68,5"},
        {"Classificação/NCM", "73181500"},
        {"Tributação", "Isento"},
        {"ID", "1"},
    };
    for (const auto& [coluna, texto] : celulas) EXPECT_EQ(Celula(*t, "30", coluna), texto) << coluna;
    EXPECT_EQ(Celula(*t, "31", "Cod.Pd.F.Principal"), "F-31");
    EXPECT_EQ(Celula(*t, "31", "Tributação"), "Substituição Tributária");
    EXPECT_EQ(Celula(*t, "32", "Tributação"), "Não Incidência");
    EXPECT_EQ(Celula(*t, "34", "Tributação"), "");  // a code outside 1 to 4
    EXPECT_EQ(t->grdprodutos.Cols(), 32);
    EXPECT_FALSE(t->grdprodutos.ColumnVisible(t->grdprodutos.ColumnIndex("ID")));
    // The totals of the search: 5 registered, 4 found, 10 suggested.
    EXPECT_EQ(t->spn_totalprodcadastrados.Caption(), "5");
    EXPECT_EQ(t->spn_totalprodpesquisados.Caption(), "4");
    EXPECT_EQ(t->spn_representa.Caption(), "80,00");
    EXPECT_EQ(t->spTotalQtdSugerida.Caption(), "10");
}

// The first row is selected by the fill, which fills the per-product
// panels in plain numbers ("Valor Estoque" without the cost format).
TEST_F(GradeAnaliseComprasTest, TheSelectedRowFillsThePlainPanels) {
    auto t = Abre();
    Todos(*t);
    EXPECT_EQ(t->grdprodutos.SelectedRow(), 1);
    EXPECT_EQ(t->ActiveControl(), &t->grdprodutos);
    const std::pair<const ui::Panel*, const char*> paineis[] = {
        {&t->spn_qtd_reserva, "1"},          {&t->spn_qtd_transito, "0,5"},     {&t->spn_excesso_falta, "-3"},
        {&t->spn_curva_abc, "A"},            {&t->spn_ponto_pedido, "20"},      {&t->spn_contribuicao, "35,5"},
        {&t->spn_venda_periodo, "1500,25"},  {&t->spn_estoque_financeiro, "3086,25"},
        {&t->spn_custo, "2,5"},              {&t->spn_custo_medio, "2,4"},      {&t->spn_marckup_varejo, "90"},
        {&t->spn_marckup_atacado, "68,5"},   {&t->spn_preco_sugerido, "5,99"},  {&t->spn_precovarejo, "4,75"},
        {&t->spn_precoatacado, "4,2"},
    };
    for (const auto& [painel, texto] : paineis) EXPECT_EQ(painel->Caption(), texto) << painel->Name();
    ui::user::ClickCell(t->grdprodutos, Linha(t->grdprodutos, "31"), 2);
    EXPECT_EQ(t->spn_curva_abc.Caption(), "B");
    EXPECT_EQ(t->spn_estoque_financeiro.Caption(), "0");
}

// Numbers sort as numbers (2 before 10), a second click reverses; "ID"
// stays with its row through sorting and grouping; a group row changes no
// panel; a search hides the grouping area again.
TEST_F(GradeAnaliseComprasTest, SortingAndGroupingMoveRowsNotTheirNumbers) {
    auto t = Abre();
    Todos(*t);
    auto& g = t->grdprodutos;
    const int estoque = g.ColumnIndex("Estoque");
    ui::user::ClickHeader(g, estoque);
    EXPECT_EQ(Codigos(g), "34|32|31|30|");
    ui::user::ClickHeader(g, estoque);
    EXPECT_EQ(Codigos(g), "30|31|32|34|");
    ui::user::ClickHeader(g, g.ColumnIndex("Descrição"));
    EXPECT_EQ(Codigos(g), "31|30|32|34|");
    for (const auto& [codigo, id] : {std::pair{"30", "1"}, std::pair{"31", "2"}, std::pair{"32", "3"},
                                     std::pair{"34", "4"}})
        EXPECT_EQ(g.CellText(Linha(g, codigo), "ID"), id) << codigo;

    ui::user::Click(t->cmd_agrupador);
    ASSERT_TRUE(g.GroupingAreaVisible());
    ui::user::ClickCell(g, Linha(g, "30"), 2);
    ui::user::DragHeaderToGroupingArea(g, g.ColumnIndex("Curva ABC"));
    int grupo = 0;
    for (int l = g.RowBase(); l < g.RowBase() + g.Rows() && !grupo; ++l)
        if (g.RowIsGroup(l)) grupo = l;
    ASSERT_NE(grupo, 0);
    for (const auto& [codigo, id] : {std::pair{"30", "1"}, std::pair{"34", "4"}})
        EXPECT_EQ(g.CellText(Linha(g, codigo), "ID"), id) << codigo;
    ui::user::ClickCell(g, grupo, 2);
    EXPECT_EQ(t->spn_curva_abc.Caption(), "A");  // still the product selected before
    EXPECT_EQ(t->spn_estoque_financeiro.Caption(), "3086,25");
    Pesquisa(*t);
    EXPECT_FALSE(g.GroupingAreaVisible());
    EXPECT_TRUE(g.GroupColumns().empty());
    // Twice the button: shown and hidden again.
    ui::user::Click(t->cmd_agrupador);
    ui::user::Click(t->cmd_agrupador);
    EXPECT_FALSE(g.GroupingAreaVisible());
}

// A search that finds nothing: no rows, 0 and 0, no row selected, the
// focus and the monthly grid where they were, the panels empty.
TEST_F(GradeAnaliseComprasTest, AnEmptySearchShowsZerosAndKeepsTheMonthlyGrid) {
    Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, data_de_entrada, numero) "
              "VALUES (3, 1, CURRENT_DATE, 1); INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, "
              "sequencia, data_de_entrada, codigo_do_produto, quantidade) VALUES (1, 3, 1, CURRENT_DATE, '30', 4)");
    auto t = Abre();
    Todos(*t);
    ASSERT_EQ(t->grdSaidas.Cols(), 3);
    Digita(*t, Painel::PorReferencia, {"NENHUMA"});
    ui::user::Focus(t->chk_pd_estoque);
    Pesquisa(*t);
    EXPECT_EQ(t->grdprodutos.DataRowCount(), 0);
    EXPECT_EQ(t->grdprodutos.Cols(), 32);
    EXPECT_EQ(t->spn_totalprodpesquisados.Caption(), "0");
    EXPECT_EQ(t->spTotalQtdSugerida.Caption(), "0");
    EXPECT_EQ(t->spn_representa.Caption(), "0,00");
    EXPECT_FALSE(t->grdprodutos.IsDataRow(t->grdprodutos.SelectedRow()));
    EXPECT_EQ(t->ActiveControl(), &t->chk_pd_estoque);
    EXPECT_EQ(t->spn_curva_abc.Caption(), "");
    EXPECT_EQ(t->grdSaidas.Cols(), 3);
    EXPECT_EQ(t->grdSaidas.CellText(2, 2), "4,00");
}

// No product registered at all: "Representa %" is 0,00, not a division by zero.
TEST_F(GradeAnaliseComprasTest, NoRegisteredProductRepresentsZero) {
    Db().Exec("DELETE FROM produto");
    auto t = Abre();
    EXPECT_EQ(t->spn_totalprodcadastrados.Caption(), "0");
    t->Toolbar1.ButtonByCaption("Pesquisar")->SetEnabled(true);
    ui::user::PressKey(*t, ui::vbKeyF5);
    EXPECT_EQ(t->spn_representa.Caption(), "0,00");
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace
