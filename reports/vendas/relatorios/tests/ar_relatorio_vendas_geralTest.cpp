// General sales over a recordset of the database, as the report display
// hands it over: only the rows marked "V", the figures net of returns with
// Null as 0, the supplier caption once per supplier with its subtotal, the
// totals and the count of products; without supplier grouping one group and
// no group bands.
#include "VendasRelatoriosTest.h"

#include <reports/vendas/relatorios/ar_relatorio_vendas_geral.h>

#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>
#include <domain/relatorios/dtoRelVendaGeral.h>
#include <testsupport/TestDatabase.h>

#include <ado/Ado.h>
#include <com/Registry.h>
#include <report/Viewer.h>

namespace {

using Strings = std::vector<std::string>;

class VendasGeral : public VendasRelatoriosTest {
protected:
    // The rows: ordem, supplier, product, stock, sold, returned, value,
    // discount, returned value, returned discount.
    std::shared_ptr<ado::Recordset> Linhas() {
        conexao.Open(testsupport::TestDatabase::Suite().OdbcConnectionString());
        auto rs = std::make_shared<ado::Recordset>();
        rs->Open(
            "SELECT ordem, codigo_fornecedor, nome_fornecedor, codigo_do_produto, nome_do_produto, "
            "'REF-' || codigo_do_produto AS referencia, 'AZUL' AS \"Cor\", 'M' AS locacao_2, quantidade_estoque, "
            "quantidade_venda, quantidade_devolvida, valor_venda, desconto_produto, valor_bruto_devolvido, "
            "desconto_produto_devolvido FROM (VALUES "
            "(1, 'V', 10, 'ACME', 'P1', 'PARAFUSO', 100::numeric, 10::numeric, 2::numeric, 200.00::numeric, "
            "  10.00::numeric, 40.00::numeric, 2.00::numeric), "
            "(2, 'T', 10, 'ACME', 'XX', 'LINHA DE TOTAL', 999, 999, 999, 999, 999, 999, 999), "
            "(3, 'V', 10, 'ACME', 'P2', 'PREGO', 50, 5, NULL, 75.50, NULL, NULL, NULL), "
            "(4, 'V', 11, 'BRAVO', 'P3', 'PORCA', 20, 1, 0, 9.99, 0, 0, 0)) "
            "AS v(n, ordem, codigo_fornecedor, nome_fornecedor, codigo_do_produto, nome_do_produto, "
            "quantidade_estoque, quantidade_venda, quantidade_devolvida, valor_venda, desconto_produto, "
            "valor_bruto_devolvido, desconto_produto_devolvido) ORDER BY n",
            conexao);
        return rs;
    }
    rpt::Document Executa(bool porFornecedor) {
        auto l = rpt::New<ar_relatorio_vendas_geral>();
        l->rsVendaGeral = Linhas();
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

} // namespace
