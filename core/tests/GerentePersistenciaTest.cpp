// The persistence manager on a real database: the shared connection and its
// nesting, the three builders with their replication rows, transactions.
#include <core/testing/PersistenciaTest.h>

#include <core/TransacaoPersistencia.h>
#include <core/cUtlGeral.h>

#include <rt/Convert.h>

namespace {

// Checks cGerentePersistencia by three kinds of evidence: what a call returns, the rows left in
// the work and replication tables, and the boxes shown when something fails. Work tables are
// created once per suite and three of them are emptied before each test. Replication rows for key
// "3" appear only after a test stores a value there. Db and its helpers look from outside the
// manager's connection, so uncommitted work is invisible to them. A test that provokes a failure
// must announce the expected box on caixas before the call that raises it. The two parameterised
// suites derive from this fixture and share its set-up.
class GerentePersistencia : public PersistenciaTest {
protected:
    // The parameterised suites inherit this function, so googletest runs it again for each of
    // them. IF NOT EXISTS lets the later runs meet tables that are already there.
    static void SetUpTestSuite() {
        // tb_teste_varias declares its company columns out of alphabetical order on purpose:
        // codigo_empresa comes third. A choice by position would pick pk_empresa and fail the
        // remap test.
        Db().Exec(
            "CREATE TABLE IF NOT EXISTS tb_teste_sem_empresa (codigo integer, nome text);"
            "CREATE TABLE IF NOT EXISTS tb_teste_fk (codigo integer, fk_empresa integer, nome text);"
            "CREATE TABLE IF NOT EXISTS tb_teste_varias (codigo integer, pk_empresa integer, empresa integer,"
            " codigo_empresa integer, fk_empresa integer);"
            "CREATE TABLE IF NOT EXISTS tb_teste_grande (codigo integer);");
    }

    // The base set-up runs first, then the tables are emptied, because many tests compare
    // whole-table counts and contents. tb_teste_grande is left out; the one test that fills it
    // clears it before and after.
    void SetUp() override {
        PersistenciaTest::SetUp();
        Db().Exec("DELETE FROM tb_teste_sem_empresa; DELETE FROM tb_teste_fk; DELETE FROM tb_teste_varias;");
    }

    // Call it before the insert, update or delete whose row in replicacao is expected. The rows in
    // replicacao_cadastros do not depend on this key.
    void LigaReplicacao() { prps.CompartilharItem("3", int32_t{1}); }
};

TEST_F(GerentePersistencia, PrimeiraConsultaAbreEPublicaAConexaoELeAEmpresa) {
    cGerentePersistencia g;
    // Constructing a manager opens nothing; the connection appears with the first query.
    EXPECT_EQ(Publicado(), nullptr);
    auto rs = g.ExecutaQuery("SELECT 1 AS um");
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->RecordCount(), 1);
    rs->Close();
    ASSERT_NE(Publicado(), nullptr);
    // The same holder is compared, not an equal one: what the manager uses is exactly what others
    // will find published.
    EXPECT_EQ(Publicado(), g.Conexao());
    EXPECT_EQ(g.Empresa(), 3);
    EXPECT_EQ(pilha->Profundidade(), 0);  // queries add no level

    // A second manager takes the published holder instead of opening anew.
    cGerentePersistencia outro;
    outro.AbrirConexao(false);
    EXPECT_EQ(outro.Conexao(), g.Conexao());
}

TEST_F(GerentePersistencia, ChaveUmVaziaEhEmpresaZero) {
    // The key is changed before the manager opens, since the company is read on opening. Company
    // zero does not stop the connection from being published.
    prps.CompartilharItem("1", "");
    cGerentePersistencia g;
    g.AbrirConexao(false);
    EXPECT_EQ(g.Empresa(), 0);
    EXPECT_NE(Publicado(), nullptr);
}

