/*
 * Checks the copying of rows between stores and the recording of writes that reach a store's rows,
 * on real tables of the schema. The tests share one database that lives until the process exits,
 * so rows left by one are there for the next: a test that counts or compares rows first deletes
 * the old ones and inserts its own. The recorder is made after those inserts, so that they are not
 * taken for changes.
 */
#include <testsupport/TwoStores.h>

#include <gtest/gtest.h>

#include <memory>

using testsupport::CopyStoreRows;
using testsupport::StoreChangeRecorder;
using testsupport::StoreColumn;
using testsupport::TestDatabase;

namespace {

// A database of its own, so the copies and triggers leave the suite's alone.
TestDatabase& Twin() {
    // The destructor is registered once Create has returned, after the first libpq connection, so
    // at exit the drop runs before the libraries that connection set up are shut down.
    static std::unique_ptr<TestDatabase> db = TestDatabase::Create("duas_lojas");
    return *db;
}

// A table and the store column StoreColumn should find in it.
struct ColumnCase {
    const char* table;
    const char* column;
};

class StoreColumnOf : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(StoreColumnOf, FindsEachNameTheTreeGivesTheStore) {
    EXPECT_EQ(StoreColumn(Twin(), GetParam().table), GetParam().column);
}

// One table for each of the five column names. DADOS_IMPRESSORA is in capitals to show that the
// lookup accepts a table name as the system spells it.
INSTANTIATE_TEST_SUITE_P(Names, StoreColumnOf,
                         ::testing::Values(ColumnCase{"duplicata_receber", "empresa"},
                                           ColumnCase{"DADOS_IMPRESSORA", "fk_empresa"},
                                           ColumnCase{"separacao_mercadoria_cabecalho", "pk_empresa"},
                                           ColumnCase{"movimento_caixa_geral", "codigo_empresa"},
                                           ColumnCase{"empresa_adicional", "id_empresa"}));

TEST(TwoStores, StoreColumnRefusesATableWithoutOneOrWithTwo) {
    auto& db = Twin();
    // IF NOT EXISTS because the database outlives the test, which may be repeated in the same
    // process.
    db.Exec("CREATE TABLE IF NOT EXISTS duas_colunas (empresa integer, fk_empresa integer)");
    EXPECT_THROW(StoreColumn(db, "empresas"), std::runtime_error);  // its store is its own code
    // Two candidate columns are refused instead of the first being taken, as a wrong guess would
    // copy or watch the wrong rows.
    EXPECT_THROW(StoreColumn(db, "duas_colunas"), std::runtime_error);
    EXPECT_THROW(StoreColumn(db, "tabela_que_nao_existe"), std::runtime_error);
}

TEST(TwoStores, CopyKeepsTheCodesAndRenumbersOnlyASequenceKeyUniqueWithoutTheStore) {
    auto& db = Twin();
    // Store 3 has a document 10 as well: it must be neither copied nor altered when store 1's rows
    // go to store 2.
    db.Exec("DELETE FROM duplicata_receber; DELETE FROM tb_desconto_progressivo_valor;"
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, saldo, nome_do_cliente) VALUES"
            " (1, 10, 50, 'Ana'), (1, 11, 0, 'Bia'), (3, 10, 7, 'Outra');"
            "INSERT INTO tb_desconto_progressivo_valor (fk_empresa, valor, percentual_desconto) VALUES"
            " (1, 100, 5), (1, 200, 8)");

    // Two rows, documents 10 and 11 of store 1, with the default stores 1 and 2.
    EXPECT_EQ(CopyStoreRows(db, "duplicata_receber"), 2);
    // Values come back as text, so the casts to int drop any decimals before comparing. The
    // parentheses around the expected rows keep the macro from splitting them at their commas.
    EXPECT_EQ(db.Query("SELECT empresa, numero_do_documento, saldo::int, nome_do_cliente FROM duplicata_receber"
                       " ORDER BY empresa, numero_do_documento"),
              (std::vector<TestDatabase::Row>{{"1", "10", "50", "Ana"}, {"1", "11", "0", "Bia"},
                                              {"2", "10", "50", "Ana"}, {"2", "11", "0", "Bia"},
                                              {"3", "10", "7", "Outra"}}));

