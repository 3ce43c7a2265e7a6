// The two cash-flow layouts over a recording mapper registered under the
// real one's name: the blocks asked in order (the retroactive portfolios
// when asked), what each prints, the forecast's running balance, the
// projection started at the bearers' total as printed, and a failing block
// that leaves the next one running.
#include <reports/tests/RelatoriosTest.h>

#include <reports/fluxocaixa/arFCaixaAnaliticoGeral.h>
#include <reports/fluxocaixa/arFCaixaAnaliticoSemDia.h>
#include <reports/fluxocaixa/arSubFCaixa.h>

#include <com/Registry.h>
#include <domain/caixa/cDPFiltrosFluxoCaixaAnalitico.h>
#include <domain/caixa/cDPRelatorioFCaixaRegistro.h>
#include <domain/caixa/cDPRelatorioFCaixaResultado.h>
#include <domain/caixa/cDPSaldoPortadores.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/interfaces/cIMapRelatoriosFluxoCaixa.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <report/Document.h>

#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

// Holds what the fake mapper saw and how it should behave. It lives outside the mapper because the
// layouts create their own instance through the registry, so a test has no mapper object to ask.
// The -1 in saldoRecebido stands for "no projection was asked for", since the balances used here
// are positive.
struct GravacaoFluxo {
    std::vector<std::string> chamadas;
    double saldoRecebido = -1;
    bool falhaReceber = false;
};
// Points at the running fixture's dados from SetUp to TearDown. The mapper dereferences it without
// a check, so it must be set before a layout runs.
GravacaoFluxo* gravacao = nullptr;

// Builds one row whose SubTotal is worked out from the arguments, while the entered, received and
// paid amounts are the same on each row. Receipts of 300 and payments of 50 give a SubTotal of
// 250.
std::shared_ptr<cDPRelatorioFCaixaRegistro> Registro(std::string inicial, std::string final_, double receber,
                                                     double pagar) {
    auto r = std::make_shared<cDPRelatorioFCaixaRegistro>();
    r->VencimentoInicial = std::move(inicial);
    r->VencimentoFinal = std::move(final_);
    r->TipoDocumento = "01-DUPLICATA";
    r->Receber = receber;
    r->Pagar = pagar;
    r->Variacao = 0;
    r->SubTotal = receber - pagar;
    // Stays zero on purpose for the forecast checks: the 350,00 and 270,00 expected there cannot
    // have been copied from the rows, so the layout must have accumulated them itself.
    r->SaldoFinal = 0;
    r->Lancados = 1500;
    r->Recebidos = 500;
    r->Pagos = 200;
    r->Atrasados = 0;
    return r;
}

// Keys the items "1", "2" and so on in the order given. The key is taken from Count() + 1 before
// Add runs, so the first item of an empty collection gets "1".
std::shared_ptr<rt::Collection> Chaveada(std::initializer_list<std::shared_ptr<rt::Object>> itens) {
    auto c = std::make_shared<rt::Collection>();
    for (const auto& i : itens) c->Add(rt::Variant(i), rt::Variant(std::to_string(c->Count() + 1)));
    return c;
}

