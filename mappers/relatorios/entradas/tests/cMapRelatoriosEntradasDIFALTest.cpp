#include <mappers/relatorios/entradas/cMapRelatoriosEntradasDIFAL.h>

#include "MapeadoresEntradasFixture.h"

#include <domain/fiscal/cDPAgrupadorEntradasDIFAL.h>
#include <domain/fiscal/cDPNotaEntradaDIFAL.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

class EntradasDIFALTest : public MapeadoresEntradasTest {
protected:
    void SetUp() override {
        MapeadoresEntradasTest::SetUp();
        Fornecedor(10, "Fornecedor Paraná");
        Db().Exec(
            "INSERT INTO forma_faturamento (codigo, descricao) VALUES (1, 'Compra'); "
            "INSERT INTO produto (codigo, descricao, fk_cadastrotributacao, codificacao_fiscal) VALUES "
            "('P1', 'Produto 1', 7, '84713012')");
        // The rule of the billing form 1 and tax group 7 for goods from Paraná.
        Db().Exec(
            "INSERT INTO tb_propriedades_tributacao (pk_codigo, pk_empresa, fk_formafaturamento, "
            "fk_cadastrotributacao, estado, aliquota_icms_destino, cst, cst_ipi, cst_pis) VALUES "
            "(1, 3, 1, 7, 'PR', 18, '000', '50', '01')");
        Nota(1, 10, "PR", 100, "2024-03-05", "2024-03-01");
        Item(1, 1, 12, 1000, 100, 120);
    }
    // An item of an invoice: origin ICMS rate, operation value, IPI, ICMS.
    void Item(int pk, int sequencia, double icms, double total, double ipi, double valorIcms,
              const std::string& produto = "P1") {
        Db().Exec(
            "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, codigo_do_produto, "
            "nome_do_produto, tipo_do_documento, codificacao_fiscal, perc_icms, perc_red_icms, "
            "porcentagem_do_ipi, valor_total, valor_do_ipi, valor_icms, quantidade, preco_pis, preco_cofins, "
            "base_calculo_subst, icms_substituicao, base_calculo_icms, outras_despesas) VALUES (" +
            std::to_string(pk) + ", 3, " + std::to_string(sequencia) + ", '" + produto +
            "', 'Produto 1', 1, "
            "2102, " +
            std::to_string(icms) + ", 0, 10, " + std::to_string(total) + ", " + std::to_string(ipi) + ", " +
            std::to_string(valorIcms) + ", 2, 6.5, 30, 0, 0, " + std::to_string(total) +
            ", 4); "
            "INSERT INTO movimento_impostos (pk_empresa, fk_movnotafiscalentrada, base_calculo_pis, "
            "base_calculo_cofins, base_calculo_ipi) VALUES (3, " +
            std::to_string(pk) + ", " + std::to_string(total) + ", " + std::to_string(total) + ", " +
            std::to_string(total) + ")");
    }
    std::shared_ptr<rt::Collection> Relatorio(std::shared_ptr<cDPFiltrosEntradasFunRural> filtro) {
        return cMapRelatoriosEntradasDIFAL().ObterEntradasDIFAL(filtro);
    }
    static std::shared_ptr<cDPAgrupadorEntradasDIFAL> Grupo(const std::shared_ptr<rt::Collection>& c, int i) {
        return c->ItemAs<cDPAgrupadorEntradasDIFAL>(rt::Variant(std::to_string(i)));
    }
    static std::shared_ptr<cDPNotaEntradaDIFAL> Linha(const std::shared_ptr<cDPAgrupadorEntradasDIFAL>& g, int i) {
        return g->Itens->ItemAs<cDPNotaEntradaDIFAL>(rt::Variant(std::to_string(i)));
    }
};

