// The audit writer: one log_senhas row inside the caller's transaction.
#include <core/testing/PersistenciaTest.h>

#include <core/cMapLogSenhas.h>

#include <rt/Date.h>

namespace {

class LogSenhas : public PersistenciaTest {
protected:
    void SetUp() override {
        PersistenciaTest::SetUp();
        Db().Exec("INSERT INTO usuario (codigo, nome, empresa) VALUES (12, 'Maria D''Ávila', 3), (5, 'João', 3)");
    }
    rt::ScopedClock relogio{rt::DateFromParts(2024, 1, 31, 14, 5, 9)};
};

TEST_F(LogSenhas, UsuarioZeroTomaOLogadoEGravaTodasAsColunas) {
    prps.CompartilharItem("7", int32_t{12});
    cMapLogSenhas log;
    ASSERT_TRUE(log.PersistiDadosLogSenha("Inclusão do Fornecedor O'Brien", "Cadastro de Fornecedor", 3, 0, " x "));
    auto linhas = Db().Query("SELECT data::text, hora, codigo_usuario::text, nome_usuario, historico, tela,"
                             " observacoes, outros FROM log_senhas");
    ASSERT_EQ(linhas.size(), 1u);
    const std::vector<std::optional<std::string>> esperado{
        "2024-01-31", "14:05:09", "12", "Maria D'Ávila", "Inclusão do Fornecedor O'Brien",
        "Cadastro de Fornecedor", " x ", "NF"};
    EXPECT_EQ(linhas[0], esperado);
    EXPECT_EQ(Linhas("replicacao_cadastros"), 0);
}

TEST_F(LogSenhas, ObservacaoEmBrancoEUsuarioSemCadastro) {
    cMapLogSenhas log;
    ASSERT_TRUE(log.PersistiDadosLogSenha("h", "t", 3, 77, "   "));
    EXPECT_EQ(Valor("SELECT observacoes || '|' || nome_usuario || '|' || codigo_usuario FROM log_senhas"),
              "TELA PRINCIPAL||77");
}

TEST_F(LogSenhas, ReplicaPelaEmpresaDadaQuandoALojaReplica) {
    prps.CompartilharItem("3", int32_t{1});
    cMapLogSenhas log;
    ASSERT_TRUE(log.PersistiDadosLogSenha("h", "t", 8, 5, ""));
    EXPECT_EQ(Valor("SELECT empresa FROM replicacao"), "8");
    EXPECT_NE(Valor("SELECT descricao FROM replicacao").find("INSERT INTO log_senhas (data, hora, codigo_usuario,"),
              std::string::npos);
}

TEST_F(LogSenhas, RollbackDoChamadorRemoveALinha) {
    cGerentePersistencia g;
    g.BeginTrans();
    cMapLogSenhas log;
    ASSERT_TRUE(log.PersistiDadosLogSenha("h", "t", 3, 5, ""));
    g.RollbackTrans();
    EXPECT_EQ(Linhas("log_senhas"), 0);
}

TEST_F(LogSenhas, SemConexaoRelataERetornaFalso) {
    dados->Porta = "1";
    caixas->ExpectMsgBox(dlg::vbOK);  // the connection box
    caixas->ExpectInputBox("");       // the report
    cMapLogSenhas log;
    EXPECT_FALSE(log.PersistiDadosLogSenha("h", "t", 3, 5, ""));
    EXPECT_NE(caixas->LastBox().prompt.find("Origem:  cMapLogSenhas - PersistiDadosLogSenha"), std::string::npos);
}

} // namespace
