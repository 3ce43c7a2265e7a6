#pragma once
// The fixture of the entity tests: the persistence fixture (shared keys as
// the host fills them, company 3, user 5, every box scripted) with the
// entities' own connection opened by a cConexao as the host opens it, the
// entity tables emptied, and no real wait on a reconnection.

#include <core/testing/PersistenciaTest.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>
#include <rules/mdl_Controle.h>

#include <rt/Date.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class EsperaGravada : public ServicosControle {
public:
    void Espera(int32_t milissegundos) override { esperas.push_back(milissegundos); }
    std::vector<int32_t> esperas;
};

class EntidadesTest : public PersistenciaTest {
protected:
    void SetUp() override {
        PersistenciaTest::SetUp();
        prps.CompartilharItem("7", int32_t{5});
        servicos = std::make_shared<EsperaGravada>();
        DefineServicos(servicos);
        Db().Exec(
            "DELETE FROM duplicata_receber; DELETE FROM duplicata_receber_exclusao; "
            "DELETE FROM tb_tipo_documento_titulo; DELETE FROM tb_financeiro_pontolocacao; "
            "DELETE FROM duplicatas_baixadas; DELETE FROM tb_relacao_pagar_com_receber; "
            "DELETE FROM movimento_caixa; DELETE FROM abertura_caixa; DELETE FROM movimento_caixa_geral; "
            "DELETE FROM tb_transferencia_portadores; DELETE FROM tb_transferencia_portadores_titulos; "
            "DELETE FROM contas_apagar; DELETE FROM contas_apagar_exclusao; DELETE FROM contas_pagas; "
            "ALTER SEQUENCE duplicata_receber_numero_do_documento_seq RESTART; "
            "ALTER SEQUENCE duplicatas_baixadas_numero_do_documento_seq RESTART; "
            "ALTER SEQUENCE movimento_caixa_numero_identificador_seq RESTART; "
            "ALTER SEQUENCE movimento_caixa_geral_numero_identificador_seq RESTART; "
            "ALTER SEQUENCE contas_apagar_sequencia_seq RESTART; ALTER SEQUENCE contas_pagas_sequencia_seq RESTART;");
        Abre();
    }

    void TearDown() override {
        conexao.reset();  // the last holder: closes the entity connection
        lorvan::FechaConexao();
        DefineServicos(nullptr);
        PersistenciaTest::TearDown();
    }

    // Opens the entity connection as the host does (replication state read).
    void Abre() {
        conexao.reset();
        conexao = std::make_shared<cConexao>();
        bool reconexao = false;
        ASSERT_TRUE(conexao->AbreConexao("", dados->StringConexao(), reconexao));
    }

    // A company that replicates with that key prefix, then the connection
    // opened again so that the state is read.
    void LigaReplicacao(int16_t sequenciaCentral) {
        Db().Exec("INSERT INTO empresas (codigo, nome, central, sequencia_central) VALUES (1, 'Central', 1, " +
                  std::to_string(sequenciaCentral) + ")");
        Abre();
    }

    std::vector<std::string> Consulta(std::string_view sql) {
        std::vector<std::string> r;
        for (auto& linha : Db().Query(sql)) {
            std::string s;
            for (std::size_t i = 0; i < linha.size(); ++i) s += (i ? "|" : "") + linha[i].value_or("<NULL>");
            r.push_back(s);
        }
        return r;
    }

    // The audit rows as "data|hora|codigo_usuario|nome_usuario|historico|tela|observacoes|outros".
    std::vector<std::string> Auditoria() {
        return Consulta("SELECT data, hora, codigo_usuario, nome_usuario, historico, tela, observacoes, outros "
                      "FROM log_senhas ORDER BY ctid");
    }

    // The audit rows are dated by the clock: 31/01/2024 14:05:09.
    rt::ScopedClock relogio{rt::Date(rt::DateSerial(2024, 1, 31).ToOle() + rt::TimeSerial(14, 5, 9).ToOle())};
    std::shared_ptr<cConexao> conexao;
    std::shared_ptr<EsperaGravada> servicos;
};
