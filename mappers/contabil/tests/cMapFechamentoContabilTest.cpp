/*
 * Closes accounting periods through the mapper on a test database and compares what was stored:
 * the closing, its items, the log and the replication queue. Journal lines go in by direct SQL
 * with Lanca, Periodo builds the closing to ask for, and Itens reads the resulting balances back
 * as one string. A closing opens from the balances of an earlier one, so the order in which a test
 * posts, closes and deletes is part of what it checks. Failures are checked by the message or null
 * result and by the rows left in the tables.
 */
#include <mappers/contabil/cMapFechamentoContabil.h>

#include <mappers/testing/MapeadoresCaixaTest.h>
#include <testsupport/TwoStores.h>

#include <domain/contabil/cDPFechamentoContabil.h>
#include <domain/resultados/cDPRetorno.h>

#include <gtest/gtest.h>

namespace {

class FechamentoContabil : public MapeadoresCaixaTest {
protected:
    void SetUp() override {
        MapeadoresCaixaTest::SetUp();
        // The stock accounts are named by their reduced numbers, 31 and 32, while journal lines
        // use the full accounts, 3110 and 3120. The plan rows tie the two together, so a number
        // changed in one insert must be changed in the other.
        Db().Exec(
            "INSERT INTO plano_conta (conta, nome, conta_reduzida) VALUES ('1110', 'COFRE', 11), "
            "('1130', 'BANCO', 13), ('3110', 'ESTOQUE INICIAL', 31), ('3120', 'ESTOQUE FINAL', 32), "
            "('4100', 'RECEITA', 41); "
            "INSERT INTO dados_impressora (fk_empresa, conta_estoque_inicial, conta_estoque_final) VALUES (3, 31, 32)");
    }

    // Posts a header with a single line, so a test's journal need not balance. The company is kept
    // on the line and not on the header. Credits raise the balance and debits lower it: "C" 100
    // and "D" 30 on one account close at 70.
    void Lanca(const std::string& data, const std::string& conta, const std::string& dc, double valor,
               int32_t empresa = 3) {
        // The header goes in first because the line needs the key that RETURNING gives back.
        const std::string k = *Db().QueryValue("INSERT INTO tb_movimento_contabil (data_movimento, historico) VALUES ('" +
                                                data + "', 'x') RETURNING pk_movimento_contabil");
        Db().Exec("INSERT INTO tb_movimento_conta_contabil (fk_movimento_contabil, fk_conta_contabil, empresa, "
                  "tipo_movimento, valor) VALUES (" + k + ", '" + conta + "', " + std::to_string(empresa) + ", '" +
                  dc + "', " + std::to_string(valor) + ")");
    }

    static std::shared_ptr<cDPFechamentoContabil> Periodo(int mesInicial, int mesFinal) {
        auto f = std::make_shared<cDPFechamentoContabil>();
        f->Empresa = 3;
        f->DataInicial = rt::DateSerial(2024, mesInicial, 1);
        // Day 0 of the following month is the last day of mesFinal: for 2 this is day 0 of March,
        // 29/02/2024. Month numbers past 12 run on into the next year.
        f->DataFinal = rt::DateSerial(2024, mesFinal + 1, 0);
        f->DataFechamento = rt::DateSerial(2024, 1, 31);
        f->Fechado = true;
        f->Usuario = 5;
        // The apostrophe must come back intact from the stored row, which shows that the text was
        // quoted properly on its way into the statement.
        f->Observacoes = "obs d'Ávila";
        return f;
    }

