#include "VerificaConexao.h"

#include <gtest/gtest.h>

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
