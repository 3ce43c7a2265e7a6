// Closing, reopening and deleting the inventory on screen, with the
// accounting stock closing, against the real inventory and journal tables.
#include "InventarioTelaTest.h"
#include <screens/registration/tests/CaixaPorTab.h>

#include <dlg/Dialogs.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kConfirmaFechamento = "Confirma fechamento do inventário";
constexpr const char* kFechado = "Inventário fechado com sucesso!";
constexpr const char* kReaberto = "Inventário reaberto com sucesso!";

// March 2024, inventory 7: P1 10 at cost 2,00 (average 1,50) and P2 4 at
// 3,00: 32,00 at cost, 27,00 at average cost.
class FechamentoInventarioTest : public InventarioTelaTest {
protected:
    // The loops below delete inventories between cases but leave the products, so writing them
    // once per test is enough.
    void SetUp() override {
        InventarioTelaTest::SetUp();
        Produto("P1", 1);
        Produto("P2", 2);
    }
    // Writes the inventory in the given situation (1 open, 2 closed, 3 closed the old way), then
    // opens a new screen and searches for March. Key 7 is fixed, so a test that calls this more
    // than once empties tb_inventario in between.
    std::shared_ptr<Tela> Mostra(int situacao) {
        InventarioComCustos(7, "2024-03-01", situacao, "('P1', 10, 2, 1.5), ('P2', 4, 3, 3)");
        auto tela = Abre();
        Busca(*tela, 3, 2024);
        return tela;
    }
    // "history:debit account=value" of the posted entries.
    std::string Lancamentos() {
        // Reads only the debit side, so an entry without a debit line does not show. The result
        // covers the whole journal, not one inventory, and sorting by the text puts ESTOQUE FINAL
        // before ESTOQUE INICIAL.
        return Linhas("SELECT MC.historico || ':' || MCC.fk_conta_contabil || '=' || MCC.valor::numeric(19,2) FROM "
                      "tb_movimento_contabil MC JOIN tb_movimento_conta_contabil MCC ON MCC.fk_movimento_contabil = "
                      "MC.pk_movimento_contabil WHERE MCC.tipo_movimento = 'D' ORDER BY 1");
    }
    // Reads the stored value, so that a test can tell what was saved from what the panel shows.
    std::string Situacao() { return Linhas("SELECT situacao FROM tb_inventario WHERE pk_inventario = 7"); }
    // The month of inventory 7 closed in accounting: an entry of it on the
    // stock account, which the closing of 31/03/2024 holds; `loja` is the
    // closing's store ("NULL" for none).
    void MesFechadoNaContabilidade(const std::string& loja = "3") {
        // The rows form a chain: inventory 7 is linked to entry 90, which debits account 1130,
        // which is an item of closing 1. `loja` goes into the SQL as it stands, so "NULL" becomes
        // a real null, and it changes the closing alone: the entry stays with company 3. Callers
        // run this before Mostra, so the link row exists before the inventory it names. Keys 90
        // and 1 are fixed, so the tables must be emptied before another call.
        Db().Exec("INSERT INTO tb_movimento_contabil (pk_movimento_contabil, historico) VALUES (90, 'INV'); "
                  "INSERT INTO tb_movimento_fiscal_movimento_contabil (empresa, fk_inventario, tipo_movimento, "
                  "fk_movimento_contabil) VALUES (3, 7, 'INV', 90); INSERT INTO tb_movimento_conta_contabil "
                  "(fk_movimento_contabil, fk_conta_contabil, empresa, tipo_movimento, valor) VALUES "
                  "(90, '1130', 3, 'D', 10); INSERT INTO tb_fechamento_contabil (pk_fechamento_contabil, empresa, "
                  "data_final, substituido) VALUES (1, " + loja + ", '2024-03-31', false); INSERT INTO "
                  "tb_fechamento_contabil_item (fk_fechamento_contabil, fk_conta_contabil, saldo_final) VALUES "
                  "(1, '1130', 10)");
    }
};

