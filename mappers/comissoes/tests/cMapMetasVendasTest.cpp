// The older goal report: goals by seller value, by product and by supplier
// measured against the invoiced sales of the period.
#include "MapeadoresComissoesFixture.h"

#include <mappers/comissoes/cMapMetasVendas.h>

#include <domain/metas/cDPAgrupadorMetasVendas.h>
#include <domain/metas/cDPFiltrosMetas.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPRelatorioMetasVendas.h>

#include <com/Registry.h>


namespace {

// SetUp seeds goals and sales, Filtro builds the request, mapa runs it, and Medidas or Grupos
// flattens the report into one string, so a single comparison checks the rows, their order and
// their figures. A goal by value holds cDPMetaVendas rows directly in Itens; goals by product or
// supplier hold one group per seller there, each with its own Itens.
class MetasVendasTest : public MapeadoresComissoesTest {
protected:
    // Goal 1 by value (seasonality 30): seller 10 3000, seller 20 600.
    // Goal 2 by product and goal 3 by supplier for seller 10. Sales of
    // seller 10 in March: 250 counted (sale 1: P1 150, P2 100), plus a
    // header 'O' and a return to a supplier that never count.
    void SetUp() override {
        MapeadoresComissoesTest::SetUp();
        // The inserts below use fixed keys (goals 1 to 4, goal items 1 to 6) that the tests refer
        // to, so the tables are emptied first.
        Db().Exec("DELETE FROM tb_meta_vendas; DELETE FROM tb_sazonalidade_metas; DELETE FROM tb_meta_vendas_item; "
                  "DELETE FROM tb_meta_vendas_produto; DELETE FROM tb_meta_vendas_fornecedor; DELETE FROM fornecedor; "
                  "DELETE FROM fornecedor_produtos");
        Funcionario(10, "Ana");
        Funcionario(20, "Bia");
        Produto("P1", "Parafuso", "01");
        Produto("P2", "Porca", "01");
        // The amounts that must not count are large and distinct: header 2 would add 1000, return
        // 3 would add 2000, and sale 4, dated one day after the period, 5000. Goal item 6 gives
        // Bia a place in goal 2 without any product.
        Db().Exec("INSERT INTO fornecedor (codigo, razao_social) VALUES (5, 'Aço Forte'); "
                  "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
                  "('P1', 3, 5, 1), ('P2', 3, 5, 1); "
                  "INSERT INTO tb_sazonalidade_metas (pk_sazonalidade_metas, tipo) VALUES (1, 30), (2, 0); "
                  "INSERT INTO tb_meta_vendas (pk_meta_vendas, descricao, tipo, fk_sazonalidade_metas) VALUES "
                  "(1, 'Março', 0, 1), (2, 'Produtos', 1, 1), (3, 'Fornecedores', 2, 1), (4, 'Sem sazonalidade', 0, 2); "
                  "INSERT INTO tb_meta_vendas_item (pk_meta_vendas_item, fk_meta_vendas, fk_funcionario, valor) VALUES "
                  "(1, 1, 10, 3000), (2, 1, 20, 600), (3, 2, 10, 0), (4, 3, 10, 0), (5, 4, 10, 3000), (6, 2, 20, 0); "
                  "INSERT INTO tb_meta_vendas_produto (fk_meta_vendas_item, fk_produto, valor) VALUES "
                  "(3, 'P1', 900), (3, 'P2', 0); "
                  "INSERT INTO tb_meta_vendas_fornecedor (fk_meta_vendas_item, fk_fornecedor, valor) VALUES (4, 5, 1500); "
                  "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, venda, "
                  "saida_dev, codigo_do_vendedor, total_da_nota) VALUES (3, 1, '2025-03-03', 'V', 'S', 10, 250), "
                  "(3, 2, '2025-03-04', 'O', 'S', 10, 1000), (3, 3, '2025-03-04', 'A', 'D', 10, 2000), "
                  "(3, 4, '2025-04-01', 'V', 'S', 10, 5000); "
                  "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
                  "valor_total) VALUES (1, 3, 1, 'P1', 150), (2, 3, 1, 'P2', 100), (3, 3, 2, 'P1', 1000), "
                  "(4, 3, 3, 'P1', 2000), (5, 3, 4, 'P1', 5000)");
    }

