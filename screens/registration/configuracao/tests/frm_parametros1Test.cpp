// The system parameters screen over the real dados_impressora row of the
// logged-in store: what the load shows and skips, how each control is
// written and read back, the cash-cancellation interlock, the checks with
// their pages, the supervisor's consent, and a save that tells its success
// only after its commit and rolls back whole otherwise.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <core/cUtlGeral.h>
#include <screens/registration/configuracao/frm_parametros1.h>
#include <screens/registration/frame/Senha.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/frame/frm_help.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>
#include <vector>

namespace {

// Twenty columns, read as one comma-separated line. The order must match the lines expected in
// EachControlIsWrittenInItsFormAndReadBack. The refusal tests compare the whole line before and
// after, so a change in any of these columns is noticed.
constexpr const char* kColunas =
    "SELECT prazo_entrega_fornecedor, tempo_reposicao_produto, dias_envio_cobranca_aut, "
    "utiliza_autoriza_pedido_compra, nao_altera_portador_baixa, calcula_peso_automatico_venda, "
    "especie_padrao_venda, imprimir_nome_fantasia_cliente, imprimir_pedido_via_estoquista, desconto_progressivo, "
    "lancar_cancelamento_caixa, cancelamento_exige_caixa_origem_aberto, analise_compras_qtd_mes, "
    "aplicar_desconto_total_produto, imprimir_referencia, bloquear_preco_venda, fechamento_na_tela_venda, "
    "pedido_ordem_localizacao, utiliza_acrescimo_como_outras, utiliza_dravix_commerce "
    "FROM dados_impressora WHERE fk_empresa = 3";

// Each test starts with one parameter row of company 3 and two users, of whom only the supervisor
// may release the change. The screen is a shared default instance that reads its row once, so
// TearDown must release it, or the next test would see old values.
class frm_parametros1Test : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        std::string senha = "abc";
        const std::string gravada = cUtlGeral().Kriptografa(senha);
        // Both users have the password "abc" in the form Kriptografa gives it. Only user 10 has
        // the menu entry "Liberação (Parâmetros)", the permission the consent dialog names.
        Db().Exec("DELETE FROM usuario; DELETE FROM log_senhas; DELETE FROM dados_impressora; "
                  "INSERT INTO usuario (codigo, nome, senha, inativo, empresa) VALUES (5, 'OPERADOR', '" +
                  gravada + "', 0, 3), (10, 'SUPERVISOR', '" + gravada + "', 0, 3); "
                  "INSERT INTO menu (empresa, usuario, nome, sistema) VALUES (3, 10, 'Liberação (Parâmetros)', 1)");
        // The species is Null and the weight switch is off, so a plain save passes the species
        // check. Columns not named here take the defaults of the table.
        Db().Exec("INSERT INTO dados_impressora (fk_empresa, prazo_entrega_fornecedor, tempo_reposicao_produto, "
                  "dias_envio_cobranca_aut, utiliza_autoriza_pedido_compra, nao_altera_portador_baixa, "
                  "calcula_peso_automatico_venda, especie_padrao_venda, desconto_progressivo, "
                  "analise_compras_qtd_mes) VALUES (3, 10, 20, 5, 0, 0, 0, NULL, 1, 6)");
    }
    void TearDown() override {
        // Only one test creates this function, hence IF EXISTS. CASCADE removes its trigger too;
        // left behind, it would refuse the commit of each later update to the row.
        Db().Exec("DROP FUNCTION IF EXISTS falha_no_commit() CASCADE");
        ui::CloseForms("Fenrow");
        ui::ReleaseDefaultInstance<frm_parametros1>();
        TelasCadastroTest::TearDown();
    }

    // The reference belongs to the default instance and must not be used after
    // ReleaseDefaultInstance.
    frm_parametros1& Abre() {
        EXPECT_TRUE(cDisplayCadastros().ParametrosSistema());
        return ui::DefaultInstance<frm_parametros1>();
    }
    static void Salvar(frm_parametros1& t) { ui::user::ClickButton(t.Toolbar1, "Salvar"); }
    // The supervisor's answer at the consent dialog.
    void Supervisor(bool libera) {
        // The function runs later, when the save opens the dialog. That is why libera is captured
        // by value.
        telas->ExpectModal<Senha>("Senha", [libera](Senha& s) {
            EXPECT_EQ(s.TelaSenha->Titulo, "Senha Para Alteração de Parâmetros");
            EXPECT_EQ(s.TelaSenha->Liberacao, "Liberação (Parâmetros)");
            EXPECT_EQ(s.TelaSenha->Tela, "Parâmetros Sistema");
            EXPECT_EQ(s.TelaSenha->Historico, "Alteração dos Parâmetros do Sistema 1");
            if (!libera) {
                ui::user::Click(s.ubtCancelar);
                return;
            }
            // Code 10 and Enter, then the password and Enter, and finally F1 to confirm.
            ui::user::Type(s.txt_codigo_responsavel, "10");
            ui::user::Keystroke(s, ui::vbKeyReturn);
            ui::user::Type(s.txt_senha, "abc");
            ui::user::Keystroke(s, ui::vbKeyReturn);
            ui::user::PressKey(s, ui::vbKeyF1);
        });
    }
    // Joins the messages in the order shown, with a bar between them. Comparing the whole text
    // checks the order and also that no further message appeared.
    std::string Caixas() const {
        std::string r;
        for (const auto& b : caixas->Boxes()) r += (r.empty() ? "" : "|") + b.prompt;
        return r;
    }
    // Counts the sessions of this database that are waiting inside an open transaction. The
    // pattern also matches those whose transaction has failed.
    std::string TransacoesAbertas() {
        return Linhas("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                      "AND state LIKE 'idle in transaction%'");
    }
    // All fourteen check boxes of the screen. The cash posting stands before the requirement that
    // depends on it, so setting them in this order unlocks the requirement before it is ticked.
    // The pointers are valid only as long as t.
    std::vector<ui::CheckBox*> Marcas(frm_parametros1& t) {
        return {&t.chk_utilizaautorizacaopedcompra, &t.chk_naomudaportadorbaixa, &t.chkCalculaPesoAutomaticoNaVenda,
                &t.chkImprimirNomeFantasiaCliente,  &t.chkImprimirPedidoComoViaEstoquista, &t.chkLancamentoCaixaCancelamento,
                &t.chkExigeCaixaEmAberto,           &t.chkDescontoTotalProduto,         &t.chkImprimirReferencia,
                &t.chkBloquearPrecoVenda,           &t.chkFechamentoNaTelaDeVenda,      &t.chkPedidoOrdemLocalizacao,
                &t.chkUtilizaAcrescimoComoOutras,   &t.chkUtilizaDravixCommerce};
    }
};