// The figures of one invoice of 1,000.00 with IPI 100.00 (base 1,100.00)
// from Paraná, by origin and destination rate and the benefit.
TEST_F(EntradasDIFALTest, DifalPorAliquotasEBeneficio) {
    struct Caso {
        double origem;
        std::optional<double> destino;
        bool beneficio;
        double difal;
        const char* usado;
        double aliquota;
    } casos[] = {
        {12, 18, false, 80.4878, "NÃO", 6},           // 1,100 / 0.82 x 0.06
        {12, 18, true, 49.39, "SIM", 4.49},           // capped at 1,100 x 4.49 %
        {4, 18, false, 187.8049, "NÃO", 14},          // 1,100 / 0.82 x 0.14
        {4, 18, true, 86.57, "SIM", 7.87},            // capped at 1,100 x 7.87 %
        {18, 18, true, 0, "NÃO", 0},                  // equal rates
        {12, std::nullopt, false, -132, "NÃO", -12},  // no destination rate: 0
        {12, std::nullopt, true, -132, "NÃO", -12},   // a negative difference is never capped
    };
    for (const auto& c : casos) {
        Db().Exec("UPDATE movimento_nota_fiscal_entrada SET perc_icms = " + std::to_string(c.origem) +
                  "; UPDATE tb_propriedades_tributacao SET aliquota_icms_destino = " +
                  (c.destino ? std::to_string(*c.destino) : std::string("NULL")));
        auto filtro = Filtro("01/03/2024", "31/03/2024");
        filtro->UtilizarBeneficio = c.beneficio;
        auto r = Relatorio(filtro);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->Count(), 1);
        auto g = Grupo(r, 1);
        ASSERT_EQ(g->Itens->Count(), 1);
        auto l = Linha(g, 1);
        const std::string caso = std::to_string(c.origem) + (c.beneficio ? " com benefício" : "");
        EXPECT_NEAR(l->Difal, c.difal, 0.00005) << caso;
        EXPECT_EQ(l->Beneficio, c.usado) << caso;
        EXPECT_NEAR(l->AliqutaUtilizada, c.aliquota, 1e-9) << caso;
        EXPECT_NEAR(g->TotalDIFAL, c.difal, 0.00005) << caso;
        EXPECT_EQ(l->AliqICMSDest, c.destino.value_or(0)) << caso;
    }
}

// Store 4 has a tax rule of its own for the same billing form, tax group
// and state, and an invoice line under the same sequence: store 3's
// invoice takes its own rule and its own lines only.
TEST_F(EntradasDIFALTest, RegraELinhasDaLojaDaNota) {
    Db().Exec(
        "INSERT INTO tb_propriedades_tributacao (pk_codigo, pk_empresa, fk_formafaturamento, fk_cadastrotributacao, "
        "estado, aliquota_icms_destino) VALUES (2, 4, 1, 7, 'PR', 25); "
        "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, codigo_do_produto, "
        "tipo_do_documento, codificacao_fiscal, perc_icms, perc_red_icms, porcentagem_do_ipi, valor_total, "
        "valor_do_ipi, valor_icms, quantidade) VALUES (50, 4, 1, 'P1', 1, 2102, 12, 0, 0, 5000, 0, 600, 1)");
    for (bool excel : {false, true}) {
        auto filtro = Filtro("01/03/2024", "31/03/2024");
        auto r = excel ? cMapRelatoriosEntradasDIFAL().ObterExcelDIFAL(filtro) : Relatorio(filtro);
        ASSERT_TRUE(r) << excel;
        ASSERT_EQ(r->Count(), 1) << excel;
        auto g = Grupo(r, 1);
        ASSERT_EQ(g->Itens->Count(), 1) << excel;
        if (!excel) EXPECT_NEAR(g->TotalDIFAL, 80.4878, 0.00005);  // 1,100 / 0.82 x 0.06
    }
}

// The line as printed and the group's totals; only items with ICMS of
// invoices from another state count, and a supplier whose invoices are all
// from the store's own state is left out.
TEST_F(EntradasDIFALTest, SoNotasDeOutroEstadoComICMS) {
    Item(2, 1, 0, 500, 0, 0);  // an item without ICMS
    Fornecedor(11, "Fornecedor Paulista");
    Nota(2, 11, "SP", 200, "2024-03-06", "2024-03-06");
    Item(3, 2, 12, 700, 0, 84);
    auto r = Relatorio(Filtro("01/03/2024", "31/03/2024"));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Count(), 1);
    auto g = Grupo(r, 1);
    EXPECT_EQ(g->Codigo, 10);
    EXPECT_EQ(g->Nome, "Fornecedor Paraná");
    EXPECT_EQ(g->CPF, "10.000.000/0001-00");
    ASSERT_EQ(g->Itens->Count(), 1);
    auto l = Linha(g, 1);
    EXPECT_EQ(l->Sequencia, 1);
    EXPECT_EQ(l->Numero, 100);
    EXPECT_EQ(l->ChaveAcesso, "CHAVE1");
    EXPECT_EQ(l->DataEntrada, "05/03/2024");
    EXPECT_EQ(l->Fornecedor, "Nome na nota 10");
    EXPECT_EQ(l->CFOP, 2102);
    EXPECT_EQ(l->ValorOperacao, 1000);
    EXPECT_EQ(l->ValorIPI, 100);
    EXPECT_EQ(l->ValorICMS, 120);
    EXPECT_EQ(l->AliqICMSOri, 12);
    EXPECT_EQ(g->TotalOperacao, 1000);
    EXPECT_EQ(g->TotalIPI, 100);
    EXPECT_EQ(g->TotalICMS, 120);
}

