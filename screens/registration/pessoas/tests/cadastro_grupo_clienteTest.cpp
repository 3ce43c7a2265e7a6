// The person-group screen over the real group, client, supplier, audit and
// replication tables: what opening shows, the checks, a save that writes
// the group, its audit row and the copies of its name as one, the codes two
// workstations take at once, and a delete that keeps a group in use.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <core/cGerentePrpsCompartilhadas.h>
#include <core/testing/OutraEstacao.h>
#include <screens/registration/consultas/consulta_grupopessoa.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/pessoas/cadastro_grupo_cliente.h>

#include <ado/Connection.h>
#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

// Fixture for the tests below: it reseeds the tables, opens the screen and drives it through typed
// text, buttons and keys. The results are read back from the database itself and not from the
// screen's own state alone.
class cadastro_grupo_clienteTest : public TelasCadastroTest {
protected:
    // The base SetUp runs first, as the seeding goes through its connection. Group 7 belongs to
    // company 4 while the other two belong to company 3, so a next code of 8 shows that codes are
    // counted across companies.
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Db().Exec("DELETE FROM cliente; DELETE FROM fornecedor; DELETE FROM grupo_clientes; DELETE FROM log_senhas; "
                  "DELETE FROM replicacao_cadastros; DELETE FROM usuario; "
                  "INSERT INTO usuario (codigo, nome, senha, inativo, empresa) VALUES (5, 'OPERADOR', 'x', 0, 3); "
                  "INSERT INTO grupo_clientes (codigo, descricao, empresa, inativo) VALUES "
                  "(1, 'ATACADO', 3, 0), (2, 'VAREJO', 3, 0), (7, 'OUTRA LOJA', 4, 0)");
    }
    // CASCADE takes the trigger that depends on the function as well, so a test that stopped
    // halfway can't leave suppliers refusing updates. IF EXISTS lets the tests that never create
    // it pass through here.
    void TearDown() override {
        Db().Exec("DROP FUNCTION IF EXISTS falha_fornecedor() CASCADE");
        TelasCadastroTest::TearDown();
    }

    // The code has to be set before Show, because the screen picks it up as it opens; "0" stands
    // for no group. Modeless lets Show return, so the test can go on driving the screen.
    std::shared_ptr<cadastro_grupo_cliente> Abre(const std::string& codigo = "0") {
        auto t = ui::New<cadastro_grupo_cliente>();
        t->strCodigo = codigo;
        t->Show(ui::Modality::Modeless);
        return t;
    }
    static void Botao(cadastro_grupo_cliente& t, const char* legenda) { ui::user::ClickButton(t.Toolbar1, legenda); }
    // The description typed and left, as a user types it.
    static void Digita(cadastro_grupo_cliente& t, const std::string& texto) {
        t.txt_descricao.SetFocus();
        ui::user::Type(t.txt_descricao, texto);
        // Tab moves the focus away, so whatever the screen does on leaving the box has happened
        // before a save is asked for.
        ui::user::Keystroke(t, ui::vbKeyTab);
    }
    // One string stands for the whole table, columns split by commas and rows by bars, as in
    // "1,ATACADO,3|2,VAREJO,3". The ORDER BY keeps the comparison stable.
    std::string Grupos() { return Linhas("SELECT codigo, descricao, empresa FROM grupo_clientes ORDER BY codigo"); }
    std::string Auditoria() { return Linhas("SELECT historico, tela FROM log_senhas ORDER BY historico"); }
};

TEST_F(cadastro_grupo_clienteTest, OpensEmptyOrOnTheGivenGroupOnce) {
    auto novo = Abre("0");
    EXPECT_EQ(novo->Caption(), "Cadastro Grupo de Pessoas");
    EXPECT_EQ(novo->Estado(), 1);
    EXPECT_EQ(novo->txt_codigo.Text(), "");
    EXPECT_FALSE(novo->txt_codigo.Enabled());
    EXPECT_EQ(novo->ActiveControl(), &novo->txt_descricao);
    novo->Unload();

    auto t = Abre("2");
    EXPECT_EQ(t->Estado(), 2);
    EXPECT_EQ(t->txt_codigo.Text(), "2");
    EXPECT_EQ(t->txt_descricao.Text(), "VAREJO");
    // The handed code is used up by the load; left at "2" it could bring the group back on a later
    // activation.
    EXPECT_EQ(t->strCodigo, "0");
    // F7 clears.
    ui::user::PressKey(*t, ui::vbKeyF7);
    EXPECT_EQ(t->Estado(), 1);
    EXPECT_EQ(t->txt_descricao.Text(), "");
}

