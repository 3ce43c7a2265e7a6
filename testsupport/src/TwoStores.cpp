#include <testsupport/TwoStores.h>

#include <stdexcept>

namespace testsupport {

namespace {

std::runtime_error TwoStoresFailure(const std::string& what) {
    return std::runtime_error("testsupport::TwoStores: " + what);
}

std::string FoldedName(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The names the tree gives a table's store, in the order they are looked for.
constexpr const char* kStoreColumns = "ARRAY['empresa','fk_empresa','pk_empresa','codigo_empresa','id_empresa']";

const char* const kSchema = "testsupport_store_changes";

void EnsureRecorder(TestDatabase& db) {
    // One table and one trigger function per database, made on first use;
    // the trigger's arguments say which column and store to watch.
    db.Exec(std::string("CREATE SCHEMA IF NOT EXISTS ") + kSchema + ";"
            "CREATE TABLE IF NOT EXISTS " + kSchema + ".changes ("
            "  ordem bigserial PRIMARY KEY, tabela text NOT NULL, operacao text NOT NULL,"
            "  antes jsonb, depois jsonb);"
            "CREATE OR REPLACE FUNCTION " + kSchema + ".record() RETURNS trigger LANGUAGE plpgsql AS $f$"
            " DECLARE antes jsonb; depois jsonb;"
            " BEGIN"
            "   IF TG_OP = 'TRUNCATE' THEN"
            "     INSERT INTO " + kSchema + ".changes (tabela, operacao) VALUES (TG_TABLE_NAME, TG_OP);"
            "     RETURN NULL;"
            "   END IF;"
            "   IF TG_OP <> 'INSERT' THEN antes := to_jsonb(OLD); END IF;"
            "   IF TG_OP <> 'DELETE' THEN depois := to_jsonb(NEW); END IF;"
            "   IF antes ->> TG_ARGV[0] = TG_ARGV[1] OR depois ->> TG_ARGV[0] = TG_ARGV[1] THEN"
            "     INSERT INTO " + kSchema + ".changes (tabela, operacao, antes, depois)"
            "       VALUES (TG_TABLE_NAME, TG_OP, antes, depois);"
            "   END IF;"
            "   RETURN NULL;"
            " END $f$;");
}

}  // namespace

std::string StoreColumn(TestDatabase& db, std::string_view table) {
    const auto rows = db.Query(
        "SELECT column_name FROM information_schema.columns WHERE table_schema = 'public' AND table_name = " +
        TestDatabase::Literal(FoldedName(table)) + " AND column_name = ANY(" + kStoreColumns +
        ") ORDER BY array_position(" + kStoreColumns + ", column_name::text)");
    if (rows.empty()) throw TwoStoresFailure("the table " + std::string(table) + " has no store column");
    if (rows.size() > 1)
        throw TwoStoresFailure("the table " + std::string(table) + " has " + *rows[0][0] + " and " + *rows[1][0] +
                      "; say which holds the store");
    return *rows[0][0];
}

int64_t CopyStoreRows(TestDatabase& db, std::string_view table, int from, int to, std::string_view column,
                      std::string_view where) {
    const std::string name = FoldedName(table);
    const std::string store = column.empty() ? StoreColumn(db, name) : FoldedName(column);
    const std::string relation = TestDatabase::Literal("public." + TestDatabase::Identifier(name));
    // Every stored column but the generated ones, and the sequence-drawn
    // keys that are unique without the store (they get fresh values).
    const auto columns = db.Query(
        "SELECT a.attname FROM pg_attribute a"
        " LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum"
        " WHERE a.attrelid = " + relation + "::regclass AND a.attnum > 0 AND NOT a.attisdropped"
        "   AND a.attgenerated = ''"
        "   AND NOT ((a.attidentity <> '' OR pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%')"
        "        AND EXISTS (SELECT 1 FROM pg_index i WHERE i.indrelid = a.attrelid AND i.indisunique"
        "                    AND a.attnum = ANY(i.indkey)"
        "                    AND NOT (SELECT s.attnum FROM pg_attribute s WHERE s.attrelid = a.attrelid"
        "                             AND s.attname = " + TestDatabase::Literal(store) + ") = ANY(i.indkey)))"
        " ORDER BY a.attnum");
    std::string targets, values;
    bool hasStore = false;
    for (const auto& row : columns) {
        const std::string quoted = TestDatabase::Identifier(*row[0]);
        if (!targets.empty()) {
            targets += ", ";
            values += ", ";
        }
        targets += quoted;
        if (*row[0] == store) {
            values += std::to_string(to);
            hasStore = true;
        } else {
            values += quoted;
        }
    }
    if (!hasStore) throw TwoStoresFailure("the table " + name + " has no column " + store);
    std::string condition = TestDatabase::Identifier(store) + " = " + std::to_string(from);
    if (!where.empty()) condition += " AND (" + std::string(where) + ")";
    return std::stoll(db.QueryValue("WITH copia AS (INSERT INTO public." + TestDatabase::Identifier(name) + " (" +
                                    targets + ") SELECT " + values + " FROM public." +
                                    TestDatabase::Identifier(name) + " WHERE " + condition +
                                    " RETURNING 1) SELECT count(*) FROM copia")
                          .value());
}

void CopyStoreRows(TestDatabase& db, const std::vector<std::string>& tables, int from, int to) {
    for (const auto& table : tables) CopyStoreRows(db, table, from, to);
}

void CopyStoreRows(TestDatabase& db, std::initializer_list<const char*> tables, int from, int to) {
    for (const char* table : tables) CopyStoreRows(db, std::string_view(table), from, to);
}

int64_t CopyStoreRowsMoved(TestDatabase& db, std::string_view table, const std::vector<std::string>& moved, int from,
                           int to, int64_t by) {
    const std::string name = FoldedName(table);
    std::string store;
    try {
        store = StoreColumn(db, name);
    } catch (const std::runtime_error&) {
        // No store column: every row is copied.
    }
    std::string changes = store.empty() ? "" : TestDatabase::Literal(store) + ", " + std::to_string(to);
    for (const auto& column : moved)
        changes += (changes.empty() ? "" : ", ") + TestDatabase::Literal(column) + ", x." +
                   TestDatabase::Identifier(column) + " + " + std::to_string(by);
    const std::string relation = "public." + TestDatabase::Identifier(name);
    return std::stoll(
        db.QueryValue("WITH copia AS (INSERT INTO " + relation + " SELECT (jsonb_populate_record(NULL::" + relation +
                      ", to_jsonb(x) || jsonb_build_object(" + changes + "))).* FROM " + relation + " x" +
                      (store.empty() ? "" : " WHERE x." + TestDatabase::Identifier(store) + " = " + std::to_string(from)) +
                      " RETURNING 1) SELECT count(*) FROM copia")
            .value());
}

StoreChangeRecorder::StoreChangeRecorder(TestDatabase& db, const std::vector<std::string>& tables, int store)
    : db_(db) {
    EnsureRecorder(db_);
    for (const auto& table : tables) {
        const std::string name = FoldedName(table);
        const std::string column = StoreColumn(db_, name);
        const std::string on = " ON public." + TestDatabase::Identifier(name);
        db_.Exec("CREATE OR REPLACE TRIGGER testsupport_store_changes AFTER INSERT OR UPDATE OR DELETE" + on +
                 " FOR EACH ROW EXECUTE FUNCTION " + kSchema + ".record(" + TestDatabase::Literal(column) + ", " +
                 TestDatabase::Literal(std::to_string(store)) + ");"
                 "CREATE OR REPLACE TRIGGER testsupport_store_truncate AFTER TRUNCATE" + on +
                 " FOR EACH STATEMENT EXECUTE FUNCTION " + kSchema + ".record()");
        tables_.push_back(name);
    }
    Clear();
}

StoreChangeRecorder::~StoreChangeRecorder() {
    try {
        for (const auto& name : tables_) {
            const std::string on = " ON public." + TestDatabase::Identifier(name);
            db_.Exec("DROP TRIGGER IF EXISTS testsupport_store_changes" + on +
                     "; DROP TRIGGER IF EXISTS testsupport_store_truncate" + on);
        }
    } catch (const std::exception&) {
        // The database is going away with the test; nothing left to stop.
    }
}

std::vector<StoreChangeRecorder::Change> StoreChangeRecorder::Changes() const {
    std::vector<Change> out;
    for (auto& row : db_.Query(std::string("SELECT tabela, operacao, antes::text, depois::text FROM ") + kSchema +
                               ".changes ORDER BY ordem"))
        out.push_back({*row[0], *row[1], row[2], row[3]});
    return out;
}

std::string StoreChangeRecorder::Describe() const {
    std::string out;
    for (const auto& change : Changes()) {
        out += change.operation + " " + change.table;
        if (change.before) out += " " + *change.before;
        if (change.before && change.after) out += " ->";
        if (change.after) out += " " + *change.after;
        out += "\n";
    }
    return out.empty() ? "(none)" : out;
}

void StoreChangeRecorder::Clear() { db_.Exec(std::string("DELETE FROM ") + kSchema + ".changes"); }

}  // namespace testsupport
