// What a search writes into the request from the screen's controls, and
// what the secondary rows find in the real product table.
#include "AnaliseComprasTest.h"

#include <core/cCondicao.h>

#include <functional>

namespace {

class RequisicaoAnaliseComprasTest : public AnaliseComprasTest {
protected:
    void SetUp() override {
        AnaliseComprasTest::SetUp();
        Produto("20", "DESCONTO 10%", 1, "cor = 'AZUL', codigo_barras = '789100'");
        Produto("21", "DESCONTO 10X", 1, "nome_fornecedor = 'ALFA LTDA'");
        Produto("22", "PINO A_B", 1, "locacao_1 = 'A1'");
        Produto("23", "PINO AXB", 1, "referencia = 'R-1'");
    }
    // A search with one product in the list, so the button is on.
    void ComEntrada(Tela& t) {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = "20";
        cadastros->produto = p;
        ui::user::Click(t.painel.cmd_adiciona);
        ui::user::Focus(t.painel.cbo_selecionar);  // the list emptied: every product
    }
    // The tab of the control in front, as the user brings it.
    static void Aba(ui::Control& c) {
        auto& t = dynamic_cast<Tela&>(c.Parent());
        ui::user::SelectTab(t.SSTab1, c.Container() == &t.frm_filtros_avanc ? 1 : 0);
    }
    static void Marca(ui::CheckBox& c) {
        Aba(c);
        if (!c.IsChecked()) ui::user::Click(c);
    }
    static void Escolhe(ui::ComboBox& c, int item) {
        Aba(c);
        ui::user::ChooseItem(c, item);
    }
    static void Escreve(ui::TextBox& caixa, const char* texto) {
        Aba(caixa);
        caixa.SetText("");
        if (*texto) ui::user::Type(caixa, texto);
    }
};

// Every check box, combo and number box to its member, in one search.
TEST_F(RequisicaoAnaliseComprasTest, EachControlGoesToItsMember) {
    auto t = Abre();
    ComEntrada(*t);
    auto& dto = *t->Requisicao();
    Pesquisa(*t);
    EXPECT_TRUE(dto.ProdutosAtivos);  // checked when the screen opens
    EXPECT_FALSE(dto.ProdutosEstoque || dto.ProdutosComSugestao || dto.ItensAbaixoEstoque || dto.ApenasComGiro ||
                 dto.AnaliseVendas || dto.ProdutosComGiro || dto.ProdutosCurvaABC || dto.AnaliseEstoque ||
                 dto.ProdutosPontoPedidoAlcancado);

    struct Caixa {
        ui::CheckBox* controle;
        bool dtoTelaAnaliseCompras::*membro;
    };
    const Caixa caixasDeMarcar[] = {
        {&t->chk_pd_estoque, &dtoTelaAnaliseCompras::ProdutosEstoque},
        {&t->chk_apenas_sugestao, &dtoTelaAnaliseCompras::ProdutosComSugestao},
        {&t->chk_est_abaixo, &dtoTelaAnaliseCompras::ItensAbaixoEstoque},
        {&t->chk_comgiro, &dtoTelaAnaliseCompras::ApenasComGiro},
        {&t->chk_Apenascompontopedido, &dtoTelaAnaliseCompras::ProdutosPontoPedidoAlcancado},
        {&t->chk_movimento, &dtoTelaAnaliseCompras::AnaliseVendas},
        {&t->chk_giro_qtd, &dtoTelaAnaliseCompras::ProdutosComGiro},
        {&t->chk_curva_abc, &dtoTelaAnaliseCompras::ProdutosCurvaABC},
        {&t->chk_estoque, &dtoTelaAnaliseCompras::AnaliseEstoque},
    };
    Aba(t->chk_apenas_ativo);
    ui::user::Click(t->chk_apenas_ativo);
    for (const Caixa& c : caixasDeMarcar) Marca(*c.controle);
    Escolhe(t->cbo_venda, 4);
    Escolhe(t->cbo_estoque, 2);
    Marca(t->chk_filtroSecundario);
    Escolhe(t->cbo_filtro, 9);
    Escolhe(t->cbo_secundarioOutros, 10);
    Escolhe(t->cbo_Outros, 7);
    Escreve(t->txt_dias_est_abaixo, "15");
    Escreve(t->txt_ultimos_dias, "30");
    Escreve(t->txt_vezes_giro, "3");
    Escreve(t->txt_curva, " b");
    Pesquisa(*t);
    EXPECT_FALSE(dto.ProdutosAtivos);
    for (const Caixa& c : caixasDeMarcar) EXPECT_TRUE(dto.*c.membro) << c.controle->Name();
    EXPECT_EQ(dto.ComboFiltroMovimentacao, 4);
    EXPECT_EQ(dto.FaltaOuExcesso, 2);
    EXPECT_EQ(dto.FiltroAdicional, 9);
    EXPECT_EQ(dto.FiltroOutro, 10);
    EXPECT_EQ(dto.FiltroComplementar, 7);
    EXPECT_EQ(dto.QtdeDiasEstoque, 15);
    EXPECT_EQ(dto.ValorDiasMovimentacao, 30);
    EXPECT_EQ(dto.ValorGiro, 3);
    EXPECT_EQ(dto.ValorCurvaABC, " b");  // as typed: not trimmed, not in capitals
    EXPECT_TRUE(caixas->Boxes().empty());
}

// A number box gives its numeric text to the nearest whole number, a half
// to the even neighbour, and 0 for anything else.
TEST_F(RequisicaoAnaliseComprasTest, NumberBoxesRoundHalfToEvenOrGiveZero) {
    struct Caso {
        const char* texto;
        int esperado;
    };
    const Caso casos[] = {{"7,5", 8}, {"6,5", 6}, {"12", 12}, {"abc", 0}, {"", 0}};
    auto t = Abre();
    ComEntrada(*t);
    auto& dto = *t->Requisicao();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        for (ui::TextBox* caixa : {&t->txt_dias_est_abaixo, &t->txt_ultimos_dias, &t->txt_vezes_giro})
            Escreve(*caixa, c.texto);
        Pesquisa(*t);
        EXPECT_EQ(dto.QtdeDiasEstoque, c.esperado);
        EXPECT_EQ(dto.ValorDiasMovimentacao, c.esperado);
        EXPECT_EQ(dto.ValorGiro, c.esperado);
    }
}

