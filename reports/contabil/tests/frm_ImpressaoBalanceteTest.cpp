// The trial-balance print set-up as the report display opens it: the
// defaults handed to the bridge by F1, the choices the user makes, the
// hidden "Exibir Saldo Anterior" still passed ticked, F2 closing without a
// print, and a failing bridge reported with the screen left open.
#include <reports/tests/RelatoriosTest.h>

#include <reports/contabil/frm_ImpressaoBalancete.h>

#include <com/Registry.h>
#include <domain/contabil/dtoRelatorioBalancete.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIDisplayRelatorios.h>

#include <rt/Error.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <optional>

namespace {

// The bridge: keeps a copy of each request it was asked to print.
class PonteBalancete : public cIChamadorPontoNet {
public:
    // The failure is raised before anything is stored, so a failed print leaves impressos
    // unchanged. The request is copied by value, so the checks see it as it was at the moment of
    // the call.
    void ImprimirRelatorioBalancete(std::shared_ptr<dtoRelatorioBalancete>& d) override {
        if (falha) rt::Raise(5, "Falha simulada");
        impressos.push_back(*d);
    }
    bool falha = false;
    std::vector<dtoRelatorioBalancete> impressos;
};

// Runs the real screen and the real display object against a test bridge. The members are
// initialised in the order they are declared: the bridge must exist before the registration
// captures it, and the registration is in place before the display is created.
class ImpressaoBalancete : public RelatoriosTest {
protected:
    // The screen as the display opens it for a request.
    frm_ImpressaoBalancete& Abre(bool porMovimentacao) {
        // Each opening gets a new request, so choices written by an earlier screen in the same
        // test can't leak into the next one.
        pedido = std::make_shared<dtoRelatorioBalancete>();
        pedido->IdFechamentoContabil = "7";
        pedido->DataInicial = "01/01/2024";
        pedido->DataFinal = "31/01/2024";
        pedido->RelatorioPorMovimentacao = porMovimentacao;
        display->ImprimirRelatorioBalancete(pedido);
        auto telas = ui::OpenForms("Gastiq");
        // Exactly one form may be open at this point, so a test that opens the screen twice must
        // close the first one before calling Abre again.
        EXPECT_EQ(telas.size(), 1u);
        auto* t = dynamic_cast<frm_ImpressaoBalancete*>(telas.back());
        EXPECT_NE(t, nullptr);
        return *t;
    }
    bool Aberta() const { return !ui::OpenForms("Gastiq").empty(); }

    std::shared_ptr<PonteBalancete> ponte = std::make_shared<PonteBalancete>();
    // The factory returns the same ponte on each call, which lets a test set falha or read
    // impressos on the very object that the screen prints through.
    com::ScopedClassRegistration registro{"Nubrel.cChamadorDotNet", [p = ponte] { return rt::ObjectPtr(p); }};
    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
    std::shared_ptr<dtoRelatorioBalancete> pedido;
};

TEST_F(ImpressaoBalancete, F1PrintsTheDefaultsAndTheHiddenBoxStillPassesTrue) {
    auto& t = Abre(false);
    EXPECT_EQ(t.Caption(), "Impressão - Balancete");
    EXPECT_EQ(t.ucboFormato.Text(), "Retrato");
    EXPECT_EQ(t.ucboTipo.Text(), "Analítico");
    // The second row carries data 2, while Gerar decides by the row position.
    EXPECT_EQ(t.ucboFormato.ItemData(1), 2);
    EXPECT_FALSE(t.chkExibirSaldoAnterior.Visible());
    ui::user::PressKey(t, ui::vbKeyF1);

    // ASSERT ends the test here when nothing was printed, because the next line reads element 0.
    ASSERT_EQ(ponte->impressos.size(), 1u);
    const dtoRelatorioBalancete& d = ponte->impressos[0];
    EXPECT_EQ(d.IdFechamentoContabil, "7");
    EXPECT_EQ(d.DataInicial, "01/01/2024");
    EXPECT_EQ(d.DataFinal, "31/01/2024");
    // Both combos start on their first row, which gives false for the two flags.
    EXPECT_FALSE(d.Paisagem);
    EXPECT_FALSE(d.Sintetico);
    EXPECT_TRUE(d.MostrarCreditosDebito);
    EXPECT_TRUE(d.AcumularSaldoContasDeResultado);
    EXPECT_TRUE(d.ExibirSaldoAnterior);
    EXPECT_FALSE(d.RelatorioPorMovimentacao);
    EXPECT_FALSE(Aberta());
}

TEST_F(ImpressaoBalancete, TheUsersChoicesReachTheBridge) {
    auto& t = Abre(true);
    EXPECT_TRUE(t.chkExibirSaldoAnterior.Visible());
    ui::user::ChooseItem(t.ucboFormato, "Paisagem");
    ui::user::ChooseItem(t.ucboTipo, "Sintético");
    // The boxes load ticked, so one click clears this one and the flag arrives as false.
    ui::user::Click(t.chkMostrarCreditosDebitos);
    // This box can be clicked because the request is by movement; in the other case it is hidden.
    ui::user::Click(t.chkExibirSaldoAnterior);
    ui::user::Click(t.ubGerar);

    ASSERT_EQ(ponte->impressos.size(), 1u);
    const dtoRelatorioBalancete& d = ponte->impressos[0];
    EXPECT_TRUE(d.Paisagem);
    EXPECT_TRUE(d.Sintetico);
    EXPECT_FALSE(d.MostrarCreditosDebito);
    // This box was not touched, so it keeps its ticked default.
    EXPECT_TRUE(d.AcumularSaldoContasDeResultado);
    EXPECT_FALSE(d.ExibirSaldoAnterior);
    EXPECT_TRUE(d.RelatorioPorMovimentacao);
    EXPECT_FALSE(Aberta());
}

TEST_F(ImpressaoBalancete, F2ClosesWithoutPrintingAndAFailingBridgeLeavesTheScreenOpen) {
    // Closing the first screen also meets the one-form check made by the second Abre below.
    ui::user::PressKey(Abre(false), ui::vbKeyF2);
    EXPECT_TRUE(ponte->impressos.empty());
    EXPECT_FALSE(Aberta());

    ponte->falha = true;
    auto& t = Abre(false);
    // The error is reported through an input box, so the box has to be expected before the key
    // press that causes it.
    caixas->ExpectInputBox("");
    ui::user::PressKey(t, ui::vbKeyF1);
    const auto caixa = caixas->LastBox();
    // The origin text is the form's caption followed by the label that Gerar passes to its guard.
    EXPECT_NE(caixa.prompt.find("Origem: Impressão - Balancete - PreencherDominioProblema"), std::string::npos)
        << caixa.prompt;
    // The raise skips the line that sets impresso, so Gerar doesn't unload the form.
    EXPECT_TRUE(Aberta());
}

} // namespace