    // The serial key alone is the table's key: the copies get new ones.
    db.Exec("DELETE FROM duplicata_receber WHERE empresa = 2");
    // Store 2's rows were deleted just above because a second copy would meet the codes of the
    // first.
    CopyStoreRows(db, {"duplicata_receber", "tb_desconto_progressivo_valor"});
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM duplicata_receber WHERE empresa = 2"), "2");
    // Two original keys and two fresh ones; had the copies kept their keys, the insert would have
    // failed.
    EXPECT_EQ(db.QueryValue("SELECT count(DISTINCT pk_desconto_progressivo_valor) FROM tb_desconto_progressivo_valor"),
              "4");
    EXPECT_EQ(db.Query("SELECT fk_empresa, valor::int, percentual_desconto::int FROM tb_desconto_progressivo_valor"
                       " ORDER BY fk_empresa, valor"),
              (std::vector<TestDatabase::Row>{{"1", "100", "5"}, {"1", "200", "8"}, {"2", "100", "5"},
                                              {"2", "200", "8"}}));
}

TEST(TwoStores, CopyTakesAnExplicitColumnAndCondition) {
    auto& db = Twin();
    db.Exec("DELETE FROM empresas; INSERT INTO empresas (codigo, nome) VALUES (1, 'Loja Um'), (5, 'Loja Cinco')");
    // `empresas` has none of the usual store columns, so its own key is named. Only store 1's row
    // is copied, not store 5's.
    EXPECT_EQ(CopyStoreRows(db, "empresas", 1, 2, "codigo"), 1);
    EXPECT_EQ(db.QueryValue("SELECT nome FROM empresas WHERE codigo = 2"), "Loja Um");

    db.Exec("DELETE FROM duplicata_receber; INSERT INTO duplicata_receber (empresa, numero_do_documento, saldo)"
            " VALUES (1, 1, 0), (1, 2, 9)");
    // The empty column leaves the choice to StoreColumn. Document 1 has a balance of 0 and fails
    // the condition, so only document 2 reaches store 4.
    EXPECT_EQ(CopyStoreRows(db, "duplicata_receber", 1, 4, {}, "saldo > 0"), 1);
    EXPECT_EQ(db.QueryValue("SELECT numero_do_documento FROM duplicata_receber WHERE empresa = 4"), "2");
}

TEST(TwoStores, CopyFailsWhereTheCodesCannotRepeatPerStore) {
    auto& db = Twin();
    // The key is `codigo` alone and draws on no sequence, so a copy for store 2 would need a
    // second row with code 1.
    db.Exec("CREATE TABLE IF NOT EXISTS codigo_unico (codigo integer PRIMARY KEY, empresa integer);"
            "DELETE FROM codigo_unico; INSERT INTO codigo_unico VALUES (1, 1)");
    EXPECT_THROW(CopyStoreRows(db, "codigo_unico"), std::runtime_error);
    // The failed copy leaves nothing behind.
    EXPECT_EQ(db.CountRows("codigo_unico"), 1);
}

// One statement to run and what the recorder of store 2 should hold afterwards; an empty
// `recorded` means the statement stayed out of that store.
struct WriteCase {
    const char* what;
    const char* sql;
    const char* recorded;  // operations recorded, in order, blank-separated
};

class RecorderSees : public ::testing::TestWithParam<WriteCase> {};

// Store 1 and store 2 hold the same documents 10 and 11.
TEST_P(RecorderSees, WritesThatReachTheOtherStoresRows) {
    auto& db = Twin();
    db.Exec("DELETE FROM duplicata_receber; INSERT INTO duplicata_receber (empresa, numero_do_documento, saldo)"
            " VALUES (1, 10, 50), (1, 11, 60), (2, 10, 50), (2, 11, 60)");
    // Made after the inserts above, two of which are store 2's and would otherwise be recorded.
    StoreChangeRecorder store2(db, {"duplicata_receber"});
    db.Exec(GetParam().sql);
    std::string recorded;
    for (const auto& change : store2.Changes()) {
        EXPECT_EQ(change.table, "duplicata_receber");
        // One word per recorded change, so a statement that reaches two rows adds two.
        recorded += (recorded.empty() ? "" : " ") + change.operation;
    }
    EXPECT_EQ(recorded, GetParam().recorded) << GetParam().what << "\n" << store2.Describe();
}

