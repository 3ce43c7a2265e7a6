// Register cash entries on a real database: numbering and the movement
// number, the history cut for the row but whole in the audit, the opening
// an entry belongs to, the sale's debits, and an insert whose replication
// row fails.
#include "EntidadesFixture.h"

#include <rules/cMovimentoCaixa.h>

#include <rt/Locale.h>

namespace {

// Installs the refusing trigger once for the suite and gives each test a ready entry, an opening
// to match it and the regional settings.
class MovimentoCaixa : public EntidadesTest {
protected:
    // The trigger raises only for replication rows whose descricao contains "recusada", so the
    // other tests' rows pass through it. The function is replaced and the trigger dropped first,
    // which lets the suite run again on a database that already holds them.
    static void SetUpTestSuite() {
        Db().Exec(
            "CREATE OR REPLACE FUNCTION recusa_replicacao_caixa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "IF NEW.descricao LIKE '%recusada%' THEN RAISE EXCEPTION 'replicacao indisponivel'; END IF; "
            "RETURN NEW; END $$;"
            "DROP TRIGGER IF EXISTS recusa_replicacao_caixa ON replicacao;"
            "CREATE TRIGGER recusa_replicacao_caixa BEFORE INSERT ON replicacao FOR EACH ROW "
            "EXECUTE FUNCTION recusa_replicacao_caixa();");
    }