// Answers with fixed data and ignores the filters it is handed. What a test can learn from it is
// which method was called, in which order, with which balance kind and with which opening balance.
class MapaFluxoGravado : public cIMapRelatoriosFluxoCaixa {
public:
    std::shared_ptr<cDPSaldoPortadores> ObterSaldosPortadores(int32_t&, std::shared_ptr<rt::Collection>&,
                                                              std::string& tipo) override {
        // The balance kind is logged with the name, so the expected "ObterSaldosPortadores Saldo"
        // also proves that the layout passed on TipoSaldo from the filters.
        gravacao->chamadas.push_back("ObterSaldosPortadores " + tipo);
        auto s = std::make_shared<cDPSaldoPortadores>();
        auto p = std::make_shared<cDPPortador>();
        p->NomeBanco = "COFRE";
        // The third decimal disappears in print, where 100.004 becomes 100,00. That is what lets
        // the projection test tell a balance taken from the printed total from one taken from the
        // raw total.
        p->SaldoNormal = rt::Currency::FromDouble(100.004);
        s->Portadores = Chaveada({p});
        s->SaldoTotal = 100.004;
        return s;
    }
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterRegistrosSemanal(std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>&,
                                                                       double& saldo) override {
        return Periodos("ObterRegistrosSemanal", saldo, "04/03/2024", "08/03/2024");
    }
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterRegistrosDiario(std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>&,
                                                                      double& saldo) override {
        // A daily row has no end date, and the empty text makes the label a single full date
        // instead of a range.
        return Periodos("ObterRegistrosDiario", saldo, "04/03/2024", "");
    }
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraReceber(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>&) override {
        return Carteira("ObterCarteiraReceber", true);
    }
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraReceberRetroativa(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>&) override {
        return Carteira("ObterCarteiraReceberRetroativa", true);
    }
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraPagar(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>&) override {
        return Carteira("ObterCarteiraPagar", false);
    }
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraPagarRetroativa(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>&) override {
        return Carteira("ObterCarteiraPagarRetroativa", false);
    }
    std::shared_ptr<rt::Collection> ObterPrevisoes(std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>&) override {
        gravacao->chamadas.push_back("ObterPrevisoes");
        // The month label comes from each row's first date, giving MAR/2024 and ABR/2024. The
        // subtotals are 300 - 50 = 250 and 0 - 80 = -80, the second one negative so that the
        // running balance is also seen to fall.
        return Chaveada({Registro("15/03/2024", "01/04/2024", 300, 50), Registro("01/04/2024", "01/05/2024", 0, 80)});
    }

private:
    // Shared by the plain and retroactive portfolios of both sides. The row itself carries zero
    // receipts and payments, while the totals are set apart from it, so a printed total of
    // 1.000,00 comes from TotalSaldoFinal and not from adding up rows.
    std::shared_ptr<cDPRelatorioFCaixaResultado> Carteira(const char* chamada, bool receber) {
        gravacao->chamadas.push_back(chamada);
        // The call is logged before this line, so a failed request still counts as asked. The flag
        // hits both receivable variants and leaves the payable ones working.
        if (receber && gravacao->falhaReceber) throw rt::Error(5, "falha");
        auto r = std::make_shared<cDPRelatorioFCaixaResultado>();
        r->Registros = Chaveada({Registro("", "", 0, 0)});
        r->TotalLancados = 1500;
        r->TotalRecebidos = 500;
        r->TotalPagos = 200;
        r->TotalSaldoFinal = 1000;
        return r;
    }
    // Keeps the opening balance the layout handed over, which is the value the projection test is
    // after. The balance arrives here as a copy, so the layout's own variable is left as it was.
    std::shared_ptr<cDPRelatorioFCaixaResultado> Periodos(const char* chamada, double saldo, std::string inicial,
                                                          std::string final_) {
        gravacao->chamadas.push_back(chamada);
        gravacao->saldoRecebido = saldo;
        auto r = std::make_shared<cDPRelatorioFCaixaResultado>();
        r->Registros = Chaveada({Registro(inicial, final_, 10, 4)});
        r->TotalReceber = 10;
        r->TotalPagar = 4;
        r->SubTotal = 6;
        return r;
    }
};