TEST_F(cadastro_grupo_clienteTest, TheLookupsNewOpensTheScreenModally) {
    cDisplayCadastros().ConsultaGrupoPessoa(true, {}, false);
    auto* consulta = dynamic_cast<consulta_grupopessoa*>(ui::FindOpenForm("Consulta Grupo Pessoas"));
    // The cast gives null both for a form that isn't open and for one of another type, so the test
    // stops here before using the pointer.
    ASSERT_NE(consulta, nullptr);
    bool aberta = false;
    // Registered before the click, because a modal screen holds its caller until it closes. The
    // checks therefore run inside the handler.
    telas->ExpectModal<cadastro_grupo_cliente>("cadastro_grupo_cliente", [&](cadastro_grupo_cliente& t) {
        aberta = true;
        EXPECT_EQ(t.Estado(), 1);
        ui::user::PressKey(t, ui::vbKeyF10);
    });
    ui::user::ClickButton(consulta->Toolbar1, "Novo");
    // Without this flag a click that opened nothing would pass, since the handler's checks would
    // simply not run.
    EXPECT_TRUE(aberta);
}

TEST_F(cadastro_grupo_clienteTest, ChecksRefuseWithTheirTexts) {
    // One refusal: the text typed, whether inclusion is blocked for replication, and the box
    // expected, written as its text with the style number in brackets.
    struct Caso {
        const char* descricao;
        bool bloqueada;
        const char* caixa;
    };
    // Each case gets past the checks of the one before: blanks fail on the text itself, "varejo"
    // matches the stored VAREJO in spite of its case, and "NOVO" is a free name that only the
    // block can stop.
    const Caso casos[] = {
        {"   ", false, "Descrição do Grupo Inválida! (16)"},
        {"varejo", false, "Grupo de Clientes já Registrado com esta Descrição (64)"},
        {"NOVO", true, "Cadastro Não Liberado para Inclusão por Motivo de Replicação (64)"},
    };
    auto t = Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        // The block is lifted on each round, so a case is refused for its own reason and not for
        // one left by an earlier case.
        Db().Exec("DELETE FROM replicacao_libera_cadastro");
        if (c.bloqueada) Bloqueia("Grupo de Clientes");
        caixas->Clear();
        Digita(*t, c.descricao);
        caixas->ExpectMsgBox();
        ui::user::PressKey(*t, ui::vbKeyF6);
        // A single box is expected, which also shows that the confirmation question isn't asked
        // when a check fails.
        EXPECT_EQ(Caixas(), c.caixa);
        EXPECT_EQ(Grupos(), "1,ATACADO,3|2,VAREJO,3|7,OUTRA LOJA,4");
    }
    // The gate holds back new groups only: a rename goes through.
    auto alterado = Abre("1");
    caixas->Clear();
    Digita(*alterado, "atacadista");
    // The block set by the last case is still in force here, which is what makes this rename a
    // proof.
    Responde(dlg::vbYes);
    Botao(*alterado, "Salvar");
    EXPECT_EQ(Caixas(), "Confirma Alteração ?  (32)");
    EXPECT_EQ(Grupos(), "1,ATACADISTA,3|2,VAREJO,3|7,OUTRA LOJA,4");
}

TEST_F(cadastro_grupo_clienteTest, InsertTakesTheTablesNextCodeAndAllowsExteriorTwice) {
    auto t = Abre();
    // "exterior" is exempt from the duplicate check that refuses "varejo" above, so the second
    // round must insert too.
    for (const char* nome : {"exterior", "exterior"}) {
        Digita(*t, nome);
        Responde(dlg::vbYes);
        ui::user::PressKey(*t, ui::vbKeyF6);
        EXPECT_EQ(t->Estado(), 1);
        EXPECT_EQ(t->txt_descricao.Text(), "");  // cleared for the next group
    }
    EXPECT_EQ(Caixas(), "Confirma inclusão de registro ?  (32) | Confirma inclusão de registro ?  (32)");
    // The highest stored code is 7, from company 4, so the two inserts take 8 and 9.
    EXPECT_EQ(Grupos(), "1,ATACADO,3|2,VAREJO,3|7,OUTRA LOJA,4|8,EXTERIOR,3|9,EXTERIOR,3");
    EXPECT_EQ(Auditoria(), "Inclusão no Cadastro Grupo de Clientes - EXTERIOR,Cadastro Grupo de Pessoas|"
                           "Inclusão no Cadastro Grupo de Clientes - EXTERIOR,Cadastro Grupo de Pessoas");

    // No clears the screen and writes nothing.
    Digita(*t, "SEM GRAVAR");
    Responde(dlg::vbNo);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(t->txt_descricao.Text(), "");
    // Five rows are the three seeded ones and the two EXTERIOR inserts.
    EXPECT_EQ(Linhas("SELECT count(*) FROM grupo_clientes"), "5");
}