// Row changes are recorded per row and only for store 2: deleting 10 and 11 by number removes four
// rows and records two, and the insert of two rows records the one for store 2. The moved row
// belonged to store 1 before the update and counts for where it ends up. TRUNCATE has no rows to
// show and is recorded once for the table.
INSTANTIATE_TEST_SUITE_P(
    Statements, RecorderSees,
    ::testing::Values(
        WriteCase{"update by number alone", "UPDATE duplicata_receber SET saldo = 0 WHERE numero_do_documento = 10",
                  "UPDATE"},
        WriteCase{"update with the store", "UPDATE duplicata_receber SET saldo = 0 WHERE empresa = 1 AND "
                  "numero_do_documento = 10", ""},
        WriteCase{"same values written back", "UPDATE duplicata_receber SET saldo = saldo WHERE "
                  "numero_do_documento = 11", "UPDATE"},
        WriteCase{"delete by number alone", "DELETE FROM duplicata_receber WHERE numero_do_documento IN (10, 11)",
                  "DELETE DELETE"},
        WriteCase{"delete with the store", "DELETE FROM duplicata_receber WHERE empresa = 1", ""},
        WriteCase{"a row moved into the store", "UPDATE duplicata_receber SET empresa = 2, numero_do_documento = 12"
                  " WHERE empresa = 1 AND numero_do_documento = 10", "UPDATE"},
        WriteCase{"insert into the store", "INSERT INTO duplicata_receber (empresa, numero_do_documento) "
                  "VALUES (2, 13), (1, 13)", "INSERT"},
        WriteCase{"truncate", "TRUNCATE duplicata_receber", "TRUNCATE"}));

TEST(TwoStores, RecorderShowsTheRowsAndStopsWithItsObject) {
    auto& db = Twin();
    db.Exec("DELETE FROM duplicata_receber; DELETE FROM tb_desconto_progressivo_valor;"
            "INSERT INTO duplicata_receber (empresa, numero_do_documento, saldo) VALUES (1, 10, 50), (2, 10, 50);"
            "INSERT INTO tb_desconto_progressivo_valor (fk_empresa, valor) VALUES (2, 100)");
    {
        StoreChangeRecorder store2(db, {"duplicata_receber", "tb_desconto_progressivo_valor"});
        EXPECT_EQ(store2.Describe(), "(none)");
        // The update changes a row in each store, but only store 2's is recorded; with the deleted
        // row that makes two changes, in the order of the statements.
        db.Exec("UPDATE duplicata_receber SET saldo = 0 WHERE numero_do_documento = 10;"
                "DELETE FROM tb_desconto_progressivo_valor");
        const auto changes = store2.Changes();
        ASSERT_EQ(changes.size(), 2u) << store2.Describe();
        EXPECT_EQ(changes[0].operation, "UPDATE");
        // Stops here if either side is missing, since both are dereferenced below.
        ASSERT_TRUE(changes[0].before && changes[0].after);
        // Only the start of the number is matched, so a balance written with decimals, such as
        // 50.00, is found too.
        EXPECT_NE(changes[0].before->find("\"saldo\": 50"), std::string::npos) << *changes[0].before;
        EXPECT_NE(changes[0].after->find("\"saldo\": 0"), std::string::npos) << *changes[0].after;
        EXPECT_EQ(changes[1].table, "tb_desconto_progressivo_valor");
        EXPECT_EQ(changes[1].operation, "DELETE");
        // A deleted row has no state afterwards.
        EXPECT_FALSE(changes[1].after);
        EXPECT_NE(store2.Describe().find("UPDATE duplicata_receber {"), std::string::npos) << store2.Describe();

        store2.Clear();
        EXPECT_TRUE(store2.Changes().empty());
    }
    // Writes to store 2's row again with the recorder gone. Clear emptied the table of changes and
    // the table itself remains, so a count of 0 shows that nothing more was recorded.
    db.Exec("UPDATE duplicata_receber SET saldo = 1");
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM testsupport_store_changes.changes"), "0");
    // pg_trigger lists this database's triggers only, so none of the recorder's may be left on
    // either table.
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM pg_trigger WHERE tgname LIKE 'testsupport_store_%'"), "0");
}

}  // namespace