TEST_F(frm_parametros1Test, LoadsTheRowOnceOnVendasAndSkipsItsNullColumns) {
    // Has to happen before Abre, as the row is read at the first activation.
    Db().Exec("UPDATE dados_impressora SET tempo_reposicao_produto = NULL, calcula_peso_automatico_venda = 1, "
              "desconto_progressivo = 3, cancelamento_exige_caixa_origem_aberto = true, imprimir_referencia = 1");
    auto& t = Abre();
    EXPECT_EQ(t.Caption(), "Parâmetros ");
    EXPECT_EQ(t.SSTab1.Tab(), 1);
    EXPECT_EQ(t.SSTab1.TabCaption(0), "Compras");
    EXPECT_EQ(t.txt_def_fornecedor.Text(), "10");
    EXPECT_EQ(t.txt_def_reposicao.Text(), "");  // Null: the design value stays
    EXPECT_EQ(t.txt_diasenviocobranca.Text(), "5");
    EXPECT_EQ(t.txtAnaliseVendasMes.Text(), "6");
    EXPECT_TRUE(t.chkCalculaPesoAutomaticoNaVenda.IsChecked());
    EXPECT_TRUE(t.txt_EspeciePadraoVenda.Visible());
    EXPECT_EQ(t.txt_EspeciePadraoVenda.Text(), "");  // a Null species beside the weight switch
    EXPECT_EQ(t.cboDescontoProgressivo.Text(), "3 - Total da venda e por produto");
    EXPECT_TRUE(t.chkImprimirReferencia.IsChecked());
    // The requirement checks the cash posting too, which unlocks it.
    EXPECT_TRUE(t.chkExigeCaixaEmAberto.IsChecked());
    EXPECT_TRUE(t.chkLancamentoCaixaCancelamento.IsChecked());
    EXPECT_TRUE(t.chkExigeCaixaEmAberto.Enabled());
    EXPECT_EQ(t.Toolbar1.Button(2).Caption(), "   Ajuda   ");

    // Back from the help box the screen keeps what is typed.
    Db().Exec("UPDATE dados_impressora SET prazo_entrega_fornecedor = 99");
    // The stored 10 is now 99 behind the screen's back. Closing the help activates the screen
    // again; a second reading would show 99 and lose the typed 7.
    t.txt_def_reposicao.SetText("7");
    telas->ExpectModal<frm_help>("frm_help", [](frm_help& h) { ui::user::Click(h.Command1); });
    ui::user::ClickButton(t.Toolbar1, "Ajuda");
    EXPECT_EQ(t.txt_def_fornecedor.Text(), "10");
    EXPECT_EQ(t.txt_def_reposicao.Text(), "7");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Writes every control twice, ticked and unticked, and checks each save both in the table and on a
// newly opened screen.
TEST_F(frm_parametros1Test, EachControlIsWrittenInItsFormAndReadBack) {
    struct Caso {
        bool marcado;
        int desconto;
        const char* especie;
        const char* linha;
    };
    // Most switches arrive as 1 or 0, the two cash columns as t or f, and the discount as its
    // position in the list, so position 3 is stored as 3. An empty species leaves an empty place
    // between two commas.
    const Caso casos[] = {
        {true, 3, "KG", "4,12,30,1,1,1,KG,1,1,3,t,t,8,1,1,1,1,1,1,1"},
        {false, 0, "", "4,12,30,0,0,0,,0,0,0,f,f,8,0,0,0,0,0,0,0"},
    };
    // Each round writes on the screen the round before opened afresh: the first one is released.
    frm_parametros1* aberta = &Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        frm_parametros1& t = *aberta;
        caixas->Clear();
        for (ui::CheckBox* m : Marcas(t)) m->SetValue(c.marcado ? ui::vbChecked : ui::vbUnchecked);
        t.txt_EspeciePadraoVenda.SetText(c.especie);
        t.cboDescontoProgressivo.SetListIndex(c.desconto);
        t.txt_def_fornecedor.SetText("4");
        t.txt_def_reposicao.SetText("12");
        t.txt_diasenviocobranca.SetText("30");
        t.txtAnaliseVendasMes.SetText("8");
        // The script follows the order of the save: the supervisor, the question answered with
        // yes, and the success message.
        Supervisor(true);
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
        Salvar(t);
        EXPECT_EQ(Caixas(), "Confirma alteração do registro ?|Atualização efetuada com sucesso");
        EXPECT_EQ(Linhas(kColunas), c.linha);
        // What the store reads back is what the screen wrote.
        ui::ReleaseDefaultInstance<frm_parametros1>();
        ui::CloseForms("Fenrow");
        // A new instance that has to read the row again. From here on t refers to the released
        // screen, so only lida may be used.
        auto& lida = Abre();
        for (ui::CheckBox* m : Marcas(lida)) EXPECT_EQ(m->IsChecked(), c.marcado) << m->Name();
        EXPECT_EQ(lida.cboDescontoProgressivo.ListIndex(), c.desconto);
        EXPECT_EQ(lida.txt_EspeciePadraoVenda.Text(), c.especie);
        aberta = &lida;
    }
    // One log row for each of the two consents.
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas WHERE historico = 'Alteração dos Parâmetros do Sistema 1'"), "2");
}

