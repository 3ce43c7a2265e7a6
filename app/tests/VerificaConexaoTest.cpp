#include "VerificaConexao.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "ConfiguracaoConexao.h"
#include <testsupport/TestDatabase.h>

using testsupport::TestDatabase;

namespace {

host::ConfiguracaoConexao DoBancoDeTeste(const TestDatabase& db) {
    host::ConfiguracaoConexao c;
    c.servidor = db.Host();
    c.porta = db.Port();
    c.base = db.BaseName();
    c.loja = db.Store();
    c.usuario = db.User();
    c.senha = db.Password();
    return c;
}

}  // namespace

TEST(VerificarConexao, ConectaPeloOdbcEContaAsTabelasDoBanco) {
    auto& db = TestDatabase::Suite();
    db.Exec("CREATE TABLE IF NOT EXISTS verificacao_host (id integer)");
    const auto config = DoBancoDeTeste(db);
    ASSERT_EQ(config.StringConexao(), db.OdbcConnectionString());

    const auto r = host::VerificarConexao(config.StringConexao());
    ASSERT_TRUE(r.conectado) << r.mensagem;
    EXPECT_EQ(r.versaoServidor.substr(0, 3), "15.");
    EXPECT_EQ(std::to_string(r.tabelas),
              db.QueryValue("SELECT count(*) FROM information_schema.tables WHERE table_schema = 'public' "
                            "AND table_type = 'BASE TABLE'"));
    EXPECT_GE(r.tabelas, 1);
}

TEST(VerificarConexao, FalhasTrazemODiagnosticoSemMostrarASenha) {
    auto& db = TestDatabase::Suite();
    auto senhaErrada = DoBancoDeTeste(db);
    senhaErrada.senha = "senha_errada_123";
    auto lojaInexistente = DoBancoDeTeste(db);
    lojaInexistente.loja = 999;

    for (const auto& config : {senhaErrada, lojaInexistente}) {
        const auto r = host::VerificarConexao(config.StringConexao());
        EXPECT_FALSE(r.conectado);
        EXPECT_FALSE(r.mensagem.empty());
        EXPECT_EQ(r.mensagem.find(config.senha), std::string::npos) << r.mensagem;
    }
}

// The check connects as the system does: a password is handed to the server
// as the connection data holds it, whatever signs it carries.
TEST(VerificarConexao, SenhasComSinaisConectamComoOSistemaConecta) {
    auto& db = TestDatabase::Suite();
    const char* senhas[] = {"a+b", "50%41x", "a;b", "x}y", "{z}", " nas pontas ", "a=b", "d'a\"b"};
    int n = 0;
    for (const char* senha : senhas) {
        const std::string papel = "host_senha_" + std::to_string(++n) + "_" + std::to_string(getpid());
        if (!TestDatabase::ExecAsSuperuser("DROP ROLE IF EXISTS " + papel + "; CREATE ROLE " + papel +
                                           " LOGIN PASSWORD " + TestDatabase::Literal(senha)))
            GTEST_SKIP() << "sem acesso de superusuário ao cluster de teste para criar um papel";
        auto config = DoBancoDeTeste(db);
        config.usuario = papel;
        config.senha = senha;
        const auto r = host::VerificarConexao(config.StringConexao());
        EXPECT_TRUE(r.conectado) << "[" << senha << "] " << r.mensagem;
        config.senha = std::string(senha) + "x";
        EXPECT_FALSE(host::VerificarConexao(config.StringConexao()).conectado) << senha;
        TestDatabase::ExecAsSuperuser("DROP ROLE " + papel);
    }
}
