// The cash-flow screen as the report centre opens it, on the real database
// through the real cash-flow mapper: two bearers (one kept out of the
// forecasts), two receivable and one payable document kinds, a receivable
// of 1.000,00 and a payable of 100,00 due this month.
#include <reports/tests/RelatoriosTest.h>

#include <reports/fluxocaixa/frm_relatorios_fluxo_caixa.h>
#include <reports/frm_central_relatorios.h>

#include <domain/caixa/cDPFiltrosFluxoCaixaAnalitico.h>

#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <ui/Input.h>

namespace {

using F = frm_relatorios_fluxo_caixa;
using Textos = std::vector<std::string>;

// Turns a list into texts such as "COFRE [x]", so that one comparison covers the items, their
// order and their ticks.
Textos ItensDe(const ui::CheckListBox& l) {
    Textos v;
    for (int i = 0; i < l.ListCount(); ++i) v.push_back(l.ItemText(i) + (l.Checked(i) ? " [x]" : " [ ]"));
    return v;
}

// Reads the codes back by the text keys "1" to Count, so it relies on the screen numbering the
// ticked items without gaps. With the first of two kinds unticked, the remaining one is under key
// "1".
std::vector<int32_t> CodigosDe(const std::shared_ptr<rt::Collection>& c) {
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= c->Count(); ++i) v.push_back(rt::CLng(c->Item(rt::Variant(std::to_string(i)))));
    return v;
}

// Opens the screen the way a user does, over a small set of rows, and leaves it in tela for the
// test. The tests then work the controls and read either the filters or the first page of the
// preview.
class TelaFluxoCaixa : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        empresa->Versao = "Versão 7.1";
        // The tables are emptied first so that the expected totals come from these rows alone.
        // Both titles belong to company 3, the one the screen shows, and fall due on 20 and 22
        // March 2024, inside the month of the fixed clock. Bearer 9 is there to be left out of the
        // lists.
        Db().Exec(
            "DELETE FROM duplicata_receber; DELETE FROM duplicatas_baixadas; DELETE FROM contas_apagar; "
            "DELETE FROM contas_pagas; DELETE FROM banco; DELETE FROM tipo_documento; "
            "DELETE FROM tipo_documento_pagar; DELETE FROM movimento_caixa_geral; "
            "INSERT INTO banco (codigo, nome, previsao_inativa) VALUES (1, 'COFRE', 0), (7, 'BANCO SUL', 0), "
            "(9, 'INATIVO', 1); "
            "INSERT INTO tipo_documento (codigo, descricao) VALUES (1, 'DUPLICATA'), (5, 'CHEQUE'); "
            "INSERT INTO tipo_documento_pagar (codigo, descricao) VALUES (1, 'BOLETO'); "
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, codigo_portador, "
            "data_de_entrada, data_prorrogado, saldo, descontados) VALUES "
            "(3, 1, 1, 1, '2024-03-01', '2024-03-20', 1000, 0); "
            "INSERT INTO contas_apagar (empresa, sequencia, tipo_documento, codigo_portador, data_de_entrada, "
            "data_prorrogacao, data_do_vencimento, valor, valor_restante) VALUES "
            "(3, 1, 1, 1, '2024-03-01', '2024-03-22', '2024-03-22', 100, 100)");
        // The report centre is unloaded before the search, so the tests also depend on the screen
        // outliving the form that opened it.
        auto central = ui::New<frm_central_relatorios>();
        central->Show();
        ui::user::Click(central->ubFluxoCaixa);
        central->Unload();
        tela = dynamic_cast<F*>(ui::FindOpenForm("Relatórios de Fluxo de Caixa"));
        // Throwing from SetUp keeps the test body from running with a null tela.
        if (!tela) throw std::runtime_error("a tela não abriu");
    }
    // "Gerar" into its modal preview; page 1 of it.
    rpt::Page Gera() {
        rpt::Page pagina;
        // The handler has to be queued before the click, because the preview is modal and the
        // click does not return until it closes. The page is copied out before Unload, and a form
        // that is not a report viewer makes the cast throw.
        telas->ExpectModal("Visualizador", [&pagina](ui::Form& f) {
            auto& preview = dynamic_cast<rpt::Viewer&>(f);
            pagina = preview.Doc().Page(0);
            preview.Unload();
        });
        ui::user::Click(tela->ubFCGerar);
        return pagina;
    }

    // Fixes today at 15/03/2024. As a member it is in place before SetUp opens the screen, whose
    // two default dates are taken from it.
    rt::ScopedClock relogio{rt::DateSerial(2024, 3, 15)};
    F* tela = nullptr;
};