    // Columns are joined by commas and rows by "|", as in
    // "1110,100.0000,30.0000,70.0000|3110,...". The order by account keeps the string the same
    // whatever the order of insertion.
    std::string Itens(int32_t chave) {
        return Linhas("SELECT fk_conta_contabil, credito, debito, saldo_final FROM tb_fechamento_contabil_item WHERE "
                      "fk_fechamento_contabil = " + std::to_string(chave) + " ORDER BY fk_conta_contabil");
    }
};

// The closing and its items go to the other stores as they were stored
// here, the closing under the store's prefixed key: summing again at the
// other store would add up that store's own lines.
TEST_F(FechamentoContabil, FechamentoEItensReplicamComAChaveDaLoja) {
    LigaReplicacao(3);
    // With 20 as the next number, store 3's key becomes 320: the store's prefix followed by the
    // number.
    ProximoDaSequencia("tb_fechamento_contabil_pk_fechamento_contabil_seq", 20);
    // Emptied before the closing is made, so that the statements found below are the ones it
    // queued.
    Db().Exec("DELETE FROM replicacao");
    Lanca("2024-01-10", "1110", "C", 100);
    Lanca("2024-01-11", "1110", "D", 30.5);
    cMapFechamentoContabil m;
    auto jan = Periodo(1, 1);
    auto r = m.Criar(jan);
    ASSERT_TRUE(r->Resultado) << r->Mensagem;
    EXPECT_EQ(r->CodigoRegistro, 320);
    // The key is written into the queued statement, so the other store does not draw one from its
    // own sequence.
    EXPECT_EQ(Valor("SELECT count(*) FROM replicacao WHERE empresa = 3 AND descricao LIKE "
                    "'INSERT INTO tb_fechamento_contabil (pk_fechamento_contabil, %) VALUES (320, %'"),
              "1");
    // The item travels as finished figures, 100 - 30.5 = 69.5, and not as a query to be run again.
    EXPECT_EQ(Linhas("SELECT descricao FROM replicacao WHERE descricao LIKE '%tb_fechamento_contabil_item%'"),
              "INSERT INTO tb_fechamento_contabil_item (fk_fechamento_contabil, fk_conta_contabil, credito, debito, "
              "saldo_final) VALUES (320, '1110', 100.0000000, 30.5000000, 69.5000000)");
}

// One chain of closings, each step resting on the one before: January, February, February removed,
// then March.
TEST_F(FechamentoContabil, SaldosLevadosEstoquesEmZeroSubstituidoIgnorado) {
    cMapFechamentoContabil m;
    Lanca("2024-01-10", "1110", "C", 100);
    Lanca("2024-01-11", "1110", "D", 30);
    Lanca("2024-01-12", "3110", "C", 50);
    Lanca("2024-02-01", "4100", "C", 999);  // outside the period
    auto jan = Periodo(1, 1);
    auto r = m.Criar(jan);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Resultado) << r->Mensagem;
    EXPECT_EQ(r->Mensagem, "Fechamento realizado com sucesso!");
    const int32_t k1 = r->CodigoRegistro;
    EXPECT_GT(k1, 0);
    // Account 1110 closes at 100 - 30 = 70. Account 3110 is a stock account and still gets its
    // January item; it is only left out when balances are carried forward.
    EXPECT_EQ(Itens(k1), "1110,100.0000,30.0000,70.0000|3110,50.0000,0.0000,50.0000");
    EXPECT_EQ(Linhas("SELECT empresa, data_inicial, data_final, fechado, substituido, fk_usuario, observacoes FROM "
                     "tb_fechamento_contabil"),
              "3,2024-01-01,2024-01-31,t,f,5,obs d'Ávila");
    EXPECT_EQ(Valor("SELECT historico FROM log_senhas"),
              "Fechamento Contábil - Data Inicial:01/01/2024 Data Final:31/01/2024 Fechamento: 31/01/2024 14:05:09");

    // February opens with January's balances, except the stock accounts.
    Lanca("2024-02-05", "1130", "D", 10);
    auto fev = Periodo(2, 2);
    r = m.Criar(fev);
    ASSERT_TRUE(r->Resultado);
    const int32_t k2 = r->CodigoRegistro;
    // Account 1110 has no February line and is still listed with the 70 carried over. Account 3110
    // drops out although January left it 50, 1130 starts from nothing and ends at -10, and 4100
    // now counts the 999 that January left out.
    EXPECT_EQ(Itens(k2), "1110,0.0000,0.0000,70.0000|1130,0.0000,10.0000,-10.0000|4100,999.0000,0.0000,999.0000");

