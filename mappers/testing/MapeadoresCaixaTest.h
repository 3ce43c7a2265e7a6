#pragma once
// The base of the cash and accounting mapper tests: the mapper fixture with
// the business-rule entities' own connection opened as the host opens it
// (so both connections are open), the cash, journal and closing tables
// emptied and their sequences restarted.

#include <mappers/testing/MapeadoresTest.h>

#include <rules/EstadoConexao.h>
#include <rules/cConexao.h>

#include <dlg/Dialogs.h>
#include <rt/Date.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Every box answered with OK (an input box with an empty text) and its text
// kept: for a test that injects a fault at each step and asserts the rows
// left, whatever the steps on the way report.
// With simAsPerguntas every Yes/No question is answered Yes (a run that
// goes through a save's confirmations).
class CaixasAceitas : public dlg::DialogService {
public:
    CaixasAceitas() = default;
    explicit CaixasAceitas(bool simAsPerguntas) : simAsPerguntas_(simAsPerguntas) {}
    int MessageBox(const dlg::MessageBoxRequest& r) override {
        textos.push_back(r.prompt);
        const int botoes = r.buttons & dlg::kButtonsMask;
        return simAsPerguntas_ && (botoes == dlg::vbYesNo || botoes == dlg::vbYesNoCancel) ? dlg::vbYes : dlg::vbOK;
    }
    std::optional<std::string> InputBox(const dlg::InputBoxRequest& r) override {
        textos.push_back(r.prompt);
        return std::string();
    }
    std::vector<std::string> textos;

private:
    bool simAsPerguntas_ = false;
};

class MapeadoresCaixaTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec(
            "DELETE FROM movimento_caixa; DELETE FROM movimento_caixa_geral; DELETE FROM abertura_caixa; "
            "DELETE FROM saldo_caixa; DELETE FROM tb_caixa_dados_fechamento; DELETE FROM tb_movimento_contabil; "
            "DELETE FROM tb_movimento_fiscal_movimento_contabil; DELETE FROM tb_movimento_conta_contabil; "
            "DELETE FROM tb_movimento_centro_custo; DELETE FROM tb_transferencia_portadores; "
            "DELETE FROM tb_transferencia_portadores_titulos; DELETE FROM duplicata_receber; "
            "DELETE FROM duplicata_receber_exclusao; DELETE FROM duplicatas_baixadas; "
            "DELETE FROM tb_tipo_documento_titulo; DELETE FROM tipo_documento; DELETE FROM banco; "
            "DELETE FROM plano_conta; DELETE FROM dados_impressora; DELETE FROM empresas; DELETE FROM usuario; "
            "DELETE FROM tb_fechamento_contabil; DELETE FROM tb_fechamento_contabil_item; "
            "ALTER SEQUENCE movimento_caixa_numero_identificador_seq RESTART; "
            "ALTER SEQUENCE movimento_caixa_geral_numero_identificador_seq RESTART; "
            "ALTER SEQUENCE duplicatas_baixadas_numero_do_documento_seq RESTART;");
        Db().Exec("INSERT INTO empresas (codigo, nome) VALUES (3, 'Loja Três')");
        AbreEntidades();
    }

    void TearDown() override {
        entidades.reset();  // the last holder: closes the entity connection
        lorvan::FechaConexao();
        MapeadoresTest::TearDown();
    }

    // Opens the entity connection as the host does (replication state read).
    void AbreEntidades() {
        entidades.reset();
        entidades = std::make_shared<cConexao>();
        bool reconexao = false;
        ASSERT_TRUE(entidades->AbreConexao("", dados->StringConexao(), reconexao));
    }

    // The store replicates with that key prefix, on both connections.
    void LigaReplicacao(int16_t prefixo) {
        prps.CompartilharItem("3", int32_t{1});
        prps.CompartilharItem("4", static_cast<int32_t>(prefixo));
        Db().Exec("UPDATE empresas SET central = 1, sequencia_central = " + std::to_string(prefixo) +
                  " WHERE codigo = 3");
        AbreEntidades();
    }

    // The next nextval of the sequence gives `proximo`.
    void ProximoDaSequencia(const std::string& sequencia, int64_t proximo) {
        Db().Exec("SELECT setval('" + sequencia + "', " + std::to_string(proximo) + ", false)");
    }

    // The receivables as the title screens leave them: no Null but dates.
    void SemNulos() {
        Db().Exec("DO $$ DECLARE c record; BEGIN FOR c IN SELECT column_name, data_type FROM "
                  "information_schema.columns WHERE table_name = 'duplicata_receber' LOOP "
                  "IF c.data_type IN ('integer', 'smallint', 'bigint', 'numeric', 'double precision') THEN "
                  "EXECUTE format('UPDATE duplicata_receber SET %I = 0 WHERE %I IS NULL', c.column_name, "
                  "c.column_name); ELSIF c.data_type IN ('character varying', 'text', 'character') THEN "
                  "EXECUTE format('UPDATE duplicata_receber SET %I = '''' WHERE %I IS NULL', c.column_name, "
                  "c.column_name); END IF; END LOOP; END $$");
    }

    // The rows written on either connection, as one figure per table.
    std::string Contagem(std::initializer_list<const char*> tabelas) {
        std::string r;
        for (const char* t : tabelas) r += std::string(r.empty() ? "" : ",") + t + "=" + std::to_string(Db().CountRows(t));
        return r;
    }

    rt::ScopedClock relogio{rt::Date(rt::DateSerial(2024, 1, 31).ToOle() + rt::TimeSerial(14, 5, 9).ToOle())};
    std::shared_ptr<cConexao> entidades;
};