// "Fechar", Yes, and what the accounting group is given before "Confirmar".
TEST_F(FechamentoInventarioTest, FecharComESemContabilidade) {
    struct Caso {
        const char* nome;
        bool contabil;
        bool fechamentoAnterior;  // a closing of 29/02/2024 with 70,00 on the closing-stock account
        const char* tipoCusto;    // nullptr: the group never opens
        // False unticks the posting box before confirming; the inventory must still close, with an
        // empty journal.
        bool lancar;
        const char* inicialDigitado;  // nullptr: left as shown
        // This and the other expected contents of the group are compared only when the group
        // opens, so the blanks of the first case are never checked.
        const char* inicialMostrado;
        bool inicialEditavel;
        const char* finalMostrado;
        const char* lancamentos;
    };
    // With no earlier closing the opening balance shows 0,00 and can be typed: 5,5 is posted as
    // 5.50 on 3110. With one, its 70,00 is proposed and locked. The final value follows the cost
    // type: 10 x 2 + 4 x 3 = 32,00 for "Custo", 10 x 1,5 + 4 x 3 = 27,00 for "Custo Médio".
    const Caso casos[] = {
        {"contábil desligado", false, false, nullptr, true, nullptr, "", false, "", ""},
        {"sem fechamento anterior, saldo digitado", true, false, "Custo", true, "5,5", "0,00", true, "32,00",
         "ESTOQUE FINAL ENCERRAMENTO DO INVENTÁRIO 03/2024:1130=32.00|"
         "ESTOQUE INICIAL ENCERRAMENTO DO INVENTÁRIO 03/2024:3110=5.50"},
        {"custo médio", true, true, "Custo Médio", true, nullptr, "70,00", false, "27,00",
         "ESTOQUE FINAL ENCERRAMENTO DO INVENTÁRIO 03/2024:1130=27.00|"
         "ESTOQUE INICIAL ENCERRAMENTO DO INVENTÁRIO 03/2024:3110=70.00"},
        {"sem lançar no contábil", true, false, "Custo", false, nullptr, "0,00", true, "32,00", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cases reuse the same keys and Lancamentos reads the whole journal, so leftovers of one
        // case would spoil the next. The accounting flag goes back to 0 here, and only the cases
        // that want accounting call Contabil afterwards.
        Db().Exec("DELETE FROM tb_item_inventario; DELETE FROM tb_inventario; DELETE FROM plano_conta; "
                  "DELETE FROM tb_fechamento_contabil; DELETE FROM tb_fechamento_contabil_item; "
                  "DELETE FROM tb_movimento_contabil; DELETE FROM tb_movimento_conta_contabil; "
                  "DELETE FROM tb_movimento_fiscal_movimento_contabil; "
                  "UPDATE dados_impressora SET controlar_contabil = 0");
        if (c.contabil) Contabil();
        if (c.fechamentoAnterior)
            Db().Exec("INSERT INTO tb_fechamento_contabil (pk_fechamento_contabil, empresa, data_final, substituido) "
                      "VALUES (1, 3, '2024-02-29', false); INSERT INTO tb_fechamento_contabil_item (fk_fechamento_contabil, "
                      "fk_conta_contabil, saldo_final) VALUES (1, '3120', 70)");
        auto tela = Mostra(1);
        // Answers are queued before the click that needs them. With accounting off, one click
        // brings both the question and the success message; with it on, the click stops at the
        // open group and the message comes only after "Confirmar".
        if (!c.tipoCusto) caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
        else caixas->ExpectMsgBox(dlg::vbYes);
        ui::user::Click(tela->ubFechar);
        if (c.tipoCusto) {
            EXPECT_EQ(Caixas(), std::vector<std::string>{kConfirmaFechamento});
            ASSERT_TRUE(tela->ugbContabil.Visible());
            // While the group is open the rest of the screen is disabled, so the inventory cannot
            // be acted on from the toolbar until the group is confirmed or cancelled.
            EXPECT_FALSE(tela->ugbToolBar.Enabled());
            EXPECT_FALSE(tela->USGroupBox1.Enabled());
            EXPECT_FALSE(tela->cmd_lancar.Enabled());
            EXPECT_TRUE(tela->uchkLancarContabil.IsChecked());
            EXPECT_EQ(tela->ucbTipoCusto.Text(), "Custo");
            EXPECT_EQ(tela->utxtContaSaldoInicial.Text() + " " + tela->utxtDescricaoSaldoInicial.Text(),
                      "3110 Estoque inicial");
            EXPECT_EQ(tela->utxtContaSaldoFinal.Text() + " " + tela->utxtDescricaoSaldoFinal.Text(),
                      "3120 Estoque final");
            // The opening balance comes from the earlier closing's figure on 3120, the
            // closing-stock account, though it is posted to 3110.
            EXPECT_EQ(tela->utxtValorSaldoInicial.Text(), c.inicialMostrado);
            EXPECT_EQ(!tela->utxtValorSaldoInicial.Locked(), c.inicialEditavel);
            // The final value is read after the choice because choosing the cost type is what sets
            // it.
            ui::user::ChooseItem(tela->ucbTipoCusto, c.tipoCusto);
            EXPECT_EQ(tela->utxtValorSaldoFinal.Text(), c.finalMostrado);
            // The box was just seen to be ticked, so one click unticks it.
            if (!c.lancar) ui::user::Click(tela->uchkLancarContabil);
            if (c.inicialDigitado) {
                EXPECT_TRUE(caixa_por_tab::Chega(tela->utxtValorSaldoInicial));
                ui::user::Type(tela->utxtValorSaldoInicial, c.inicialDigitado);
            }
            caixas->ExpectMsgBox();
            ui::user::Click(tela->ubConfirmarContabil);
        }
        // From here on both routes must end alike: group hidden, toolbar back, inventory closed on
        // the panel and in the table.
        EXPECT_EQ(Caixas().back(), kFechado);
        EXPECT_FALSE(tela->ugbContabil.Visible());
        EXPECT_TRUE(tela->ugbToolBar.Enabled());
        EXPECT_EQ(tela->lbl_painel.Text(), "FECHADO");
        // Each place stands for one button, with a dash when it is not available: a closed
        // inventory offers R where an open one, "B--FE", offers F.
        EXPECT_EQ(Botoes(*tela), "B-R-E");
        EXPECT_EQ(Situacao(), "2");
        EXPECT_EQ(Lancamentos(), c.lancamentos);
        tela->Unload();
    }
}

// The opening balance proposed, locked and posted is this store's latest
// closing: store 4's later closing and one stored with no store hold other
// figures on the same account.
TEST_F(FechamentoInventarioTest, OSaldoInicialEDoUltimoFechamentoDestaLoja) {
    Contabil();
    // Both decoys are later than store 3's closing of 31/01, so each catches a different mistake:
    // a search that ignored the store would propose 500,00, and one that let a null store count as
    // this one would propose 600,00.
    Db().Exec("INSERT INTO tb_fechamento_contabil (pk_fechamento_contabil, empresa, data_final, substituido) VALUES "
              "(1, 3, '2024-01-31', false), (2, 4, '2024-02-29', false), (3, NULL, '2024-02-28', false); "
              "INSERT INTO tb_fechamento_contabil_item (fk_fechamento_contabil, fk_conta_contabil, saldo_final) "
              "VALUES (1, '3120', 70), (2, '3120', 500), (3, '3120', 600)");
    auto tela = Mostra(1);
    caixas->ExpectMsgBox(dlg::vbYes);
    ui::user::Click(tela->ubFechar);
    ASSERT_TRUE(tela->ugbContabil.Visible());
    EXPECT_EQ(tela->utxtValorSaldoInicial.Text(), "70,00");
    EXPECT_TRUE(tela->utxtValorSaldoInicial.Locked());
    caixas->ExpectMsgBox();
    ui::user::Click(tela->ubConfirmarContabil);
    EXPECT_EQ(Caixas().back(), kFechado);
    // The posted figure is checked as well as the one shown, since a posting that looked the
    // balance up again could still take another store's.
    EXPECT_EQ(Lancamentos(),
              "ESTOQUE FINAL ENCERRAMENTO DO INVENTÁRIO 03/2024:1130=32.00|"
              "ESTOQUE INICIAL ENCERRAMENTO DO INVENTÁRIO 03/2024:3110=70.00");
}

TEST_F(FechamentoInventarioTest, FechamentoQueNaoSeCompletaMantemAberto) {
    {
        SCOPED_TRACE("sem as contas padrões");
        // Accounting is on but the default stock accounts are not there, so the Yes is followed by
        // a critical message instead of the group.
        Contabil(false);
        auto tela = Mostra(1);
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
        ui::user::Click(tela->ubFechar);
        EXPECT_EQ(caixas->LastBox().prompt, "Há um problema com as contas contábeis padrões do estoque. Verifique!");
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbCritical);
        caixas->Clear();
        EXPECT_FALSE(tela->ugbContabil.Visible());
        EXPECT_EQ(tela->lbl_painel.Text(), "ABERTO");
        EXPECT_TRUE(tela->ugbToolBar.Enabled());
        tela->Unload();
        // Removes inventory 7 and the chart of accounts so that Contabil and Mostra can write them
        // again for the blocks below.
        Db().Exec("DELETE FROM tb_item_inventario; DELETE FROM tb_inventario; DELETE FROM plano_conta");
    }
    Contabil();
    // The remaining blocks share this screen and depend on their order: the refused number leaves
    // the group open for "Cancelar", and the block that cancels opens it again for the failing
    // save.
    auto tela = Mostra(1);
    {
        SCOPED_TRACE("No à pergunta");
        caixas->ExpectMsgBox(dlg::vbNo);
        ui::user::Click(tela->ubFechar);
        EXPECT_FALSE(tela->ugbContabil.Visible());
        caixas->Clear();
    }
    {
        SCOPED_TRACE("saldo inicial que não é número");
        caixas->ExpectMsgBox(dlg::vbYes);
        ui::user::Click(tela->ubFechar);
        ui::user::Focus(tela->utxtValorSaldoInicial);
        // Emptied first so that "doze" is the whole content of the box, as the message quotes it.
        // The text is refused at "Confirmar", not while typing.
        tela->utxtValorSaldoInicial.SetText("");
        ui::user::Type(tela->utxtValorSaldoInicial, "doze");
        caixas->ExpectMsgBox();  // refused, naming the box, with the focus back on it
        ui::user::Click(tela->ubConfirmarContabil);
        EXPECT_EQ(caixas->LastBox().prompt,
                  "Saldo Inicial: \"doze\" não é um número válido (use a vírgula para os decimais e o ponto só "
                  "para separar os milhares: 1.234,56).");
        // Compares addresses: the focus must be on this very box, not on one with the same
        // content.
        EXPECT_EQ(tela->ActiveControl(), &tela->utxtValorSaldoInicial);
        caixas->Clear();
        EXPECT_TRUE(tela->ugbContabil.Visible());
        EXPECT_EQ(tela->lbl_painel.Text(), "ABERTO");
        EXPECT_EQ(Situacao(), "1");
    }
    {
        SCOPED_TRACE("Cancelar, e Fechar de novo com valores novos");
        ui::user::Click(tela->ubCancelarContabil);
        EXPECT_FALSE(tela->ugbContabil.Visible());
        EXPECT_TRUE(tela->ugbToolBar.Enabled());
        EXPECT_TRUE(tela->cmd_lancar.Enabled());
        EXPECT_EQ(tela->lbl_painel.Text(), "ABERTO");
        EXPECT_EQ(Botoes(*tela), "B--FE");
        caixas->ExpectMsgBox(dlg::vbYes);
        ui::user::Click(tela->ubFechar);
        // The rejected "doze" must not survive the cancel: opening the group again proposes the
        // balance afresh, and with no earlier closing that is 0,00.
        EXPECT_EQ(tela->utxtValorSaldoInicial.Text(), "0,00");
        caixas->Clear();
    }
    {
        SCOPED_TRACE("o controlador não grava");
        // Set only now, after the inventory was written and the earlier blocks ran, so that it
        // meets just the save made by "Confirmar".
        Falha("tb_inventario", "UPDATE");
        caixas->ExpectInputBox("");  // the error report
        ui::user::Click(tela->ubConfirmarContabil);
        caixas->Clear();
        // A failed save must leave three places agreeing that the inventory is open: the object in
        // memory, the panel and the table. The journal must be empty too, so no entry outlives a
        // closing that was not saved. Unlike the refused number, this failure also hides the
        // group.
        EXPECT_EQ(tela->Requisicao()->DPInventario()->Situacao, eTipoSituacaoFechInventario::Pendente);
        EXPECT_EQ(tela->lbl_painel.Text(), "ABERTO");
        EXPECT_EQ(Botoes(*tela), "B--FE");
        EXPECT_FALSE(tela->ugbContabil.Visible());
        EXPECT_EQ(Situacao(), "1");
        EXPECT_EQ(Lancamentos(), "");
    }
}

