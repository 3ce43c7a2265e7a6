// The accounting closing driven as a user drives it over the real closing
// mapper and tables (clock at 31/01/2024): the next period proposed, the
// five searches, a period refused, closed and closed again, a listed
// closing deleted, and the trial balances asked of the print dialog.
#include "TelasCaixaTest.h"

#include <screens/movement/financeiro/frm_fechamento_contabil.h>

#include <domain/contabil/dtoRelatorioBalancete.h>

#include <ui/Keys.h>

#ifdef HOLVEX_COM_QT
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>
#endif

#include <memory>
#include <string>

namespace {

using TelaFechamentoContabil = frm_fechamento_contabil;

class FechamentoContabilTest : public TelasCaixaTest {
protected:
    void SetUp() override {
        TelasCaixaTest::SetUp();
        Db().Exec(
            "INSERT INTO plano_conta (conta, nome, conta_reduzida) VALUES ('3110', 'ESTOQUE INICIAL', 31), "
            "('3120', 'ESTOQUE FINAL', 32); "
            "UPDATE dados_impressora SET conta_estoque_inicial = 31, conta_estoque_final = 32");
    }

    // Monthly closings from `de` to `ate` (first days), each closed on the
    // next month's first day.
    void Fechamentos(const std::string& de, const std::string& ate) {
        Db().Exec(
            "INSERT INTO tb_fechamento_contabil (pk_fechamento_contabil, empresa, data_inicial, data_final, "
            "data_fechamento, fechado, substituido, fk_usuario, observacoes) SELECT (SELECT coalesce(max("
            "pk_fechamento_contabil), 0) FROM tb_fechamento_contabil) + row_number() OVER (ORDER BY d), 3, d::date, (d + interval '1 month - 1 day')::date, "
            "(d + interval '1 month')::date, true, false, 5, 'mês ' || to_char(d, 'MM/YYYY') FROM "
            "generate_series('" + de + "'::date, '" + ate + "'::date, interval '1 month') d");
    }
    // The stock accounts' postings that let a period close.
    void Estoques(const std::string& data) {
        for (const char* conta : {"3110", "3120"}) {
            const std::string k = *Db().QueryValue(
                "INSERT INTO tb_movimento_contabil (data_movimento, historico) VALUES ('" + data +
                "', 'estoque') RETURNING pk_movimento_contabil");
            Db().Exec("INSERT INTO tb_movimento_conta_contabil (fk_movimento_contabil, fk_conta_contabil, empresa, "
                      "tipo_movimento, valor) VALUES (" + k + ", '" + conta + "', 3, 'D', 10)");
        }
    }
    std::shared_ptr<TelaFechamentoContabil> Abre() {
        auto t = ui::New<TelaFechamentoContabil>();
        t->Show();
        return t;
    }
    static void Periodo(TelaFechamentoContabil& t, const std::string& inicial, const std::string& final) {
        t.udpPeriodoInicial.UserSetText(inicial);
        t.udpPeriodoFinal.UserSetText(final);
    }
    std::string EmVigor() {
        return Linhas("SELECT data_inicial, data_final, fk_usuario, observacoes FROM tb_fechamento_contabil WHERE "
                      "NOT substituido ORDER BY data_inicial");
    }
};

// No closing yet: the previous month is proposed, nothing is listed and the
// delete is off, yet its key still acts and asks for a search; the
// comparison and its date are hidden while the options need none.
TEST_F(FechamentoContabilTest, WithoutClosingsThePreviousMonthIsProposed) {
    auto t = Abre();
    EXPECT_EQ(t->Caption(), "Fechamento Contabil");
    EXPECT_EQ(t->udpPeriodoInicial.Text(), "01/12/2023");
    EXPECT_EQ(t->udpPeriodoFinal.Text(), "31/12/2023");
    EXPECT_EQ(t->ucboOpcoesDePesquisa.Text(), "Últimos 12 meses");
    EXPECT_FALSE(t->ucboCriterioPesquisa.Visible());
    EXPECT_FALSE(t->udpDataPesquisa.Visible());
    EXPECT_EQ(t->ufgListagem.DataRowCount(), 0);
    EXPECT_TRUE(t->ubFechar.Enabled());
    EXPECT_FALSE(t->ubExcluirFechamento.Enabled());
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Efetue uma pesquisa ou selecione um item na grade!"});
}

// Fifteen closings, the last closed today: the month after it proposed, the
// latest twelve listed newest first and the delete on; all fifteen for the
// whole period; a date option shows "Igual" and today and lists at once; a
// date search compares strictly and refuses an empty date.
TEST_F(FechamentoContabilTest, TheSearchesListTheClosingsInForce) {
    Fechamentos("2022-10-01", "2023-12-01");
    Db().Exec("UPDATE tb_fechamento_contabil SET data_fechamento = '2024-01-31' WHERE data_inicial = '2023-12-01'");
    auto t = Abre();
    const auto& g = t->ufgListagem;
    EXPECT_EQ(t->udpPeriodoInicial.Text(), "01/01/2024");
    EXPECT_EQ(t->udpPeriodoFinal.Text(), "31/01/2024");
    ASSERT_EQ(g.DataRowCount(), 12);
    EXPECT_EQ(g.CellText(g.RowBase(), TelaFechamentoContabil::cDataInicial), "01/12/2023");
    EXPECT_EQ(g.CellText(g.RowBase(), TelaFechamentoContabil::cDataFinal), "31/12/2023");
    EXPECT_EQ(g.CellText(g.RowBase(), TelaFechamentoContabil::cDataFechamento), "31/01/2024");
    EXPECT_EQ(g.CellText(g.RowBase(), TelaFechamentoContabil::cObservacoes), "mês 12/2023");
    EXPECT_EQ(g.CellText(g.RowBase() + 11, TelaFechamentoContabil::cDataInicial), "01/01/2023");
    EXPECT_FALSE(g.ColumnVisible(TelaFechamentoContabil::cCodigo));
    EXPECT_TRUE(t->ubExcluirFechamento.Enabled());

    ui::user::ChooseItem(t->ucboOpcoesDePesquisa, "Todo o período");
    EXPECT_EQ(g.DataRowCount(), 15);
    EXPECT_EQ(g.CellText(g.RowBase() + 14, TelaFechamentoContabil::cDataInicial), "01/10/2022");

    ui::user::ChooseItem(t->ucboOpcoesDePesquisa, "Data Fechamento");
    EXPECT_TRUE(t->ucboCriterioPesquisa.Visible());
    EXPECT_TRUE(t->udpDataPesquisa.Visible());
    EXPECT_EQ(t->ucboCriterioPesquisa.Text(), "Igual");
    EXPECT_EQ(t->udpDataPesquisa.Text(), "31/01/2024");
    EXPECT_EQ(Coluna(g, TelaFechamentoContabil::cDataInicial), "01/12/2023");

    // Today's date finds no start; before 01/01/2023 finds three.
    ui::user::ChooseItem(t->ucboOpcoesDePesquisa, "Data Inicial");
    EXPECT_EQ(g.DataRowCount(), 0);
    ui::user::ChooseItem(t->ucboCriterioPesquisa, "Menor");
    t->udpDataPesquisa.UserSetText("01/01/2023");
    ui::user::Focus(t->udpDataPesquisa);
    Enter(*t);
    EXPECT_EQ(Coluna(g, TelaFechamentoContabil::cDataInicial), "01/12/2022|01/11/2022|01/10/2022");

    Ok();
    t->udpDataPesquisa.UserSetText("");
    ui::user::Focus(t->udpDataPesquisa);
    Enter(*t);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Data inválida ou não informada!"});
}

// The proposal follows the last closing's dates: a calendar month goes on to
// the next whole month, a mid-month period a month on.
TEST_F(FechamentoContabilTest, TheProposalFollowsTheLastClosing) {
    const struct {
        const char* inicial;
        const char* final;
        const char* propostaInicial;
        const char* propostaFinal;
    } casos[] = {{"2023-10-01", "2023-10-31", "01/11/2023", "30/11/2023"},
                 {"2023-09-16", "2023-10-15", "16/10/2023", "15/11/2023"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inicial);
        Db().Exec("DELETE FROM tb_fechamento_contabil");
        Db().Exec(std::string("INSERT INTO tb_fechamento_contabil (pk_fechamento_contabil, empresa, data_inicial, "
                              "data_final, data_fechamento, fechado, substituido, fk_usuario) VALUES (1, 3, '") +
                  c.inicial + "', '" + c.final + "', '2023-11-20', true, false, 5)");
        auto t = Abre();
        EXPECT_EQ(t->udpPeriodoInicial.Text(), c.propostaInicial);
        EXPECT_EQ(t->udpPeriodoFinal.Text(), c.propostaFinal);
        t->Unload();
    }
}

// A period the controller refuses leaves nothing behind; the proposal stays.
TEST_F(FechamentoContabilTest, ARefusedPeriodIsNotClosed) {
    Estoques("2023-12-10");
    const struct {
        const char* inicial;
        const char* final;
        const char* aviso;
    } casos[] = {
        {"01/12/2023", "20/12/2023",
         "Quantidade de dias entre a data inicial e final inválida!\r\nO período deve ser igual ou superior á 28 dias."},
        {"01/11/2023", "31/12/2023",
         "Quantidade de dias entre a data inicial e final inválida!\r\nO período pode ter no máximo 31 dias."},
        {"05/01/2024", "04/02/2024", "Data final não pode ser superior a data atual!"},
        {"01/11/2023", "30/11/2023",
         "Inventário não encerrado ou lançamento nas contas:\r\nEstoque Inicial e Estoque final não encontrado para "
         "este período!"},
    };
    auto t = Abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inicial);
        caixas->Clear();
        Ok();
        Periodo(*t, c.inicial, c.final);
        ui::user::PressKey(*t, ui::vbKeyF2);
        EXPECT_EQ(Avisos(), std::vector<std::string>{c.aviso});
    }
    EXPECT_EQ(EmVigor(), "");
}