TEST_F(frm_parametros1Test, AReplicatingStoreSendsTheUpdateOfItsRow) {
    prps.CompartilharItem("3", int32_t{1});
    prps.CompartilharItem(PropriedadesCompartilhadas::GravaReplCad, true);
    // Emptied so that the reads below concern this save alone.
    Db().Exec("DELETE FROM replicacao; DELETE FROM replicacao_cadastros");
    auto& t = Abre();
    t.txt_def_fornecedor.SetText("9");
    Supervisor(true);
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    Salvar(t);
    // The comma after the 9 keeps a value such as 90 from matching and requires the supplier's
    // term to be the first one in the update.
    EXPECT_EQ(Linhas("SELECT empresa FROM replicacao "
                     "WHERE descricao LIKE 'UPDATE dados_impressora SET prazo_entrega_fornecedor = 9,%'"),
              "3");
    // No percent sign at the end: the text has to finish with the company's condition.
    EXPECT_EQ(Linhas("SELECT count(*) FROM replicacao_cadastros WHERE descricao LIKE '%fk_empresa = 3'"), "1");
}

TEST_F(frm_parametros1Test, TheCashInterlockChecksThePostingAndSavesNothing) {
    auto& t = Abre();
    EXPECT_FALSE(t.chkExigeCaixaEmAberto.Enabled());
    t.chkLancamentoCaixaCancelamento.SetValue(ui::vbChecked);
    EXPECT_TRUE(t.chkExigeCaixaEmAberto.Enabled());
    t.chkExigeCaixaEmAberto.SetValue(ui::vbChecked);
    // Leaves a contradiction: the requirement stays ticked but locked, while the posting it
    // depends on is off. The save must refuse this state.
    t.chkLancamentoCaixaCancelamento.SetValue(ui::vbUnchecked);
    EXPECT_FALSE(t.chkExigeCaixaEmAberto.Enabled());
    EXPECT_TRUE(t.chkExigeCaixaEmAberto.IsChecked());  // its value stays

    const std::string antes = Linhas(kColunas);
    caixas->ExpectMsgBox();
    // Only one message is queued and no supervisor, since the interlock is checked before the
    // consent.
    Salvar(t);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Parâmetro Cancelamento Exige Caixa Origem Aberto Marcado!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    // The refusal itself ticks the posting again, which makes the two boxes agree.
    EXPECT_TRUE(t.chkLancamentoCaixaCancelamento.IsChecked());
    EXPECT_EQ(Linhas(kColunas), antes);
}

