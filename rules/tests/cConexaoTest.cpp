// The entities' connection on a real database: opening and the replication
// state, the builders with their statements, row counts and replication
// rows, a replication row that cannot be written, transactions that cover
// only this connection, and who may close it.
#include "EntidadesFixture.h"

#include <core/TransacaoPersistencia.h>
#include <core/cGerentePersistencia.h>

#include <ado/Connection.h>
#include <ado/Recordset.h>
#include <dlg/Dialogs.h>

namespace {

class ConexaoEntidades : public EntidadesTest {
protected:
    static void SetUpTestSuite() {
        Db().Exec(
            "CREATE TABLE IF NOT EXISTS tb_teste_entidade (codigo integer, empresa integer, nome text);"
            "CREATE TABLE IF NOT EXISTS tb_teste_origem (codigo integer, nome text);"
            // A replication row whose statement names 'recusada' cannot be
            // written: the writer fails as a full disk or a lost privilege would.
            "CREATE OR REPLACE FUNCTION recusa_replicacao() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "IF NEW.descricao LIKE '%recusada%' THEN RAISE EXCEPTION 'replicacao indisponivel'; END IF; "
            "RETURN NEW; END $$;"
            "DROP TRIGGER IF EXISTS recusa_replicacao ON replicacao;"
            "CREATE TRIGGER recusa_replicacao BEFORE INSERT ON replicacao FOR EACH ROW EXECUTE FUNCTION recusa_replicacao();");
    }