TEST_F(TelaFluxoCaixa, OpensAnalyticWithEveryItemTickedAndTheDefaults) {
    EXPECT_EQ(tela->Modo(), 1);
    // INATIVO is missing because its previsao_inativa is 1; the bearers that are listed start
    // ticked.
    EXPECT_EQ(ItensDe(tela->ulbFCPortadores), (Textos{"COFRE [x]", "BANCO SUL [x]"}));
    // List positions count from zero while the key is the bearer's code, so position 1 holds code
    // 7. The filters are built from codes, not positions.
    EXPECT_EQ(tela->ulbFCPortadores.ItemKey(1), "7");
    EXPECT_EQ(ItensDe(tela->ulbFCTiposDocumentosReceber), (Textos{"DUPLICATA [x]", "CHEQUE [x]"}));
    EXPECT_EQ(ItensDe(tela->ulbFCTiposDocumentosPagar), (Textos{"BOLETO [x]"}));
    EXPECT_EQ(tela->udpFCDataInicial.Text(), "15/03/2024");
    EXPECT_EQ(tela->udpFCDataFinal.Text(), "15/03/2024");
    EXPECT_EQ(tela->utxtFCVariacao.Text(), "0,00");
    EXPECT_EQ(tela->utxtFCPrevisao.Text(), "4");
    EXPECT_EQ(tela->ucbFCTipoPeriodo.Text(), "Semanal");
    EXPECT_EQ(tela->ucbFCTipoSaldo.Text(), "Saldo");
    EXPECT_EQ(tela->utxtFCCodigoEmpresa.Text(), "3");
    EXPECT_EQ(tela->utxtFCNomeEmpresa.Text(), "LOJA TESTE LTDA");
    EXPECT_TRUE(tela->udpFCDataOmissao.Visible());
    EXPECT_FALSE(tela->udpFCDataOmissao.Enabled()) << "no date to leave out before \"Omitir Data\" is ticked";
    EXPECT_TRUE(tela->uchk_retroativo.Visible());
    EXPECT_FALSE(tela->ucbFCTipoPeriodo.Visible());
    EXPECT_FALSE(tela->ucbFCTitulosFornecedor.Visible());
    EXPECT_EQ(tela->ubFCAnalitico.BackColor(), 11298816);
}

TEST_F(TelaFluxoCaixa, TheResetKeepsTheModeAndTheThreeBoxes) {
    // Everything is moved away from its default here, both what the reset must restore and what it
    // must leave alone, so that a value that merely never changed cannot pass for either.
    ui::user::Click(tela->ubFCPorPeriodo);
    ui::user::Click(tela->ucbFCTitulosFornecedor);
    ui::user::Click(tela->ucbFCTitulosDescontados);
    tela->uchk_retroativo.SetValue(ui::vbChecked);
    tela->ulbFCPortadores.SetChecked(0, false);
    tela->utxtFCVariacao.SetText("5,00");
    ui::user::ChooseItem(tela->ucbFCTipoPeriodo, "Diário");

    // "Omitir Data" is ticked in the analytic mode and the reset is pressed in the other one. The
    // reset therefore has to clear a choice whose date box is hidden at that moment.
    ui::user::Click(tela->ubFCAnalitico);
    ui::user::Click(tela->ucbFCOmitirData);
    ui::user::Click(tela->ubFCPorPeriodo);
    ui::user::Click(tela->ubFCLimpar);
    EXPECT_FALSE(tela->ucbFCOmitirData.IsChecked());
    EXPECT_FALSE(tela->udpFCDataOmissao.Enabled()) << "the reset unticks \"Omitir Data\"";
    EXPECT_EQ(tela->Modo(), 2);
    EXPECT_TRUE(tela->ucbFCTitulosFornecedor.IsChecked());
    EXPECT_TRUE(tela->ucbFCTitulosDescontados.IsChecked());
    EXPECT_TRUE(tela->uchk_retroativo.IsChecked());
    EXPECT_TRUE(tela->ulbFCPortadores.Checked(0));
    EXPECT_EQ(tela->utxtFCVariacao.Text(), "0,00");
    EXPECT_EQ(tela->ucbFCTipoPeriodo.Text(), "Semanal");
    // Visibility must still match mode 2 after the reset: the period kind is shown and the
    // omission date hidden, although both values went back to their defaults.
    EXPECT_TRUE(tela->ucbFCTipoPeriodo.Visible());
    EXPECT_FALSE(tela->udpFCDataOmissao.Visible());
}

