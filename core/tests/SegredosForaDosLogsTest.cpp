// A password never reaches a log: not the server's, not the report box, not
// the error table, not the replication error rows.
#include <core/testing/PersistenciaTest.h>

#include <core/cMapLogSenhas.h>
#include <core/cUtlGeral.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

class SegredosForaDosLogs : public PersistenciaTest {
protected:
    void TearDown() override {
        Db().Exec("ALTER TABLE usuario DROP CONSTRAINT IF EXISTS usuario_teste_acesso");
        PersistenciaTest::TearDown();
    }

    // The whole server log of the run's cluster.
    static std::string LogDoServidor() {
        std::ifstream arquivo(testsupport::TestDatabase::ClusterFact("PGTEST_LOG"));
        std::ostringstream texto;
        texto << arquivo.rdbuf();
        return texto.str();
    }

    void NadaGuardaOSegredo(const std::string& segredo) {
        for (const auto& caixa : caixas->Boxes()) EXPECT_EQ(caixa.prompt.find(segredo), std::string::npos) << caixa.prompt;
        const std::string contem = "position(" + cUtlGeral::TextoCitado(segredo) + " in ";
        EXPECT_EQ(Valor("SELECT count(*) FROM loginconsistencia WHERE " + contem + "logi_descr) > 0 OR " + contem +
                        "logi_origem) > 0"),
                  "0");
        EXPECT_EQ(Valor("SELECT count(*) FROM replicacao WHERE " + contem + "descricao) > 0"), "0");
        const std::string log = LogDoServidor();
        EXPECT_FALSE(log.empty()) << "sem log do servidor em " << testsupport::TestDatabase::ClusterFact("PGTEST_LOG");
        EXPECT_EQ(log.find(segredo), std::string::npos);
    }
};

TEST_F(SegredosForaDosLogs, ChamadaDaReplicacaoDeCadastroQueFalhaRelataUmaVezSemASenha) {
    Db().Exec("INSERT INTO empresas (codigo, numero_ip, porta, envia_cadastros) VALUES (4, '', 5433, 1)");
    caixas->ExpectInputBox("");
    EXPECT_FALSE(cUtlGeral().DisparaReplicacaoCadastro());
    // One report, under the procedure's own origin.
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    const auto caixa = caixas->LastBox();
    EXPECT_NE(caixa.prompt.find("Origem: cUtlGeral - DisparaReplicacaoCadastro\r\n"), std::string::npos)
        << caixa.prompt;
    EXPECT_NE(caixa.prompt.find("replica_cadastro: endereço ou base de destino"), std::string::npos);
    EXPECT_EQ(Linhas("loginconsistencia"), 1);
    NadaGuardaOSegredo(Db().Password());
    // The server got the password apart from the statement text.
    const auto texto = Db().QueryValue(
        "SELECT query FROM pg_stat_activity WHERE query LIKE 'SELECT replica_cadastro(%' "
        "AND datname = current_database() AND pid <> pg_backend_pid()");
    ASSERT_TRUE(texto.has_value());
    EXPECT_EQ(texto->find(Db().Password()), std::string::npos) << *texto;
    EXPECT_NE(texto->find("$1"), std::string::npos) << *texto;
}

TEST_F(SegredosForaDosLogs, ConsultaQueFalhaNaReplicacaoDeCadastroRelataUmaVez) {
    Db().Exec("ALTER TABLE empresas RENAME TO empresas_fora");
    caixas->ExpectInputBox("");
    const bool chamou = cUtlGeral().DisparaReplicacaoCadastro();
    Db().Exec("ALTER TABLE empresas_fora RENAME TO empresas");
    EXPECT_FALSE(chamou);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_NE(caixas->LastBox().prompt.find("Origem: cUtlGeral - DisparaReplicacaoCadastro\r\n"), std::string::npos);
    EXPECT_EQ(caixas->LastBox().prompt.find("Alerta: 91\r\n"), std::string::npos);
}

TEST_F(SegredosForaDosLogs, ConsultaQueFalhaNaAuditoriaRelataUmaVez) {
    Db().Exec("ALTER TABLE usuario RENAME TO usuario_fora");
    caixas->ExpectInputBox("");
    const bool gravou = cMapLogSenhas().PersistiDadosLogSenha("h", "t", 3, 5, "");
    Db().Exec("ALTER TABLE usuario_fora RENAME TO usuario");
    EXPECT_FALSE(gravou);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_NE(caixas->LastBox().prompt.find("Origem:  cMapLogSenhas - PersistiDadosLogSenha\r\n"), std::string::npos);
    EXPECT_EQ(Linhas("log_senhas"), 0);
}

TEST_F(SegredosForaDosLogs, InsercaoRecusadaDeUsuarioNaoMostraALinha) {
    // The server details a refused row with all its values, the stored
    // password among them.
    prps.CompartilharItem("3", int32_t{1});
    Db().Exec("ALTER TABLE usuario ADD CONSTRAINT usuario_teste_acesso CHECK (tipo_de_acesso >= 0)");
    const std::string senha = "SenhaGuardada" + std::to_string(::getpid());
    caixas->ExpectInputBox("");
    cGerentePersistencia g;
    EXPECT_FALSE(g.InserirRecordset("usuario", "codigo, nome, senha, tipo_de_acesso",
                                    "7, 'Ana', " + cUtlGeral::TextoCitado(senha) + ", -1", 3, false));
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_NE(caixas->LastBox().prompt.find("usuario_teste_acesso"), std::string::npos) << caixas->LastBox().prompt;
    EXPECT_EQ(Linhas("loginconsistencia"), 1);
    NadaGuardaOSegredo(senha);
}

} // namespace