    void SetUp() override {
        EntidadesTest::SetUp();
        Db().Exec("DELETE FROM tb_teste_entidade; DELETE FROM tb_teste_origem;");
    }
};

TEST_F(ConexaoEntidades, BuildersRunTheirStatementsAndReplicateThemWhenTheStoreReplicates) {
    LigaReplicacao(3);
    Db().Exec("INSERT INTO tb_teste_origem VALUES (7, 'origem')");
    struct Caso {
        const char* nome;
        std::function<bool()> chama;
        const char* statement;
    };
    const std::vector<Caso> casos = {
        {"InserirRecordset", [&] { return conexao->InserirRecordset("tb_teste_entidade", "codigo, nome", "1, 'a'", 3, false); },
         "INSERT INTO tb_teste_entidade (codigo, nome) VALUES (1, 'a')"},
        {"InserirRecordsetII",
         [&] { return conexao->InserirRecordsetII("tb_teste_entidade", "codigo, nome", "codigo, nome", "codigo = 7", "tb_teste_origem", 3, false); },
         "INSERT INTO tb_teste_entidade (codigo, nome) SELECT codigo, nome FROM tb_teste_origem WHERE codigo = 7"},
        {"InserirRecordsetIII", [&] { return conexao->InserirRecordsetIII("tb_teste_entidade", "codigo", "2", 3, false); },
         "INSERT INTO tb_teste_entidade (codigo) VALUES (2)"},
        {"InserirRecordsetIV", [&] { return conexao->InserirRecordsetIV("tb_teste_entidade", "3, 3, 'c'", 3, false); },
         "INSERT INTO tb_teste_entidade VALUES (3, 3, 'c')"},
        {"InserirRecordsetV", [&] { return conexao->InserirRecordsetV("tb_teste_entidade", "(codigo) VALUES (4)", 3, false); },
         "INSERT INTO tb_teste_entidade (codigo) VALUES (4)"},
        {"AlterarRecordset", [&] { return conexao->AlterarRecordset("tb_teste_entidade", "nome = 'b'", "codigo = 1", 3, false); },
         "UPDATE tb_teste_entidade SET nome = 'b' WHERE codigo = 1"},
        {"AlterarRecordsetI", [&] { return conexao->AlterarRecordsetI("tb_teste_entidade", "nome = 'z' WHERE codigo = 2", 3, false); },
         "UPDATE tb_teste_entidade SET nome = 'z' WHERE codigo = 2"},
        {"DeleteSintetico", [&] { return conexao->DeleteSintetico("tb_teste_entidade", "codigo = 3", 3, false); },
         "DELETE FROM tb_teste_entidade WHERE codigo = 3"},
    };
    for (const auto& c : casos) {
        Db().Exec("DELETE FROM replicacao");
        EXPECT_TRUE(c.chama()) << c.nome;
        EXPECT_EQ(Descricoes("replicacao"), std::vector<std::string>{c.statement}) << c.nome;
        EXPECT_EQ(lorvan::Estado().sql, Descricoes("replicacao").at(0)) << c.nome;
    }
    EXPECT_EQ(Consulta("SELECT codigo, coalesce(nome, '') FROM tb_teste_entidade ORDER BY codigo"),
              (std::vector<std::string>{"1|b", "2|z", "4|", "7|origem"}));
    EXPECT_EQ(Valor("SELECT empresa || status FROM replicacao"), "3A");
}

TEST_F(ConexaoEntidades, RowCountRules) {
    LigaReplicacao(3);
    // An update that changes no row fails and leaves no replication row.
    EXPECT_FALSE(conexao->AlterarRecordset("tb_teste_entidade", "nome = 'x'", "codigo = 99", 3, false));
    EXPECT_EQ(Linhas("replicacao"), 0);
    // A delete is recorded before it runs and succeeds whatever it removed.
    EXPECT_TRUE(conexao->DeleteSintetico("tb_teste_entidade", "codigo = 99", 3, false));
    EXPECT_EQ(Descricoes("replicacao"), std::vector<std::string>{"DELETE FROM tb_teste_entidade WHERE codigo = 99"});
    // An insert that selects nothing changes nothing.
    EXPECT_FALSE(conexao->InserirRecordsetII("tb_teste_entidade", "codigo", "codigo", "codigo = 1", "tb_teste_origem", 3, false));
}

TEST_F(ConexaoEntidades, ReplicationIsGatedOnCentralAndTheStore) {
    // No company replicates: no Replicacao row, the change succeeds.
    EXPECT_TRUE(conexao->InserirRecordset("tb_teste_entidade", "codigo", "1", 3, false));
    EXPECT_EQ(Linhas("replicacao"), 0);
    // The registration rows do not look at central.
    EXPECT_TRUE(conexao->InserirRecordset("tb_teste_entidade", "codigo, empresa", "2, 3", 3, true));
    EXPECT_EQ(Descricoes("replicacao_cadastros"),
              (std::vector<std::string>{"INSERT INTO tb_teste_entidade (codigo, empresa) VALUES (2, 3)",
                                        "UPDATE tb_teste_entidade SET empresa = empresa_destino WHERE empresa = empresa_origem"}));
    EXPECT_EQ(Linhas("replicacao"), 0);
    // With central on, store 0 writes none either.
    LigaReplicacao(3);
    EXPECT_TRUE(conexao->InserirRecordset("tb_teste_entidade", "codigo", "3", 0, false));
    EXPECT_EQ(Linhas("replicacao"), 0);
}

TEST_F(ConexaoEntidades, AChangeWhoseReplicationRowFailsIsUndoneAndTheFailureRecorded) {
    LigaReplicacao(3);
    caixas->ExpectMsgBox();
    EXPECT_FALSE(conexao->InserirRecordset("tb_teste_entidade", "codigo, nome", "1, 'recusada'", 3, false));
    const auto caixa = caixas->LastBox();
    EXPECT_EQ(caixa.title, "Atualiza Replicação");
    EXPECT_EQ(caixa.Icon(), dlg::vbCritical);
    EXPECT_EQ(caixa.prompt.rfind("Erro na Atualização da Tabela Replicação \n", 0), 0u) << caixa.prompt;
    EXPECT_EQ(Linhas("tb_teste_entidade"), 0);  // no store keeps a change the others never get
    // The error row went in on a short connection of its own.
    EXPECT_EQ(Valor("SELECT empresa || ':' || left(descricao, 5) FROM replicacao"), "0:Erro:");

    // Inside the caller's transaction only the change is undone.
    conexao->BeginTrans();
    EXPECT_TRUE(conexao->InserirRecordset("tb_teste_entidade", "codigo", "2", 3, false));
    caixas->ExpectMsgBox();
    EXPECT_FALSE(conexao->InserirRecordset("tb_teste_entidade", "codigo, nome", "3, 'recusada'", 3, false));
    conexao->CommitTrans();
    EXPECT_EQ(Consulta("SELECT codigo FROM tb_teste_entidade"), std::vector<std::string>{"2"});
}

TEST_F(ConexaoEntidades, ARunTimeErrorShowsTheBuildersBox) {
    struct Caso {
        std::function<bool()> chama;
        const char* texto;
        const char* titulo;
    };
    const std::vector<Caso> casos = {
        {[&] { return conexao->InserirRecordset("tb_inexistente", "codigo", "1", 3, false); }, "Erro na Atualização do Registro\n", "Inserir Registro"},
        {[&] { return conexao->AlterarRecordset("tb_inexistente", "codigo = 1", "true", 3, false); }, "Erro na Alteração do Registro\n", "Altera Registro"},
        {[&] { return conexao->AlterarRecordsetI("tb_inexistente", "codigo = 1", 3, false); }, "Erro na Alteração do Registro\n", "Busca Registro"},
        {[&] { return conexao->DeleteSintetico("tb_inexistente", "true", 3, false); }, "Erro na Exclusão do Registro\n", "Excluir Registro"},
        {[&] { return conexao->CreateTable("tb_teste_entidade", "codigo integer"); }, "Erro na Criação do Banco\n", "Cria Registro"},
    };
    for (const auto& c : casos) {
        caixas->ExpectMsgBox();
        EXPECT_FALSE(c.chama()) << c.titulo;
        EXPECT_EQ(caixas->LastBox().title, c.titulo);
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbCritical);
        EXPECT_EQ(caixas->LastBox().prompt.rfind(c.texto, 0), 0u) << caixas->LastBox().prompt;
    }
    // InserirRecordsetIII lets the error through.
    EXPECT_THROW(conexao->InserirRecordsetIII("tb_inexistente", "codigo", "1", 3, false), rt::Error);
}