TEST_F(frm_parametros1Test, EachCheckBringsItsPageForwardAndTheSupervisorIsAskedLast) {
    struct Caso {
        // A pointer to a member, so the table can be built before the screen exists; t.*c.campo
        // picks the box later.
        ui::TextBox frm_parametros1::*campo;
        const char* texto;
        std::string mensagem;
        int aba;
        int icone;
    };
    const Caso casos[] = {
        {&frm_parametros1::txt_def_fornecedor, "dez", NaoENumero("Prazo Default do Fornecedor", "dez"), 0,
         dlg::vbExclamation},
        {&frm_parametros1::txt_def_reposicao, "", "Tempo Default de reposição do produto: informe um valor.", 2,
         dlg::vbExclamation},
        {&frm_parametros1::txt_diasenviocobranca, "", "Dias para envio de cobrança automático: informe um valor.", 3,
         dlg::vbExclamation},
        {&frm_parametros1::txtAnaliseVendasMes, "", "Analise De Vendas Qtd Mês: informe um valor.", 1,
         dlg::vbExclamation},
        {&frm_parametros1::txt_EspeciePadraoVenda, "  ", "Informe a espécie padrão na Venda!", 1, dlg::vbInformation},
    };
    auto& t = Abre();
    // Makes the species required, while it is still empty from the Null column. The first four
    // cases nevertheless name their own box, so the numbers are checked before the species.
    t.chkCalculaPesoAutomaticoNaVenda.SetValue(ui::vbChecked);
    const std::string antes = Linhas(kColunas);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        caixas->Clear();
        ui::TextBox& campo = t.*c.campo;
        const std::string original = campo.Text();
        campo.SetText(c.texto);
        // Starts on a page other than the expected one, so the refusal has to bring the right page
        // forward itself.
        t.SSTab1.SetTab(c.aba == 1 ? 0 : 1);
        caixas->ExpectMsgBox();
        Salvar(t);
        EXPECT_EQ(Caixas(), c.mensagem);
        EXPECT_EQ(caixas->LastBox().Icon(), c.icone);
        EXPECT_EQ(t.SSTab1.Tab(), c.aba);
        EXPECT_EQ(t.ActiveControl(), &campo);
        // The species gets "KG" and not its earlier empty text, which would be refused again and
        // keep the save from reaching the supervisor.
        campo.SetText(&campo == &t.txt_EspeciePadraoVenda ? "KG" : original);
    }
    // Every check passed: the supervisor refuses, and no row changes.
    caixas->Clear();
    // No message is queued: a refused consent ends the save silently.
    Supervisor(false);
    Salvar(t);
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(Linhas(kColunas), antes);
}

