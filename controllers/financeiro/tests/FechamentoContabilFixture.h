#pragma once
// The accounting closing controller's fixture: the cash and accounting
// tables of the mapper fixture, a chart with the two stock accounts named in
// the store's parameters, journal lines written through libpq, and closings
// stored directly.

#include <mappers/testing/MapeadoresCaixaTest.h>

#include <domain/contabil/cDPFechamentoContabil.h>

#include <rt/Date.h>

#include <string>

class FechamentoContabilTest : public MapeadoresCaixaTest {
protected:
    void SetUp() override {
        MapeadoresCaixaTest::SetUp();
        Db().Exec(
            "INSERT INTO plano_conta (conta, nome, conta_reduzida) VALUES ('1110', 'COFRE', 11), "
            "('3110', 'ESTOQUE INICIAL', 31), ('3120', 'ESTOQUE FINAL', 32); "
            "INSERT INTO dados_impressora (fk_empresa, conta_estoque_inicial, conta_estoque_final) "
            "VALUES (3, 31, 32)");
    }

    void Lanca(const std::string& data, const std::string& conta, const std::string& dc, double valor) {
        const std::string k =
            *Db().QueryValue("INSERT INTO tb_movimento_contabil (data_movimento, historico) VALUES ('" + data +
                             "', 'x') RETURNING pk_movimento_contabil");
        Db().Exec(
            "INSERT INTO tb_movimento_conta_contabil (fk_movimento_contabil, fk_conta_contabil, empresa, "
            "tipo_movimento, valor) VALUES (" +
            k + ", '" + conta + "', 3, '" + dc + "', " + std::to_string(valor) + ")");
    }

    // A closing of the company stored directly; its key.
    int32_t Guarda(const std::string& inicial, const std::string& final_, bool substituido = false) {
        return std::stoi(*Db().QueryValue(
            "INSERT INTO tb_fechamento_contabil (pk_fechamento_contabil, empresa, data_inicial, data_final, "
            "data_fechamento, fechado, substituido, fk_usuario) VALUES "
            "(nextval('tb_fechamento_contabil_pk_fechamento_contabil_seq'), 3, '" +
            inicial + "', '" + final_ + "', '" + final_ + "', true, " + (substituido ? "true" : "false") +
            ", 5) RETURNING pk_fechamento_contabil"));
    }

    static std::shared_ptr<cDPFechamentoContabil> Periodo(rt::Date inicial, rt::Date final_, int32_t usuario = 5) {
        auto f = std::make_shared<cDPFechamentoContabil>();
        f->Empresa = 3;
        f->DataInicial = inicial;
        f->DataFinal = final_;
        f->DataFechamento = rt::DateSerial(2024, 6, 15);
        f->Fechado = true;
        f->Usuario = usuario;
        return f;
    }
    static std::shared_ptr<cDPFechamentoContabil> Mes(int mes) {
        return Periodo(rt::DateSerial(2024, mes, 1), rt::DateSerial(2024, mes + 1, 0));
    }

    // Per period, its valid closings and the final balance of account 1110
    // in each, oldest period first: "2024-01-01:1=110.0000|...".
    std::string Validos() {
        return Linhas(
            "SELECT FC.data_inicial || ':' || count(*) || '=' || string_agg(COALESCE(FCI.saldo_final::text, "
            "'-'), ';') FROM tb_fechamento_contabil FC LEFT JOIN tb_fechamento_contabil_item FCI ON "
            "FCI.fk_fechamento_contabil = FC.pk_fechamento_contabil AND FCI.fk_conta_contabil = '1110' "
            "WHERE FC.fechado AND NOT FC.substituido GROUP BY FC.data_inicial ORDER BY FC.data_inicial");
    }
    int64_t Substituidos() {
        return std::stoll(Valor("SELECT count(*) FROM tb_fechamento_contabil WHERE substituido"));
    }

    // Every later statement of that kind on the closings whose condition
    // (over NEW or OLD) holds fails in the database.
    void FalhaQuando(const std::string& evento, const std::string& condicao) {
        Db().Exec(
            "CREATE OR REPLACE FUNCTION falha_injetada() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "RAISE EXCEPTION 'falha injetada'; END $$; "
            "CREATE TRIGGER falha_injetada BEFORE " +
            evento + " ON tb_fechamento_contabil FOR EACH ROW WHEN (" + condicao +
            ") EXECUTE FUNCTION falha_injetada()");
    }

    rt::ScopedClock hoje{rt::DateSerial(2024, 6, 15)};
};