// The proposed month closed with its observation, then closed again: the
// old one replaced, the list and the proposal follow; a "no" to the
// confirmation changes nothing.
TEST_F(FechamentoContabilTest, AProposedPeriodClosesAndClosesAgain) {
    Estoques("2023-12-10");
    auto t = Abre();
    Digita(t->txt_Observacoes, "dezembro d'Ávila");
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Avisos(),
              std::vector<std::string>{"Confirma o Fechamento Contábil do período:\r\nInicial: 01/12/2023 Final: "
                                       "31/12/2023 ?"});
    EXPECT_EQ(EmVigor(), "");

    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes);
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Avisos().back(), "Fechamento realizado com sucesso!");
    EXPECT_EQ(EmVigor(), "2023-12-01,2023-12-31,5,dezembro d'Ávila");
    EXPECT_EQ(Coluna(t->ufgListagem, TelaFechamentoContabil::cDataInicial), "01/12/2023");
    EXPECT_EQ(t->udpPeriodoInicial.Text(), "01/01/2024");
    EXPECT_EQ(t->udpPeriodoFinal.Text(), "31/01/2024");
    EXPECT_EQ(t->txt_Observacoes.Text(), "");
    EXPECT_TRUE(t->ubExcluirFechamento.Enabled());

    // December again: asked whether to replace it.
    caixas->Clear();
    Periodo(*t, "01/12/2023", "31/12/2023");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbYes);
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF2);
    ASSERT_EQ(Avisos().size(), 3u);
    EXPECT_EQ(Avisos()[0], "Existe um fechamento contabil para este período!\r\nDeseja gerar um novo fechamento?");
    EXPECT_EQ(Avisos()[2], "Fechamento realizado com sucesso!");
    EXPECT_EQ(EmVigor(), "2023-12-01,2023-12-31,5,");
    EXPECT_EQ(Db().CountRows("tb_fechamento_contabil"), 2);
}

