// General sales over a recordset of the database, as the report display
// hands it over: only the rows marked "V", the figures net of returns with
// Null as 0, the supplier caption once per supplier with its subtotal, the
// totals and the count of products; without supplier grouping one group and
// no group bands. Then the same report over the rows as they stream from
// the sales report mapper (a cursor of its own, in blocks made small here):
// the pages of the rows collected first, and a stream cut in the middle
// reported with no preview.
#include "VendasRelatoriosTest.h"

#include <reports/tests/PaginasImpressas.h>

#include <reports/vendas/relatorios/ar_relatorio_vendas_geral.h>

#include <core/Enumeracoes.h>
#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapRelatoriosVenda.h>
#include <domain/relatorios/LinhasRelatorio.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/relatorios/dtoRelVendaGeral.h>
#include <testsupport/TestDatabase.h>

#include <ado/Ado.h>
#include <com/Registry.h>
#include <report/Viewer.h>
#include <rt/Date.h>

#include <gmock/gmock.h>


namespace {

using Strings = std::vector<std::string>;

class VendasGeral : public VendasRelatoriosTest {
protected:
    // The rows: ordem, supplier, product, stock, sold, returned, value,
    // discount, returned value, returned discount.
    static constexpr const char* kLinhas =
        "(1, 'V', 10, 'ACME', 'P1', 'PARAFUSO', 100::numeric, 10::numeric, 2::numeric, 200.00::numeric, "
        "  10.00::numeric, 40.00::numeric, 2.00::numeric), "
        "(2, 'T', 10, 'ACME', 'XX', 'LINHA DE TOTAL', 999, 999, 999, 999, 999, 999, 999), "
        "(3, 'V', 10, 'ACME', 'P2', 'PREGO', 50, 5, NULL, 75.50, NULL, NULL, NULL), "
        "(4, 'V', 11, 'BRAVO', 'P3', 'PORCA', 20, 1, 0, 9.99, 0, 0, 0)";
    std::shared_ptr<ado::Recordset> Linhas(const std::string& linhas = kLinhas) {
        conexao.Open(testsupport::TestDatabase::Suite().OdbcConnectionString());
        auto rs = std::make_shared<ado::Recordset>();
        rs->Open(
            "SELECT ordem, codigo_fornecedor, nome_fornecedor, codigo_do_produto, nome_do_produto, "
            "'REF-' || codigo_do_produto AS referencia, 'AZUL' AS \"Cor\", 'M' AS locacao_2, quantidade_estoque, "
            "quantidade_venda, quantidade_devolvida, valor_venda, desconto_produto, valor_bruto_devolvido, "
            "desconto_produto_devolvido FROM (VALUES " + linhas + ") "
            "AS v(n, ordem, codigo_fornecedor, nome_fornecedor, codigo_do_produto, nome_do_produto, "
            "quantidade_estoque, quantidade_venda, quantidade_devolvida, valor_venda, desconto_produto, "
            "valor_bruto_devolvido, desconto_produto_devolvido) ORDER BY n",
            conexao);
        return rs;
    }
    rpt::Document Executa(bool porFornecedor, const std::string& linhas = kLinhas) {
        auto l = rpt::New<ar_relatorio_vendas_geral>();
        l->rsVendaGeral = Linhas(linhas);
        l->dtoVendaGeral = std::make_shared<dtoRelVendaGeral>();
        l->dtoVendaGeral->ComFiltroPorFornecedor = porFornecedor;
        return rpt::Run(*l);
    }
    ado::Connection conexao;
};

TEST_F(VendasGeral, OnlyTheSaleRowsGroupedBySupplierWithNullsAsZero) {
    const auto doc = Executa(true);
    EXPECT_EQ(Texto(doc, "lbl_tiporelatorio"), "Relatório Vendas Geral");
    EXPECT_EQ(ForaDaFolha(doc), Strings{});
    EXPECT_EQ(Textos(doc, "txt_codigoProduto"), (Strings{"P1", "P2", "P3"}));
    EXPECT_EQ(Textos(doc, "txt_referenciaProduto"), (Strings{"REF-P1", "REF-P2", "REF-P3"}));
    // 10 sold less 2 returned; (200 - 10) - (40 - 2); the Null returns count as 0.
    EXPECT_EQ(Textos(doc, "txt_qtdeVendas"), (Strings{"8", "5", "1"}));
    EXPECT_EQ(Textos(doc, "txt_valorVendas"), (Strings{"152,00", "75,50", "9,99"}));
    EXPECT_EQ(Textos(doc, "lblAgrupador"), (Strings{"Fornecedor: 10 - ACME", "Fornecedor: 11 - BRAVO"}));
    EXPECT_EQ(Textos(doc, "txtSubValorVendas"), (Strings{"227,50", "9,99"}));
    EXPECT_EQ(Textos(doc, "txtSubQtdeEstoque"), (Strings{"150", "20"}));
    EXPECT_EQ(Texto(doc, "txtTotValorVendas"), "237,49");
    EXPECT_EQ(Texto(doc, "txtTotQtdeVendas"), "14");
    EXPECT_EQ(Texto(doc, "txtTotItens"), "3");
}

// A supplier without its name heads its group with its code alone; products
// without a supplier under a heading with no "0 - ".
TEST_F(VendasGeral, ASupplierWithoutItsNameOrNoSupplierHeadsItsGroupWithWhatThereIs) {
    const auto doc = Executa(true,
                             "(1, 'V', 12, NULL, 'P1', 'PARAFUSO', 1::numeric, 1::numeric, 0::numeric, 1.00::numeric, "
                             "  0::numeric, 0::numeric, 0::numeric), "
                             "(2, 'V', NULL, NULL, 'P2', 'PREGO', 1, 1, 0, 1.00, 0, 0, 0)");
    EXPECT_EQ(Textos(doc, "lblAgrupador"), (Strings{"Fornecedor: 12", "Fornecedor: "}));
}

TEST_F(VendasGeral, WithoutSupplierGroupingNoGroupBandsPrint) {
    const auto doc = Executa(false);
    EXPECT_EQ(Textos(doc, "txt_codigoProduto"), (Strings{"P1", "P2", "P3"}));
    EXPECT_TRUE(Textos(doc, "lblAgrupador").empty());
    EXPECT_TRUE(Textos(doc, "txtSubValorVendas").empty());
    EXPECT_EQ(Texto(doc, "txtTotValorVendas"), "237,49");
}

TEST_F(VendasGeral, TheReportDisplayShowsItModalWithTheFilterLines) {
    auto display = com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
    auto pedido = std::make_shared<dtoRelVendaGeral>();
    auto filtro = std::make_shared<cDPFiltroRelatorio>();
    filtro->Filtro = "Fornecedor: ";
    filtro->Condicao = "10 - ACME";
    filtro->IDColecao = 1;
    pedido->colFiltros()->Add(rt::Variant(rt::ObjectPtr(filtro)), rt::Variant("1"));
    rt::Variant rs{rt::ObjectPtr(Linhas())};
    std::vector<std::string> codigos, filtros;
    telas->ExpectModal("Visualizador", [&](ui::Form& f) {
        auto& preview = dynamic_cast<rpt::Viewer&>(f);
        codigos = preview.Doc().Page(0).Texts("txt_codigoProduto");
        filtros = preview.Doc().Page(0).Texts("lbl_filtronome");
        preview.Unload();
    });
    display->RelatorioVendaGeral(rs, pedido);
    EXPECT_EQ(codigos, (Strings{"P1", "P2", "P3"}));
    EXPECT_EQ(filtros, Strings{"10 - ACME"});
}

// Seven products of two suppliers sold in December at store 3, read two
// rows a block: 4 blocks, the second supplier starting the third.
class VendasGeralEmFluxo : public VendasRelatoriosTest {
protected:
    void SetUp() override {
        VendasRelatoriosTest::SetUp();
        LinhasPorBloco(2);
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{3});
        Db().Exec(
            "DELETE FROM movimento_cabecalho_nota_fiscal_saida; DELETE FROM movimento_nota_fiscal_saida; "
            "DELETE FROM movimento_cabecalho_nota_fiscal_devolvida; DELETE FROM movimento_nota_fiscal_devolvida; "
            "DELETE FROM produto; DELETE FROM estoque; DELETE FROM fornecedor; DELETE FROM fornecedor_produtos; "
            "INSERT INTO fornecedor (codigo, razao_social) VALUES (10, 'ACME'), (11, 'BRAVO'); "
            "INSERT INTO produto (codigo, descricao, codigo_fornecedor, referencia, cor, locacao_2) "
            "SELECT 'P' || k, (ARRAY['ALICATE', 'BROCA', 'CHAVE', 'DISCO', 'ESPATULA', 'FITA', 'GRAMPO'])[k], "
            "10 + (k + 1) % 2, 'R' || k, '', '' FROM generate_series(1, 7) k; "
            "INSERT INTO estoque (empresa, codigo_do_produto, quantidade) "
            "SELECT 3, 'P' || k, 10 * k FROM generate_series(1, 7) k; "
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
            "saida_dev, venda, status_nfe) VALUES (3, 1, '2026-12-05', 101, 'S', 'V', 'S'); "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
            "valor_total, desconto_produto) SELECT k, 3, 1, 'P' || k, k, 10 * k, 0 FROM generate_series(1, 7) k; "
            // One CHAVE given back: 2 of it for 20,00.
            "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao, numero_nf) "
            "VALUES (3, 6, '2026-12-12', 106); "
            "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, sequencia_devolvida, "
            "codigo_do_produto, quantidade, valor_total, desconto_produto, data_de_emissao) "
            "VALUES (1, 3, 6, 1, 'P3', 1, 10.00, 0, '2026-12-12')");
    }
    void TearDown() override {
        LinhasPorBloco(0);
        VendasRelatoriosTest::TearDown();
    }
    static std::shared_ptr<LinhasRelatorio> Linhas(bool porFornecedor) {
        auto mapa = cCrdMovimento().CrieMapRelatoriosVenda();
        return mapa->ObterLinhasVendaGeral(rt::DateSerial(2026, 12, 1), rt::DateSerial(2026, 12, 31), porFornecedor);
    }
    static std::shared_ptr<dtoRelVendaGeral> Pedido(bool porFornecedor) {
        auto p = std::make_shared<dtoRelVendaGeral>();
        p->ComFiltroPorFornecedor = porFornecedor;
        return p;
    }
    // The report as the display shows it, from the rows handed in the variant.
    rpt::Document Mostrado(const rt::Variant& linhas, bool porFornecedor) {
        auto display = com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
        auto pedido = Pedido(porFornecedor);
        rt::Variant v = linhas;
        rpt::Document doc;
        telas->ExpectModal("Visualizador", [&](ui::Form& f) {
            auto& preview = dynamic_cast<rpt::Viewer&>(f);
            doc = preview.Doc();
            preview.Unload();
        });
        display->RelatorioVendaGeral(v, pedido);
        return doc;
    }
};