TEST_F(GerentePersistencia, LimiteDeLinhasSoComContagemPositiva) {
    Db().Exec("INSERT INTO tb_teste_sem_empresa VALUES (1,'a'),(2,'b'),(3,'c')");
    cGerentePersistencia g;
    // With three rows stored, limits 1 and 2 cut the result, while 0 and -4 both give all 3. The
    // first pair is spelled out because it fixes the element type for the braced ones after it.
    for (auto [limite, esperado] : {std::pair{1, 1L}, {2, 2L}, {0, 3L}, {-4, 3L}}) {
        auto rs = g.ExecutaQuery("SELECT * FROM tb_teste_sem_empresa", limite);
        ASSERT_NE(rs, nullptr) << limite;
        EXPECT_EQ(rs->RecordCount(), esperado) << limite;
        // Closing in each round is required: the manager reuses one recordset, and a query made
        // while it is open fails.
        rs->Close();
    }
    // The last round used -4, so the text sent must carry no LIMIT at all.
    EXPECT_EQ(g.Registro()->Source(), "SELECT * FROM tb_teste_sem_empresa");
    g.ExecutaQuery("SELECT * FROM tb_teste_sem_empresa", 1)->Close();
    EXPECT_EQ(g.Registro()->Source(), "SELECT * FROM tb_teste_sem_empresa\nLIMIT 1");
    // A query that ends in a comment is limited all the same.
    auto rs = g.ExecutaQuery("SELECT * FROM tb_teste_sem_empresa -- todos", 1);
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->RecordCount(), 1);
    rs->Close();
}

TEST_F(GerentePersistencia, ConsultaComORegistroAindaAbertoEhRelatada) {
    cGerentePersistencia g;
    // The returned recordset is left open deliberately; that is the whole cause of the failure
    // below.
    ASSERT_NE(g.ExecutaQuery("SELECT 1"), nullptr);
    caixas->ExpectInputBox("");
    // The error does not reach the caller as an exception: it is shown in a box, and the null
    // result is the only sign left to test.
    EXPECT_EQ(g.ExecutaQuery("SELECT 2"), nullptr);
    EXPECT_NE(caixas->LastBox().prompt.find("Origem: cGerentePersistencia - ExecutaQuery"), std::string::npos);
}

TEST_F(GerentePersistencia, DoisUsuariosComAninhamento) {
    auto primeiro = std::make_unique<cGerentePersistencia>();
    auto segundo = std::make_unique<cGerentePersistencia>();
    primeiro->AbrirConexao(true);
    segundo->AbrirConexao(true);
    // Each AbrirConexao(true) adds a level to the shared stack. The first close brings 2 down to 1
    // and keeps the connection; the second reaches 0 and closes it.
    EXPECT_EQ(pilha->Profundidade(), 2);
    // Kept in a local because the published holder is gone after the last close, and the state of
    // the old connection still has to be read.
    auto conexao = Publicado()->Connection();
    ASSERT_NE(conexao, nullptr);

    primeiro->FechaConexao();
    EXPECT_NE(Publicado(), nullptr);
    EXPECT_EQ(conexao->State(), ado::adStateOpen);

    segundo->FechaConexao();
    EXPECT_EQ(Publicado(), nullptr);
    EXPECT_EQ(conexao->State(), ado::adStateClosed);

    // The next query opens a new connection.
    EXPECT_EQ(segundo->ExecutaNaoQuery("UPDATE tb_teste_sem_empresa SET nome = nome"), 0);
    ASSERT_NE(Publicado(), nullptr);
    EXPECT_NE(Publicado()->Connection(), conexao);
}

TEST_F(GerentePersistencia, ExtranetNuncaFechaAteSairDoModo) {
    dados->ExtraNet = true;
    cGerentePersistencia g;
    g.AbrirConexao(true);
    auto conexao = Publicado()->Connection();
    // One open and one close would end the connection in the normal mode, as the nesting test
    // shows. With ExtraNet set, the level is taken off but the connection stays open and
    // published.
    g.FechaConexao();
    EXPECT_NE(Publicado(), nullptr);
    EXPECT_EQ(conexao->State(), ado::adStateOpen);

    g.FechaConexaoExtranet();  // counter already empty: closes now
    EXPECT_FALSE(dados->ExtraNet);
    EXPECT_EQ(Publicado(), nullptr);
    EXPECT_EQ(conexao->State(), ado::adStateClosed);
}

TEST_F(GerentePersistencia, ConexaoEntregueDeForaNuncaEhFechada) {
    auto externa = std::make_shared<ado::Connection>();
    externa->Open(dados->StringConexao());
    auto holder = std::make_shared<cConn>();
    // The connection was opened by the test and only handed to the holder, so closing it stays the
    // test's business. That is why the FechaConexao below leaves it open although the count runs
    // out.
    holder->SetConnection(externa);
    holder->Conectar("DRIVER={inexistente}");  // no-op, shows nothing
    EXPECT_EQ(holder->Connection(), externa);

    cGerentePersistencia g;
    // The holder must be set before AbrirConexao, or the manager would open and publish a
    // connection of its own.
    g.SetConexao(holder);
    g.AbrirConexao(true);  // nothing published yet: this holder is published
    EXPECT_EQ(Publicado(), holder);
    g.FechaConexao();
    EXPECT_EQ(externa->State(), ado::adStateOpen);
    EXPECT_EQ(Publicado(), holder);
}