// Gives each test a fresh record, filters and report header, with the fake mapper registered for
// as long as the fixture lives. Tests change filtros or dados first and then call Roda, which
// hands the same objects to the layout.
class LayoutsFluxoCaixa : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        gravacao = &dados;
        filtros->Variacao = 10;
        filtros->TipoSaldo = "Saldo";
        filtros->TipoPeriodo = "Semanal";
        cabecalho->Empresa = "LOJA TESTE LTDA";
        cabecalho->Relatorio = "Fluxo de Caixa - Analítico Geral";
        cabecalho->Periodo = "15/03/2024 até 15/03/2024";
        cabecalho->Versao = "Versão 7.1";
    }
    void TearDown() override {
        gravacao = nullptr;
        RelatoriosTest::TearDown();
    }
    // Runs one layout to completion and returns its first page by value, so the page can be read
    // after the layout is gone. Content that flowed to a second page would not be seen by the
    // checks.
    template <class L>
    rpt::Page Roda() {
        auto layout = rpt::New<L>();
        layout->DPRelatorio = cabecalho;
        layout->DPFiltros = filtros;
        return rpt::Run(*layout).Page(0);
    }

    GravacaoFluxo dados;
    // The factory makes a new mapper each time one is created under this name, which is why
    // nothing is kept in the mapper between calls.
    com::ScopedClassRegistration registro{"Jarnel.cMapRelatoriosFluxoCaixa",
                                          [] { return rt::ObjectPtr(std::make_shared<MapaFluxoGravado>()); }};
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico> filtros = std::make_shared<cDPFiltrosFluxoCaixaAnalitico>();
    std::shared_ptr<cDPRelatorio> cabecalho = std::make_shared<cDPRelatorio>();
};

TEST_F(LayoutsFluxoCaixa, GeneralAsksTheBlocksInOrderAndReducesTheBalanceByTheVariation) {
    for (bool retroativo : {false, true}) {
        SCOPED_TRACE(retroativo);
        dados.chamadas.clear();
        filtros->Retroativo = retroativo;
        auto p = Roda<arFCaixaAnaliticoGeral>();
        const char* sufixo = retroativo ? "Retroativa" : "";
        // The retroactive flag changes the two portfolio calls and leaves the bearers and the
        // forecast as they are. The bearers come before the forecast, whose running balance opens
        // with their total.
        EXPECT_EQ(dados.chamadas,
                  (Textos{std::string("ObterCarteiraReceber") + sufixo, std::string("ObterCarteiraPagar") + sufixo,
                          "ObterSaldosPortadores Saldo", "ObterPrevisoes"}));
        EXPECT_EQ(p.Texts("txtEmpresa"), Textos{"LOJA TESTE LTDA"});
        EXPECT_EQ(p.Texts("txtRelatorio"), Textos{"Fluxo de Caixa - Analítico Geral"});
        EXPECT_EQ(p.Texts("txtRodape"), Textos{"Versão 7.1"});
        EXPECT_EQ(p.Texts("txtTotalSaldoRec"), Textos{"1.000,00"});
        EXPECT_EQ(p.Texts("txtVariacaoPerc"), Textos{"10,00"});
        EXPECT_EQ(p.Texts("txtSaldoVariacao"), Textos{"900,00"});  // 1.000,00 less 10 %
        EXPECT_EQ(p.Texts("txtTotalPagos"), Textos{"200,00"});
        EXPECT_EQ(p.Texts("txtPortador"), Textos{"COFRE"});
        EXPECT_EQ(p.Texts("txtTotalSaldoPortadores"), Textos{"100,00"});
        // The forecast: the bearers' total, then each month's receipts less payments.
        EXPECT_EQ(p.Texts("txtData"), (Textos{"MAR/2024", "ABR/2024"}));
        // Texts gathers the boxes of this name from all the blocks, in print order: one zero row
        // from each portfolio, the COFRE bearer with 100,00, then the two forecast subtotals.
        // Adding a block or a row with such a box changes this list.
        EXPECT_EQ(p.Texts("txtSaldo"), (Textos{"0,00", "0,00", "100,00", "250,00", "-80,00"}));
        // Running balance: 100 + 250 = 350 for March, then 350 - 80 = 270 for April. The 10 %
        // variation is not taken off here.
        EXPECT_EQ(p.Texts("txtSaldoFinal"), (Textos{"350,00", "270,00"}));
    }
}

