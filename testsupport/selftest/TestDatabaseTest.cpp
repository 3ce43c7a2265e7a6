/*
 * Exercises the database harness against the run's real cluster, through libpq and through ODBC.
 * The tests share the process's suite database; one that needs to see a database disappear creates
 * another in an inner scope, keeps its name and then looks for that name in pg_database from the
 * suite's session. The drop at process exit cannot be observed from within the same process, so
 * the last test has a child process do it and hand the name back through a file.
 */
#include <testsupport/TestDatabase.h>

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include <unistd.h>

using testsupport::TestDatabase;

namespace {

// Table files of db/ and db/externas/ are named after their table; "00_"
// (types, functions) and "zz_" (cross-table pieces) files create no table of
// that name.
std::vector<std::string> TableFilesInSchemaFolder() {
    // Without PROJECT_SOURCE_DIR the list stays empty, and the test that loops over it then checks
    // no table.
    std::vector<std::string> tables;
    const char* source = std::getenv("PROJECT_SOURCE_DIR");
    if (!source) return tables;
    // The iterator below does not descend into subfolders, so db/externas has to be named on its
    // own.
    for (const char* folder : {"db", "db/externas"}) {
        const auto dir = std::filesystem::path(source) / folder;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const auto name = entry.path().filename().string();
            if (entry.path().extension() != ".sql" || name.starts_with("00_") || name.starts_with("zz_")) continue;
            tables.push_back(entry.path().stem().string());
        }
    }
    return tables;
}

// Opens the string through the ODBC driver manager, the way an application would, and returns the
// database the server reports. The result is empty when no name could be read; `diagnostics` is
// written only when the connection itself fails.
std::string OdbcCurrentDatabase(const std::string& connectionString, std::string& diagnostics) {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    std::string result;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    // The ODBC version has to be set on the environment before a connection handle can be
    // allocated from it.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    // NOPROMPT makes the string stand alone: whatever it lacks is an error, not a dialog.
    SQLRETURN rc = SQLDriverConnect(dbc, nullptr, (SQLCHAR*)connectionString.c_str(), SQL_NTS, nullptr, 0,
                                    nullptr, SQL_DRIVER_NOPROMPT);
    if (SQL_SUCCEEDED(rc)) {
        SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
        if (SQL_SUCCEEDED(SQLExecDirect(stmt, (SQLCHAR*)"SELECT current_database()", SQL_NTS)) &&
            SQL_SUCCEEDED(SQLFetch(stmt))) {
            // Large enough for the longest name: the harness refuses more than 63 characters.
            char buffer[128] = {};
            SQLLEN length = 0;
            SQLGetData(stmt, 1, SQL_C_CHAR, buffer, sizeof buffer, &length);
            result = buffer;
        }
        // Handles go from the inside out: the statement first, then the session, then the
        // connection and environment, since a connection still open cannot be freed.
        SQLFreeHandle(SQL_HANDLE_STMT, stmt);
        SQLDisconnect(dbc);
    } else {
        // A SQLSTATE is five characters plus the terminator. The record belongs to the connection
        // handle, so it is read before that handle is freed.
        SQLCHAR state[6] = {}, message[512] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        SQLGetDiagRec(SQL_HANDLE_DBC, dbc, 1, state, &native, message, sizeof message, &length);
        diagnostics = std::string((char*)state) + " " + (char*)message;
    }
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return result;
}

}  // namespace

TEST(TestDatabase, SuiteDatabaseIsACloneOfTheTemplateWithTheStoreSettings) {
    auto& db = TestDatabase::Suite();
    EXPECT_EQ(db.DatabaseName(), db.BaseName() + "_001");
    EXPECT_EQ(db.QueryValue("SELECT current_database()"), db.DatabaseName());
    // DateStyle is set on the clone by ALTER DATABASE, which only reaches sessions opened later;
    // the harness connects on its first query, after the constructor has done it.
    EXPECT_EQ(db.QueryValue("SHOW DateStyle"), "ISO, DMY");
    // Literal() doubles quotes and leaves backslashes alone, which is right only with this setting
    // on.
    EXPECT_EQ(db.QueryValue("SHOW standard_conforming_strings"), "on");
    EXPECT_EQ(db.QueryValue("SHOW server_encoding"), "UTF8");
    EXPECT_EQ(&db, &TestDatabase::Suite());
}

