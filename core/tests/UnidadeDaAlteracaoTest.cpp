// A change and its replication rows stand or fall together; a wait behind
// another station's lock ends with the known box.
#include <core/testing/PersistenciaTest.h>

#include <core/InstrucoesEnviadas.h>
#include <core/TransacaoPersistencia.h>
#include <core/cMapLogSenhas.h>

#include <ado/Ado.h>
#include <ado/StatementsSent.h>
#include <rt/Convert.h>

#include <chrono>

namespace {

class UnidadeDaAlteracao : public PersistenciaTest {
protected:
    static void SetUpTestSuite() {
        Db().Exec("CREATE TABLE IF NOT EXISTS tb_teste_unidade (codigo integer PRIMARY KEY, nome text)");
    }
    void SetUp() override {
        PersistenciaTest::SetUp();
        Db().Exec("DELETE FROM tb_teste_unidade");
    }
    void TearDown() override {
        Db().Exec("ALTER TABLE replicacao DROP CONSTRAINT IF EXISTS replicacao_teste_falha;"
                  "ALTER TABLE replicacao_cadastros DROP CONSTRAINT IF EXISTS replicacao_teste_falha");
        PersistenciaTest::TearDown();
    }
    // The replication row of the change that writes 'depois' is refused;
    // the error row ("Erro:" and the server's text) goes in.
    void ReplicacaoRecusa(const std::string& tabela) {
        Db().Exec("ALTER TABLE " + tabela +
                  " ADD CONSTRAINT replicacao_teste_falha CHECK (descricao NOT LIKE '%depois%')");
    }
    std::string Nome(int codigo) {
        return Valor("SELECT coalesce(max(nome), '<sem linha>') FROM tb_teste_unidade WHERE codigo = " +
                     std::to_string(codigo));
    }
};

struct CasoUnidade {
    const char* nome;
    const char* tabelaQueRecusa;  // replicacao (key "3" on) or replicacao_cadastros (bolGravaReplCad)
    bool alteracao;               // update of an existing row, else insert
    bool emTransacao;             // inside the caller's transaction
};

void PrintTo(const CasoUnidade& c, std::ostream* os) { *os << c.nome; }

class ReplicacaoQueFalha : public UnidadeDaAlteracao, public ::testing::WithParamInterface<CasoUnidade> {};

TEST_P(ReplicacaoQueFalha, NaoDeixaAlteracaoEGuardaALinhaDeErro) {
    const CasoUnidade& c = GetParam();
    const bool cadastro = std::string(c.tabelaQueRecusa) == "replicacao_cadastros";
    if (!cadastro) prps.CompartilharItem("3", int32_t{1});
    if (c.alteracao) Db().Exec("INSERT INTO tb_teste_unidade VALUES (1, 'antes')");
    ReplicacaoRecusa(c.tabelaQueRecusa);

    cGerentePersistencia g;
    auto muda = [&] {
        return c.alteracao ? g.AlterarRecordset("tb_teste_unidade", "nome = 'depois'", "codigo = 1", 3, cadastro)
                           : g.InserirRecordset("tb_teste_unidade", "codigo, nome", "1, 'depois'", 3, cadastro);
    };
    caixas->ExpectMsgBox(dlg::vbOK);  // "Atualiza Replicação"
    if (c.emTransacao) {
        TransacaoPersistencia transacao(g);
        // What the caller did before in the same transaction stays.
        ASSERT_TRUE(g.InserirRecordset("tb_teste_unidade", "codigo, nome", "50, 'antes no mesmo save'", 3, false));
        EXPECT_FALSE(muda());
        transacao.Confirma();
        EXPECT_EQ(Nome(50), "antes no mesmo save");
    } else {
        EXPECT_FALSE(muda());
    }
    EXPECT_EQ(caixas->LastBox().title, "Atualiza Replicação");
    EXPECT_EQ(Nome(1), c.alteracao ? "antes" : "<sem linha>");
    EXPECT_EQ(Valor("SELECT count(*) FROM " + std::string(c.tabelaQueRecusa) +
                    " WHERE empresa = '0' AND descricao LIKE 'Erro:%replicacao_teste_falha%'"),
              "1");
    EXPECT_EQ(Valor("SELECT count(*) FROM replicacao WHERE descricao LIKE '%depois%'"), "0");
    EXPECT_EQ(Valor("SELECT count(*) FROM replicacao_cadastros WHERE descricao LIKE '%depois%'"), "0");

    // Nothing was left half done: the same save goes through once the rows
    // can be written (an insert does not hit its own key).
    Db().Exec("ALTER TABLE " + std::string(c.tabelaQueRecusa) + " DROP CONSTRAINT replicacao_teste_falha");
    EXPECT_TRUE(muda());
    EXPECT_EQ(Nome(1), "depois");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReplicacaoQueFalha,
    ::testing::Values(CasoUnidade{"InsercaoReplicacao", "replicacao", false, false},
                      CasoUnidade{"InsercaoReplicacaoNaTransacao", "replicacao", false, true},
                      CasoUnidade{"AlteracaoReplicacao", "replicacao", true, false},
                      CasoUnidade{"AlteracaoReplicacaoNaTransacao", "replicacao", true, true},
                      CasoUnidade{"InsercaoCadastro", "replicacao_cadastros", false, false},
                      CasoUnidade{"InsercaoCadastroNaTransacao", "replicacao_cadastros", false, true},
                      CasoUnidade{"AlteracaoCadastro", "replicacao_cadastros", true, false},
                      CasoUnidade{"AlteracaoCadastroNaTransacao", "replicacao_cadastros", true, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// The usual replicated change goes with its row in one text, one round trip
// to the server; the recorder still shows the two statements apart, as a
// replay sends them.
TEST_F(UnidadeDaAlteracao, AlteracaoESuaLinhaVaoNumaSoIda) {
    prps.CompartilharItem(PropriedadesCompartilhadas::UtilizaReplicacao, int32_t{1});
    Db().Exec("INSERT INTO tb_teste_unidade VALUES (1, 'antes')");
    struct Caso {
        const char* nome;
        const char* campos;
        const char* condicao;
        bool feito;
        const char* nomeDepois;
        uint64_t textosEnviados;
    } casos[] = {
        {"alteracao", "nome = 'depois'", "codigo = 1", true, "depois", 1},
        {"nenhuma linha", "nome = 'outro'", "codigo = 9", false, "depois", 1},
        // A semicolon anywhere in the change sends the two apart.
        {"com ponto e virgula", "nome = 'a;b'", "codigo = 1", true, "a;b", 2},
        {"comentario no fim", "nome = 'c'", "codigo = 1 -- fim", true, "c", 1},
    };
    cGerentePersistencia g;
    g.AbrirConexao(false);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Db().Exec("TRUNCATE replicacao");
        GravadorInstrucoes gravador;
        const uint64_t antes = ado::StatementsSent();
        EXPECT_EQ(g.AlterarRecordset("tb_teste_unidade", c.campos, c.condicao, 3, false), c.feito);
        EXPECT_EQ(ado::StatementsSent() - antes, c.textosEnviados);
        EXPECT_EQ(Nome(1), c.nomeDepois);
        const std::string alteracao = std::string("UPDATE tb_teste_unidade SET ") + c.campos + " WHERE " + c.condicao;
        EXPECT_EQ(Linhas("replicacao"), c.feito ? 1 : 0);
        if (c.feito) EXPECT_EQ(Descricoes("replicacao"), std::vector<std::string>{alteracao});
        ASSERT_GE(gravador.Instrucoes().size(), 1u);
        EXPECT_EQ(gravador.Instrucoes()[0], alteracao);
    }
    EXPECT_FALSE(Publicado()->Connection()->InTransaction());
}

TEST_F(UnidadeDaAlteracao, AuditoriaQueNaoReplicaNaoFica) {
    prps.CompartilharItem("3", int32_t{1});
    Db().Exec("ALTER TABLE replicacao ADD CONSTRAINT replicacao_teste_falha CHECK (descricao NOT LIKE '%log_senhas%')");
    caixas->ExpectMsgBox(dlg::vbOK);
    EXPECT_FALSE(cMapLogSenhas().PersistiDadosLogSenha("Inclusão", "Cadastro", 3, 5, ""));
    EXPECT_EQ(Linhas("log_senhas"), 0);
}

TEST_F(UnidadeDaAlteracao, EsperaPeloBloqueioDeOutraEstacaoTerminaNaCaixaConhecida) {
    Db().Exec("INSERT INTO tb_teste_unidade VALUES (1, 'antes')");
    cGerentePersistencia g;
    g.AbrirConexao(false);
    ASSERT_NE(g.Conexao()->Connection(), nullptr);
    auto& conexao = *g.Conexao()->Connection();
    EXPECT_EQ(conexao.CommandTimeout(), 30);  // the default of every connection
    auto espera = conexao.Execute("SHOW lock_timeout");
    EXPECT_EQ(rt::CStr((*espera)(0L)), "30s");
    conexao.SetCommandTimeout(1);

    // The other station holds the row in its open save.
    ado::Connection outra(Db().OdbcConnectionString());
    outra.Open();
    outra.BeginTrans();
    outra.Execute("UPDATE tb_teste_unidade SET nome = 'da outra estação' WHERE codigo = 1");

    TransacaoPersistencia transacao(g);
    caixas->ExpectMsgBox(dlg::vbOK);  // the known box
    caixas->ExpectInputBox("");       // then the report
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_FALSE(g.AlterarRecordset("tb_teste_unidade", "nome = 'desta estação'", "codigo = 1", 3, false));
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    EXPECT_GE(segundos, 0.9);
    EXPECT_LT(segundos, 10.0);
    const auto mostradas = caixas->Boxes();
    ASSERT_GE(mostradas.size(), 2u);
    EXPECT_EQ(mostradas[mostradas.size() - 2].prompt.rfind(
                  "O Registro selecionado foi alterado por um outro processo! ou por outro usuário.", 0),
              0u);
    EXPECT_EQ(mostradas.back().title, "Suporte Técnico");

    // The save can go on and be confirmed; the other station's value stands.
    EXPECT_TRUE(g.InserirRecordset("tb_teste_unidade", "codigo, nome", "2, 'segue'", 3, false));
    transacao.Confirma();
    outra.CommitTrans();
    EXPECT_EQ(Nome(1), "da outra estação");
    EXPECT_EQ(Nome(2), "segue");
}

} // namespace
