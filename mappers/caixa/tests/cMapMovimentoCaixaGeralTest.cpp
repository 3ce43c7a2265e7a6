/*
 * Exercises the general cash movement mapper against a real database: inserting, locating and
 * deleting a movement, the report statement and a bearer's opening balance. Tests of the write
 * path fill a mapper through the fixture and read the stored row back with SQL, so a wrong column
 * or literal shows up. Tests of the read path insert their rows directly, which fixes the
 * identifiers the expectations rely on. Where a call is expected to raise a dialog, the dialog is
 * announced on the shared dialog script before the call.
 */
#include <mappers/caixa/cMapMovimentoCaixaGeral.h>

#include <mappers/testing/MapeadoresCaixaTest.h>

#include <domain/caixa/dtoRelatorioCaixaGeral.h>
#include <domain/relatorios/cDPFiltroRelatorio.h>

#include <rules/cMovimentoCaixaGeral.h>

#include <dlg/Dialogs.h>
#include <rt/Date.h>

#include <gtest/gtest.h>

#include <set>

namespace {

// Supplies two ways to create movements: through the mapper, where the insert picks the
// identifier, or straight into the table, where the test picks it.
class CaixaGeral : public MapeadoresCaixaTest {
protected:
    // A movement of store 3 on bearer 7 the way the import fills one.
    static void Preenche(cMapMovimentoCaixaGeral& m, const std::string& historico, double valor,
                         const std::string& cd = "C", int32_t movimento = 0) {
        // A movimento of 0 asks the insert to use the row's own identifier as its movement number;
        // a nonzero one ties the row to an existing movement.
        m.CodigoEmpresa = 3;
        m.NomeEmpresa = "Loja Três";
        m.Data = rt::DateSerial(2024, 1, 15);
        m.Caixa = 2;
        m.CodigoBanco = 7;
        m.NomeBanco = "Cofre";
        m.NumeroMovimento = movimento;
        m.NumeroConta = "1110";
        m.NumeroContaReduzida = 11;
        m.CreditoOuDebito = cd;
        m.valor = rt::Currency::FromDouble(valor);
        m.Especie = 1;
        m.CodigoHistorico = 1;
        m.ComplementoHistorico = historico;
        // The apostrophe is deliberate: the insert breaks unless text values are quoted properly.
        m.NumeroDuplicata = "D'1";
        m.SerieNota = "NF";
        m.Conciliado = "N";
    }
    // Rows of the statement: store, number, date, register, bearer and its
    // name, movement, side, value, species, history, text, bill.
    static void Extrato(const std::string& linhas) {
        // The caller passes complete SQL tuples in the column order named here, with text already
        // quoted. Columns left out, such as serie_nota, get the table's defaults.
        Db().Exec("INSERT INTO movimento_caixa_geral (codigo_empresa, numero_identificador, data, caixa, "
                  "codigo_banco, nome_banco, numero_do_movimento, credito_ou_debito, valor, especie, "
                  "codigo_historico, complemento_historico, numero_da_duplicata) VALUES " + linhas);
    }
};

TEST_F(CaixaGeral, IncluiComNumeroProprioDataNulaEReplicacao) {
    LigaReplicacao(3);
    // The identifier is the store number followed by the sequence value: store 3 and 1045 give
    // 31045.
    ProximoDaSequencia("movimento_caixa_geral_numero_identificador_seq", 1045);
    cMapMovimentoCaixaGeral m;
    Preenche(m, "PAGTO d'Ávila", 150.25);
    ASSERT_TRUE(m.Incluir());
    EXPECT_EQ(m.NumeroIdentificador, 31045);
    // The movement number left at 0 comes back as 31045, the row's own identifier, and the issue
    // date that was not filled is stored as NULL.
    EXPECT_EQ(Linhas("SELECT numero_identificador, numero_do_movimento, data, data_de_emissao, valor, "
                     "complemento_historico, numero_da_duplicata FROM movimento_caixa_geral"),
              "31045,31045,2024-01-15,<NULL>,150.2500,PAGTO d'Ávila,D'1");
    EXPECT_EQ(Db().CountRows("replicacao"), 1);
    EXPECT_EQ(Db().CountRows("log_senhas"), 0);  // the insert writes no audit row

    // A movement number given is kept.
    cMapMovimentoCaixaGeral desconto;
    Preenche(desconto, "DESC. PAGTO", 5, "D", 31045);
    ASSERT_TRUE(desconto.Incluir());
    EXPECT_EQ(Valor("SELECT numero_do_movimento FROM movimento_caixa_geral WHERE numero_identificador = " +
                    std::to_string(desconto.NumeroIdentificador)),
              "31045");
}

// The mapper and the entity insert into the same table, so they must draw from one numbering.
// Three rounds of one insert by each must leave six different numbers; the set drops repeats, so a
// single clash would make its size 5.
TEST_F(CaixaGeral, EntidadeEMapeadorAlternadosNuncaColidem) {
    LigaReplicacao(3);
    std::set<int32_t> numeros;
    for (int i = 0; i < 3; ++i) {
        cMapMovimentoCaixaGeral m;
        Preenche(m, "MAPEADOR", 10);
        ASSERT_TRUE(m.Incluir());
        numeros.insert(m.NumeroIdentificador);
        cMovimentoCaixaGeral e;
        e.CodigoEmpresa = 3;
        e.Data = rt::DateSerial(2024, 1, 15);
        e.valor = rt::Currency(10);
        e.ComplementoHistorico = "ENTIDADE";
        ASSERT_TRUE(e.Incluir("Teste", "5", ""));
        numeros.insert(e.NumeroIdentificador);
    }
    EXPECT_EQ(numeros.size(), 6u);
    EXPECT_EQ(Valor("SELECT count(DISTINCT numero_identificador) FROM movimento_caixa_geral"), "6");
    for (int32_t n : numeros) EXPECT_EQ(std::to_string(n).substr(0, 1), "3");
}

TEST_F(CaixaGeral, InsercaoSemLinhaFalhaSemReplicacao) {
    LigaReplicacao(3);
    // In PostgreSQL a BEFORE INSERT trigger that returns NULL skips the row without raising an
    // error. The statement succeeds with zero rows, so Incluir has to look at the affected count
    // to notice, and must not queue a replication entry for a row that does not exist.
    Db().Exec("CREATE FUNCTION descarta() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RETURN NULL; END $$; "
              "CREATE TRIGGER descarta BEFORE INSERT ON movimento_caixa_geral FOR EACH ROW EXECUTE FUNCTION descarta()");
    cMapMovimentoCaixaGeral m;
    Preenche(m, "X", 1);
    EXPECT_FALSE(m.Incluir());
    // CASCADE removes the trigger along with the function it depends on.
    Db().Exec("DROP FUNCTION descarta() CASCADE");
    EXPECT_EQ(Db().CountRows("replicacao"), 0);
    EXPECT_EQ(Db().CountRows("movimento_caixa_geral"), 0);
}

TEST_F(CaixaGeral, NumeroIlegivelFalhaAInclusao) {
    // With the sequence under another name, asking for the next number fails. It gets its name
    // back before the remaining checks.
    Db().Exec("ALTER SEQUENCE movimento_caixa_geral_numero_identificador_seq RENAME TO seq_fora");
    cMapMovimentoCaixaGeral m;
    Preenche(m, "X", 1);
    // Seven failed queries are reported through the input box, then a single message box reports
    // the failed insert.
    for (int i = 0; i < 7; ++i) caixas->ExpectInputBox("");  // each attempt's report of the failed query
    caixas->ExpectMsgBox();
    EXPECT_FALSE(m.Incluir());
    Db().Exec("ALTER SEQUENCE seq_fora RENAME TO movimento_caixa_geral_numero_identificador_seq");
    EXPECT_EQ(caixas->LastBox().title, "Inclusão Caixa Tesouraria");
    // A result of 0 from rfind at position 0 means the prompt starts with this text; what follows
    // it is left open.
    EXPECT_EQ(caixas->LastBox().prompt.rfind("Erro na inclusão do registro!\n", 0), 0u);
    EXPECT_EQ(Db().CountRows("movimento_caixa_geral"), 0);
}

TEST_F(CaixaGeral, LocalizaExisteEExclui) {
    LigaReplicacao(3);
    cMapMovimentoCaixaGeral m;
    Preenche(m, "PAGTO", 80);
    ASSERT_TRUE(m.Incluir());
    const int32_t numero = m.NumeroIdentificador;

    cMapMovimentoCaixaGeral lido;
    // These values are set beforehand to show that locating a row overwrites them, even when the
    // column holds NULL or an empty text.
    lido.DataEmissao = rt::DateSerial(2020, 1, 1);
    lido.Observacoes = "mantida";
    ASSERT_TRUE(lido.LocalizarCodigo(3, numero));
    EXPECT_EQ(lido.ComplementoHistorico, "PAGTO");
    EXPECT_EQ(lido.valor, rt::Currency(80));
    EXPECT_TRUE(lido.DataEmissao.IsZero());    // a Null date gives the zero date
    EXPECT_EQ(lido.Observacoes, "");            // '' was written
    EXPECT_TRUE(lido.ExisteNoMovimento());
    // The value takes part in the match: with 81 instead of the stored 80 the movement no longer
    // counts as present.
    lido.valor = rt::Currency(81);
    EXPECT_FALSE(lido.ExisteNoMovimento());
    EXPECT_FALSE(lido.LocalizarCodigo(3, numero + 1));

    // Drops the insert's replication entry, so the counts below show the deletions alone: 0 after
    // the one that finds nothing, 1 after the real one.
    Db().Exec("DELETE FROM replicacao");
    caixas->ExpectMsgBox();
    EXPECT_FALSE(m.Excluir(3, numero + 1));
    EXPECT_EQ(caixas->LastBox().prompt, "Título Não Localizado para Exclusão!");
    EXPECT_EQ(caixas->LastBox().title, "Atenção");
    EXPECT_EQ(Db().CountRows("replicacao"), 0);

    EXPECT_TRUE(m.Excluir(3, numero));
    EXPECT_EQ(Db().CountRows("movimento_caixa_geral"), 0);
    EXPECT_EQ(Db().CountRows("replicacao"), 1);
}

TEST_F(CaixaGeral, ExtratoComDescontoEJurosPorMovimento) {
    // Seven rows give two lines. Rows 2 to 4 share movement 1 and fold into its line as discount
    // and interest: 100 - (5 + 3) + 2 = 94. Row 5 is the second line. Row 6, with history 5, and
    // row 7, with no text, stay out.
    Extrato(
        "(3, 1, '2024-01-10', 2, 7, 'Cofre', 1, 'C', 100, 1, 1, 'RECEB. 1', 'A1'), "
        "(3, 2, '2024-01-10', 2, 7, 'Cofre', 1, 'D', 5, 1, 1, 'DESC. RECEB. 1', 'A1'), "
        "(3, 3, '2024-01-10', 2, 7, 'Cofre', 1, 'D', 3, 1, 1, 'DESC. RECEB. 1', 'A1'), "
        "(3, 4, '2024-01-10', 2, 7, 'Cofre', 1, 'C', 2, 1, 1, 'JUROS RECEB. 1', 'A1'), "
        "(3, 5, '2024-01-11', 2, 7, 'Cofre', 5, 'D', 40, 4, 2, 'PAGTO 5', 'B5'), "
        "(3, 6, '2024-01-11', 2, 7, 'Cofre', 6, 'C', 999, 1, 5, 'HIST 5', 'C6'), "
        "(3, 7, '2024-01-11', 2, 7, 'Cofre', 7, 'C', 9, 1, 1, NULL, 'C7')");
    cMapMovimentoCaixaGeral m;
    auto filtros = std::make_shared<rt::Collection>();
    auto linhas = m.ObterMovimentoCaixaGeral(filtros);
    ASSERT_NE(linhas, nullptr);
    ASSERT_EQ(linhas->Count(), 2);
    auto a = linhas->ItemAs<dtoRelatorioCaixaGeral>("1");
    EXPECT_EQ(a->Operacao, "CRÉDITO");
    EXPECT_EQ(a->Especie, "Dinheiro");
    EXPECT_EQ(a->ValorOriginal, rt::Currency(100));
    EXPECT_EQ(a->Desconto, rt::Currency(8));  // each discount row once
    // Joining discounts and interest row by row would pair the one interest row with both
    // discounts and give 4.
    EXPECT_EQ(a->Juro, rt::Currency(2));
    EXPECT_EQ(a->ValorLiquido, rt::Currency(94));
    EXPECT_EQ(a->AgrupadorData, "10/01/2024");
    // The bearer's group key is the date with the bearer code 7 appended, so a bearer starts a new
    // group on every date.
    EXPECT_EQ(a->AgrupadorPortador, "10/01/20247");
    EXPECT_EQ(a->DPUsuario()->Codigo, 2);
    auto b = linhas->ItemAs<dtoRelatorioCaixaGeral>("2");
    EXPECT_EQ(b->Operacao, "DÉBITO");
    EXPECT_EQ(b->Especie, "Cartão");
    EXPECT_EQ(b->ValorLiquido, rt::Currency(40));

    // A filter names a column of the table; the value goes in as a literal.
    auto f = std::make_shared<cDPFiltroRelatorio>();
    f->Filtro = "numero_da_duplicata";
    f->Criterio = "Igual";
    f->Condicao = "B5";
    filtros->Add(rt::Variant(f));
    linhas = m.ObterMovimentoCaixaGeral(filtros);
    ASSERT_NE(linhas, nullptr);
    EXPECT_EQ(linhas->Count(), 1);
    // The collection shares this filter object, so changing it here changes the next query. The
    // text, quotes included, is compared as one value and matches no bill.
    f->Condicao = "x' OR '1'='1";
    EXPECT_EQ(m.ObterMovimentoCaixaGeral(filtros), nullptr);  // no row: nothing

    // A column that is not the table's is refused and reported.
    f->Filtro = "1=1 OR numero_da_duplicata";
    // Both an empty result and a refused column return null; the input box is what tells them
    // apart.
    caixas->ExpectInputBox("");
    EXPECT_EQ(m.ObterMovimentoCaixaGeral(filtros), nullptr);
}

// Another store of the database numbers its movements alike, with
// discounts and interest of the same movement numbers: none of it reaches
// the logged-in store's statement.
TEST_F(CaixaGeral, ExtratoSoDaLojaLogada) {
    Extrato("(3, 1, '2024-01-10', 2, 7, 'Cofre', 1, 'C', 100, 1, 1, 'RECEB. 1', 'A1'), "
            "(3, 2, '2024-01-10', 2, 7, 'Cofre', 1, 'D', 5, 1, 1, 'DESC. RECEB. 1', 'A1'), "
            "(3, 3, '2024-01-10', 2, 7, 'Cofre', 1, 'C', 2, 1, 1, 'JUROS RECEB. 1', 'A1')");
    // The copies keep their movement numbers, so a lookup by movement number alone would find two
    // discounts and give 10 instead of 5.
    CopiaParaOutraLoja({"movimento_caixa_geral"});
    cMapMovimentoCaixaGeral m;
    auto filtros = std::make_shared<rt::Collection>();
    auto linhas = m.ObterMovimentoCaixaGeral(filtros);
    ASSERT_NE(linhas, nullptr);
    ASSERT_EQ(linhas->Count(), 1);
    auto a = linhas->ItemAs<dtoRelatorioCaixaGeral>("1");
    EXPECT_EQ(a->ValorOriginal, rt::Currency(100));
    EXPECT_EQ(a->Desconto, rt::Currency(5));
    EXPECT_EQ(a->Juro, rt::Currency(2));
    EXPECT_EQ(a->ValorLiquido, rt::Currency(97));
}

TEST_F(CaixaGeral, SaldoInicialDoPortador) {
    // For store 3 and bearer 7, rows 1, 2, 5 and 8 can count. Row 3 is of series 'PO', row 4 has
    // history 5, row 6 belongs to bearer 8 and row 7 to store 4.
    Db().Exec(
        "INSERT INTO movimento_caixa_geral (codigo_empresa, numero_identificador, data, caixa, codigo_banco, "
        "credito_ou_debito, valor, codigo_historico, serie_nota) VALUES "
        "(3, 1, '2024-01-01', 1, 7, 'C', 100.25, 1, 'NF'), (3, 2, '2024-01-02', 2, 7, 'D', 30, 2, 'NF'), "
        "(3, 3, '2024-01-02', 2, 7, 'C', 1000, 1, 'PO'), (3, 4, '2024-01-02', 2, 7, 'C', 500, 5, 'NF'), "
        "(3, 5, '2024-01-05', 2, 7, 'C', 70, 1, 'NF'), (3, 6, '2024-01-02', 2, 8, 'C', 60, 1, 'NF'), "
        "(4, 7, '2024-01-02', 2, 7, 'C', 60, 1, 'NF'), "
        // A movement whose series was never written counts like any other:
        // only the 'PO' ones stay out.
        "(3, 8, '2024-01-03', 1, 7, 'C', 12, 1, NULL)");
    cMapMovimentoCaixaGeral m;
    // Credits add and debits subtract, strictly before the date: up to 5 January that is 100.25 -
    // 30 + 12 = 82.25, and a day later row 5 adds 70 for 152.25. Register 0 means no register
    // filter; register 2 leaves just the -30. The date is text in either format, and an impossible
    // one gives 0 instead of rolling over into March.
    struct Caso {
        int32_t caixa;
        std::string data;
        rt::Currency esperado;
    } casos[] = {
        {0, "05/01/2024", rt::Currency::FromDouble(82.25)},  // every register, before the date
        {2, "05/01/2024", rt::Currency(-30)},
        {0, "2024-01-06", rt::Currency::FromDouble(152.25)},
        {0, "01/01/2024", rt::Currency(0)},      // no row
        {0, "31/02/2024", rt::Currency(0)},      // no date
        {0, "amanhã", rt::Currency(0)},
    };
    for (auto& c : casos) {
        int32_t empresa = 3, portador = 7;
        EXPECT_EQ(m.ObterSaldoInicialPortador(empresa, portador, c.caixa, c.data), c.esperado) << c.data;
    }
}

}  // namespace