TEST_F(TelaFluxoCaixa, TheFiltersTakeBlanksAsZeroAndWhatTheModeHides) {
    ui::user::Click(tela->ubFCPorPeriodo);
    tela->utxtFCVariacao.SetText("");
    tela->utxtFCPrevisao.SetText(" ");
    tela->ulbFCTiposDocumentosReceber.SetChecked(0, false);
    // Collecting the filters also tidies the boxes: an empty variation is rewritten as 0,00 and a
    // blank forecast as 0, so the screen shows the values that were really used.
    auto f = tela->ObterDPTela();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(tela->utxtFCVariacao.Text(), "0,00");
    EXPECT_EQ(tela->utxtFCPrevisao.Text(), "0");
    EXPECT_EQ(f->Variacao, 0);
    EXPECT_EQ(f->Previsao, 0);
    EXPECT_EQ(f->Empresa, 3);
    EXPECT_EQ(CodigosDe(f->Portadores), (std::vector<int32_t>{1, 7}));
    // Unticking position 0 removes DUPLICATA, code 1, and leaves CHEQUE, code 5.
    EXPECT_EQ(CodigosDe(f->TiposDocumentosReceber), std::vector<int32_t>{5});
    EXPECT_EQ(f->TipoSaldo, "Saldo");

    // The forecast months are hidden in this mode, and still passed.
    tela->utxtFCPrevisao.SetText("6");
    f = tela->ObterDPTela();
    EXPECT_EQ(f->Previsao, 6);
    // A default-constructed date is how the filters say that no day is left out.
    EXPECT_TRUE(f->DataOmissao == rt::Date()) << "no omission date";

    ui::user::Click(tela->ubFCAnalitico);
    ui::user::Click(tela->ucbFCOmitirData);
    EXPECT_TRUE(tela->udpFCDataOmissao.Enabled());
    // The date counts because "Omitir Data" was ticked just before; the same box gave no date
    // earlier in this test while it was unticked.
    tela->udpFCDataOmissao.SetValue(rt::Variant(rt::DateSerial(2024, 3, 20)));
    EXPECT_EQ(tela->ObterDPTela()->DataOmissao, rt::DateSerial(2024, 3, 20));
    ui::user::Click(tela->ucbFCOmitirData);
    EXPECT_FALSE(tela->udpFCDataOmissao.Enabled());
}

// An emptied date, or one typed that is no date, is refused before anything
// is built, each with its own message.
TEST_F(TelaFluxoCaixa, AnEmptiedDateIsRefusedBeforeAnythingIsBuilt) {
    // Two bad texts in two boxes make four cases. 31/02/2024 has the right shape but names a day
    // that does not exist, so it must get a different message from the empty box.
    for (const char* texto : {"", "31/02/2024"}) {
        for (ui::DateBox* data : {&tela->udpFCDataInicial, &tela->udpFCDataFinal}) {
            SCOPED_TRACE(std::string(texto) + " " + data->Name());
            const std::string nome = data == &tela->udpFCDataInicial ? "Data Inicial" : "Data Final";
            // Both dates are made valid again before one is spoiled, so the message can only
            // concern the box under test.
            tela->udpFCDataInicial.SetValue(rt::Variant(rt::DateSerial(2024, 3, 1)));
            tela->udpFCDataFinal.SetValue(rt::Variant(rt::DateSerial(2024, 3, 31)));
            data->SetText(texto);
            // Forgets the boxes of the previous case, otherwise the count of one below would fail
            // from the second case on.
            caixas->Clear();
            caixas->ExpectMsgBox();
            ui::user::Click(tela->ubFCGerar);
            EXPECT_EQ(caixas->LastBox().prompt, nome + (*texto ? " não é uma data válida!" : " vazia!"));
            EXPECT_EQ(caixas->Boxes().size(), 1u);
            // The screen must be usable after a refusal, so that the user can correct the date and
            // press the button again.
            EXPECT_TRUE(tela->Enabled());
        }
    }
}

