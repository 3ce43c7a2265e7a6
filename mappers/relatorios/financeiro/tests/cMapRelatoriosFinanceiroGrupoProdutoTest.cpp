// The receivables split over the product groups of the invoice each title
// comes from: invoice 9001 of 300.00 holds 100.00 of drinks, 150.00 of
// sweets (two lines) and 50.00 of cleaning goods.
#include "RelatoriosFinanceiroFixture.h"

#include <domain/financeiro/dtoRelFinanceiroGrupoProduto.h>

namespace {

// The expected shares follow title value × group total ÷ invoice total. For a title of 100.00 on
// invoice 9001 that is 100 × 100 ÷ 300 = 33.33 for drinks, 100 × 150 ÷ 300 = 50 for sweets and 100
// × 50 ÷ 300 = 16.67 for cleaning goods. Titles reach their invoice through sequencia_nf, 500 or
// 501, not through the invoice number.
class GrupoProdutoTest : public RelatoriosFinanceiroTest {
protected:
    void SetUp() override {
        // Has to come first: it empties grupo, produto and both invoice tables, which are filled
        // below.
        RelatoriosFinanceiroTest::SetUp();
        // Invoice 9002 has a total of zero although its line is worth 10, which gives the
        // zero-total case a line to report.
        Db().Exec(
            "INSERT INTO grupo (codigo, nome) VALUES ('01', 'Bebidas'), ('02', 'Doces'), ('03', 'Limpeza'); "
            "INSERT INTO produto (codigo, descricao, codigo_grupo) VALUES ('P1', 'Suco', '01'), "
            "('P2', 'Bala', '02'), ('P3', 'Sabão', '03'); "
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, numero_nf, total_da_nota, "
            "codigo_cidade) VALUES (1, 500, 9001, 300, 100), (1, 501, 9002, 0, 100); "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "valor_total) VALUES (1, 1, 500, 'P1', 100), (2, 1, 500, 'P2', 100), (3, 1, 500, 'P2', 50), "
            "(4, 1, 500, 'P3', 50), (5, 1, 501, 'P1', 10)");
        // Copies each product's group code onto the invoice lines, so it must run after the
        // inserts. From then on a line keeps its code even when a test deletes the group's own
        // row.
        Db().Exec(
            "UPDATE movimento_nota_fiscal_saida MN SET codigo_do_grupo = P.codigo_grupo FROM produto P "
            "WHERE P.codigo = MN.codigo_do_produto");
    }
    // Writes each row as title, group heading, share and title value, as in "D1 02 - Doces
    // 50/100". Rows stay in report order, so comparing the text checks the order too. "<nada>"
    // means a null result, while a report without rows gives an empty text. The parameter is a
    // non-const reference, so the filter must be a named variable and not the direct result of
    // Filtro.
    std::string Partes(std::shared_ptr<cDPConsultasFinanceiro>& f) {
        auto c = mapa.ObterRelatorioFinanceiroPorGrupoProdutos(f);
        if (!c) return "<nada>";
        std::string s;
        for (int32_t i = 1; i <= c->Count(); ++i) {
            auto g = c->ItemAs<dtoRelFinanceiroGrupoProduto>(rt::Variant(std::to_string(i)));
            s += (s.empty() ? "" : "|") + g->NumeroTitulo + " " + g->Agrupador + " " + g->ValorGrupoTitulo.ToString() +
                 "/" + g->ValorTitulo.ToString();
        }
        return s;
    }
};

TEST_F(GrupoProdutoTest, TresGruposSomamOValorDoTitulo) {
    Receber(1, "sequencia_nf = 500");
    Receber(2, "sequencia_nf = 999");  // no invoice: not in the report
    auto f = Filtro(true, "Pendentes", "Analítico", "Grupo de Produtos");
    auto c = mapa.ObterRelatorioFinanceiroPorGrupoProdutos(f);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->Count(), 3);
    auto bebidas = c->ItemAs<dtoRelFinanceiroGrupoProduto>(rt::Variant("1"));
    EXPECT_EQ(bebidas->Agrupador, "01 - Bebidas");
    EXPECT_EQ(bebidas->NumeroTitulo, "D1");
    // This number comes from the invoice header; the title's own numero_da_nf is 1, so the two
    // cannot be confused.
    EXPECT_EQ(bebidas->NotaFiscal, "9001");
    EXPECT_EQ(bebidas->CodigoCliente, 10);
    EXPECT_EQ(bebidas->NomeCliente, "Ana");
    EXPECT_EQ(bebidas->Emissao, rt::DateSerial(2024, 12, 1));
    EXPECT_EQ(bebidas->Vencimento, rt::DateSerial(2025, 2, 1));
    EXPECT_EQ(bebidas->CodigoGrupo, "01");
    EXPECT_EQ(bebidas->NomeGrupo, "Bebidas");
    rt::Currency soma;
    for (int32_t i = 1; i <= 3; ++i) soma += c->ItemAs<dtoRelFinanceiroGrupoProduto>(rt::Variant(i))->ValorGrupoTitulo;
    // 33.33 + 50 + 16.67 gives back the 100 of the title, with no cent lost to rounding.
    EXPECT_EQ(soma.ToString(), "100");
    EXPECT_EQ(Partes(f), "D1 01 - Bebidas 33.33/100|D1 02 - Doces 50/100|D1 03 - Limpeza 16.67/100");
}