TEST(TestDatabase, EveryTableFileOfTheSchemaFolderIsATableOfTheClone) {
    auto& db = TestDatabase::Suite();
    for (const auto& table : TableFilesInSchemaFolder()) {
        // The name is compared as text, with no case folding, so the file's name must match the
        // table's exact spelling in the catalog.
        EXPECT_EQ(db.QueryValue("SELECT count(*) FROM information_schema.tables WHERE table_schema = 'public' "
                                "AND table_name = " + TestDatabase::Literal(table)),
                  "1")
            << "db/" << table << ".sql should create the table " << table;
        EXPECT_NO_THROW(db.CountRows(table));
    }
}

TEST(TestDatabase, SchemaNamesAreLowerCaseSoUnquotedSqlFindsThem) {
    // A name created quoted with capitals ("LogInconsistencia") is out of
    // reach of the system's unquoted statements.
    auto& db = TestDatabase::Suite();
    // Each row returned is an offender: "Table.column" for tables and columns, the bare name for
    // functions. The LEFT JOIN keeps a table that has no columns, and coalesce then gives its name
    // alone.
    const auto rows = db.Query(
        "SELECT table_name || coalesce('.' || column_name, '') FROM information_schema.tables t "
        "LEFT JOIN information_schema.columns c USING (table_schema, table_name) "
        "WHERE table_schema = 'public' AND (table_name <> lower(table_name) OR column_name <> lower(column_name)) "
        "UNION ALL SELECT proname FROM pg_proc WHERE pronamespace = 'public'::regnamespace AND proname <> lower(proname)");
    for (const auto& row : rows) ADD_FAILURE() << "name with capitals in db/: " << row.front().value_or("?");
}

TEST(TestDatabase, OdbcConnectionStringOpensTheDatabaseThroughTheDriverManager) {
    auto& db = TestDatabase::Suite();
    // The server address is written out here instead of taken from Host(), so a cluster listening
    // elsewhere fails this comparison.
    EXPECT_EQ(db.OdbcConnectionString(),
              "DRIVER={PostGreSQL ANSI};Port=" + db.Port() + ";SERVER=127.0.0.1;DATABASE=" + db.DatabaseName() +
                  ";UID=" + db.User() + ";PWD=" + db.Password() + ";OPTION=3;CursorType=1");
    // The driver is registered as "PostgreSQL ANSI"; the lookup must not
    // depend on the letter case the system writes.
    std::string diagnostics;
    EXPECT_EQ(OdbcCurrentDatabase(db.OdbcConnectionString(), diagnostics), db.DatabaseName()) << diagnostics;
}

TEST(TestDatabase, CreatedDatabasesAreIsolatedAndDroppedWithTheirObject) {
    auto& suite = TestDatabase::Suite();
    std::string name;
    {
        auto other = TestDatabase::Create("isolada");
        // Copied because the object, and the string it holds, are gone by the time the drop is
        // checked.
        name = other->DatabaseName();
        EXPECT_NE(name, suite.DatabaseName());
        other->Exec("CREATE TABLE so_nesta (id integer); INSERT INTO so_nesta VALUES (1), (2)");
        // The capitals are deliberate: CountRows folds them to lower case before quoting the name.
        EXPECT_EQ(other->CountRows("SO_NESTA"), 2);
        // to_regclass gives NULL for an unknown table where a plain SELECT would raise an error.
        EXPECT_EQ(suite.QueryValue("SELECT to_regclass('so_nesta')"), std::nullopt);
    }
    // pg_database is shared by the whole cluster, so the suite's session sees databases other than
    // its own.
    EXPECT_EQ(suite.QueryValue("SELECT count(*) FROM pg_database WHERE datname = " + TestDatabase::Literal(name)),
              "0");
}

// The forced drop ends every session in the database, not only the test
// role's own: an autovacuum worker at work in it is the server's, and a drop
// the server refused for it left the database behind. A session of another
// role stands for the worker here (ending either takes the same right).
TEST(TestDatabase, TheDropEndsASessionOfAnotherRoleInTheDatabase) {
    // Roles belong to the cluster, not to one database; the process id keeps test programs running
    // at the same time apart.
    const std::string role = "harness_outro_" + std::to_string(getpid());
    const std::string password = "outro-papel";
    if (!TestDatabase::ExecAsSuperuser("DROP ROLE IF EXISTS " + role + "; CREATE ROLE " + role +
                                       " LOGIN PASSWORD " + TestDatabase::Literal(password)))
        GTEST_SKIP() << "no superuser access to the test cluster to create a role";
    auto& suite = TestDatabase::Suite();
    std::string name;
    PGconn* other = nullptr;
    {
        auto db = TestDatabase::Create("forcada");
        name = db->DatabaseName();
        const std::string conninfo = "host=" + db->Host() + " port=" + db->Port() + " user=" + role +
                                     " password=" + password + " dbname=" + name;
        // Left open on purpose: the block ends with this session still connected, and the drop has
        // to get past it.
        other = PQconnectdb(conninfo.c_str());
        EXPECT_EQ(PQstatus(other), CONNECTION_OK) << PQerrorMessage(other);
    }
    EXPECT_EQ(suite.QueryValue("SELECT count(*) FROM pg_database WHERE datname = " + TestDatabase::Literal(name)),
              "0");
    // The server has ended the session, but the client's PGconn still has to be released. The role
    // goes last, as dropping the database does not remove it.
    PQfinish(other);
    TestDatabase::ExecAsSuperuser("DROP ROLE " + role);
}