TEST_F(ConexaoEntidades, GeraRecordsetLimitsOnlyWithAPositiveCountAndEachIsIndependent) {
    Db().Exec("INSERT INTO tb_teste_entidade (codigo) SELECT generate_series(1, 8)");
    auto todos = conexao->GeraRecordset("SELECT codigo FROM tb_teste_entidade ORDER BY codigo", 0);
    auto cinco = conexao->GeraRecordset("SELECT codigo FROM tb_teste_entidade ORDER BY codigo", 5);
    EXPECT_EQ(todos->Source(), "SELECT codigo FROM tb_teste_entidade ORDER BY codigo");
    EXPECT_EQ(cinco->Source(), "SELECT codigo FROM tb_teste_entidade ORDER BY codigo LIMIT 5");
    EXPECT_EQ(todos->RecordCount(), 8);
    EXPECT_EQ(cinco->RecordCount(), 5);
    cinco->Close();
    EXPECT_EQ(todos->State(), ado::adStateOpen);
}

TEST_F(ConexaoEntidades, TransactionsCoverThisConnectionOnly) {
    // The entities' transaction: their rows are seen inside it, nowhere else
    // until the commit, and gone after a rollback.
    conexao->BeginTrans();
    EXPECT_TRUE(conexao->InserirRecordset("tb_teste_entidade", "codigo", "1", 3, false));
    auto rs = conexao->GeraRecordset("SELECT codigo FROM tb_teste_entidade", 0);
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(Linhas("tb_teste_entidade"), 0);
    conexao->RollbackTrans();
    EXPECT_EQ(Linhas("tb_teste_entidade"), 0);

    // The core's transaction does not cover an entity write: it stands
    // when the core rolls back.
    cGerentePersistencia g;
    g.BeginTrans();
    EXPECT_TRUE(g.InserirRecordset("tb_teste_entidade", "codigo", "10", 3, false));
    EXPECT_TRUE(conexao->InserirRecordset("tb_teste_entidade", "codigo", "20", 3, false));
    EXPECT_EQ(Consulta("SELECT codigo FROM tb_teste_entidade"), std::vector<std::string>{"20"});
    g.RollbackTrans();
    EXPECT_EQ(Consulta("SELECT codigo FROM tb_teste_entidade"), std::vector<std::string>{"20"});
}

