#include <testsupport/TestDatabase.h>

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testsupport {

struct detail::Cluster {
    std::string host, port, user, password, templateDb, maintenanceDb;
    std::map<std::string, std::string> all;  // every line of the facts file
};

namespace {

std::runtime_error Failure(const std::string& what) {
    return std::runtime_error("testsupport::TestDatabase: " + what);
}

const detail::Cluster& ClusterFacts();

std::string Conninfo(const std::string& host, const std::string& port, const std::string& user,
                     const std::string& password, const std::string& dbname) {
    // Values are quoted for the conninfo syntax: the password is random and
    // may one day hold characters that would cut the string.
    auto quote = [](const std::string& v) {
        std::string out = "'";
        for (char c : v) {
            if (c == '\'' || c == '\\') out += '\\';
            out += c;
        }
        return out + "'";
    };
    return "host=" + quote(host) + " port=" + quote(port) + " user=" + quote(user) +
           " password=" + quote(password) + " dbname=" + quote(dbname) +
           " client_encoding=UTF8 connect_timeout=20";
}

PGconn* Connect(const std::string& conninfo) {
    PGconn* conn = PQconnectdb(conninfo.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw Failure("cannot connect: " + message);
    }
    PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
    return conn;
}

PGresult* Run(PGconn* conn, std::string_view sql) {
    PGresult* result = PQexec(conn, std::string(sql).c_str());
    auto status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        std::string message = PQresultErrorMessage(result);
        PQclear(result);
        throw Failure("SQL failed: " + message + "in: " + std::string(sql.substr(0, 400)));
    }
    return result;
}

// Runs SQL on a short-lived connection and closes it, whatever happens.
void RunAndFinish(PGconn* conn, std::string_view sql) {
    try {
        PQclear(Run(conn, sql));
    } catch (...) {
        PQfinish(conn);
        throw;
    }
    PQfinish(conn);
}

// Runs one statement on a short-lived connection to the maintenance database
// (CREATE/DROP DATABASE cannot run inside the clone itself).
void Maintenance(const std::string& sql) {
    const auto& c = ClusterFacts();
    RunAndFinish(Connect(Conninfo(c.host, c.port, c.user, c.password, c.maintenanceDb)), sql);
}

const detail::Cluster& ClusterFacts() {
    // Never destroyed: the suite database is dropped by a static destructor
    // that may run after this one would have.
    static const detail::Cluster* const facts = [] {
        const char* path = std::getenv("PG_CLUSTER_ENV");
        if (!path || !*path)
            throw Failure("PG_CLUSTER_ENV is not set; declare the test with add_project_test(... DATABASE) "
                          "so ctest starts the \"pg\" cluster fixture");
        std::ifstream in(path);
        if (!in)
            throw Failure(std::string("cannot read ") + path +
                          "; the pg_cluster_start fixture did not run or failed (run the whole ctest, "
                          "or ctest -R 'pg_cluster|<pattern>')");
        std::map<std::string, std::string> values;
        std::string line;
        while (std::getline(in, line)) {
            auto eq = line.find('=');
            if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
        }
        auto need = [&](const char* key) {
            auto it = values.find(key);
            if (it == values.end() || it->second.empty())
                throw Failure(std::string(path) + " has no " + key);
            return it->second;
        };
        return new detail::Cluster{need("PGTEST_HOST"),     need("PGTEST_PORT"),
                                   need("PGTEST_USER"),     need("PGTEST_PASSWORD"),
                                   need("PGTEST_TEMPLATE"), need("PGTEST_MAINTENANCE_DB"),
                                   values};
    }();
    return *facts;
}

std::string NamePart(std::string_view text, size_t max) {
    std::string out;
    for (char c : text) {
        if (out.size() == max) break;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        out += ok ? c : '_';
    }
    return out;
}

std::string ExecutableName() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("test") : exe.filename().string();
}

// The system's "00#": at least three digits, the sign before them.
std::string StoreSuffix(int16_t store) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, store < 0 ? "-%03d" : "%03d", store < 0 ? -store : store);
    return buffer;
}

}  // namespace

namespace {
TestDatabase* suiteDatabase = nullptr;
}

TestDatabase& TestDatabase::Suite() {
    static std::once_flag once;
    std::call_once(once, [] {
        std::string base = "t_" + NamePart(ExecutableName(), 30) + "_" + std::to_string(getpid());
        suiteDatabase = new TestDatabase(ClusterFacts(), base, 1);
        // Registered only now, after the first connection set up libpq's
        // crypto library and its own exit handler: handlers run in reverse,
        // so the drop still finds the library alive.
        std::atexit([] {
            delete suiteDatabase;
            suiteDatabase = nullptr;
        });
    });
    return *suiteDatabase;
}

std::unique_ptr<TestDatabase> TestDatabase::Create(std::string_view tag, int16_t store) {
    static std::atomic<int> counter{0};
    std::string base = "t_" + NamePart(ExecutableName(), 24) + "_" + std::to_string(getpid()) + "_" +
                       std::to_string(++counter);
    if (!tag.empty()) base += "_" + NamePart(tag, 12);
    return std::unique_ptr<TestDatabase>(new TestDatabase(ClusterFacts(), base, store));
}