// Days beyond their member, or written as no Brazilian writes them: the box
// is refused by name and no search runs, so the grid keeps the last result
// and the request is not searched with the earlier search's later filters.
TEST_F(RequisicaoAnaliseComprasTest, DaysBeyondTheirRangeStopTheSearch) {
    auto t = Abre();
    ComEntrada(*t);
    Pesquisa(*t);
    ASSERT_EQ(Codigos(t->grdprodutos), "20|21|22|23|");
    Db().Exec("UPDATE produto SET inativo = 1 WHERE codigo = '23'");
    const std::pair<const char*, const char*> casos[] = {
        {"40000", "Dias de estoque abaixo: valor maior que o permitido (máximo 32.767)."},
        {"12.5", "Dias de estoque abaixo: \"12.5\" não é um número válido (use a vírgula para os decimais e o ponto "
                 "só para separar os milhares: 1.234,56)."},
    };
    for (const auto& [texto, mensagem] : casos) {
        SCOPED_TRACE(texto);
        caixas->Clear();
        Escreve(t->txt_dias_est_abaixo, texto);
        caixas->ExpectMsgBox();
        Pesquisa(*t);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt, mensagem);
        EXPECT_EQ(Codigos(t->grdprodutos), "20|21|22|23|");
        EXPECT_EQ(t->spn_totalprodpesquisados.Caption(), "4");
    }
    // Mended, the next search runs.
    Escreve(t->txt_dias_est_abaixo, "");
    Pesquisa(*t);
    EXPECT_EQ(Codigos(t->grdprodutos), "20|21|22|");
}

// The secondary rows: the kind's column contains the text, in capitals and
// matched literally; the location kinds and an unticked box filter nothing.
TEST_F(RequisicaoAnaliseComprasTest, SecondaryRowsFindTheirTextLiterally) {
    struct Caso {
        const char* nome;
        int tipo;
        const char* texto;
        const char* codigos;
    };
    const Caso casos[] = {
        {"um % só casa com ele mesmo", 0, "10%", "20|"},
        {"um _ só casa com ele mesmo", 0, "a_b", "22|"},
        {"minúsculas acham a descrição em maiúsculas", 0, "pino", "22|23|"},
        {"código de barras", 3, "7891", "20|"},
        {"nome do fornecedor no produto", 5, "alfa", "21|"},
        {"cor sem texto não filtra: também quem não tem cor", 7, "", "20|21|22|23|"},
        {"referência", 8, "r-1", "23|"},
        {"Localização 1 não filtra", 9, "A1", "20|21|22|23|"},
        {"Localização 2 não filtra", 10, "ZZ", "20|21|22|23|"},
        {"Nome sem texto não filtra", 0, "", "20|21|22|23|"},
    };
    auto t = Abre();
    ComEntrada(*t);
    Marca(t->chk_filtroSecundario);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Escolhe(t->cbo_filtro, c.tipo);
        Escreve(t->txt_condicaoAdicional, c.texto);
        Pesquisa(*t);
        EXPECT_EQ(Codigos(t->grdprodutos), c.codigos);
    }
    // The three rows add up; unticking empties them and resets the kinds.
    Escolhe(t->cbo_filtro, 0);
    Escreve(t->txt_condicaoAdicional, "desconto");
    Escolhe(t->cbo_secundarioOutros, 0);
    Escreve(t->txt_condicaoOutros, "10");
    Escolhe(t->cbo_Outros, 7);
    Escreve(t->txt_condicaoAuxiliar, "az");
    ui::user::Focus(t->cbo_filtro);
    EXPECT_EQ(t->txt_condicaoAuxiliar.Text(), "AZ");  // put in capitals when left
    Pesquisa(*t);
    EXPECT_EQ(Codigos(t->grdprodutos), "20|");
    Aba(t->chk_filtroSecundario);
    ui::user::Click(t->chk_filtroSecundario);
    EXPECT_EQ(t->txt_condicaoAdicional.Text(), "");
    EXPECT_EQ(t->cbo_Outros.ListIndex(), 0);
    EXPECT_FALSE(t->cbo_filtro.Enabled());
    EXPECT_FALSE(t->txt_condicaoOutros.Enabled());
    Pesquisa(*t);
    EXPECT_EQ(Codigos(t->grdprodutos), "20|21|22|23|");
    EXPECT_FALSE(t->Requisicao()->CondicaoAuxiliar());
    EXPECT_FALSE(t->Requisicao()->CondicaoComplementar());
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace
