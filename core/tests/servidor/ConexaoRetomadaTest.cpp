// The shared connection comes back after the server dropped it (a killed
// session, a restart, a first connect while the server was down), outside
// a transaction; inside one the save fails whole. These tests stop and
// start the run's cluster, so ctest runs them alone.
#include <core/testing/PersistenciaTest.h>

#include <core/TransacaoPersistencia.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace {

using testsupport::TestDatabase;

class ConexaoRetomada : public PersistenciaTest {
protected:
    static void SetUpTestSuite() {
        Db().Exec("CREATE TABLE IF NOT EXISTS tb_teste_retomada (codigo integer PRIMARY KEY)");
    }
    void SetUp() override {
        PersistenciaTest::SetUp();
        Db().Exec("DELETE FROM tb_teste_retomada");
    }
    void TearDown() override {
        IniciaServidor();  // whatever the test left
        PersistenciaTest::TearDown();
    }

    // pg_ctl of the cluster, as the server's user when the test runs as root.
    static void PgCtl(const std::string& acao) {
        const std::string comando = (::geteuid() == 0 ? "runuser -u postgres -- " : "") +
                                    TestDatabase::ClusterFact("PGTEST_BIN") + "/pg_ctl -D '" +
                                    TestDatabase::ClusterFact("PGTEST_DATA") + "' -l '" +
                                    TestDatabase::ClusterFact("PGTEST_LOG") + "' -w -t 60 " + acao +
                                    " >/dev/null 2>&1";
        ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
    }
    static void ParaServidor() { PgCtl("-m fast stop"); }
    static void IniciaServidor() {
        if (std::system(("test -f '" + TestDatabase::ClusterFact("PGTEST_DATA") + "/postmaster.pid'").c_str()) == 0)
            return;
        PgCtl("start");
        // The harness's own session died with the server: the first call finds
        // it so, the next connects again.
        try {
            Db().Exec("SELECT 1");
        } catch (const std::exception&) {
        }
    }

    // Ends the sessions the code under test holds, and waits until they are gone.
    // Only the test role's client sessions: an autovacuum worker on the fresh
    // database is the server's own, and ending it is refused.
    void DerrubaSessoes() {
        const std::string outras =
            "FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()"
            " AND backend_type = 'client backend' AND usename = current_user";
        Db().Exec("SELECT pg_terminate_backend(pid) " + outras);
        for (int i = 0; i < 100 && Valor("SELECT count(*) " + outras) != "0"; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    int16_t Insere(cGerentePersistencia& g, int codigo) {
        return g.ExecutaNaoQuery("INSERT INTO tb_teste_retomada VALUES (" + std::to_string(codigo) + ")");
    }
};

TEST_F(ConexaoRetomada, SessaoDerrubadaForaDeTransacao) {
    cGerentePersistencia g;
    ASSERT_EQ(Insere(g, 1), 1);
    DerrubaSessoes();
    EXPECT_EQ(Insere(g, 2), 1);  // the next call works, with no box
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(Linhas("tb_teste_retomada"), 2);
}

TEST_F(ConexaoRetomada, SessaoDerrubadaDentroDaTransacaoFalhaOSaveInteiro) {
    cGerentePersistencia g;
    g.BeginTrans();
    ASSERT_EQ(Insere(g, 1), 1);
    DerrubaSessoes();
    EXPECT_EQ(Insere(g, 2), 0);  // silent, as a lost connection is
    EXPECT_THROW(g.CommitTrans(), rt::Error);
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(Linhas("tb_teste_retomada"), 0);
    // Once the save is over, the next call connects again.
    EXPECT_EQ(Insere(g, 3), 1);
    EXPECT_EQ(Linhas("tb_teste_retomada"), 1);
}

TEST_F(ConexaoRetomada, ComandoCortadoAoMeioNaoEhEnviadoDeNovo) {
    cGerentePersistencia g;
    g.AbrirConexao(false);
    std::thread derruba([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        DerrubaSessoes();
    });
    EXPECT_EQ(g.ExecutaNaoQuery("INSERT INTO tb_teste_retomada SELECT 1 FROM pg_sleep(3)"), 0);
    derruba.join();
    EXPECT_EQ(Linhas("tb_teste_retomada"), 0);
    EXPECT_EQ(Insere(g, 2), 1);
    EXPECT_EQ(Valor("SELECT string_agg(codigo::text, ',') FROM tb_teste_retomada"), "2");
}

TEST_F(ConexaoRetomada, ServidorReiniciado) {
    cGerentePersistencia g;
    ASSERT_EQ(Insere(g, 1), 1);
    ParaServidor();
    IniciaServidor();
    EXPECT_EQ(Insere(g, 2), 1);
    EXPECT_TRUE(caixas->Boxes().empty());

    // Restarted in the middle of a save: that save fails, the next one works.
    {
        TransacaoPersistencia transacao(g);
        ASSERT_EQ(Insere(g, 3), 1);
        ParaServidor();
        IniciaServidor();
        EXPECT_EQ(Insere(g, 4), 0);
    }
    EXPECT_EQ(Insere(g, 5), 1);
    EXPECT_EQ(Valor("SELECT string_agg(codigo::text, ',' ORDER BY codigo) FROM tb_teste_retomada"), "1,2,5");
}

TEST_F(ConexaoRetomada, PrimeiraConexaoComOServidorParado) {
    ParaServidor();
    cGerentePersistencia g;
    caixas->ExpectMsgBox(dlg::vbOK);  // "TEXTO ..." of the failed connect
    EXPECT_EQ(g.ExecutaQuery("SELECT 1"), nullptr);
    ASSERT_NE(Publicado(), nullptr);
    EXPECT_EQ(Publicado()->Connection(), nullptr);
    IniciaServidor();
    EXPECT_EQ(Insere(g, 1), 1);
    EXPECT_NE(Publicado()->Connection(), nullptr);
    EXPECT_EQ(caixas->Boxes().size(), 1u);
}

} // namespace