// Reverses the old behaviour on purpose: a manager that never opened must
// not take the shared connection (and the transaction on it) down.
TEST_F(GerentePersistencia, FechaDeQuemNaoUsaOPublicadoNaoFechaAConexao) {
    cGerentePersistencia dono;
    // BeginTrans opens and publishes the connection by itself; no AbrirConexao is needed first.
    dono.BeginTrans();
    auto conexao = Publicado()->Connection();
    ASSERT_TRUE(dono.InserirRecordset("tb_teste_sem_empresa", "codigo, nome", "1, 'x'", 3, false));

    cGerentePersistencia intruso;
    // This manager never opened or queried, so it holds no share in the published connection.
    // Closing here would also lose the row still pending in the other manager's transaction.
    intruso.FechaConexao();
    EXPECT_EQ(Publicado(), dono.Conexao());
    EXPECT_EQ(conexao->State(), ado::adStateOpen);
    EXPECT_TRUE(conexao->InTransaction());

    dono.RollbackTrans();
    EXPECT_EQ(Linhas("tb_teste_sem_empresa"), 0);
}

TEST_F(GerentePersistencia, ConexaoQueNaoAbreMostraACaixaUmaVez) {
    // Changed before the first query, because the connection settings are used only when the
    // manager opens.
    dados->Porta = "1";
    caixas->ExpectMsgBox(dlg::vbOK);
    cGerentePersistencia g;
    EXPECT_EQ(g.ExecutaQuery("SELECT 1"), nullptr);
    // The second call fails too, returning 0, but must not show another box: the count below stays
    // at 1.
    EXPECT_EQ(g.ExecutaNaoQuery("SELECT 1"), 0);
    auto boxes = caixas->Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 matches only at the start, so this reads as "begins with".
    EXPECT_EQ(boxes[0].prompt.rfind("TEXTO ", 0), 0u) << boxes[0].prompt;
    EXPECT_EQ(boxes[0].prompt.find(dados->Senha), std::string::npos) << "senha na caixa";
}

TEST_F(GerentePersistencia, SenhaRecusadaNaoApareceNaCaixa) {
    dados->Senha = "senha-errada-7f3a";
    caixas->ExpectMsgBox(dlg::vbOK);
    cGerentePersistencia g;
    EXPECT_EQ(g.ExecutaQuery("SELECT 1"), nullptr);
    const auto caixa = caixas->LastBox();
    EXPECT_EQ(caixa.prompt.rfind("TEXTO ", 0), 0u) << caixa.prompt;
    // Looks for a distinctive piece instead of the whole password, so a message that shows it only
    // partly also fails the test.
    EXPECT_EQ(caixa.prompt.find("7f3a"), std::string::npos) << caixa.prompt;
}

// The first three fields are the arguments of InserirRecordset; statement is the exact text
// expected in the replication row.
struct CasoInsercao {
    const char* tabela;
    const char* campos;
    const char* valores;
    const char* statement;
};

class FormasDaInsercao : public GerentePersistencia, public ::testing::WithParamInterface<CasoInsercao> {};

TEST_P(FormasDaInsercao, ExecutaEReplicaOStatement) {
    LigaReplicacao();
    // Only the INSERT ... SELECT case reads this table. It is refilled for each case so that the
    // source holds exactly one row.
    Db().Exec("CREATE TABLE IF NOT EXISTS tb_teste_origem (a integer, b text); DELETE FROM tb_teste_origem;"
              "INSERT INTO tb_teste_origem VALUES (7, 'sete')");
    const auto& c = GetParam();
    cGerentePersistencia g;
    // Company 5 differs from the manager's own company, 3. The "5A" read below therefore proves
    // that the argument is recorded, and not the value of Empresa().
    EXPECT_TRUE(g.InserirRecordset(c.tabela, c.campos, c.valores, 5, false));
    // Each form must leave the same row, so the cases differ only in the statement built.
    EXPECT_EQ(Valor("SELECT codigo || '/' || nome FROM tb_teste_sem_empresa"), "7/sete");
    EXPECT_EQ(Descricoes("replicacao"), std::vector<std::string>{c.statement});
    EXPECT_EQ(Valor("SELECT empresa || status FROM replicacao"), "5A");
}