    // A replaced closing is ignored: March opens from January again.
    int32_t chave = k2;
    std::string di = "01/02/2024", df = "29/02/2024";
    // The key selects the closing; the two dates are the ones that appear in the log text checked
    // below.
    r = m.ExcluirFechamentoContabil(chave, di, df);
    ASSERT_TRUE(r && r->Resultado);
    EXPECT_EQ(r->Mensagem, "Fechamento excluído com sucesso!");
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_fechamento_contabil_item WHERE fk_fechamento_contabil = " +
                    std::to_string(k2)),
              "3");  // its items stay
    auto mar = Periodo(3, 3);
    r = m.Criar(mar);
    // Only January's 70 is carried. The -10 of 1130 and the 999 of 4100 were held by the removed
    // February closing, and March does not sum February's lines again.
    EXPECT_EQ(Itens(r->CodigoRegistro), "1110,0.0000,0.0000,70.0000");
    std::string inicial = "DataInicial", outro = "qualquer";
    // "DataInicial" asks for the start of the last closing; the other text tried here gives its
    // end.
    EXPECT_EQ(m.ObtenhaDataUltimoFechamento(inicial), "01/03/2024");
    EXPECT_EQ(m.ObtenhaDataUltimoFechamento(outro), "31/03/2024");
    EXPECT_EQ(Valor("SELECT historico FROM log_senhas WHERE historico LIKE 'Exclusão%'"),
              "Exclusão do Fechamento Contábil - Código: " + std::to_string(k2) +
                  " Data Inicial: 01/02/2024 Data Final: 29/02/2024");
}

// Two stores with the same accounts in one database (store 4's lines the
// copies of store 3's, as replication leaves them): each closing sums its
// own company's lines, 100/30/70 and not 200/60/140, and opens from its own
// company's earlier closing.
TEST_F(FechamentoContabil, CadaEmpresaSomaSoOsSeusLancamentosEFechamentos) {
    cMapFechamentoContabil m;
    Lanca("2024-01-10", "1110", "C", 100);
    Lanca("2024-01-11", "1110", "D", 30);
    testsupport::CopyStoreRows(Db(), "tb_movimento_conta_contabil", 3, 4);
    for (int32_t empresa : {4, 3}) {
        auto jan = Periodo(1, 1);
        jan->Empresa = empresa;
        // The lines of 10 and 11 January still fall inside the shorter period, so both stores
        // expect the same figures. The later end makes store 4's closing the one that a search by
        // date alone would pick for February.
        if (empresa == 3) jan->DataFinal = rt::DateSerial(2024, 1, 30);  // store 4's closing ends later
        auto r = m.Criar(jan);
        ASSERT_TRUE(r && r->Resultado) << r->Mensagem;
        EXPECT_EQ(Itens(r->CodigoRegistro), "1110,100.0000,30.0000,70.0000") << empresa;
    }

    // February opens from store 3's own closing, not from store 4's later
    // one (its balance set apart so that the two can be told), and leaves
    // store 4's February line out.
    Db().Exec("UPDATE tb_fechamento_contabil_item SET saldo_final = 55 WHERE fk_fechamento_contabil IN (SELECT "
              "pk_fechamento_contabil FROM tb_fechamento_contabil WHERE empresa = 4)");
    // If this line were counted for store 3, February would show a credit of 5 and a balance of
    // 75.
    Lanca("2024-02-05", "1110", "C", 5, 4);
    auto fev3 = Periodo(2, 2);
    auto r3 = m.Criar(fev3);
    ASSERT_TRUE(r3 && r3->Resultado);
    EXPECT_EQ(Itens(r3->CodigoRegistro), "1110,0.0000,0.0000,70.0000");
}

TEST_F(FechamentoContabil, SemContasDeEstoqueOuSemChaveFalhaSemDeixarLinha) {
    cMapFechamentoContabil m;
    // One missing stock account is enough to refuse the closing: the initial one is still 31.
    Db().Exec("UPDATE dados_impressora SET conta_estoque_final = 0");
    auto jan = Periodo(1, 1);
    auto r = m.Criar(jan);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Falha ao salvar o Fechamento Contábil!");
    EXPECT_EQ(Db().CountRows("tb_fechamento_contabil"), 0);

    // An item statement that fails rolls the header back too.
    Db().Exec("UPDATE dados_impressora SET conta_estoque_final = 32");
    Falha("tb_fechamento_contabil_item", "INSERT");
    // Gives the closing an item to store, so that the failing insert is reached.
    Lanca("2024-01-10", "1110", "C", 1);
    // The failed statement is reported through an input box, answered here in advance. The refusal
    // above, for the missing stock account, expects none.
    caixas->ExpectInputBox("");
    r = m.Criar(jan);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Mensagem, "Falha ao salvar o Fechamento Contábil!");
    // The log is empty too: a closing that failed is not recorded as made.
    EXPECT_EQ(Contagem({"tb_fechamento_contabil", "tb_fechamento_contabil_item", "log_senhas"}),
              "tb_fechamento_contabil=0,tb_fechamento_contabil_item=0,log_senhas=0");
}