// The figures by hand: product k sold k for 10k,00 with a stock of 10k; CHAVE
// 3 less 1 given back, 30,00 less 10,00.
TEST_F(VendasGeralEmFluxo, StreamedRowsPrintWhatTheRowsCollectedFirstPrint) {
    struct Caso {
        bool porFornecedor;
        Strings codigos, grupos, subtotais;
    };
    const Caso casos[] = {
        {false, {"P1", "P2", "P3", "P4", "P5", "P6", "P7"}, {}, {}},
        {true, {"P1", "P3", "P5", "P7", "P2", "P4", "P6"}, {"Fornecedor: 10 - ACME", "Fornecedor: 11 - BRAVO"},
         {"150,00", "120,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porFornecedor ? "by supplier" : "one group");
        auto fluxo = Linhas(c.porFornecedor);
        ASSERT_NE(fluxo, nullptr);
        EXPECT_EQ(fluxo->Count(), 7) << "counted before the first row";
        const rpt::Document doc = Mostrado(rt::Variant(rt::ObjectPtr(fluxo)), c.porFornecedor);
        EXPECT_FALSE(fluxo->Falhou());
        EXPECT_EQ(Textos(doc, "txt_codigoProduto"), c.codigos);
        EXPECT_EQ(Textos(doc, "lblAgrupador"), c.grupos);
        EXPECT_EQ(Textos(doc, "txtSubValorVendas"), c.subtotais);
        EXPECT_EQ(Texto(doc, "txtTotQtdeEstoque"), "280");
        EXPECT_EQ(Texto(doc, "txtTotQtdeVendas"), "27");
        EXPECT_EQ(Texto(doc, "txtTotValorVendas"), "270,00");
        EXPECT_EQ(Texto(doc, "txtTotItens"), "7");

        auto todas = Linhas(c.porFornecedor);
        ASSERT_NE(todas, nullptr);
        auto colecao = std::make_shared<LinhasDaColecao>(ColecaoDasLinhas(*todas));
        EXPECT_EQ(PaginasImpressas(doc),
                  PaginasImpressas(Mostrado(rt::Variant(rt::ObjectPtr(colecao)), c.porFornecedor)));
    }
}

// A discount the selling program left empty counts as none: BROCA's sale
// line and CHAVE's returned line keep their values.
TEST_F(VendasGeralEmFluxo, AnEmptyDiscountOfASaleOrAReturnCountsAsNone) {
    Db().Exec(
        "UPDATE movimento_nota_fiscal_saida SET desconto_produto = NULL WHERE codigo_do_produto = 'P2'; "
        "UPDATE movimento_nota_fiscal_devolvida SET desconto_produto = NULL");
    const rpt::Document doc = Mostrado(rt::Variant(rt::ObjectPtr(Linhas(false))), false);
    EXPECT_EQ(Textos(doc, "txt_valorVendas"),
              (Strings{"10,00", "20,00", "20,00", "40,00", "50,00", "60,00", "70,00"}));
    EXPECT_EQ(Texto(doc, "txtTotValorVendas"), "270,00");
}

TEST_F(VendasGeralEmFluxo, AStreamCutInTheMiddleIsReportedAndNoPreviewShows) {
    auto fluxo = Linhas(true);
    ASSERT_NE(fluxo, nullptr);
    // The first block came with the count and the second is on its way (or
    // came); the server session that holds the cursor ends before the third.
    EncerraCursores();
    auto display = com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
    auto pedido = Pedido(true);
    rt::Variant v{rt::ObjectPtr(fluxo)};
    caixas->ExpectInputBox("");  // the error report's request for what the user was doing
    // A preview would be an unexpected modal form and fail the test.
    display->RelatorioVendaGeral(v, pedido);
    EXPECT_TRUE(fluxo->Falhou());
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    const std::string& texto = caixas->LastBox().prompt;
    EXPECT_NE(texto.find("ar_relatorio_vendas_geral - ActiveReport_FetchData"), std::string::npos) << texto;
    EXPECT_THAT(texto, ::testing::ContainsRegex("A leitura do relatório foi interrompida na linha (3|5) de 7: "
                                                "a conexão com o banco de dados foi perdida\\."));
}

} // namespace