// The chosen closing deleted after the question; a "no" keeps it; the
// proposal falls back to it.
TEST_F(FechamentoContabilTest, AListedClosingIsDeletedAfterTheQuestion) {
    Fechamentos("2023-11-01", "2023-12-01");
    auto t = Abre();
    auto& g = t->ufgListagem;
    ui::user::ClickCell(g, g.RowBase(), TelaFechamentoContabil::cDataInicial);
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Confirma a exclusão do Fechamento Contábil\r\nPeríodo Inicial: "
                                                 "01/12/2023 Final: 31/12/2023 ?"});
    EXPECT_EQ(g.DataRowCount(), 2);

    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes);
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_EQ(Avisos().back(), "Fechamento excluído com sucesso!");
    EXPECT_EQ(EmVigor(), "2023-11-01,2023-11-30,5,mês 11/2023");
    EXPECT_EQ(Coluna(g, TelaFechamentoContabil::cDataInicial), "01/11/2023");
    EXPECT_EQ(t->udpPeriodoInicial.Text(), "01/12/2023");
    EXPECT_EQ(t->udpPeriodoFinal.Text(), "31/12/2023");

    // A search that lists nothing leaves the button on: the grid asks for one.
    ui::user::ChooseItem(t->ucboOpcoesDePesquisa, "Data Final");
    caixas->Clear();
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Efetue uma pesquisa ou selecione um item na grade!"});
    EXPECT_EQ(EmVigor(), "2023-11-01,2023-11-30,5,mês 11/2023");
}