// A group without its name heads its share with its code alone, not "03 - ".
TEST_F(GrupoProdutoTest, GrupoSemNomeSoOCodigo) {
    Db().Exec("UPDATE grupo SET nome = NULL WHERE codigo = '03'");
    Receber(1, "sequencia_nf = 500");
    auto f = Filtro(true, "Pendentes", "Analítico", "Grupo de Produtos");
    EXPECT_EQ(Partes(f), "D1 01 - Bebidas 33.33/100|D1 02 - Doces 50/100|D1 03 16.67/100");
}

// A product whose group is not registered keeps its share under the line's
// group code, so the shares still add up to the title.
TEST_F(GrupoProdutoTest, GrupoNaoCadastradoNaoPerdeSuaParte) {
    Db().Exec("DELETE FROM grupo WHERE codigo = '03'");
    Receber(1, "sequencia_nf = 500");
    auto f = Filtro(true, "Pendentes", "Analítico", "Grupo de Produtos");
    // Dropping the unregistered group would leave shares of only 83.33 for a title of 100.
    EXPECT_EQ(Partes(f), "D1 01 - Bebidas 33.33/100|D1 02 - Doces 50/100|D1 03 16.67/100");
}

TEST_F(GrupoProdutoTest, AbertoPeloSaldoBaixadoPeloValorDeFace) {
    // The face value stays at 100 while the balance falls to 60, so the shares show which one was
    // split: 60 × 100 ÷ 300 = 20, then 30 and 10.
    Receber(1, "sequencia_nf = 500, saldo = 60");
    // The settlement has 100 due, 90 paid and a balance of 0, so shares that add up to 100 can
    // only come from the value due. It needs its own sequencia_nf, as the one given to title 1 is
    // not copied.
    Baixado(11, 1, "sequencia_nf = 500, saldo = 0");
    auto f = Filtro(true, "Pendentes", "Analítico", "Grupo de Produtos");
    EXPECT_EQ(Partes(f), "D1 01 - Bebidas 20/60|D1 02 - Doces 30/60|D1 03 - Limpeza 10/60");
    f->Status = "Baixados";
    EXPECT_EQ(Partes(f), "B11 01 - Bebidas 33.33/100|B11 02 - Doces 50/100|B11 03 - Limpeza 16.67/100");
}

TEST_F(GrupoProdutoTest, NotaDeTotalZeroEDataNulaNaoPerdemORelatorio) {
    Receber(1, "sequencia_nf = 500, data_de_emissao = NULL");
    Receber(3, "sequencia_nf = 501");
    auto f = Filtro(true, "Pendentes", "Analítico", "Grupo de Produtos");
    auto c = mapa.ObterRelatorioFinanceiroPorGrupoProdutos(f);
    ASSERT_NE(c, nullptr);
    // Three rows come from title 1, one for each group, and one from title 3, whose invoice has a
    // single line.
    ASSERT_EQ(c->Count(), 4);
    for (int32_t i = 1; i <= c->Count(); ++i) {
        auto g = c->ItemAs<dtoRelFinanceiroGrupoProduto>(rt::Variant(i));
        if (g->NumeroTitulo == "D3") {
            // With an invoice total of zero the share is 0 and the row is still listed, so the
            // division must not be made with that total.
            EXPECT_EQ(g->ValorGrupoTitulo.ToString(), "0");
            EXPECT_FALSE(g->Emissao.IsZero());
        } else {
            EXPECT_TRUE(g->Emissao.IsZero());
        }
    }
}

