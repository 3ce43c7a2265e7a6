#pragma once
// Two stores with the same codes in one test database, the way a store
// database holds them once the other stores' rows are replicated into it
// (and wherever numbering restarts per store): the fixture that shows a
// write reaching the other store's rows.
//
//     auto& db = TestDatabase::Suite();
//     db.Exec("INSERT INTO duplicata_receber (empresa, documento, ...) VALUES (1, 10, ...)");
//     testsupport::CopyStoreRows(db, {"duplicata_receber"});     // store 2 gets document 10 too
//     testsupport::StoreChangeRecorder store2(db, {"duplicata_receber"});
//     ... the code under test, logged in as store 1 ...
//     EXPECT_TRUE(store2.Changes().empty()) << store2.Describe();
#include <testsupport/TestDatabase.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The column of `table` that holds its store. The tree names it several
// ways; the first of empresa, fk_empresa, pk_empresa, codigo_empresa and
// id_empresa the table has. Throws std::runtime_error when the table has
// none of them, or more than one (pass the column yourself then).
std::string StoreColumn(TestDatabase& db, std::string_view table);

// Copies store `from`'s rows of `table` as store `to`'s rows, every other
// value the same, and returns how many it copied. `column` is the store
// column (StoreColumn when empty: pass "codigo" for `empresas` itself);
// `where` narrows the rows copied (SQL over the table's columns, empty for
// all). A key column drawn from a sequence (serial, identity) that is unique
// without the store gets a fresh value in the copy, since keeping it would
// break its key; rows of other tables that refer to it are not renumbered,
// a fixture that needs them builds them itself. Any other key that is unique
// without the store fails the copy: that table's codes do not repeat per
// store. Copies already made are not repeated (nothing checks): call it once.
int64_t CopyStoreRows(TestDatabase& db, std::string_view table, int from = 1, int to = 2,
                      std::string_view column = {}, std::string_view where = {});
// The same for several tables, in the order given (parents first). The list
// form takes CopyStoreRows(db, {"a", "b"}), which the text overload would
// otherwise read as a range of characters.
void CopyStoreRows(TestDatabase& db, const std::vector<std::string>& tables, int from = 1, int to = 2);
void CopyStoreRows(TestDatabase& db, std::initializer_list<const char*> tables, int from = 1, int to = 2);

// The copy for a table whose key is unique without the store (an item's
// pk_codigo, a movement's key): the `moved` columns are raised by `by` in
// the copy, the key and the columns that point to a moved key alike. A
// table without a store column (the participants of a movement) has every
// row copied with its columns moved. Returns how many it copied.
int64_t CopyStoreRowsMoved(TestDatabase& db, std::string_view table, const std::vector<std::string>& moved,
                           int from = 1, int to = 2, int64_t by = 1000000);

// Records every row an INSERT, UPDATE or DELETE touches in `store`'s rows of
// the chosen tables (a row whose store column holds `store` before or after
// the statement), and any TRUNCATE of them, from any connection, until it
// goes away. An UPDATE that writes the same values back is recorded too: a
// statement that reaches the other store's rows is the fault, whatever it
// writes. The rows go to testsupport_store_changes.changes, outside the
// system's schema.
class StoreChangeRecorder {
public:
    struct Change {
        std::string table;
        std::string operation;                 // INSERT, UPDATE, DELETE, TRUNCATE
        std::optional<std::string> before;     // the row as JSON (UPDATE, DELETE)
        std::optional<std::string> after;      // the row as JSON (INSERT, UPDATE)
    };

    // Starts recording (earlier records are cleared). Each table's store
    // column is StoreColumn's.
    StoreChangeRecorder(TestDatabase& db, const std::vector<std::string>& tables, int store = 2);
    ~StoreChangeRecorder();  // stops recording on those tables
    StoreChangeRecorder(const StoreChangeRecorder&) = delete;
    StoreChangeRecorder& operator=(const StoreChangeRecorder&) = delete;

    // What was recorded so far, in the order it happened.
    std::vector<Change> Changes() const;
    // The changes one per line ("UPDATE duplicata_receber {...} -> {...}"),
    // for a failing assertion's message; "(none)" when there are none.
    std::string Describe() const;
    // Forgets what was recorded (say, after the fixture's own writes).
    void Clear();

private:
    TestDatabase& db_;
    std::vector<std::string> tables_;
};

}  // namespace testsupport