TEST_F(FechamentoContabil, PesquisaPorCriterioComDatasEstritas) {
    cMapFechamentoContabil m;
    // Thirteen closings, one more than the unfiltered search returns. Month 13 is January 2025.
    for (int mes = 1; mes <= 13; ++mes) {
        auto f = Periodo(mes, mes);
        ASSERT_TRUE(m.Criar(f)->Resultado);
    }
    uint8_t opcao = 0;
    std::string criterio = " > ", data = "01/06/2024";
    auto col = m.PesquisaFechamentosContabeis(opcao, criterio, data);
    // Option 0 ignores the criterion and gives the 12 latest; "> 01/06/2024" would have left 7.
    ASSERT_EQ(col->Count(), 12);
    EXPECT_EQ(col->ItemAs<cDPFechamentoContabil>("1")->DataInicial, rt::DateSerial(2025, 1, 1));  // latest first
    opcao = 2;
    // Option 2 compares the start date: July to December and January 2025 make 7, and June,
    // starting on the very day, is left out.
    EXPECT_EQ(m.PesquisaFechamentosContabeis(opcao, criterio, data)->Count(), 7);
    criterio = " = ";
    EXPECT_EQ(m.PesquisaFechamentosContabeis(opcao, criterio, data)->Count(), 1);
    // Anything but an accepted operator gives null and not an empty collection, even " >= ", which
    // SQL itself would take.
    for (const char* ruim : {" >= ", "; DELETE FROM tb_fechamento_contabil; --", "Igual"}) {
        criterio = ruim;
        caixas->ExpectInputBox("");
        EXPECT_EQ(m.PesquisaFechamentosContabeis(opcao, criterio, data), nullptr) << ruim;
    }
    criterio = " < ";
    // A day that does not exist is refused, not rolled over into March.
    data = "31/02/2024";
    caixas->ExpectInputBox("");
    EXPECT_EQ(m.PesquisaFechamentosContabeis(opcao, criterio, data), nullptr);
    EXPECT_EQ(Db().CountRows("tb_fechamento_contabil"), 13);

    std::string di = "01/03/2024", df = "31/03/2024";
    const int32_t marco = m.ObtenhaFechamentoContabilPorData(di, df);
    EXPECT_GT(marco, 0);
    // Starts strictly later than 1 March: April to December and January 2025, 10 in all.
    EXPECT_EQ(m.ObtenhaFechamentoContabeisSuperiorDataInicial(di)->Count(), 10);
    auto negado = Periodo(3, 3);
    auto r = m.PersistiLogNaoAtualizarFechamentosPosteriores(negado);
    ASSERT_TRUE(r && r->Resultado);
    EXPECT_EQ(Valor("SELECT historico FROM log_senhas WHERE historico LIKE 'Negado%'"),
              "Negado atualização de Fechamentos superior o período:01/03/2024 31/03/2024");
}

TEST_F(FechamentoContabil, LancamentoDeEstoqueSoComMaisDeUmaLinha) {
    // Company 4 names the cofre and the bank as its stock accounts: they are
    // not company 3's.
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, conta_estoque_inicial, conta_estoque_final) VALUES (4, 11, 13)");
    cMapFechamentoContabil m;
    std::string di = "01/01/2024", df = "31/01/2024";
    Lanca("2024-01-10", "3110", "C", 5);
    Lanca("2024-01-10", "1110", "C", 5);
    Lanca("2024-01-10", "3120", "D", 5, 4);  // another company's
    // Only the 3110 line counts for company 3. Taking the cofre line through company 4's stock
    // accounts, or company 4's own line, would make two and turn the answer to true.
    EXPECT_FALSE(m.PossuiLancamentoEstoqueNoPeriodo(di, df));
    Lanca("2024-01-20", "3120", "D", 5);
    EXPECT_TRUE(m.PossuiLancamentoEstoqueNoPeriodo(di, df));
}

}  // namespace