    // The two ends of the period are written in different forms, dd/mm/yyyy and yyyy-mm-dd, and
    // both must be read as March 2025.
    std::shared_ptr<cDPFiltrosMetas> Filtro(int meta, int16_t corridos = 5, int16_t faltantes = 5,
                                            int16_t total = 10) {
        auto f = std::make_shared<cDPFiltrosMetas>();
        f->Meta = meta;
        f->DataInicial = "01/03/2025";
        f->DataFinal = "2025-03-31";
        f->DiasCorridos = corridos;
        f->DiasFaltantes = faltantes;
        f->TotalDias = total;
        return f;
    }
    // After code and name come: sold, average per elapsed day, projection for the days to go, sold
    // plus projection, goal for the period, and the percentage of that goal the final projection
    // reaches. Ana in goal 1 gives 250, 250 / 5 = 50, 50 x 5 = 250, 500, 1000 and 500 / 1000 =
    // 50%.
    static std::string Medidas(const cDPMetaVendas& m) {
        return m.Codigo + " " + m.Nome + " " + Num(m.VendasAtuais) + " " + Num(m.MediaVendas) + " " +
               Num(m.Projecao) + " " + Num(m.ProjecaoFinal) + " " + Num(m.Meta) + " " + Num(m.Conclusao);
    }
    // A null report becomes a visible text, so it fails as a plain mismatch instead of a crash.
    // Groups and the rows inside them share the same "|" separator; a seller without rows shows as
    // the name and a colon.
    std::string Grupos(const std::shared_ptr<cDPRelatorioMetasVendas>& r) {
        if (!r) return "<nothing>";
        return Cada<cDPAgrupadorMetasVendas>(r->Itens, [](const cDPAgrupadorMetasVendas& g) {
            return g.Codigo + " " + g.Nome + ": " + Cada<cDPMetaVendas>(g.Itens, Medidas);
        });
    }

