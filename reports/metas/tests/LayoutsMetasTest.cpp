// The goal layouts of both models on rows built by hand. The earlier model:
// the day count of the header and the totals added as shown (a day count or
// a goal of 0 prints 0 and the rows after it go on). The current model: the
// comparison line's goal as quota x share (a share of 0 is the whole quota),
// a quota of 0 printing 0 percentages with the next line as usual, and the
// product lines of a seller only of the product kind, under their groups.
#include <reports/comissoes/tests/ComissoesTest.h>

#include <reports/metas/arMetasVendas.h>
#include <reports/metas/ar_RelMovimentoMetaVendas.h>

#include <core/Enumeracoes.h>
#include <domain/metas/cDPAgrupadorMetasVendas.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPRelatorioMetasVendas.h>
#include <domain/metas/dtoCotaApuracao.h>
#include <domain/metas/dtoRelatorioMetaVendas.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <rt/Currency.h>
#include <rt/Date.h>

namespace {

using Moeda = rt::Currency;

// --- the earlier model ---

std::shared_ptr<cDPMetaVendas> Linha(const char* codigo, const char* nome, double vendas, double projecaoFinal,
                                     double meta) {
    auto m = std::make_shared<cDPMetaVendas>();
    m->Codigo = codigo;
    m->Nome = nome;
    m->VendasAtuais = vendas;
    // The average is over a fixed ten days, which matches the DiasCorridos of 10 that the fixture
    // sets; 300 sold gives 30 a day. A test that changes the day count doesn't change this figure.
    m->MediaVendas = vendas / 10;
    // The projection is what is still to be sold: a final 800 with 300 already sold leaves 500, so
    // VendasAtuais plus Projecao gives ProjecaoFinal again.
    m->Projecao = projecaoFinal - vendas;
    m->ProjecaoFinal = projecaoFinal;
    m->Meta = meta;
    // A goal of 0 gets 0 here instead of a division by zero; otherwise 800 over 1000 gives 80.
    m->Conclusao = meta != 0 ? projecaoFinal / meta * 100 : 0;
    return m;
}

// Fixture of the earlier model. SetUp prepares an empty set of rows with its day counts, a test
// adds rows to metas and may change the counts, and Imprime runs a layout over them, so the
// changes must come before that call.
class LayoutsMetas : public ComissoesTest {
protected:
    // Takes the common type cLayoutMetasVendas, so the flat layout and the grouped one print with
    // the same header and rows. Both have to be set on the layout before rpt::Run.
    rpt::Page Imprime(const std::shared_ptr<cLayoutMetasVendas>& layout) {
        auto cabecalho = std::make_shared<cDPRelatorio>();
        cabecalho->Relatorio = "Metas de Vendas";
        cabecalho->Empresa = "LOJA TESTE LTDA";
        cabecalho->Periodo = "01/06/2024 até 30/06/2024";
        layout->DPRelatorio = cabecalho;
        layout->DPMetasVendas = metas;
        doc = std::make_unique<rpt::Document>(rpt::Run(*layout));
        EXPECT_EQ(doc->PageCount(), 1);
        return doc->Page(0);
    }
    void SetUp() override {
        ComissoesTest::SetUp();
        metas = std::make_shared<cDPRelatorioMetasVendas>();
        metas->DiasCorridos = 10;
        metas->DiasTotais = 30;
    }
    std::shared_ptr<cDPRelatorioMetasVendas> metas;
    std::unique_ptr<rpt::Document> doc;
    // As a member, the clock is already fixed when SetUp runs and stays so until the fixture is
    // destroyed.
    rt::ScopedClock relogio{rt::DateFromParts(2024, 6, 10, 9, 0, 0)};
};

// One seller is below the goal and one above it, so the total percentage can't be mistaken for a
// mean: 80 and 110 average 95, while 4.100,00 projected over 4.000,00 is 102,50.
TEST_F(LayoutsMetas, GoalsBySellerTotalTheValuesAsShown) {
    metas->Itens->Add(rt::Variant(rt::ObjectPtr(Linha("10", "ANA", 300, 800, 1000))));
    metas->Itens->Add(rt::Variant(rt::ObjectPtr(Linha("20", "BIA", 1100, 3300, 3000))));
    const rpt::Page p = Imprime(rpt::New<arMetasVendas>());
    EXPECT_EQ(De(p, "txtDiasCorridos"), Textos{"10/30"});
    EXPECT_EQ(De(p, "txtNome"), (Textos{"ANA", "BIA"}));
    EXPECT_EQ(De(p, "txtMeta"), (Textos{"1.000,00", "3.000,00"}));
    EXPECT_EQ(De(p, "txtConclusao"), (Textos{"80,00%", "110,00%"}));
    EXPECT_EQ(De(p, "txtMetaTotal"), Textos{"4.000,00"});
    EXPECT_EQ(De(p, "txtProjecaoTotalFinal"), Textos{"4.100,00"});
    EXPECT_EQ(De(p, "txtConclusaoTotal"), Textos{"102,50%"});
    EXPECT_EQ(De(p, "txtTotalVendasAtuais"), Textos{"1.400,00"});
    // 1.400,00 over the 10 days elapsed.
    EXPECT_EQ(De(p, "txtMediaTotalVendas"), Textos{"140,00"});
}

TEST_F(LayoutsMetas, NoDayElapsedOrAGoalOfZeroPrintsZeroAndTheRowsGoOn) {
    // Set after SetUp's 10 and before printing. With rows of 0 too, the total average would be 0
    // over 0 days and the total percentage 0 over 0; both must print as zero.
    metas->DiasCorridos = 0;
    metas->Itens->Add(rt::Variant(rt::ObjectPtr(Linha("10", "ANA", 0, 0, 0))));
    metas->Itens->Add(rt::Variant(rt::ObjectPtr(Linha("20", "BIA", 0, 0, 0))));
    const rpt::Page p = Imprime(rpt::New<arMetasVendas>());
    EXPECT_EQ(De(p, "txtDiasCorridos"), Textos{"0/30"});
    EXPECT_EQ(De(p, "txtNome"), (Textos{"ANA", "BIA"}));
    EXPECT_EQ(De(p, "txtMediaTotalVendas"), Textos{"0,00"});
    EXPECT_EQ(De(p, "txtConclusaoTotal"), Textos{"0,00%"});
    EXPECT_EQ(De(p, "txtMetaTotal"), Textos{"0,00"});
}

TEST_F(LayoutsMetas, GoalsByProductOrSupplierOneBlockPerSeller) {
    for (const char* vendedor : {"ANA", "BIA"}) {
        auto g = std::make_shared<cDPAgrupadorMetasVendas>();
        g->Codigo = vendedor[0] == 'A' ? "10" : "20";
        g->Nome = vendedor;
        g->Itens->Add(rt::Variant(rt::ObjectPtr(Linha("P1", "PARAFUSO", 100, 300, 200))));
        // PORCA goes to ANA alone, with a goal of 0: it adds 100 to her projection and nothing to
        // her goal, so 300 + 100 over 200 gives 200 %, while BIA has 300 over 200, 150 %.
        if (vendedor[0] == 'A') g->Itens->Add(rt::Variant(rt::ObjectPtr(Linha("P2", "PORCA", 50, 100, 0))));
        metas->Itens->Add(rt::Variant(rt::ObjectPtr(g)));
    }
    // The rows are built once and printed twice; between the passes just TipoMetas changes, and
    // with it the column caption. The names and totals must be the same in both.
    for (int16_t tipo : {1, 2}) {
        SCOPED_TRACE(tipo);
        metas->TipoMetas = tipo;
        const rpt::Page p = Imprime(rpt::New<arMetasVendasAgrupado>());
        EXPECT_EQ(De(p, "txtNome", "arMetasVendasAgrupado"), (Textos{"ANA", "BIA"}));
        EXPECT_EQ(De(p, "lblReferencia", "arMetasVendasAgrupadoItens"),
                  (Textos(2, tipo == 1 ? "Produto" : "Fornecedor")));
        EXPECT_EQ(De(p, "txtNome", "arMetasVendasAgrupadoItens"), (Textos{"PARAFUSO", "PORCA", "PARAFUSO"}));
        // Each seller's own totals: 400,00 projected over 200,00 is 200 %.
        EXPECT_EQ(De(p, "txtProjecaoTotalFinal"), (Textos{"400,00", "300,00"}));
        EXPECT_EQ(De(p, "txtConclusaoTotal"), (Textos{"200,00%", "150,00%"}));
    }
}

// --- the current model ---

std::shared_ptr<dtoCotaApuracao> Cota(ETipoCota tipo, const char* id, const char* nome, double cota, double parte,
                                      double parteAcumulado, double vendas) {
    // The shares are fractions, not percentages: 0.25 of a quota of 12000 is a goal of 3000.
    auto c = std::make_shared<dtoCotaApuracao>();
    c->ETipoCota = tipo;
    c->IDCadastro = id;
    c->NomeCota = nome;
    c->ValorCota = Moeda::FromDouble(cota);
    c->PercentualMetaPeiodo = Moeda::FromDouble(parte);
    c->PercentualMetaAcumulado = Moeda::FromDouble(parteAcumulado);
    // The same sales go into the period, the accumulated and the general figure, so the
    // percentages of the three blocks differ only through their goals.
    c->ValorVendaPeriodo = Moeda::FromDouble(vendas);
    c->ValorVendaAcumulado = Moeda::FromDouble(vendas);
    c->ValorVendaGeral = Moeda::FromDouble(vendas);
    return c;
}

// A seller's item line of a product group, at half the quota in each period.
void AcrescentaItem(dtoCotaApuracao& vendedor, ETipoCota tipo, const char* id, const char* nome, const char* grupo,
                    const char* nomeGrupo, double cota, double vendas) {
    auto c = Cota(tipo, id, nome, cota, 0.5, 0.5, vendas);
    c->GrupoCota = grupo;
    c->NomeGrupoCota = nomeGrupo;
    vendedor.ColecaoItens()->Add(rt::Variant(rt::ObjectPtr(c)));
}

// Fixture of the current model. SetUp fills in a request for March inside a goal that runs through
// 2025, tests add lines through Vendedor and switch products on or off, and Imprime gives the
// request to a new layout each time.
class LayoutMovimentoMeta : public ComissoesTest {
protected:
    rpt::Page Imprime() {
        auto layout = rpt::New<ar_RelMovimentoMetaVendas>();
        layout->dtoRelatorio = pedido;
        layout->colFiltros = std::make_shared<rt::Collection>();
        doc = std::make_unique<rpt::Document>(rpt::Run(*layout));
        EXPECT_GE(doc->PageCount(), 1);
        return doc->Page(0);
    }
    void Vendedor(const std::shared_ptr<dtoCotaApuracao>& c) {
        pedido->DPMetaVendas()->ColecaoCotaVendedores()->Add(rt::Variant(rt::ObjectPtr(c)));
    }
    void SetUp() override {
        ComissoesTest::SetUp();
        pedido = std::make_shared<dtoRelatorioMetaVendas>();
        pedido->DataInicial = rt::DateSerial(2025, 3, 1);
        pedido->DataFinal = rt::DateSerial(2025, 3, 31);
        // The goal's own dates are wider than the report's, so the three blocks show different
        // ranges: March for the period, January to March for the accumulated one, the whole year
        // for the general one.
        pedido->DPMetaVendas()->DataInicio = rt::DateSerial(2025, 1, 1);
        pedido->DPMetaVendas()->DataEncerramento = rt::DateSerial(2025, 12, 31);
        pedido->ApresentarVendedores = true;
        pedido->NivelSubGrupo = 0;
    }
    std::shared_ptr<dtoRelatorioMetaVendas> pedido;
    std::unique_ptr<rpt::Document> doc;
    rt::ScopedClock relogio{rt::DateFromParts(2025, 4, 1, 9, 0, 0)};
};

// Both nested layouts have controls named Produto and ApuradoPeriodo; these names tell De which of
// the two to read.
constexpr const char* kVendedores = "ar_SubRelMetaVendaVendedorProduto";
constexpr const char* kProdutos = "ar_SubRelMetaVendasCotaProduto";

TEST_F(LayoutMovimentoMeta, TheGoalOfEachLineIsTheQuotaTimesItsShare) {
    // Goals of 12000 x 0.25 = 3000 and 12000 x 0.5 = 6000, with 12000 for the general block; 2400
    // sold gives 80, 40 and 20 %.
    Vendedor(Cota(ETipoCota::CotaVendedor, "10", "ANA", 12000, 0.25, 0.5, 2400));
    Vendedor(Cota(ETipoCota::CotaVendedor, "11", "BETO", 1000, 0, 0, 500));  // both shares 0
    // The 100 sold here gets 0 % on its own line but still counts in the sellers' total: 2400 +
    // 500 + 100 + 50 = 3050.
    Vendedor(Cota(ETipoCota::CotaVendedor, "12", "CAIO", 0, 0.25, 0.5, 100));  // a quota of 0
    Vendedor(Cota(ETipoCota::CotaVendedor, "13", "DANI", 200, 0.5, 1, 50));
    // The large quota would show at once if the line got into a total: without it the period goal
    // is 3000 + 1000 + 0 + 100 = 4100.
    Vendedor(Cota(ETipoCota::CotaPeriodo, "1", "MARÇO", 9999, 1, 1, 1));  // no seller row
    const rpt::Page p = Imprime();
    EXPECT_EQ(De(p, "lblBlocoPeriodo"), Textos{"PERÍODO: 01/03/2025 ATÉ 31/03/2025"});
    EXPECT_EQ(De(p, "lblBlocoAcumulado"), Textos{"ACUMULADO: 01/01/2025 ATÉ 31/03/2025"});
    EXPECT_EQ(De(p, "lblBlocoGeral"), Textos{"GERAL: 01/01/2025 ATÉ 31/12/2025"});
    EXPECT_EQ(De(p, "lblVendedor", kVendedores), Textos{"Vendedores: "});
    EXPECT_EQ(De(p, "Produto", kVendedores), (Textos{"10 - ANA", "11 - BETO", "12 - CAIO", "13 - DANI"}));
    EXPECT_EQ(De(p, "MetaPeriodo", kVendedores), (Textos{"3.000,00", "1.000,00", "0,00", "100,00"}));
    EXPECT_EQ(De(p, "ApuradoPeriodo", kVendedores), (Textos{"80,00", "50,00", "0,00", "50,00"}));
    EXPECT_EQ(De(p, "MetaAcumulado", kVendedores), (Textos{"6.000,00", "1.000,00", "0,00", "200,00"}));
    EXPECT_EQ(De(p, "ApuradoAcumulado", kVendedores), (Textos{"40,00", "50,00", "0,00", "25,00"}));
    EXPECT_EQ(De(p, "MetaGeral", kVendedores), (Textos{"12.000,00", "1.000,00", "0,00", "200,00"}));
    EXPECT_EQ(De(p, "ApuradoGeral", kVendedores), (Textos{"20,00", "50,00", "0,00", "25,00"}));
    // The sellers' totals: 3.050,00 sold over 4.100,00 of goal is 74,39 %,
    // not the sum of the lines' percentages.
    EXPECT_EQ(De(p, "txtVendedorVendaPeriodo", kVendedores), Textos{"3.050,00"});
    EXPECT_EQ(De(p, "txtVendedorMetaPeriodo", kVendedores), Textos{"4.100,00"});
    EXPECT_EQ(De(p, "txtVendedorApuradoPeriodo", kVendedores), Textos{"74,39"});
    // 3.050,00 over 13.200,00 for the whole goal.
    EXPECT_EQ(De(p, "txtVendedorApuradoGeral", kVendedores), Textos{"23,11"});
}

TEST_F(LayoutMovimentoMeta, ASellersProductsOfTheProductKindUnderTheirGroups) {
    pedido->ApresentarProdutos = true;
    auto ana = Cota(ETipoCota::CotaVendedor, "10", "ANA", 1000, 0.5, 0.5, 400);
    // P1 and P3 share group 01 but are split by a line of another kind, so leaving that line out
    // must not break the group in two. Its 999 would also spoil the DOCES sales of 200.
    const struct {
        ETipoCota tipo;
        const char *id, *nome, *grupo, *nomeGrupo;
        double cota, vendas;
    } itens[] = {{ETipoCota::CotaProduto, "P1", "SUCO", "01", "BEBIDAS", 600, 150},
                 {ETipoCota::CotaGrupoProduto, "02", "DOCES", "02", "DOCES", 999, 999},  // another kind
                 {ETipoCota::CotaProduto, "P3", "CHA", "01", "BEBIDAS", 0, 50},
                 {ETipoCota::CotaProduto, "P2", "BALA", "02", "DOCES", 400, 200}};
    for (const auto& i : itens) AcrescentaItem(*ana, i.tipo, i.id, i.nome, i.grupo, i.nomeGrupo, i.cota, i.vendas);
    Vendedor(ana);
    const rpt::Page p = Imprime();
    EXPECT_EQ(De(p, "lblVendedor", kVendedores), Textos{"Vendedor: 10 - ANA"});
    EXPECT_EQ(De(p, "Produto", kProdutos), (Textos{"P1 - SUCO", "P3 - CHA", "P2 - BALA"}));
    EXPECT_EQ(De(p, "lblGrupo", kProdutos), (Textos{"Grupo: 01 - BEBIDAS", "Grupo: 02 - DOCES"}));
    // 150,00 over 300,00; a quota of 0 prints 0; then 200,00 over 200,00.
    EXPECT_EQ(De(p, "ApuradoPeriodo", kProdutos), (Textos{"50,00", "0,00", "100,00"}));
    // BEBIDAS sells 150 + 50 = 200 against 300 + 0, which gives 66,67; P3 counts its sales though
    // its goal is 0. DOCES has 200 against 200.
    EXPECT_EQ(De(p, "txtGrupoVendaPeriodo", kProdutos), (Textos{"200,00", "200,00"}));
    EXPECT_EQ(De(p, "txtGrupoMetaPeriodo", kProdutos), (Textos{"300,00", "200,00"}));
    EXPECT_EQ(De(p, "txtGrupoApuradoPeriodo", kProdutos), (Textos{"66,67", "100,00"}));
}

// A seller, product or product group without its name prints its code
// alone, with no dash after it; a named one prints as always.
TEST_F(LayoutMovimentoMeta, ALineWithoutItsNamePrintsItsCodeAlone) {
    pedido->ApresentarProdutos = true;
    auto semNome = Cota(ETipoCota::CotaVendedor, "10", "", 1000, 0.5, 0.5, 400);
    AcrescentaItem(*semNome, ETipoCota::CotaProduto, "P1", "", "01", "", 100, 10);
    AcrescentaItem(*semNome, ETipoCota::CotaProduto, "P2", "BALA", "02", "DOCES", 100, 10);
    Vendedor(semNome);
    const rpt::Page p = Imprime();
    EXPECT_EQ(De(p, "lblVendedor", kVendedores), Textos{"Vendedor: 10"});
    EXPECT_EQ(De(p, "Produto", kProdutos), (Textos{"P1", "P2 - BALA"}));
    EXPECT_EQ(De(p, "lblGrupo", kProdutos), (Textos{"Grupo: 01", "Grupo: 02 - DOCES"}));

    pedido->ApresentarProdutos = false;
    // The collection still holds the seller printed above; without clearing it, Produto would list
    // 10 before 11.
    pedido->DPMetaVendas()->ColecaoCotaVendedores()->Clear();
    Vendedor(Cota(ETipoCota::CotaVendedor, "11", "", 1000, 0.5, 0.5, 400));
    // With products off, a seller's code and name are printed in Produto instead of lblVendedor,
    // so the missing name is checked in that control too.
    EXPECT_EQ(De(Imprime(), "Produto", kVendedores), Textos{"11"});
}

} // namespace