// A store number and the digits expected after the underscore in its database's name.
struct StoreCase {
    int16_t store;
    const char* suffix;
};

class StoreSuffix : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreSuffix, DatabaseNameCarriesTheStoreAsTheSystemFormatsIt) {
    auto db = TestDatabase::Create("loja", GetParam().store);
    EXPECT_EQ(db->Store(), GetParam().store);
    EXPECT_EQ(db->DatabaseName(), db->BaseName() + "_" + GetParam().suffix);
    EXPECT_EQ(db->QueryValue("SELECT current_database()"), db->DatabaseName());
}

// Three digits are a minimum, so 7 gives "007" and 1234 keeps its four. The sign is not counted
// among them: -1 gives "-001", where a plain "%03d" would give "-01".
INSTANTIATE_TEST_SUITE_P(Stores, StoreSuffix,
                         ::testing::Values(StoreCase{0, "000"}, StoreCase{7, "007"}, StoreCase{123, "123"},
                                           StoreCase{1234, "1234"}, StoreCase{-1, "-001"}));

TEST(TestDatabase, FixtureTextKeepsQuotesAndAccentsAndErrorsCarryTheServerMessage) {
    auto& db = TestDatabase::Suite();
    // A temporary table lives as long as its session; the calls below find it because they all use
    // the harness's one connection.
    db.Exec("CREATE TEMP TABLE nomes (nome varchar(40))");
    db.Exec("INSERT INTO nomes VALUES (" + TestDatabase::Literal("D'Ávila São João \\ fim") + ")");
    EXPECT_EQ(db.QueryValue("SELECT nome FROM nomes"), "D'Ávila São João \\ fim");
    // 22 counts characters: the three accented letters take two bytes each in UTF-8, so text
    // stored as single bytes would measure 25.
    EXPECT_EQ(db.QueryValue("SELECT length(nome) FROM nomes"), "22");
    EXPECT_EQ(db.QueryValue("SELECT NULL"), std::nullopt);
    // Caught by hand, since the message has to be examined as well as the type.
    try {
        db.Exec("SELECT * FROM tabela_que_nao_existe");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("tabela_que_nao_existe"), std::string::npos) << e.what();
    }
}

TEST(TestDatabaseDeathTest, SuiteDatabaseIsDroppedWhenTheProcessExits) {
    // Re-executed child: a process of its own, whose exit handlers are only
    // its own, makes its suite database and exits normally.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this body again from the start: it keeps the parent's file.
    if (!std::getenv("TESTSUPPORT_SUITE_NAME_FILE")) {
        // The name is settled by the parent and reaches the child through the environment; a path
        // built from the child's own process id would be one the parent never reads.
        const auto path = std::filesystem::temp_directory_path() / ("suite_name_" + std::to_string(::getpid()));
        ::setenv("TESTSUPPORT_SUITE_NAME_FILE", path.c_str(), 1);
    }
    const std::filesystem::path file = std::getenv("TESTSUPPORT_SUITE_NAME_FILE");
    // std::exit runs the exit handlers, the suite's drop among them. The temporary stream closes
    // at the end of its statement, so the name is on disk before that. Exit code 0 does not prove
    // the drop, because the destructor only prints a failure; the count below does.
    EXPECT_EXIT(
        {
            std::ofstream(std::getenv("TESTSUPPORT_SUITE_NAME_FILE")) << TestDatabase::Suite().DatabaseName();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    std::string name;
    std::ifstream(file) >> name;
    std::filesystem::remove(file);
    // An empty name would match no database and let the count of 0 pass without proving anything.
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(TestDatabase::Suite().QueryValue("SELECT count(*) FROM pg_database WHERE datname = " +
                                               TestDatabase::Literal(name)),
              "0")
        << name;
}