// With fields, the values are wrapped in VALUES (...). With blank fields, the third argument
// follows the table name as it stands. With a blank table, the third argument is the whole
// statement. Strings of spaces count as blank.
INSTANTIATE_TEST_SUITE_P(
    Builder, FormasDaInsercao,
    ::testing::Values(
        CasoInsercao{"tb_teste_sem_empresa", "codigo, nome", "7, 'sete'",
                     "INSERT INTO tb_teste_sem_empresa (codigo, nome) VALUES (7, 'sete')"},
        CasoInsercao{"tb_teste_sem_empresa", "  ", "SELECT a, b FROM tb_teste_origem",
                     "INSERT INTO tb_teste_sem_empresa SELECT a, b FROM tb_teste_origem"},
        CasoInsercao{" ", "", "INSERT INTO tb_teste_sem_empresa VALUES (7, 'sete')",
                     "INSERT INTO tb_teste_sem_empresa VALUES (7, 'sete')"}));

TEST_F(GerentePersistencia, InsercaoSemLinhaAfetadaEhFalsaESemReplicacao) {
    LigaReplicacao();
    cGerentePersistencia g;
    // The statement is valid and runs without error but inserts nothing. Key "3" is on and the
    // last argument asks for the second table too, so both would have received a row had the
    // insert counted as done.
    EXPECT_FALSE(g.InserirRecordset("tb_teste_sem_empresa", "", "SELECT 1, 'x' WHERE false", 3, true));
    EXPECT_EQ(Linhas("replicacao"), 0);
    EXPECT_EQ(Linhas("replicacao_cadastros"), 0);
}

TEST_F(GerentePersistencia, InsercaoQueFalhaRelataERetornaFalso) {
    LigaReplicacao();
    caixas->ExpectInputBox("");
    cGerentePersistencia g;
    // The builder runs its text through ExecutaNaoQuery, which reports the error and answers 0
    // rows. The builder turns that into false and skips replication.
    EXPECT_FALSE(g.InserirRecordset("tb_inexistente", "a", "1", 3, false));
    EXPECT_NE(caixas->LastBox().prompt.find("Origem: cGeerentePersistencia - ExecutaNaoQuery"), std::string::npos);
    EXPECT_EQ(Linhas("replicacao"), 0);
}

TEST_F(GerentePersistencia, AlteracaoFormasEResultado) {
    LigaReplicacao();
    Db().Exec("INSERT INTO tb_teste_sem_empresa VALUES (1, 'a')");
    cGerentePersistencia g;
    EXPECT_TRUE(g.AlterarRecordset("tb_teste_sem_empresa", "nome = 'b'", "codigo = 1", 3, false));
    // With an empty second argument the third is taken as the complete statement, and the table
    // name plays no part in it.
    EXPECT_TRUE(g.AlterarRecordset("ignorada", "", "UPDATE tb_teste_sem_empresa SET nome = 'c'", 3, false));
    // No row matched: false and no replication row.
    EXPECT_FALSE(g.AlterarRecordset("tb_teste_sem_empresa", "nome = 'z'", "codigo = 99", 3, true));
    EXPECT_EQ(Valor("SELECT nome FROM tb_teste_sem_empresa"), "c");
    EXPECT_EQ(Descricoes("replicacao"),
              (std::vector<std::string>{"UPDATE tb_teste_sem_empresa SET nome = 'b' WHERE codigo = 1",
                                        "UPDATE tb_teste_sem_empresa SET nome = 'c'"}));
    EXPECT_EQ(Linhas("replicacao_cadastros"), 0);
}

// nome becomes the suffix of the test name, so it must be unique and made of letters, digits or
// underscores. chave3 is stored under key "3"; the last two fields are the expected row counts.
struct CasoReplicacao {
    const char* nome;
    int32_t chave3;
    int32_t empresa;
    bool cadastro;
    int64_t linhasReplicacao;
    int64_t linhasCadastro;
};

class PortasDaReplicacao : public GerentePersistencia, public ::testing::WithParamInterface<CasoReplicacao> {};