// Days and months are whole numbers: what is typed stays in the box as
// typed; at the save a fraction, a dotted slip, letters or a number past the
// column are refused naming the box, on its page with the focus on it, before
// the supervisor is asked, and nothing is written.
TEST_F(frm_parametros1Test, TheWholeNumberBoxesRefuseFractionsSlipsAndOverflowByNameAndWriteNothing) {
    struct Caixa {
        ui::TextBox frm_parametros1::*campo;
        const char* nome;
        int aba;
        const char* maximo;  // past the column
    };
    // The bounds as the messages write them. Three columns take up to 32.767 and the months up to
    // 2.147.483.647.
    const Caixa caixasInteiras[] = {
        {&frm_parametros1::txt_def_fornecedor, "Prazo Default do Fornecedor", 0, "32.767"},
        {&frm_parametros1::txt_def_reposicao, "Tempo Default de reposição do produto", 2, "32.767"},
        {&frm_parametros1::txt_diasenviocobranca, "Dias para envio de cobrança automático", 3, "32.767"},
        {&frm_parametros1::txtAnaliseVendasMes, "Analise De Vendas Qtd Mês", 1, "2.147.483.647"},
    };
    struct Caso {
        const char* digitado;
        std::string recusa;  // after the box's name; "(máximo)" stands for the box's bound, "" no number
    };
    // "12,5" is a valid number but not a whole one, so it has its own message. "12.5" is no number
    // at all, because its dot does not separate three digits. The twenty-digit text is reported as
    // too large.
    const Caso casos[] = {
        {"12,5", ": informe um número inteiro."},
        {"12.5", ""},
        {"1.2.3", ""},
        {"1a", ""},
        {"-1", ": o valor não pode ser negativo."},
        {"12345678901234567890", ": valor maior que o permitido (máximo)."},
    };
    auto& t = Abre();
    const std::string antes = Linhas(kColunas);
    for (const Caixa& cx : caixasInteiras) {
        ui::TextBox& campo = t.*cx.campo;
        const std::string original = campo.Text();
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(cx.nome) + " " + c.digitado);
            caixas->Clear();
            t.SSTab1.SetTab(cx.aba);
            campo.SetFocus();
            campo.SetText(c.digitado);
            // Moves to a different page, 2 when the box is on page 0 and otherwise 0. This takes
            // the focus away and gives the save a page to come back from.
            t.SSTab1.SetTab(cx.aba == 0 ? 2 : 0);
            EXPECT_EQ(campo.Text(), c.digitado);  // leaving the box cuts nothing
            caixas->ExpectMsgBox();
            Salvar(t);
            // For the supplier's box, "(máximo)" becomes "(máximo 32.767)". An empty recusa is
            // replaced by the not-a-number message with the typed text.
            std::string recusa = c.recusa.empty() ? NaoENumero("", c.digitado) : c.recusa;
            if (const size_t m = recusa.find("(máximo)"); m != std::string::npos)
                recusa.replace(m, std::string("(máximo)").size(), std::string("(máximo ") + cx.maximo + ")");
            EXPECT_EQ(Caixas(), cx.nome + recusa);
            EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
            EXPECT_EQ(t.SSTab1.Tab(), cx.aba);
            EXPECT_EQ(t.ActiveControl(), &campo);
        }
        // Put back before the next box is tried, or this box's refusal would come up in place of
        // the other one's.
        campo.SetText(original);
    }
    EXPECT_EQ(Linhas(kColunas), antes);

    // Grouped thousands and blanks around the digits are read; the bound itself fits.
    t.txt_def_fornecedor.SetText("1.234");
    // The bound itself with blanks around it: they are ignored and 32767 is stored. Above, "1.234"
    // is read as 1234, and the zero below is accepted.
    t.txt_def_reposicao.SetText(" 32767 ");
    t.txt_diasenviocobranca.SetText("0");
    t.txtAnaliseVendasMes.SetText("12");
    caixas->Clear();
    Supervisor(true);
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    Salvar(t);
    EXPECT_EQ(caixas->LastBox().prompt, "Atualização efetuada com sucesso");
    EXPECT_EQ(Linhas("SELECT prazo_entrega_fornecedor, tempo_reposicao_produto, dias_envio_cobranca_aut, "
                     "analise_compras_qtd_mes FROM dados_impressora"),
              "1234,32767,0,12");
}