TEST_F(GrupoProdutoTest, FiltrosECondicoesDoReceber) {
    Receber(1, "sequencia_nf = 500");
    // Title 2 differs from title 1 in client and bearer but shares its invoice, so the group
    // shares are equal and only the filters can separate them.
    Receber(2, "sequencia_nf = 500, codigo_do_cliente = 11, nome_do_cliente = 'Beto', codigo_portador = 2");
    // Ties title 2 and its client 11 to a rental point, with inativo '0'; title 1 and client 10
    // get no such link.
    Db().Exec(
        "INSERT INTO tb_ponto_locacao (pk_pontolocacao, descricao) VALUES (1, 'Feira'); "
        "INSERT INTO tb_financeiro_pontolocacao (pk_empresa, fk_financeiro, fk_pontolocacao) VALUES (1, 2, 1); "
        "INSERT INTO tb_cliente_pontolocacao (fk_cliente, fk_pontolocacao, inativo) VALUES (11, 1, '0')");
    auto f = Filtro(true, "Pendentes", "Analítico", "Grupo de Produtos");
    Adiciona(f->GrupoProduto(), {"02"});
    // The group filter picks rows without changing the arithmetic: sweets stay at 50 of 100, still
    // measured against the whole invoice.
    EXPECT_EQ(Partes(f), "D1 02 - Doces 50/100|D2 02 - Doces 50/100");
    // Each option must keep title 1 and drop title 2. The city case also shows whose city counts:
    // the shared invoice is in city 100, so only the client's city, 200 for client 11, can exclude
    // title 2.
    const std::vector<std::pair<const char*, std::function<void(cDPConsultasFinanceiro&)>>> opcoes = {
        {"portador da previsão", [](auto& g) { g.ComPrevInativa = true; }},
        {"cidade do cliente", [](auto& g) { Adiciona(g.Cidade(), {"100"}); }},
        {"região do cliente", [](auto& g) { Adiciona(g.Regiao(), {"5"}); }},
    };
    for (const auto& [nome, ajusta] : opcoes) {
        // A new filter for each option keeps the conditions from piling up, so a failure points to
        // the one named in the message.
        auto g = Filtro(true, "Pendentes", "Analítico", "Grupo de Produtos");
        Adiciona(g->GrupoProduto(), {"02"});
        ajusta(*g);
        EXPECT_EQ(Partes(g), "D1 02 - Doces 50/100") << nome;
    }
    // f still holds group 02 and none of the options above, which were set on other filters, so
    // the rental point alone removes title 1.
    f->RelacaoPontoLocacao = "Ativa";
    EXPECT_EQ(Partes(f), "D2 02 - Doces 50/100");
}

// The report lists every store of the database. Store 2 holds the same
// title on the same invoice sequence with the same lines: each store's
// title is split over its own invoice, into rows of its own.
TEST_F(GrupoProdutoTest, DuasLojasComOMesmoTituloFicamSeparadas) {
    Receber(1, "sequencia_nf = 500");
    testsupport::CopyStoreRows(Db(), std::vector<std::string>{"duplicata_receber",
                                                              "movimento_cabecalho_nota_fiscal_saida"});
    CopiaParaOutraLoja("movimento_nota_fiscal_saida", {"pk_codigo"}, 1, 2);
    auto f = Filtro(true, "Pendentes", "Analítico", "Grupo de Produtos");
    // Six rows with unchanged shares show that the stores were not mixed: matching on the invoice
    // sequence alone would bring in the other store's lines as well. The order is by group within
    // the title number, so the two stores' rows alternate.
    EXPECT_EQ(Partes(f), "D1 01 - Bebidas 33.33/100|D1 01 - Bebidas 33.33/100|D1 02 - Doces 50/100|"
                         "D1 02 - Doces 50/100|D1 03 - Limpeza 16.67/100|D1 03 - Limpeza 16.67/100");
}

}  // namespace