TEST_P(PortasDaReplicacao, LinhasEscritasConformeChaveEmpresaEFlag) {
    const auto& c = GetParam();
    prps.CompartilharItem("3", c.chave3);
    cGerentePersistencia g;
    // The insert answers true in every case: switching replication off does not count as a
    // failure.
    EXPECT_TRUE(g.InserirRecordset("tb_teste_sem_empresa", "codigo, nome", "1, 'x'", c.empresa, c.cadastro));
    EXPECT_EQ(Linhas("replicacao"), c.linhasReplicacao);
    EXPECT_EQ(Linhas("replicacao_cadastros"), c.linhasCadastro);
}

// replicacao gets a row when key "3" is not zero (1 and 2 alike) and the company is not zero.
// replicacao_cadastros follows the flag alone, even with the key at 0. It gets one row here, not
// two, because the table has no company column to remap.
INSTANTIATE_TEST_SUITE_P(
    Chaves, PortasDaReplicacao,
    ::testing::Values(CasoReplicacao{"desligada", 0, 3, false, 0, 0}, CasoReplicacao{"ligada", 1, 3, false, 1, 0},
                      CasoReplicacao{"valor2TambemGrava", 2, 3, false, 1, 0},
                      CasoReplicacao{"empresaZero", 1, 0, false, 0, 0},
                      CasoReplicacao{"cadastroComChaveDesligada", 0, 3, true, 0, 1},
                      CasoReplicacao{"cadastroEReplicacao", 1, 3, true, 1, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(GerentePersistencia, AspasDoValorReplicamOTextoExecutado) {
    LigaReplicacao();
    cGerentePersistencia g;
    cUtlGeral utl;
    // The two calls chain into "1, 'd''agua'". The doubled quote must survive in the replicated
    // text, or replaying it elsewhere would break the statement.
    const std::string valores = utl.sqlTexto(utl.sqlNumero("", 1, ", ", "1"), 1, "", "d'agua");
    ASSERT_TRUE(g.InserirRecordset("tb_teste_sem_empresa", "codigo, nome", valores, 3, true));
    const std::string executado = "INSERT INTO tb_teste_sem_empresa (codigo, nome) VALUES (1, 'd''agua')";
    EXPECT_EQ(Valor("SELECT nome FROM tb_teste_sem_empresa"), "d'agua");
    EXPECT_EQ(Descricoes("replicacao"), std::vector<std::string>{executado});
    EXPECT_EQ(Descricoes("replicacao_cadastros"), std::vector<std::string>{executado});
}

// The key the database gave goes into the text the other stores replay:
// there, with a serial of their own already further on, the row keeps this
// store's key and the rows that name it find it.
TEST_F(GerentePersistencia, InsercaoQueRetornaAChaveReplicaComAChaveDada) {
    // Setting the sequence to 40 makes the next key 41, whatever an earlier run left behind.
    Db().Exec("CREATE TABLE IF NOT EXISTS tb_teste_serial (chave serial PRIMARY KEY, fk_empresa integer, nome text);"
              "DELETE FROM tb_teste_serial; SELECT setval('tb_teste_serial_chave_seq', 40)");
    LigaReplicacao();
    cGerentePersistencia g;
    // The result converts to false when there is no key, so it is tested before being
    // dereferenced.
    const auto chave = g.InserirRetornandoChave("tb_teste_serial", "fk_empresa, nome", "3, 'd''agua'", "chave", 3, false);
    ASSERT_TRUE(chave);
    EXPECT_EQ(*chave, 41);
    // The key column and its value are put in front of the caller's lists; the rest of the text is
    // unchanged.
    const std::string replicado = "INSERT INTO tb_teste_serial (chave, fk_empresa, nome) VALUES (41, 3, 'd''agua')";
    EXPECT_EQ(Descricoes("replicacao"), std::vector<std::string>{replicado});

    // The second database has its sequence at 500, so an insert without the key would get 501.
    // Finding 41 shows that the key travelled in the text.
    auto outra = testsupport::TestDatabase::Create("outra_loja", 2);
    outra->Exec("CREATE TABLE tb_teste_serial (chave serial PRIMARY KEY, fk_empresa integer, nome text);"
                "SELECT setval('tb_teste_serial_chave_seq', 500)");
    outra->Exec(replicado);
    EXPECT_EQ(outra->QueryValue("SELECT chave || ',' || nome FROM tb_teste_serial"), "41,d'agua");
}

TEST_F(GerentePersistencia, InsercaoDeCadastroRemapeiaAColunaDaEmpresa) {
    cGerentePersistencia g;
    // A registration insert into a table with a company column writes two rows in order: the
    // statement, then an UPDATE that moves the row from the origin company to the destination one.
    ASSERT_TRUE(g.InserirRecordset("tb_teste_fk", "codigo, fk_empresa, nome", "1, 3, 'x'", 3, true));
    EXPECT_EQ(Descricoes("replicacao_cadastros"),
              (std::vector<std::string>{
                  "INSERT INTO tb_teste_fk (codigo, fk_empresa, nome) VALUES (1, 3, 'x')",
                  "UPDATE tb_teste_fk SET fk_empresa = empresa_destino WHERE fk_empresa = empresa_origem"}));

    // Of several company columns the alphabetically first wins.
    Db().Exec("DELETE FROM replicacao_cadastros");
    ASSERT_TRUE(g.InserirRecordset("tb_teste_varias", "codigo", "1", 3, true));
    EXPECT_EQ(Descricoes("replicacao_cadastros").back(),
              "UPDATE tb_teste_varias SET codigo_empresa = empresa_destino WHERE codigo_empresa = empresa_origem");

    // A table without a company column gets one row; so does an update.
    Db().Exec("DELETE FROM replicacao_cadastros");
    ASSERT_TRUE(g.InserirRecordset("tb_teste_sem_empresa", "codigo", "1", 3, true));
    ASSERT_TRUE(g.AlterarRecordset("tb_teste_fk", "nome = 'y'", "codigo = 1", 3, true));
    // One row comes from each call. tb_teste_fk does have a company column, but the statement is
    // an update, so no remap row follows.
    EXPECT_EQ(Linhas("replicacao_cadastros"), 2);
}

// Only a statement that is an INSERT gets the remap row, and its table is
// the one after its own INTO.
TEST_F(GerentePersistencia, SoUmInsertDeVerdadeGanhaALinhaDeRemapeamento) {
    Db().Exec("INSERT INTO tb_teste_fk VALUES (1, 3, 'a')");
    cGerentePersistencia g;
    // The words "insert into" occur only inside a quoted value. Searching the whole text for them
    // would wrongly add a second row.
    ASSERT_TRUE(g.AlterarRecordset("tb_teste_fk", "nome = 'insert into tb_teste_fk x'", "codigo = 1", 3, true));
    EXPECT_EQ(Linhas("replicacao_cadastros"), 1);

    Db().Exec("DELETE FROM replicacao_cadastros");
    // Leading spaces, lower case, a tab before INTO and a parenthesis glued to the table name must
    // all be read correctly; the name has to end before the parenthesis.
    ASSERT_TRUE(g.InserirRecordset("", "", "  insert\tINTO tb_teste_fk(codigo, fk_empresa) VALUES (2, 3)", 3, true));
    EXPECT_EQ(Descricoes("replicacao_cadastros").back(),
              "UPDATE tb_teste_fk SET fk_empresa = empresa_destino WHERE fk_empresa = empresa_origem");
}

TEST_F(GerentePersistencia, EscritorQueFalhaMostraSuaCaixaERetornaFalso) {
    LigaReplicacao();
    // Renaming the table makes the replication writer fail while the insert itself remains valid.
    Db().Exec("ALTER TABLE replicacao RENAME TO replicacao_fora");
    caixas->ExpectMsgBox(dlg::vbOK);
    cGerentePersistencia g;
    const bool ok = g.InserirRecordset("tb_teste_sem_empresa", "codigo", "1", 3, false);
    // The name is restored before anything is checked, so a failed check cannot leave later tests
    // without the table.
    Db().Exec("ALTER TABLE replicacao_fora RENAME TO replicacao");
    EXPECT_FALSE(ok);
    const auto caixa = caixas->LastBox();
    EXPECT_EQ(caixa.title, "Atualiza Replicação");
    EXPECT_EQ(caixa.Icon(), dlg::vbCritical);
    EXPECT_EQ(caixa.prompt.rfind("Erro na Atualização da Tabela Replicação \n", 0), 0u) << caixa.prompt;
}

TEST_F(GerentePersistencia, DeleteComEscritorQueFalhaNaoApaga) {
    Db().Exec("INSERT INTO tb_teste_sem_empresa VALUES (1, 'a');"
              "ALTER TABLE replicacao_cadastros RENAME TO replicacao_cadastros_fora");
    caixas->ExpectMsgBox(dlg::vbOK);
    cGerentePersistencia g;
    // Key "3" is not set here, so the last argument, which asks for the replicacao_cadastros row,
    // is what brings the broken table into play.
    const bool ok = g.DeleteSintetico("tb_teste_sem_empresa", "codigo = 1", 3, true, true);
    Db().Exec("ALTER TABLE replicacao_cadastros_fora RENAME TO replicacao_cadastros");
    EXPECT_FALSE(ok);
    EXPECT_EQ(caixas->LastBox().title, "Atualiza Replicação");
    // Unlike a delete that merely finds nothing, a writer failure must leave the local row in
    // place, so this store and the others do not drift apart.
    EXPECT_EQ(Linhas("tb_teste_sem_empresa"), 1);
}

TEST_F(GerentePersistencia, DeleteSemLinhasRespondeConformeOPedido) {
    LigaReplicacao();
    cGerentePersistencia g;
    // The fourth argument says whether a deleted row is required: with false, zero rows is still a
    // success; with true, the same outcome is false. The fifth asks for the replicacao_cadastros
    // row, which is why only one is counted below.
    EXPECT_TRUE(g.DeleteSintetico("tb_teste_sem_empresa", "codigo = 99", 3, false, true));
    EXPECT_FALSE(g.DeleteSintetico("tb_teste_sem_empresa", "codigo = 98", 3, true, false));
    // The rows describe the deletes, written all the same.
    EXPECT_EQ(Descricoes("replicacao"), (std::vector<std::string>{"DELETE FROM tb_teste_sem_empresa WHERE codigo = 99",
                                                                  "DELETE FROM tb_teste_sem_empresa WHERE codigo = 98"}));
    EXPECT_EQ(Linhas("replicacao_cadastros"), 1);

    Db().Exec("INSERT INTO tb_teste_sem_empresa VALUES (1, 'a')");
    EXPECT_TRUE(g.DeleteSintetico("tb_teste_sem_empresa", "codigo = 1", 3, true, false));
    EXPECT_EQ(Linhas("tb_teste_sem_empresa"), 0);
}

// A DELETE that fails is no success, and its replication rows must not
// make the other stores delete what this store kept.
TEST_F(GerentePersistencia, DeleteQueFalhaNaoDeixaReplicacao) {
    LigaReplicacao();
    Db().Exec("INSERT INTO tb_teste_sem_empresa VALUES (1, 'a')");
    cGerentePersistencia g;
    // Both settings are tried because with false even zero deleted rows means success; an error
    // must still give false.
    for (bool resposta : {false, true}) {
        caixas->ExpectInputBox("");
        EXPECT_FALSE(g.DeleteSintetico("tb_teste_sem_empresa", "coluna_inexistente = 1", 3, resposta, true));
    }
    EXPECT_EQ(Linhas("replicacao"), 0);
    EXPECT_EQ(Linhas("replicacao_cadastros"), 0);

    // Inside the caller's transaction the earlier work stays.
    g.BeginTrans();
    ASSERT_TRUE(g.InserirRecordset("tb_teste_sem_empresa", "codigo, nome", "2, 'b'", 3, false));
    caixas->ExpectInputBox("");
    // The failed delete must take back only its own replication row. The insert before it and the
    // delete after it are both committed.
    EXPECT_FALSE(g.DeleteSintetico("tb_teste_sem_empresa", "coluna_inexistente = 1", 3, false, false));
    ASSERT_TRUE(g.DeleteSintetico("tb_teste_sem_empresa", "codigo = 1", 3, true, false));
    g.CommitTrans();
    EXPECT_EQ(Valor("SELECT string_agg(codigo::text, ',') FROM tb_teste_sem_empresa"), "2");
    EXPECT_EQ(Descricoes("replicacao"),
              (std::vector<std::string>{"INSERT INTO tb_teste_sem_empresa (codigo, nome) VALUES (2, 'b')",
                                        "DELETE FROM tb_teste_sem_empresa WHERE codigo = 1"}));
}

TEST_F(GerentePersistencia, RollbackDesfazATransacaoInteiraComAuditoria) {
    LigaReplicacao();
    cGerentePersistencia g;
    g.BeginTrans();
    ASSERT_TRUE(g.InserirRecordset("tb_teste_sem_empresa", "codigo", "1", 3, true));
    ASSERT_TRUE(g.AlterarRecordset("tb_teste_sem_empresa", "nome = 'x'", "codigo = 1", 3, false));
    ASSERT_TRUE(g.DeleteSintetico("tb_teste_sem_empresa", "codigo = 1", 3, true, false));
    // The replication rows vanish with the data, which requires them to be written in the
    // manager's own transaction.
    g.RollbackTrans();
    EXPECT_EQ(Linhas("tb_teste_sem_empresa"), 0);
    EXPECT_EQ(Linhas("replicacao"), 0);
    EXPECT_EQ(Linhas("replicacao_cadastros"), 0);
}

TEST_F(GerentePersistencia, TransacaoSemConfirmacaoDesfazAoSairDoEscopo) {
    cGerentePersistencia g;
    // The guard is destroyed on each return and rolls back unless Confirma was called. The
    // unconfirmed pass inserts 2 and loses it; the confirmed pass inserts 1 and keeps it, also
    // showing that the manager can begin again after a rollback.
    auto salva = [&](bool confirma) {
        TransacaoPersistencia transacao(g);
        if (!g.InserirRecordset("tb_teste_sem_empresa", "codigo", confirma ? "1" : "2", 3, false)) return false;
        if (!confirma) return false;  // an early return
        transacao.Confirma();
        return true;
    };
    EXPECT_FALSE(salva(false));
    EXPECT_TRUE(salva(true));
    EXPECT_EQ(Valor("SELECT string_agg(codigo::text, ',') FROM tb_teste_sem_empresa"), "1");
    EXPECT_FALSE(Publicado()->Connection()->InTransaction());
}

// With the driver's statement-level rollback a failed statement undoes only
// itself; the statements after it stay in the transaction and the rollback
// removes them all.
TEST_F(GerentePersistencia, StatementQueFalhaNaTransacaoNaoQuebraATransacao) {
    cGerentePersistencia g;
    g.BeginTrans();
    EXPECT_EQ(g.ExecutaNaoQuery("INSERT INTO tb_teste_sem_empresa VALUES (1, 'antes')"), 1);
    caixas->ExpectInputBox("");
    // PostgreSQL normally refuses everything after an error until the transaction ends. The insert
    // that follows succeeds only because this failure is undone on its own.
    EXPECT_EQ(g.ExecutaNaoQuery("INSERT INTO tb_teste_sem_empresa VALUES ('não é número')"), 0);
    EXPECT_EQ(g.ExecutaNaoQuery("INSERT INTO tb_teste_sem_empresa VALUES (2, 'depois')"), 1);
    EXPECT_EQ(Linhas("tb_teste_sem_empresa"), 0);  // nothing visible outside yet
    // Inside, the rows before and after the failure are one transaction.
    auto dentro = g.ExecutaQuery("SELECT string_agg(nome, ',' ORDER BY codigo) AS nomes FROM tb_teste_sem_empresa");
    ASSERT_NE(dentro, nullptr);
    EXPECT_EQ(rt::CStr((*dentro)("nomes")), "antes,depois");
    dentro->Close();
    EXPECT_TRUE(Publicado()->Connection()->InTransaction());
    g.RollbackTrans();
    EXPECT_EQ(Linhas("tb_teste_sem_empresa"), 0);
    EXPECT_EQ(Publicado()->Connection()->InTransaction(), false);
}

TEST_F(GerentePersistencia, MaisDe32767LinhasContamComoSucesso) {
    Db().Exec("DELETE FROM tb_teste_grande; INSERT INTO tb_teste_grande SELECT generate_series(1, 40000)");
    cGerentePersistencia g;
    // The count stops at 32767 instead of wrapping: 40000 forced into 16 signed bits would be
    // -25536, and the builders would take a successful update for one that touched nothing.
    EXPECT_EQ(g.ExecutaNaoQuery("UPDATE tb_teste_grande SET codigo = codigo + 1"), 32767);
    // The condition "true" gives WHERE true, so all 40000 rows are updated and the capped count
    // still reads as success.
    EXPECT_TRUE(g.AlterarRecordset("tb_teste_grande", "codigo = codigo - 1", "true", 3, false));
    Db().Exec("DELETE FROM tb_teste_grande");
}

} // namespace