    cMapMetasVendas mapa;
};

TEST_F(MetasVendasTest, RegistradoPeloProgIdECabecalho) {
    EXPECT_NE(std::dynamic_pointer_cast<cIMapMetasVendas>(com::CreateObject("Jarnel.cMapMetasVendas")), nullptr);
    int32_t um = 1, nenhuma = 99;
    auto meta = mapa.ObterMetaVendas(um);
    EXPECT_EQ(meta->Codigo + " " + meta->Nome + " " + std::to_string(meta->TipoMeta), "1 Março 0");
    // The result is dereferenced at once, so an unknown goal must still yield an object.
    EXPECT_EQ(mapa.ObterMetaVendas(nenhuma)->Codigo, "");
    // An unknown goal gives a report with an empty list, unlike a period that cannot be read,
    // which gives a null report.
    auto f = Filtro(99);
    auto r = mapa.ObterMetasVendas(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Itens->Count(), 0);
}

TEST_F(MetasVendasTest, PorValorComAsContasAMao) {
    auto f = Filtro(1);
    auto r = mapa.ObterMetasVendas(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->TipoMetas, 0);
    EXPECT_EQ(r->DiasCorridos, 5);
    EXPECT_EQ(r->DiasTotais, 10);
    // 3000 / 30 x 10 days; 250 sold in 5 days, 5 to go. Headers 'O' and
    // saídas other than 'S' do not count; a seller without sales shows 0s.
    EXPECT_EQ(Cada<cDPMetaVendas>(r->Itens, Medidas), "10 Ana 250 50 250 500 1000 50|20 Bia 0 0 0 0 200 0");

    // An empty seller list means all sellers of the goal; one code in it leaves that seller only.
    f->Vendedores->Add(rt::Variant("20"));
    EXPECT_EQ(Cada<cDPMetaVendas>(mapa.ObterMetasVendas(f)->Itens, Medidas), "20 Bia 0 0 0 0 200 0");
}

TEST_F(MetasVendasTest, DivisoresZeroDaoZero) {
    // With 0 days elapsed the average is 0 and so is the projection; the final projection is then
    // just the 250 sold, 250 / 1000 = 25%.
    auto f = Filtro(1, 0, 5, 10);  // no day elapsed yet
    EXPECT_EQ(Cada<cDPMetaVendas>(mapa.ObterMetasVendas(f)->Itens, Medidas), "10 Ana 250 0 0 250 1000 25|20 Bia 0 0 0 0 200 0");
    // The seasonality divides the goal, and the goal divides the completion, so a 0 here turns
    // both into 0 while the sales figures stay. Only Ana has an item in goal 4.
    f = Filtro(4);  // a seasonality of 0
    EXPECT_EQ(Cada<cDPMetaVendas>(mapa.ObterMetasVendas(f)->Itens, Medidas), "10 Ana 250 50 250 500 0 0");
}

TEST_F(MetasVendasTest, PorProdutoEPorFornecedor) {
    // P1: 900 / 30 x 10 = 300, and 150 sold projects to 300, hence 100%. P2 has a goal of 0, so
    // its completion is 0 in spite of its sales.
    auto f = Filtro(2);
    auto r = mapa.ObterMetasVendas(f);
    EXPECT_EQ(r->TipoMetas, 1);
    EXPECT_EQ(Grupos(r), "10 Ana: P1 Parafuso 150 30 150 300 300 100|P2 Porca 100 20 100 200 0 0|20 Bia: ");

    // Supplier 5 is the main one of both products, so 150 + 100 = 250 counts against 1500 / 30 x
    // 10 = 500.
    f = Filtro(3);
    EXPECT_EQ(Grupos(mapa.ObterMetasVendas(f)), "10 Ana: 5 Aço Forte 250 50 250 500 500 100");
    // The product list restricts what the supplier's sold total counts.
    f->Produtos->Add(rt::Variant("P2"));
    // Only the sold side shrinks to P2's 100; the goal stays 500, so 200 / 500 = 40%.
    EXPECT_EQ(Grupos(mapa.ObterMetasVendas(f)), "10 Ana: 5 Aço Forte 100 20 100 200 500 40");
}

// Store 7 buys P1 mainly from supplier 6 and sold 60 of it to Ana: a
// supplier list on the product goal keeps the products some store buys
// mainly from a listed supplier, each once, with the sales of such stores.
TEST_F(MetasVendasTest, PorProdutoComFornecedoresDeOutraLoja) {
    // Supplier 5 also serves P1 in store 7, but with principal 0, so listing 5 must not bring in
    // that store's 60.
    Db().Exec("INSERT INTO fornecedor (codigo, razao_social) VALUES (6, 'Ferro Bom'); "
              "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
              "('P1', 7, 6, 1), ('P1', 7, 5, 0); "
              "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, venda, "
              "saida_dev, codigo_do_vendedor, total_da_nota) VALUES (7, 1, '2025-03-05', 'V', 'S', 10, 60); "
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, "
              "valor_total) VALUES (6, 7, 1, 'P1', 60)");
    // Without a list the sales of both stores count: 150 + 60 = 210, 42 a day, 420 of 300 = 140%.
    // Supplier 6 leaves only the 60 and drops P2. Listing both suppliers gives 210 again, which
    // shows that P1 is neither repeated nor counted twice.
    const struct {
        std::vector<const char*> fornecedores;
        const char* linhas;
    } casos[] = {
        {{}, "10 Ana: P1 Parafuso 210 42 210 420 300 140|P2 Porca 100 20 100 200 0 0|20 Bia: "},
        {{"5"}, "10 Ana: P1 Parafuso 150 30 150 300 300 100|P2 Porca 100 20 100 200 0 0|20 Bia: "},
        {{"6"}, "10 Ana: P1 Parafuso 60 12 60 120 300 40|20 Bia: "},
        {{"5", "6"}, "10 Ana: P1 Parafuso 210 42 210 420 300 140|P2 Porca 100 20 100 200 0 0|20 Bia: "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        // A new filter for each case keeps the suppliers of one case out of the next.
        auto f = Filtro(2);
        for (const char* codigo : c.fornecedores) f->Fornecedores->Add(rt::Variant(codigo));
        EXPECT_EQ(Grupos(mapa.ObterMetasVendas(f)), c.linhas);
    }
}

TEST_F(MetasVendasTest, PeriodoQueNaoEDataRecusado) {
    auto f = Filtro(1);
    // The text has the form of a date, but February has no day 31. The expected box is set before
    // the call that opens it, and the prompt names the by-value query because goal 1 has type 0.
    f->DataFinal = "31/02/2025";
    caixas->ExpectInputBox("");
    EXPECT_EQ(mapa.ObterMetasVendas(f), nullptr);
    EXPECT_NE(caixas->LastBox().prompt.find("cMapMetasVendas - ObterSQLMetasPorValor"), std::string::npos);
}

}  // namespace