TEST_F(cadastro_grupo_clienteTest, ARenameReachesItsClientsAndSuppliersOrNothingChanges) {
    // Client 11 belongs to group 2 and serves as the control: its name must survive the rename of
    // group 1.
    Db().Exec("INSERT INTO cliente (codigo, codigo_grupo_cliente, nome_grupo_cliente) VALUES "
              "(10, 1, 'ATACADO'), (11, 2, 'VAREJO'); "
              "INSERT INTO fornecedor (codigo, codigo_grupo, nome_grupo) VALUES (20, 1, 'ATACADO')");
    // Both copies come back in one result, tagged 'c' or 'f', and sorting by tag and code fixes
    // the order of the rows.
    const std::string copias = "SELECT 'c', codigo, nome_grupo_cliente FROM cliente UNION ALL "
                               "SELECT 'f', codigo, nome_grupo FROM fornecedor ORDER BY 1, 2";

    // A supplier copy refused by the server leaves the group, its audit and
    // its clients as they were.
    Db().Exec("CREATE FUNCTION falha_fornecedor() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'recusado'; END $$ "
              "LANGUAGE plpgsql; CREATE TRIGGER falha_fornecedor BEFORE UPDATE ON fornecedor "
              "FOR EACH ROW EXECUTE FUNCTION falha_fornecedor()");
    auto t = Abre("1");
    Digita(*t, "grandes contas");
    Responde(dlg::vbYes);
    caixas->ExpectInputBox("");  // the server's refusal reported
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Grupos(), "1,ATACADO,3|2,VAREJO,3|7,OUTRA LOJA,4");
    EXPECT_EQ(Auditoria(), "");
    EXPECT_EQ(Linhas(copias), "c,10,ATACADO|c,11,VAREJO|f,20,ATACADO");
    EXPECT_EQ(t->txt_descricao.Text(), "grandes contas");  // kept for a retry
    // The pattern's trailing % also catches sessions in an aborted transaction. A session left
    // like that would keep its locks and hold up other workstations.
    EXPECT_EQ(Linhas("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                     "AND state LIKE 'idle in transaction%'"),
              "0");

    // With the trigger gone, the same screen saves the text it kept, without typing it again.
    Db().Exec("DROP FUNCTION falha_fornecedor() CASCADE");
    caixas->Clear();
    Responde(dlg::vbYes);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Confirma Alteração ?  (32)");
    EXPECT_EQ(Grupos(), "1,GRANDES CONTAS,3|2,VAREJO,3|7,OUTRA LOJA,4");
    EXPECT_EQ(Linhas(copias), "c,10,GRANDES CONTAS|c,11,VAREJO|f,20,GRANDES CONTAS");
    EXPECT_EQ(Auditoria(), "Alteração no Cadastro Grupo de Clientes - GRANDES CONTAS,Cadastro Grupo de Pessoas");
    EXPECT_EQ(t->Estado(), 1);
}

// Another workstation is inserting a group and has not committed yet: this
// one waits for it and takes the next code instead of the same one.
TEST_F(cadastro_grupo_clienteTest, TwoConcurrentInsertsGetDistinctCodes) {
    ado::Connection outra(Db().OdbcConnectionString());
    outra.Open();
    outra.BeginTrans();
    // This lock mode conflicts with itself and with writers but lets plain reads through. A screen
    // that merely read the highest code would see 7, as the uncommitted 8 is invisible to it, and
    // would take 8 too.
    outra.Execute("LOCK TABLE grupo_clientes IN SHARE ROW EXCLUSIVE MODE");
    outra.Execute("INSERT INTO grupo_clientes (codigo, descricao, empresa) VALUES (8, 'DA OUTRA', 3)");
    // The commit comes from a second thread because the save below blocks this one while it waits
    // for the lock.
    std::thread confirma([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        outra.CommitTrans();
    });
    auto t = Abre();
    Digita(*t, "desta");
    Responde(dlg::vbYes);
    ui::user::PressKey(*t, ui::vbKeyF6);
    // Joined before the table is read, so the other insert is committed by then; destroying a
    // thread that is still joinable would end the program.
    confirma.join();
    EXPECT_EQ(Grupos(), "1,ATACADO,3|2,VAREJO,3|7,OUTRA LOJA,4|8,DA OUTRA,3|9,DESTA,3");
}