TestDatabase::TestDatabase(const detail::Cluster& cluster, std::string baseName, int16_t store)
    : host_(cluster.host),
      port_(cluster.port),
      user_(cluster.user),
      password_(cluster.password),
      baseName_(std::move(baseName)),
      databaseName_(baseName_ + "_" + StoreSuffix(store)),
      store_(store) {
    if (databaseName_.size() > 63) throw Failure("database name too long: " + databaseName_);
    // FILE_COPY copies the template's files as they are: on this cluster
    // (fsync off) a clone takes a third of the time the default WAL_LOG
    // strategy takes, which writes every block through the WAL.
    // PGTEST_MODELO names another database of the cluster to clone instead
    // (the store check's, which watches every store table).
    const char* modelo = std::getenv("PGTEST_MODELO");
    const std::string create = "CREATE DATABASE " + Identifier(databaseName_) + " TEMPLATE " +
                               Identifier(modelo && *modelo ? std::string(modelo) : cluster.templateDb) +
                               " STRATEGY FILE_COPY";
    // Two clones of one template at the same instant can meet a transient
    // "being accessed by other users"; a short retry absorbs it.
    for (int attempt = 1;; ++attempt) {
        try {
            Maintenance(create);
            break;
        } catch (const std::runtime_error& e) {
            if (attempt == 10 || std::string(e.what()).find("being accessed") == std::string::npos) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(200 * attempt));
        }
    }
    // Per-database settings are not copied from the template.
    Maintenance("ALTER DATABASE " + Identifier(databaseName_) + " SET DateStyle = 'ISO, DMY'");
    // PGTEST_AJUSTES: more settings of the clones, "name=value;name=value"
    // (the store check's planner settings).
    if (const char* ajustes = std::getenv("PGTEST_AJUSTES")) {
        std::string resto = ajustes;
        while (!resto.empty()) {
            const std::size_t fim = resto.find(';');
            const std::string par = resto.substr(0, fim);
            resto = fim == std::string::npos ? std::string() : resto.substr(fim + 1);
            const std::size_t igual = par.find('=');
            if (igual == std::string::npos) continue;
            Maintenance("ALTER DATABASE " + Identifier(databaseName_) + " SET " + Identifier(par.substr(0, igual)) +
                        " = " + Literal(par.substr(igual + 1)));
        }
    }
}

TestDatabase::~TestDatabase() {
    if (conn_) PQfinish(static_cast<PGconn*>(conn_));
    try {
        // FORCE: a connection the code under test leaked must not keep the
        // database (and the cluster's stop) waiting.
        Maintenance("DROP DATABASE IF EXISTS " + Identifier(databaseName_) + " WITH (FORCE)");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
}

std::string TestDatabase::OdbcConnectionString() const {
    return "DRIVER={PostGreSQL ANSI};Port=" + port_ + ";SERVER=" + host_ + ";DATABASE=" + databaseName_ +
           ";UID=" + user_ + ";PWD=" + password_ + ";OPTION=3;CursorType=1";
}

std::string TestDatabase::LibpqConninfo() const {
    return Conninfo(host_, port_, user_, password_, databaseName_);
}

void* TestDatabase::Connection() {
    // Named, so that the server tells the harness's own session from the
    // sessions of the code under test (the store check hides the other
    // store's twins from the fixture's reads and writes only).
    if (!conn_) conn_ = Connect(LibpqConninfo() + " application_name=testsupport");
    // A test that restarts the server leaves the harness's session dead:
    // the call that found it so failed, the next one connects again.
    if (PQstatus(static_cast<PGconn*>(conn_)) == CONNECTION_BAD) PQreset(static_cast<PGconn*>(conn_));
    return conn_;
}

void TestDatabase::Disconnect() {
    if (conn_) PQfinish(static_cast<PGconn*>(conn_));
    conn_ = nullptr;
}

void TestDatabase::Exec(std::string_view sql) {
    PQclear(Run(static_cast<PGconn*>(Connection()), sql));
}

std::vector<TestDatabase::Row> TestDatabase::Query(std::string_view sql) {
    PGresult* result = Run(static_cast<PGconn*>(Connection()), sql);
    std::vector<Row> rows;
    const int n = PQntuples(result), columns = PQnfields(result);
    rows.reserve(n);
    for (int r = 0; r < n; ++r) {
        Row row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(result, r, c))
                row.emplace_back(std::nullopt);
            else
                row.emplace_back(std::string(PQgetvalue(result, r, c), PQgetlength(result, r, c)));
        }
        rows.push_back(std::move(row));
    }
    PQclear(result);
    return rows;
}

std::optional<std::string> TestDatabase::QueryValue(std::string_view sql) {
    auto rows = Query(sql);
    if (rows.empty() || rows.front().empty()) return std::nullopt;
    return rows.front().front();
}

int64_t TestDatabase::CountRows(std::string_view table) {
    // Tables are created unquoted, so their names are folded to lower case;
    // folding here lets a test name a table as the system spells it.
    std::string folded(table);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return std::stoll(QueryValue("SELECT count(*) FROM " + Identifier(folded)).value());
}

std::string TestDatabase::Literal(std::string_view text) {
    // standard_conforming_strings is on in the cluster: only quotes double.
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

std::string TestDatabase::Identifier(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string TestDatabase::ClusterFact(std::string_view key) {
    const auto& all = ClusterFacts().all;
    auto it = all.find(std::string(key));
    return it == all.end() ? std::string() : it->second;
}

bool TestDatabase::ExecAsSuperuser(std::string_view sql) {
    const std::string conninfo = "host=" + ClusterFact("PGTEST_SOCKET") + " port=" + ClusterFact("PGTEST_PORT") +
                                 " user=postgres dbname=postgres connect_timeout=5";
    PGconn* conn = PQconnectdb(conninfo.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        PQfinish(conn);
        return false;
    }
    PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
    RunAndFinish(conn, sql);
    return true;
}

}  // namespace testsupport