// Closings listed but none chosen: the delete asks for a choice and deletes
// nothing, not the first closing listed.
TEST_F(FechamentoContabilTest, WithNoRowChosenNothingIsDeleted) {
    Fechamentos("2023-11-01", "2023-12-01");
    auto t = Abre();
    const auto& g = t->ufgListagem;
    ASSERT_EQ(g.DataRowCount(), 2);
    ASSERT_FALSE(g.IsDataRow(g.SelectedRow()));
    Ok();
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Efetue uma pesquisa ou selecione um item na grade!"});
    EXPECT_EQ(EmVigor(), "2023-11-01,2023-11-30,5,mês 11/2023|2023-12-01,2023-12-31,5,mês 12/2023");
    EXPECT_EQ(g.DataRowCount(), 2);
}

// The open period's analytic balance by its movements, and a listed
// closing's balance by its key on a double click; a day and month typed
// without the year get the current one.
TEST_F(FechamentoContabilTest, TheTrialBalancesAreAskedOfThePrintDialog) {
    Fechamentos("2023-12-01", "2023-12-01");
    auto t = Abre();
    ui::user::PressKey(*t, ui::vbKeyF4);
    auto& g = t->ufgListagem;
    ui::user::DoubleClickCell(g, g.RowBase(), TelaFechamentoContabil::cDataFinal);
    ASSERT_EQ(falsos->balancetes.size(), 2u);
    const auto& aberto = *falsos->balancetes[0];
    EXPECT_EQ(aberto.IdFechamentoContabil, "");
    EXPECT_EQ(aberto.DataInicial, "01/01/2024");
    EXPECT_EQ(aberto.DataFinal, "31/01/2024");
    EXPECT_TRUE(aberto.RelatorioPorMovimentacao);
    const auto& fechado = *falsos->balancetes[1];
    EXPECT_EQ(fechado.IdFechamentoContabil, *Db().QueryValue("SELECT pk_fechamento_contabil FROM tb_fechamento_contabil"));
    EXPECT_EQ(fechado.DataInicial, "01/12/2023");
    EXPECT_EQ(fechado.DataFinal, "31/12/2023");
    EXPECT_FALSE(fechado.RelatorioPorMovimentacao);

    const struct {
        const char* digitado;
        const char* fica;
    } datas[] = {{"01/11/", "01/11/2024"}, {"15/10/2022", "15/10/2022"}};
    for (const auto& d : datas) {
        SCOPED_TRACE(d.digitado);
        t->udpPeriodoFinal.UserSetText(d.digitado);
        ui::user::Focus(t->udpPeriodoFinal);
        Enter(*t);
        EXPECT_EQ(t->udpPeriodoFinal.Text(), d.fica);
    }
    EXPECT_TRUE(Avisos().empty());
}

#ifdef HOLVEX_COM_QT
// The screen as a real window (Qt, offscreen) with two closings listed:
// one picture in the build's screenshots/.
TEST_F(FechamentoContabilTest, TheScreenWithClosingsListedIsPictured) {
    Fechamentos("2023-11-01", "2023-12-01");
    uiqt::test::PicturePlatform janelas;
    const auto pasta = PastaFiguras();
    auto t = Abre();
    janelas.ProcessEvents();
    EXPECT_EQ(t->ufgListagem.DataRowCount(), 2);
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, pasta / "frm_fechamento_contabil.png"));
    t->Unload();
    janelas.ProcessEvents();
}
#endif

}  // namespace