// Two items of one combination of rates are one line; another IPI rate
// makes another line.
TEST_F(EntradasDIFALTest, UmaLinhaPorCombinacaoDeAliquotas) {
    Item(2, 1, 12, 500, 50, 60);
    Item(3, 1, 12, 300, 0, 36);
    Db().Exec("UPDATE movimento_nota_fiscal_entrada SET porcentagem_do_ipi = 0 WHERE pk_codigo = 3");
    auto r = Relatorio(Filtro("01/03/2024", "31/03/2024"));
    ASSERT_TRUE(r);
    auto g = Grupo(r, 1);
    ASSERT_EQ(g->Itens->Count(), 2);
    double operacoes = Linha(g, 1)->ValorOperacao + Linha(g, 2)->ValorOperacao;
    EXPECT_EQ(operacoes, 1800);
    EXPECT_EQ(g->TotalOperacao, 1800);
    EXPECT_EQ(g->TotalIPI, 150);
}

// "Data de Emissão" filters the invoices by emission, the suppliers are
// still those with an entry in the period.
TEST_F(EntradasDIFALTest, PeriodoPorEmissaoEscolheFornecedoresPelaEntrada) {
    Nota(2, 10, "PR", 101, "2024-04-02", "2024-03-28");
    Item(2, 2, 12, 400, 0, 48);
    auto porEmissao = Relatorio(Filtro("01/04/2024", "30/04/2024", "Data de Emissão"));
    ASSERT_TRUE(porEmissao);
    EXPECT_EQ(porEmissao->Count(), 0);  // the April entry was emitted in March
    auto marco = Relatorio(Filtro("01/03/2024", "31/03/2024", "Data de Emissão"));
    ASSERT_TRUE(marco);
    ASSERT_EQ(marco->Count(), 1);
    EXPECT_EQ(Grupo(marco, 1)->Itens->Count(), 2);  // both emitted in March, entered in March and April
    auto porNumero = Filtro("01/03/2024", "30/04/2024");
    porNumero->Nota = 101;
    auto r = Relatorio(porNumero);
    ASSERT_EQ(Grupo(r, 1)->Itens->Count(), 1);
    EXPECT_EQ(Linha(Grupo(r, 1), 1)->Numero, 101);
}

// A destination rate of 100 is reported; that line keeps no DIFAL and the
// report goes on with the others.
TEST_F(EntradasDIFALTest, AliquotaDeDestinoCemRelatadaSemDifal) {
    Db().Exec(
        "INSERT INTO produto (codigo, descricao, fk_cadastrotributacao) VALUES ('P2', 'Produto 2', 8); "
        "INSERT INTO tb_propriedades_tributacao (pk_codigo, pk_empresa, fk_formafaturamento, "
        "fk_cadastrotributacao, estado, aliquota_icms_destino) VALUES (2, 3, 1, 8, 'PR', 100)");
    Item(2, 1, 7, 200, 0, 14, "P2");
    caixas->ExpectInputBox("");
    auto r = Relatorio(Filtro("01/03/2024", "31/03/2024"));
    ASSERT_TRUE(r);
    EXPECT_NE(caixas->LastBox().prompt.find("CalcularDIFAL"), std::string::npos);
    auto g = Grupo(r, 1);
    ASSERT_EQ(g->Itens->Count(), 2);
    auto cem = Linha(g, 1)->AliqICMSDest == 100 ? Linha(g, 1) : Linha(g, 2);
    auto normal = Linha(g, 1)->AliqICMSDest == 100 ? Linha(g, 2) : Linha(g, 1);
    EXPECT_EQ(cem->Difal, 0);
    EXPECT_EQ(cem->Beneficio, "");
    EXPECT_EQ(cem->AliqutaUtilizada, 0);
    EXPECT_NEAR(normal->Difal, 80.4878, 0.00005);
    EXPECT_NEAR(g->TotalDIFAL, 80.4878, 0.00005);
    EXPECT_EQ(g->TotalOperacao, 1200);
}