TEST_F(TelaFluxoCaixa, GeneralRunOnTheDatabaseReducesByTheVariationAndForecastsFromTheBearers) {
    // The range is widened to the whole of March because the default, 15/03 to 15/03, would miss
    // the titles due on the 20th and the 22nd.
    tela->udpFCDataInicial.SetValue(rt::Variant(rt::DateSerial(2024, 3, 1)));
    tela->udpFCDataFinal.SetValue(rt::Variant(rt::DateSerial(2024, 3, 31)));
    tela->utxtFCVariacao.SetText("10");
    tela->utxtFCPrevisao.SetText("1");
    auto p = Gera();
    EXPECT_EQ(p.Texts("txtRelatorio"), Textos{"Fluxo de Caixa - Analítico Geral"});
    EXPECT_EQ(p.Texts("txtPeriodo"), Textos{"01/03/2024 até 31/03/2024"});
    EXPECT_EQ(p.Texts("txtTotalSaldoRec"), Textos{"1.000,00"});
    EXPECT_EQ(p.Texts("txtSaldoVariacao"), Textos{"900,00"});
    EXPECT_EQ(p.Texts("txtPortador"), (Textos{"COFRE", "BANCO SUL"}));
    // The opening total is read from the page instead of being written into the test, so the check
    // holds whatever balance the database gives the bearers.
    const double portadores = rt::CDbl(rt::Variant(p.Texts("txtTotalSaldoPortadores").at(0)));
    const auto recebimentos = p.Texts("txtRecebimentos"), pagamentos = p.Texts("txtPagamentos");
    // One forecast month in the filter yields two rows, the current month and the one after it.
    ASSERT_EQ(recebimentos.size(), 2u);
    EXPECT_EQ(recebimentos[0], "1.000,00");
    EXPECT_EQ(pagamentos[0], "100,00");
    // The forecast takes the full 1.000,00 and not the 900,00 left after the 10 % variation, which
    // reduces the portfolio balance alone: bearers + 1000 - 100.
    EXPECT_DOUBLE_EQ(rt::CDbl(rt::Variant(p.Texts("txtSaldoFinal").at(0))), portadores + 1000 - 100);
}

// The screen hands its company to the report: another store of the database
// with the same titles under the same numbers adds nothing to any block.
TEST_F(TelaFluxoCaixa, TheOtherStoresTitlesOfTheSameNumbersStayOut) {
    // The copies share numbers and amounts with the originals, so a query or join that forgot the
    // company would show up as doubled figures, such as 2.000,00 instead of 1.000,00.
    CopiaParaOutraLoja({"duplicata_receber", "contas_apagar"});
    tela->udpFCDataInicial.SetValue(rt::Variant(rt::DateSerial(2024, 3, 1)));
    tela->udpFCDataFinal.SetValue(rt::Variant(rt::DateSerial(2024, 3, 31)));
    tela->utxtFCPrevisao.SetText("1");
    EXPECT_EQ(tela->ObterDPTela()->Empresa, 3);
    auto geral = Gera();
    EXPECT_EQ(geral.Texts("txtTotalLancadosRec"), Textos{"1.000,00"});
    EXPECT_EQ(geral.Texts("txtTotalSaldoRec"), Textos{"1.000,00"});
    EXPECT_EQ(geral.Texts("txtTotalSaldoPag"), Textos{"100,00"});
    EXPECT_EQ(geral.Texts("txtRecebimentos").at(0), "1.000,00");
    EXPECT_EQ(geral.Texts("txtPagamentos").at(0), "100,00");

    ui::user::Click(tela->ubFCPorPeriodo);
    // The weekly and daily projections are separate mapper calls, so each is checked for the
    // company filter on its own.
    for (const char* periodo : {"Semanal", "Diário"}) {
        ui::user::ChooseItem(tela->ucbFCTipoPeriodo, periodo);
        auto p = Gera();
        EXPECT_EQ(p.Texts("txtTotalReceber"), Textos{"1.000,00"}) << periodo;
        EXPECT_EQ(p.Texts("txtTotalPagar"), Textos{"100,00"}) << periodo;
    }
}

TEST_F(TelaFluxoCaixa, ByPeriodDailyRunHasItsTitleWithoutAccent) {
    ui::user::Click(tela->ubFCPorPeriodo);
    ui::user::ChooseItem(tela->ucbFCTipoPeriodo, "Diário");
    // The range runs exactly from one due date to the other, so both totals also show that the
    // first and last days are included.
    tela->udpFCDataInicial.SetValue(rt::Variant(rt::DateSerial(2024, 3, 20)));
    tela->udpFCDataFinal.SetValue(rt::Variant(rt::DateSerial(2024, 3, 22)));
    auto p = Gera();
    // The combo box item is "Diário", but the printed title is expected as "Diario". The two texts
    // are distinct, and changing one must not be assumed to change the other.
    EXPECT_EQ(p.Texts("txtRelatorio"), Textos{"Fluxo de Caixa - Analítico Diario"});
    EXPECT_EQ(p.Texts("txtDataVencimento").at(0), "20/03/2024");
    EXPECT_EQ(p.Texts("txtTotalReceber"), Textos{"1.000,00"});
    EXPECT_EQ(p.Texts("txtTotalPagar"), Textos{"100,00"});
}

} // namespace