// "Reabrir" looks at the accounting closing of the month, never at later
// inventories; an old-style closing reopens like a closed one.
TEST_F(FechamentoInventarioTest, Reabrir) {
    struct Caso {
        const char* nome;
        int situacao;
        // nullptr writes no closing at all, while the text "NULL" writes one whose store is null;
        // the two are different cases.
        const char* mesFechado;  // the store of the month's accounting closing, nullptr: none
        bool posterior;
        const char* caixa;
        const char* texto;
        const char* gravada;
    };
    const Caso casos[] = {
        {"fechado", 2, nullptr, false, kReaberto, "ABERTO", "1"},
        {"fechado antigo", 3, nullptr, false, kReaberto, "ABERTO", "1"},
        {"com inventário posterior", 2, nullptr, false, kReaberto, "ABERTO", "1"},
        {"mês fechado na contabilidade", 2, "3", false,
         "Não é possível reabrir um inventário de um período com o fechamento contábil realizado!", "FECHADO", "2"},
        // Another store's closing of the month, and one stored with no
        // store, are not this store's.
        {"mês fechado na contabilidade de outra loja", 2, "4", false, kReaberto, "ABERTO", "1"},
        {"fechamento sem loja", 2, "NULL", false, kReaberto, "ABERTO", "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The journal and closing tables are emptied too, because MesFechadoNaContabilidade writes
        // fixed keys and a closing left by one case would refuse the next.
        Db().Exec("DELETE FROM tb_item_inventario; DELETE FROM tb_inventario; DELETE FROM tb_movimento_contabil; "
                  "DELETE FROM tb_movimento_fiscal_movimento_contabil; DELETE FROM tb_movimento_conta_contabil; "
                  "DELETE FROM tb_fechamento_contabil; DELETE FROM tb_fechamento_contabil_item");
        if (c.mesFechado) MesFechadoNaContabilidade(c.mesFechado);
        if (c.posterior) Inventario(8, "2024-04-01", 1, "('P1', 1)");
        auto tela = Mostra(c.situacao);
        // The question comes only when reopening is allowed, so a success needs two answers
        // queued, Yes and the notice, and a refusal just the one message.
        if (std::string(c.caixa) == kReaberto) caixas->ExpectMsgBox(dlg::vbYes);
        caixas->ExpectMsgBox();
        ui::user::Click(tela->ubReabrir);
        EXPECT_EQ(Caixas().back(), c.caixa);
        // After a refusal the panel stays FECHADO and the table keeps 2; after a success both show
        // the inventory open, also when it started from situation 3.
        EXPECT_EQ(tela->lbl_painel.Text(), c.texto);
        EXPECT_EQ(Situacao(), c.gravada);
        tela->Unload();
    }
}

// "Excluir": refused by the accounting closing of the month or by a later
// inventory that is not an old-style closing (the screen stays); an
// attempted deletion clears the screen whatever it gave.
TEST_F(FechamentoInventarioTest, Excluir) {
    constexpr const char* kPergunta = "Confirma exclusão do inventário do Período 03/2024";
    struct Caso {
        const char* nome;
        const char* mesFechado;  // the store of the month's accounting closing, nullptr: none
        int posterior;  // situation of an inventory of April, 0 none
        bool falha;
        int resposta;   // to the question, 0 when none comes
        // All message prompts in the order they appear, the question included, but not the error
        // report, which is an input box.
        std::vector<std::string> caixas;
        bool limpa;
        const char* restantes;
    };
    // An open inventory of April refuses the deletion before the question, so 7 and 8 both stay;
    // one in situation 3 does not, and only 8 is left. In the failing case the row of 7 stays
    // although the screen is cleared.
    const Caso casos[] = {
        {"mês fechado na contabilidade", "3", 0, false, 0,
         {"Não é possível excluir um inventário de um período com o fechamento contábil realizado!"}, false, "7"},
        {"mês fechado na contabilidade de outra loja", "4", 0, false, dlg::vbYes,
         {kPergunta, "Inventário do Período 03/2024 excluído com sucesso!"}, true, ""},
        {"posterior aberto", nullptr, 1, false, 0,
         {"Registro não pode ser modificado por já existir inventário posterior"}, false, "7|8"},
        {"não à pergunta", nullptr, 0, false, dlg::vbNo, {kPergunta}, false, "7"},
        {"posterior antigo", nullptr, 3, false, dlg::vbYes,
         {kPergunta, "Inventário do Período 03/2024 excluído com sucesso!"}, true, "8"},
        {"exclusão que falha", nullptr, 0, true, dlg::vbYes, {kPergunta, "Inconsistência na exclusão de registros"},
         true, "7"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Comes before the clean-up because a failure still set on deleting from tb_inventario
        // would stop the clean-up too. The failing case is the last row of the table, so this
        // matters once a case is added after it.
        SemFalha();
        Db().Exec("DELETE FROM tb_item_inventario; DELETE FROM tb_inventario; DELETE FROM tb_movimento_contabil; "
                  "DELETE FROM tb_movimento_fiscal_movimento_contabil; DELETE FROM tb_movimento_conta_contabil; "
                  "DELETE FROM tb_fechamento_contabil; DELETE FROM tb_fechamento_contabil_item");
        if (c.mesFechado) MesFechadoNaContabilidade(c.mesFechado);
        if (c.posterior) Inventario(8, "2024-04-01", c.posterior, "('P1', 1)");
        auto tela = Mostra(2);
        // Set after the clean-up and after the screen has loaded, so only the deletion asked for
        // by the click fails.
        if (c.falha) Falha("tb_inventario", "DELETE");
        if (c.resposta) caixas->ExpectMsgBox(c.resposta);
        if (c.falha) caixas->ExpectInputBox("");  // the error report
        // Works out whether a message follows the question. A successful Yes lists 2 prompts, 2 >
        // 1, so one more box is queued; No lists 1, 1 > 1 is false, so none is; a refusal has no
        // question, 1 > 0, so its single message is queued.
        if (c.caixas.size() > (c.resposta ? 1u : 0u)) caixas->ExpectMsgBox();
        ui::user::Click(tela->ubExcluir);
        std::vector<std::string> vistas;
        // Copied out before Clear, and compared whole, so an extra or missing message fails the
        // case even when the last one is right.
        for (const auto& caixa : caixas->Boxes())
            if (caixa.kind == dlg::ScriptedDialogs::Kind::Message) vistas.push_back(caixa.prompt);
        caixas->Clear();
        EXPECT_EQ(vistas, c.caixas);
        // An empty month box is the sign that the screen was cleared; the buttons must agree,
        // "BG---" when cleared and those of a closed inventory when it stays.
        EXPECT_EQ(tela->utxtMes.Text().empty(), c.limpa);
        EXPECT_EQ(Botoes(*tela), c.limpa ? "BG---" : "B-R-E");
        EXPECT_EQ(Linhas("SELECT pk_inventario FROM tb_inventario ORDER BY 1"), c.restantes);
        tela->Unload();
    }
}

}  // namespace
