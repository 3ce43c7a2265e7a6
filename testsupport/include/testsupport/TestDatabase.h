#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

namespace detail {
struct Cluster;
}

// One fresh PostgreSQL database of the run's throwaway cluster, cloned from
// the template built from db/*.sql and dropped when the object goes away.
//
// The database is named BaseName() + "_" + the store number formatted "00#",
// the way the system names a store's database, so a test can hand Host(),
// Port(), BaseName(), Store(), User() and Password() to the code that builds
// the connection string and open the database for real.
//
// Needs the "pg" ctest fixture (add_project_test(... DATABASE)); without it
// every member throws std::runtime_error saying so.
class TestDatabase {
public:
    using Row = std::vector<std::optional<std::string>>;  // NULL is nullopt

    // The database of this test executable, made on first use and dropped
    // when the process exits.
    static TestDatabase& Suite();

    // A fact of the run's cluster as the file PG_CLUSTER_ENV names holds it
    // (PGTEST_LOG, PGTEST_DATA, PGTEST_BIN, ...); "" when it has none.
    static std::string ClusterFact(std::string_view key);
    // Runs SQL as the cluster's superuser over its private socket (for
    // roles of a test's own). False when that socket cannot be reached (the
    // test runs neither as root nor as the server user); SQL that fails
    // throws std::runtime_error.
    static bool ExecAsSuperuser(std::string_view sql);

    // Another fresh database for a test that needs two (say, two stores, or
    // a database a test may spoil). `tag` makes the name easier to spot in
    // the server log; it is reduced to [a-z0-9_].
    static std::unique_ptr<TestDatabase> Create(std::string_view tag = {}, int16_t store = 1);

    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::string& Host() const { return host_; }
    const std::string& Port() const { return port_; }   // text, as the system holds it
    const std::string& User() const { return user_; }
    const std::string& Password() const { return password_; }
    const std::string& BaseName() const { return baseName_; }
    int16_t Store() const { return store_; }
    const std::string& DatabaseName() const { return databaseName_; }

    // "DRIVER={PostGreSQL ANSI};Port=...;SERVER=127.0.0.1;DATABASE=...;UID=...;PWD=...;OPTION=3;CursorType=1"
    std::string OdbcConnectionString() const;
    // key=value form for libpq (PQconnectdb).
    std::string LibpqConninfo() const;

    // Fixture SQL through libpq on a connection of the harness's own (not the
    // one under test). Several statements separated by ';' are allowed. An
    // error throws std::runtime_error carrying the server's message.
    void Exec(std::string_view sql);
    // Rows of the last statement, every value as text.
    std::vector<Row> Query(std::string_view sql);
    // First column of the first row; nullopt for no row or NULL.
    std::optional<std::string> QueryValue(std::string_view sql);
    // How many rows a table holds (the table name is quoted as an identifier).
    int64_t CountRows(std::string_view table);
    // Ends the harness's own session (the next call opens another): a
    // database another one is cloned from must have no session open.
    void Disconnect();

    // Text as a SQL literal / identifier, for fixtures built from variables.
    static std::string Literal(std::string_view text);
    static std::string Identifier(std::string_view name);

private:
    TestDatabase(const detail::Cluster& cluster, std::string baseName, int16_t store);
    void* Connection();  // PGconn*, opened on first use

    std::string host_, port_, user_, password_, baseName_, databaseName_;
    int16_t store_ = 1;
    void* conn_ = nullptr;
};

}  // namespace testsupport