TEST_F(frm_parametros1Test, TheDaysBoxTakesDigitsOnly) {
    auto& t = Abre();
    t.SSTab1.SetTab(3);
    t.txt_diasenviocobranca.SetText("");
    t.txt_diasenviocobranca.SetFocus();
    // Sent key by key, so the letter and the sign are dropped as they arrive. SetText in the test
    // before this one goes past that filter, which is why the save checks the box again.
    ui::user::Type(t.txt_diasenviocobranca, "1a5-");
    EXPECT_EQ(t.txt_diasenviocobranca.Text(), "15");
}

TEST_F(frm_parametros1Test, ADeclinedQuestionLeavesNoTransactionAndAStoreWithoutItsRowIsRolledBack) {
    auto& t = Abre();
    t.txt_def_fornecedor.SetText("44");
    Supervisor(true);
    // Only the question is queued; after the "no", a success message would be one too many.
    caixas->ExpectMsgBox(dlg::vbNo);
    Salvar(t);
    EXPECT_EQ(Caixas(), "Confirma alteração do registro ?");
    EXPECT_EQ(TransacoesAbertas(), "0");
    EXPECT_EQ(Linhas("SELECT prazo_entrega_fornecedor FROM dados_impressora"), "10");
    // The typed value stays on the screen for another attempt.
    EXPECT_EQ(t.txt_def_fornecedor.Text(), "44");

    // The row went away meanwhile: nothing changes, nothing is told.
    Db().Exec("DELETE FROM dados_impressora");
    caixas->Clear();
    Supervisor(true);
    // The question is answered with yes, but the update finds no row. No second message is queued,
    // because the save then rolls back without a word.
    caixas->ExpectMsgBox(dlg::vbYes);
    Salvar(t);
    EXPECT_EQ(Caixas(), "Confirma alteração do registro ?");
    EXPECT_EQ(TransacoesAbertas(), "0");
    EXPECT_EQ(Linhas("SELECT count(*) FROM dados_impressora"), "0");
}

// The trigger is deferred, so PostgreSQL runs it at the commit and the UPDATE itself succeeds. A
// success message placed before the commit would therefore appear here wrongly.
TEST_F(frm_parametros1Test, TheSuccessIsToldOnlyAfterTheCommit) {
    // The update goes through; the commit is refused.
    Db().Exec("CREATE OR REPLACE FUNCTION falha_no_commit() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "RAISE EXCEPTION 'falha no commit'; END $$; "
              "CREATE CONSTRAINT TRIGGER falha_no_commit AFTER UPDATE ON dados_impressora "
              "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION falha_no_commit()");
    auto& t = Abre();
    t.txt_def_fornecedor.SetText("44");
    Supervisor(true);
    // After the question comes the error report, an input box that is answered with empty text.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectInputBox("");
    Salvar(t);
    ASSERT_EQ(caixas->Boxes().size(), 2u);
    // The report names the screen and the routine in which the commit failed.
    EXPECT_NE(caixas->LastBox().prompt.find("Parâmetros  - AtualTabe"), std::string::npos);
    // The old value is still stored: the failed commit took the update back with it.
    EXPECT_EQ(Linhas("SELECT prazo_entrega_fornecedor FROM dados_impressora"), "10");
    EXPECT_EQ(TransacoesAbertas(), "0");
    EXPECT_EQ(t.txt_def_fornecedor.Text(), "44");

    // With the trigger gone, the same open screen saves the 44 it still holds, so the failure has
    // not left it unable to save.
    Db().Exec("DROP FUNCTION falha_no_commit() CASCADE");
    caixas->Clear();
    Supervisor(true);
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    Salvar(t);
    EXPECT_EQ(caixas->LastBox().prompt, "Atualização efetuada com sucesso");
    EXPECT_EQ(Linhas("SELECT prazo_entrega_fornecedor FROM dados_impressora"), "44");
}

} // namespace