TEST_F(ConexaoEntidades, OpeningReadsTheReplicationStateAndAReconnectionKeepsIt) {
    EXPECT_EQ(lorvan::Estado().central, 0);
    EXPECT_EQ(lorvan::Estado().sequenciaCentral, 0);
    Db().Exec("INSERT INTO empresas (codigo, central, sequencia_central) VALUES (2, 0, 9), (4, 1, 12), (5, 2, 7)");
    Abre();
    EXPECT_EQ(lorvan::Estado().central, 1);
    EXPECT_EQ(lorvan::Estado().sequenciaCentral, 12);
    EXPECT_TRUE(servicos->esperas.empty());

    // A reconnection waits 3 seconds and keeps what it read before.
    Db().Exec("DELETE FROM empresas");
    bool reconexao = true;
    EXPECT_TRUE(conexao->AbreConexao("", dados->StringConexao(), reconexao));
    EXPECT_EQ(servicos->esperas, std::vector<int32_t>{3000});
    EXPECT_EQ(lorvan::Estado().central, 1);
    EXPECT_EQ(lorvan::Estado().sequenciaCentral, 12);

    uint8_t central = 9;
    int16_t sequencia = 9;
    conexao->BuscaDadosReplicacao(central, sequencia);
    EXPECT_EQ(central, 0);
    EXPECT_EQ(sequencia, 0);
}

TEST_F(ConexaoEntidades, AStateThatCannotBeReadLeavesTheConnectionClosed) {
    // Answering true with replication silently off would let the store's
    // changes never reach the others.
    Db().Exec("ALTER TABLE empresas RENAME TO empresas_fora");
    caixas->ExpectMsgBox();
    bool reconexao = false;
    const bool aberta = conexao->AbreConexao("", dados->StringConexao(), reconexao);
    Db().Exec("ALTER TABLE empresas_fora RENAME TO empresas");
    EXPECT_FALSE(aberta);
    EXPECT_EQ(conexao->RetornaConexaoAtiva(), nullptr);
    EXPECT_EQ(caixas->LastBox().prompt.rfind("TEXTO ", 0), 0u) << caixas->LastBox().prompt;

    caixas->ExpectMsgBox();
    EXPECT_FALSE(conexao->AbreConexao("", "DRIVER={PostgreSQL ANSI};SERVER=127.0.0.1;PORT=1;DATABASE=x", reconexao));
    EXPECT_EQ(conexao->RetornaConexaoAtiva(), nullptr);
}

TEST_F(ConexaoEntidades, TheConnectionClosesWhenItsLastHolderIsReleased) {
    auto doMapeador = std::make_shared<cConexao>();
    EXPECT_EQ(doMapeador->RetornaConexaoAtiva(), conexao->RetornaConexaoAtiva());
    doMapeador.reset();  // a mapper releasing its own holder
    ASSERT_NE(conexao->ObterConexaoAtiva(), nullptr);
    EXPECT_TRUE(conexao->InserirRecordset("tb_teste_entidade", "codigo", "1", 3, false));

    conexao.reset();  // the last one
    EXPECT_EQ(lorvan::Estado().conexao, nullptr);
    EXPECT_THROW(lorvan::Conexao(), rt::Error);

    // The host closes it at once whoever still holds it.
    Abre();
    auto outro = std::make_shared<cConexao>();
    outro->FechaConexaoGeral();
    EXPECT_EQ(conexao->RetornaConexaoAtiva(), nullptr);
}

} // namespace