TEST_F(cadastro_grupo_clienteTest, DeleteKeepsAGroupInUseAndTellsTheOtherStores) {
    // Group 2 is the one in use, so the refusal below can be told from the plain deletes of group
    // 1.
    Db().Exec("INSERT INTO fornecedor (codigo, codigo_grupo, nome_grupo) VALUES (20, 2, 'VAREJO')");
    prps.CompartilharItem(PropriedadesCompartilhadas::GravaReplCad, true);
    // One attempt: the group opened, the answer given, and the boxes and rows expected afterwards.
    struct Caso {
        const char* codigo;
        int resposta;
        const char* caixas;
        const char* grupos;
    };
    // The order matters, as the rounds share the tables: group 1 is declined first and deleted
    // last, so the first two rounds still find all three groups.
    const Caso casos[] = {
        {"1", dlg::vbNo, "Deseja excluir este Registro ? (32)", "1,ATACADO,3|2,VAREJO,3|7,OUTRA LOJA,4"},
        {"2", dlg::vbYes, "Deseja excluir este Registro ? (32) | Cadastro de Grupo de Pessoas com Movimento no Sistema! (16)",
         "1,ATACADO,3|2,VAREJO,3|7,OUTRA LOJA,4"},
        {"1", dlg::vbYes, "Deseja excluir este Registro ? (32)", "2,VAREJO,3|7,OUTRA LOJA,4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + (c.resposta == dlg::vbYes ? " sim" : " não"));
        caixas->Clear();
        auto t = Abre(c.codigo);
        Responde(c.resposta);
        // A bar in the expected text means a second box, the refusal after the question, and it
        // has to be announced before the key is pressed.
        if (std::string(c.caixas).find('|') != std::string::npos) caixas->ExpectMsgBox();
        ui::user::PressKey(*t, ui::vbKeyF4);
        EXPECT_EQ(Caixas(), c.caixas);
        EXPECT_EQ(Grupos(), c.grupos);
        t->Unload();
    }
    // A single row is expected, so the declined and the refused deletes recorded nothing for the
    // other stores.
    EXPECT_EQ(Linhas("SELECT descricao FROM replicacao_cadastros"),
              "DELETE FROM grupo_clientes WHERE codigo = '1' AND empresa = '3'");
    // An empty screen has nothing to delete.
    auto vazia = Abre();
    caixas->Clear();
    Responde(dlg::vbYes);
    Botao(*vazia, "Excluir");
    // The question comes even on an empty screen, and after Yes no further box follows.
    EXPECT_EQ(Caixas(), "Deseja excluir este Registro ? (32)");
}

// Another workstation is giving the group to a supplier and has not
// committed yet (its save reads the group FOR SHARE): the delete waits for
// it, then finds the supplier and keeps the group.
TEST_F(cadastro_grupo_clienteTest, DeleteWaitsForASupplierBeingGivenTheGroupAndKeepsIt) {
    // Supplier 20 starts in group 2, so group 1 looks free until the other workstation's update is
    // committed.
    Db().Exec("INSERT INTO fornecedor (codigo, codigo_grupo, nome_grupo) VALUES (20, 2, 'VAREJO')");
    auto t = Abre("1");
    Responde(dlg::vbYes);
    caixas->ExpectMsgBox();
    // FOR SHARE holds the group's row against deletion until that transaction ends, while the
    // update moves the supplier in. The key is pressed with both still uncommitted.
    outra_estacao::ComTransacaoAberta(
        Db().OdbcConnectionString(),
        {"SELECT 1 FROM grupo_clientes WHERE codigo = 1 FOR SHARE",
         "UPDATE fornecedor SET codigo_grupo = 1, nome_grupo = 'ATACADO' WHERE codigo = 20"},
        [&] {
            ui::user::PressKey(*t, ui::vbKeyF4);
            return true;
        });
    EXPECT_EQ(Caixas(),
              "Deseja excluir este Registro ? (32) | Cadastro de Grupo de Pessoas com Movimento no Sistema! (16)");
    EXPECT_EQ(Grupos(), "1,ATACADO,3|2,VAREJO,3|7,OUTRA LOJA,4");
    // The supplier ends in group 1, so the other workstation's change stands and still points to
    // an existing group.
    EXPECT_EQ(Linhas("SELECT codigo, codigo_grupo FROM fornecedor"), "20,1");
}

} // namespace