    // NumeroMovimento and PkAberturaCaixa are left unset on purpose: Incluir then has to find both
    // values itself.
    static std::shared_ptr<cMovimentoCaixa> Lancamento() {
        auto m = std::make_shared<cMovimentoCaixa>();
        m->Empresa = 3;
        m->Data = rt::DateSerial(2024, 1, 31);
        m->Caixa = 2;
        m->CodigoResponsavel = 7;
        m->CreditoOuDebito = "D";
        m->valor = rt::Currency::Parse("250.1");
        m->CodigoHistorico = 8;
        m->ComplementoHistorico = "TRANSFERENCIA DO FECHAMENTO DIA P/ CAIXA GERAL - 2";
        m->TipoLancamento = 1;
        m->TipoConta = "O";
        m->SerieNota = "NF";
        m->CaixaFechado = "F";
        return m;
    }
    // Register 2, operator 7, company 3 and the day repeat the values of Lancamento(); if they
    // drift apart, the entry no longer finds its opening.
    void Abertura(int pk, const char* hora) {
        Db().Exec("INSERT INTO abertura_caixa (pk_aberturacaixa, caixa, codigo, empresa, data_abertura, hora_abertura) "
                  "VALUES (" + std::to_string(pk) + ", 2, 7, 3, '2024-01-31', '" + hora + "')");
    }
    // Day texts such as "31/01/2024" and amounts such as "250,10" are read and written under this
    // locale, which lasts as long as the test object.
    rt::ScopedLocale brasil{rt::Locale::PtBR()};
};

TEST_F(MovimentoCaixa, IncluirNumbersTheEntryCutsItsHistoryAndFindsItsOpening) {
    Abertura(81, "08:00:00");
    // Two openings fit the entry; the one expected below is 82, which has both the later hour and
    // the higher key.
    Abertura(82, "14:00:00");
    LigaReplicacao(3);
    auto m = Lancamento();
    m->ComplementoHistorico = std::string(150, 'h');
    ASSERT_TRUE(m->Incluir("Fechamento Caixa", int32_t{5}, ""));
    EXPECT_EQ(m->NumeroIdentificador, 31);
    // With prefix 3 the first sequence value, 1, becomes 31, and the movement number takes the
    // same value since none was given. Of the 150 characters of history the row keeps 100.
    EXPECT_EQ(Consulta("SELECT numero_identificador, numero_do_movimento, length(complemento_historico), fk_aberturacaixa, "
                       "valor FROM movimento_caixa"),
              std::vector<std::string>{"31|31|100|82|250.1000"});
    // The audit keeps all 150 characters and writes the amount with two decimals, where the column
    // shows four. The empty field after 5 is the user name passed as "".
    EXPECT_EQ(Auditoria(), std::vector<std::string>{"2024-01-31|14:05:09|5||Lançamento no caixa diário: " +
                                                    std::string(150, 'h') +
                                                    ", Valor R$: 250,10, Ident.31|Fechamento Caixa|TELA PRINCIPAL|NF"});
    EXPECT_EQ(Linhas("replicacao"), 1);
    EXPECT_EQ(m->PkAberturaCaixa, 0);  // the property is not changed

    // A movement number of its own stays; an opening given is used as given.
    auto venda = Lancamento();
    venda->NumeroMovimento = 555;
    venda->PkAberturaCaixa = 81;
    ASSERT_TRUE(venda->Incluir("Fechamento Caixa", "5", "ANA"));
    // This second entry is number 32, prefix 3 with sequence value 2, although its movement number
    // is 555.
    EXPECT_EQ(Valor("SELECT numero_do_movimento || '|' || fk_aberturacaixa FROM movimento_caixa WHERE numero_identificador = 32"),
              "555|81");

    // Without an opening of that register, operator and day: 0.
    auto outro = Lancamento();
    outro->CodigoResponsavel = 99;
    EXPECT_EQ(outro->ObterPKCaixaAtual(), 0);

    cMovimentoCaixa lido;
    ASSERT_TRUE(lido.LocalizarCodigo(3, "31/01/2024", 32));
    EXPECT_EQ(lido.NumeroMovimento, 555);
    EXPECT_EQ(lido.ComplementoHistorico, "TRANSFERENCIA DO FECHAMENTO DIA P/ CAIXA GERAL - 2");
}

TEST_F(MovimentoCaixa, AnEntryWhoseReplicationRowFailsIsNotKept) {
    LigaReplicacao(3);
    auto m = Lancamento();
    // The history reaches the replication row's text, so this word is what sets off the trigger.
    m->ComplementoHistorico = "venda recusada";
    caixas->ExpectMsgBox();  // the writer's box
    EXPECT_FALSE(m->Incluir("Fechamento Caixa", int32_t{5}, ""));
    EXPECT_EQ(caixas->LastBox().title, "Atualiza Replicação");
    EXPECT_EQ(Linhas("movimento_caixa"), 0);
    // The audit row outlives the entry: undoing the movement does not undo log_senhas.
    EXPECT_EQ(Linhas("log_senhas"), 1);
}

TEST_F(MovimentoCaixa, ASalesEntriesBecomeDebitsAndDeletesAnswerQuietly) {
    for (int i = 1; i <= 3; ++i) {
        auto m = Lancamento();
        // Movement 900 and opening 81 are the pair by which alterarCaixaMovimentacao finds the
        // entries, so all three must share them.
        m->NumeroMovimento = 900;
        m->PkAberturaCaixa = 81;
        m->CreditoOuDebito = "C";
        ASSERT_TRUE(m->Incluir("Vendas", int32_t{5}, ""));
    }
    int32_t abertura = 81;
    int32_t venda = 900;
    rt::Variant historico("VENDA CANCELADA 900");
    EXPECT_TRUE(cMovimentoCaixa().alterarCaixaMovimentacao(abertura, venda, historico));
    // DISTINCT gives a single line only if all three rows were changed alike: C became D and
    // history code 8 became 12.
    EXPECT_EQ(Consulta("SELECT DISTINCT credito_ou_debito, codigo_historico, complemento_historico FROM movimento_caixa"),
              std::vector<std::string>{"D|12|VENDA CANCELADA 900"});
    venda = 901;
    EXPECT_FALSE(cMovimentoCaixa().alterarCaixaMovimentacao(abertura, venda, historico));

    // Neither a number that does not exist nor a text that is no date brings up a box; both just
    // answer false, so no box is announced here.
    EXPECT_FALSE(cMovimentoCaixa().Excluir(3, "31/01/2024", 9999, "Caixa", "5", "ANA", "x", "1"));
    EXPECT_FALSE(cMovimentoCaixa().Excluir(3, "não é data", 1, "Caixa", "5", "ANA", "x", "1"));
    // Replication is off in this test, so the entries were numbered 1 to 3 without a prefix, and
    // deleting number 1 leaves two.
    ASSERT_TRUE(cMovimentoCaixa().Excluir(3, "31/01/2024", 1, "Caixa", "5", "ANA", "venda", "250,1"));
    EXPECT_EQ(Linhas("movimento_caixa"), 2);
    EXPECT_NE(Auditoria().back().find("Exclusão no caixa diário: venda, Valor R$: 250,10, Ident.1|Caixa"),
              std::string::npos);
}

} // namespace