// A period text that is no date refuses the report, reported.
TEST_F(EntradasDIFALTest, DataInvalidaRecusada) {
    for (const char* data : {"31/02/2024", "", "1' OR '1'='1"}) {
        caixas->ExpectInputBox("");
        EXPECT_FALSE(Relatorio(Filtro(data, "31/03/2024"))) << data;
        EXPECT_NE(caixas->LastBox().prompt.find("ObterEntradasDIFAL"), std::string::npos);
    }
}

// The export: the same invoices item by item with their taxes, no DIFAL.
TEST_F(EntradasDIFALTest, ExportacaoItemAItem) {
    auto filtro = Filtro("01/03/2024", "31/03/2024");
    auto r = cMapRelatoriosEntradasDIFAL().ObterExcelDIFAL(filtro);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Count(), 1);
    auto g = Grupo(r, 1);
    EXPECT_EQ(g->TotalOperacao, 0);
    EXPECT_EQ(g->TotalDIFAL, 0);
    ASSERT_EQ(g->Itens->Count(), 1);
    auto l = Linha(g, 1);
    EXPECT_EQ(l->Empresa, "Loja Centro");
    EXPECT_EQ(l->DataEmissao, "01/03/2024");
    EXPECT_EQ(l->CodFornecedor, 10);
    EXPECT_EQ(l->CNPJ, "CNPJ");
    EXPECT_EQ(l->UF, "PR");
    EXPECT_EQ(l->CodigoProduto, "P1");
    EXPECT_EQ(l->CodigoFaturamento, 1);
    EXPECT_EQ(l->NomeFaturamento, "Compra");
    EXPECT_EQ(l->NCM, "84713012");
    EXPECT_EQ(l->CST, "000");
    EXPECT_EQ(l->CSTIPI, "50");
    EXPECT_EQ(l->CSTPIS, "01");
    EXPECT_EQ(l->CFOP, 2102);
    EXPECT_EQ(l->ValorOperacao, 1000);
    EXPECT_EQ(l->BasePis, 1000);
    EXPECT_EQ(l->ValorPis, 6.5);
    EXPECT_EQ(l->ValorCofins, 30);
    EXPECT_EQ(l->BaseICMS, 1000);
    EXPECT_EQ(l->ValorICMS, 120);
    EXPECT_EQ(l->BaseIpi, 1000);
    EXPECT_EQ(l->ValorIPI, 100);
    EXPECT_EQ(l->AliquotaIpi, 10);
    EXPECT_EQ(l->Outras, 4);
    EXPECT_EQ(l->Difal, 0);
}

// Another store of the database received the same invoice under the same
// sequence, with its own tax rule and taxes, and an invoice of a supplier
// this store never bought from: the groups, the lines and the export are
// the logged-in store's.
TEST_F(EntradasDIFALTest, OutraLojaComAMesmaNotaFicaFora) {
    const auto numero = [](double v) {
        char t[32];
        std::snprintf(t, sizeof t, "%.2f", v);
        return std::string(t);
    };
    const auto tudo = [&] {
        std::string r;
        for (bool excel : {false, true}) {
            auto filtro = Filtro("01/03/2024", "31/03/2024");
            auto grupos = excel ? cMapRelatoriosEntradasDIFAL().ObterExcelDIFAL(filtro) : Relatorio(filtro);
            for (int i = 1; grupos && i <= grupos->Count(); ++i) {
                auto g = Grupo(grupos, i);
                r += std::to_string(g->Codigo) + ":" + std::to_string(g->Itens->Count()) + " " +
                     numero(g->TotalOperacao) + " " + numero(g->TotalDIFAL);
                for (int j = 1; j <= g->Itens->Count(); ++j) r += " " + numero(Linha(g, j)->BasePis);
                r += "|";
            }
        }
        return r;
    };
    const std::string soDaLoja = tudo();
    EXPECT_EQ(soDaLoja.substr(0, soDaLoja.find('|')), "10:1 1000.00 80.49 0.00");
    testsupport::CopyStoreRows(Db(), "empresas", 3, kOutraLoja, "codigo");
    CopiaParaOutraLoja({"tb_propriedades_tributacao", "movimento_cabecalho_nota_fiscal_entrada"});
    CopiaParaOutraLoja("movimento_nota_fiscal_entrada", {"pk_codigo"});
    CopiaParaOutraLoja("movimento_impostos", {"fk_movnotafiscalentrada"});
    Fornecedor(11, "Fornecedor da outra loja");
    Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, codigo_do_fornecedor, uf, "
              "numero, data_de_entrada, data_de_emissao) VALUES (4, 2, 11, 'PR', 200, '2024-03-06', '2024-03-06')");
    EXPECT_EQ(tudo(), soDaLoja);
}

}  // namespace