TEST_F(LayoutsFluxoCaixa, AFailingBlockLeavesItsTotalsEmptyAndTheNextRuns) {
    dados.falhaReceber = true;
    // The failure is reported through an input box, so an answer has to be queued before the
    // layout runs. The prompt names the step that failed.
    caixas->ExpectInputBox("");
    auto p = Roda<arFCaixaAnaliticoGeral>();
    EXPECT_NE(caixas->LastBox().prompt.find("GerarSubCarteiraReceber"), std::string::npos) << caixas->LastBox().prompt;
    // The total stays blank rather than 0,00, and the balance after variation, which depends on
    // it, is blank too.
    EXPECT_EQ(p.Texts("txtTotalSaldoRec"), Textos{""});
    EXPECT_EQ(p.Texts("txtSaldoVariacao"), Textos{""});
    EXPECT_EQ(p.Texts("txtTotalSaldoPag"), Textos{"1.000,00"});
    // The forecast matches the run without a failure, because it starts from the bearers and its
    // own rows and not from the receivable portfolio.
    EXPECT_EQ(p.Texts("txtSaldoFinal"), (Textos{"350,00", "270,00"}));
}

TEST_F(LayoutsFluxoCaixa, ThePeriodProjectionStartsAtTheBearersTotalAsPrinted) {
    struct Caso {
        const char* tipo;
        const char* chamada;
        const char* rotulo;
    };
    const Caso casos[] = {{"Semanal", "ObterRegistrosSemanal", "04/03 A 08/03"},
                          {"Diário", "ObterRegistrosDiario", "04/03/2024"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // Resets the record in place, so the global pointer stays valid. It also puts
        // saldoRecebido back to -1, so the second case cannot pass on the balance left by the
        // first.
        dados = {};
        filtros->TipoPeriodo = c.tipo;
        auto p = Roda<arFCaixaAnaliticoSemDia>();
        EXPECT_EQ(dados.chamadas, (Textos{"ObterSaldosPortadores Saldo", c.chamada}));
        EXPECT_DOUBLE_EQ(dados.saldoRecebido, 100.0) << "100,004 prints 100,00";
        EXPECT_EQ(p.Texts("txtSaldoTotalPortadores"), Textos{"100,00"});
        EXPECT_EQ(p.Texts("txtDataVencimento"), Textos{c.rotulo});
        EXPECT_EQ(p.Texts("txtTotalReceber"), Textos{"10,00"});
        EXPECT_EQ(p.Texts("txtTotal"), Textos{"6,00"});
    }
    dados = {};
    // A period kind that is neither weekly nor daily still prints the bearers but requests no
    // projection, so no due-date row appears.
    filtros->TipoPeriodo = "Mensal";
    auto p = Roda<arFCaixaAnaliticoSemDia>();
    EXPECT_EQ(dados.chamadas, Textos{"ObterSaldosPortadores Saldo"}) << "another kind asks nothing";
    EXPECT_TRUE(p.Texts("txtDataVencimento").empty());
}

TEST(SubFCaixa, MonthAndPeriodLabels) {
    // The month is the middle part of the text. Month 13 has no name and gives "/2024" instead of
    // an error.
    const std::pair<const char*, const char*> meses[] = {
        {"01/01/2024", "JAN/2024"}, {"15/03/2024", "MAR/2024"}, {"30/12/2025", "DEZ/2025"}, {"01/13/2024", "/2024"}};
    for (const auto& [data, rotulo] : meses) EXPECT_EQ(arSubFCaixaPrevisao::ObterNomeMes(data), rotulo) << data;
    // A range drops the year from both ends; without an end date the first date is returned whole.
    EXPECT_EQ(arSubFCaixaAnaliticoSemDia::RotuloPeriodo("04/03/2024", "08/03/2024"), "04/03 A 08/03");
    EXPECT_EQ(arSubFCaixaAnaliticoSemDia::RotuloPeriodo("04/03/2024", ""), "04/03/2024");
}

} // namespace
