// Reading rows of 10 mixed columns: through the Recordset, through raw ODBC
// with row-array fetching (the driver is the floor), through libpq, and
// through the Recordset over the driver's cursor fetch. Every way touches
// every value once. Each run also measures its peak memory (resident set
// above what the process held before the read) per row. The ratios are
// printed after the runs; nothing is asserted.
//
// 10,000 rows under ctest, 100,000 with BENCH_COMPLETO=1;
// ADO_BENCH_MILHAO=1 adds the 1,000,000-row runs (the table takes a while
// to fill, so ctest leaves them out).
#include <ado/Ado.h>
#include <testsupport/TamanhoBench.h>
#include <testsupport/TestDatabase.h>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sql.h>
#include <sqlext.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testsupport::TestDatabase;

// Set before the BENCHMARK registrations at the end of the file, which also run during static
// initialization and hand this value to Arg. Moving it below them would register a row count of 0.
const long kLinhas = testsupport::TamanhoBench(10000L, 100000L);
constexpr long kMilhao = 1000000;

// Only the exact text "1" switches the large runs on. Both the registration and the table fill ask
// here, so a run of kMilhao rows is never registered without its table.
bool ComMilhao() {
    const char* v = std::getenv("ADO_BENCH_MILHAO");
    return v && std::string(v) == "1";
}

// The queries have no LIMIT, so the row count picks a table and does not cut one down. Only
// kLinhas and kMilhao are meaningful arguments; another number would read all of ado_bench.
std::string Tabela(long rows) { return rows == kMilhao ? "ado_bench_milhao" : "ado_bench"; }

// The column order is a contract: BM_RawOdbcBulk binds by position 1 to 10, and the other readers
// loop over ten columns. A column added or moved here must be followed there.
std::string Query(long rows) {
    return "SELECT codigo, quantidade, grande, valor, preco, nome, descricao, cadastro, alterado, ativo FROM " +
           Tabela(rows);
}

// Each value is derived from the row number g, so every fill gives the same data. For g = 7:
// quantidade 7, grande 700000, valor 8.6415, preco 1, descricao repeated 3 times, cadastro
// 2024-01-08, ativo false. The modulo 30000 keeps quantidade within int2, whose limit is 32767.
void Preenche(TestDatabase& d, const std::string& tabela, long rows) {
    d.Exec("DROP TABLE IF EXISTS " + tabela + ";CREATE TABLE " + tabela +
           " (codigo int4, quantidade int2, grande int8, valor numeric(15,4), preco float8,"
           " nome varchar(60), descricao text, cadastro date, alterado timestamp, ativo bool);"
           "INSERT INTO " + tabela +
           " SELECT g, (g % 30000)::int2, g::int8 * 100000, g * 1.2345, g / 7.0,"
           " 'Produto número ' || g, repeat('descrição ', 1 + g % 5), date '2024-01-01' + (g % 365),"
           " timestamp '2024-01-01 08:00' + g * interval '1 minute', g % 2 = 0 FROM generate_series(1," +
           std::to_string(rows) + ") g;ANALYZE " + tabela);
}

TestDatabase& Db() {
    // The static is initialized once, so the tables are filled on the first call only. The
    // explicit reference return type makes the lambda hand back the suite's own object instead of
    // a copy.
    static TestDatabase& db = [&]() -> TestDatabase& {
        TestDatabase& d = TestDatabase::Suite();
        Preenche(d, "ado_bench", kLinhas);
        if (ComMilhao()) Preenche(d, "ado_bench_milhao", kMilhao);
        return d;
    }();
    return db;
}

// Peak memory of one read: the resident set's high-water mark is reset
// before it (freed memory handed back first) and read while its result is
// still held.
long StatusKb(const char* campo) {
    std::ifstream status("/proc/self/status");
    // Matches the field name at the start of the line; atol then skips the blanks and stops at the
    // unit, so "VmRSS:   5120 kB" gives 5120.
    for (std::string linha; std::getline(status, linha);)
        if (linha.rfind(campo, 0) == 0) return std::atol(linha.c_str() + std::strlen(campo));
    return 0;
}

class PicoDeMemoria {
public:
    PicoDeMemoria() {
        // Pages that are free but still resident could be reused by the read without raising the
        // resident set, and the read would look cheaper than it is.
        malloc_trim(0);
        // Writing 5 makes Linux reset VmHWM to the current resident set. The temporary stream
        // closes at the end of the statement, so the reset has happened before the base is read.
        std::ofstream("/proc/self/clear_refs") << "5";
        base_ = StatusKb("VmRSS:");
    }
    // Bytes per row above the start, at the highest point so far.
    double PorLinha(double rows) const { return rows > 0 ? (StatusKb("VmHWM:") - base_) * 1024.0 / rows : 0; }

private:
    // In kB, as /proc gives it. With a base of 50000, a peak of 60000 and 10000 rows, PorLinha
    // gives 10000 * 1024 / 10000 = 1024 bytes per row.
    long base_;
};

// Call it while the result is still held. The counters are overwritten on each iteration, so the
// last one is reported; RatioReporter looks up "B/linha" by this exact name.
void Registra(benchmark::State& state, const PicoDeMemoria& pico, long rows) {
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["B/linha"] = pico.PorLinha(static_cast<double>(rows));
}

void LeRecordset(benchmark::State& state, const std::string& connectionString) {
    const long linhas = state.range(0);
    Db();
    auto cn = std::make_shared<ado::Connection>(connectionString);
    // Opened outside the timed loop, so connecting is not part of the measured time.
    cn->Open();
    const std::string query = Query(linhas);
    for (auto _ : state) {
        PicoDeMemoria pico;
        ado::Recordset rs;
        rs.SetCursorLocation(ado::adUseClient);
        rs.Open(query, *cn, ado::adOpenForwardOnly, ado::adLockReadOnly);
        // Taken once and used for every row: after MoveNext the same Fields gives the values of
        // the new current row.
        ado::Fields& f = rs.Fields();
        std::size_t touched = 0;
        while (!rs.Eof()) {
            for (long c = 0; c < 10; ++c) {
                rt::Variant v = f.Item(c).Value();
                // Adding up the types gives each fetched Variant a use, and DoNotOptimize below
                // keeps the sum from being discarded.
                touched += static_cast<std::size_t>(v.Type());
            }
            rs.MoveNext();
        }
        benchmark::DoNotOptimize(touched);
        Registra(state, pico, rs.RecordCount());
    }
}

void BM_Recordset(benchmark::State& state) { LeRecordset(state, Db().OdbcConnectionString()); }

// The same over the driver's cursor fetch: the driver holds one block of
// rows at a time instead of the whole result.
void BM_RecordsetCursor(benchmark::State& state) {
    // A block is 10000 rows, so the 10,000-row run fits in a single block, while 100,000 rows take
    // ten.
    LeRecordset(state, Db().OdbcConnectionString() + ";UseDeclareFetch=1;Fetch=10000");
}

// The fetch alone, no value read: what the row-array fetch and the copy into
// the recordset's own storage cost.
void BM_RecordsetOpenOnly(benchmark::State& state) {
    auto cn = std::make_shared<ado::Connection>(Db().OdbcConnectionString());
    cn->Open();
    const std::string query = Query(state.range(0));
    for (auto _ : state) {
        PicoDeMemoria pico;
        ado::Recordset rs;
        rs.Open(query, *cn, ado::adOpenForwardOnly, ado::adLockReadOnly);
        Registra(state, pico, rs.RecordCount());
    }
}

void BM_RawOdbcBulk(benchmark::State& state) {
    SQLHENV env;
    SQLHDBC dbc;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    // The ODBC version has to be declared on the environment before a connection handle can be
    // allocated from it.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    // The same driver settings the layer uses.
    std::string cs = ado::DriverConnectionText(Db().OdbcConnectionString());
    if (!SQL_SUCCEEDED(SQLDriverConnect(dbc, nullptr, (SQLCHAR*)cs.c_str(), SQL_NTS, nullptr, 0, nullptr,
                                        SQL_DRIVER_NOPROMPT)))
        throw std::runtime_error("raw ODBC connect failed");
    // Rows per fetch call. 10,000 rows take ten calls: nine full blocks (9216 rows) and a last one
    // of 784.
    constexpr SQLULEN N = 1024;
    for (auto _ : state) {
        SQLHSTMT st;
        SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st);
        SQLULEN fetched = 0;
        SQLSetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(N), 0);
        // The driver writes the size of each block here; the last block is usually shorter than N,
        // and the row loop must not go past it.
        SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
        const std::string query = Query(state.range(0));
        SQLExecDirect(st, (SQLCHAR*)query.c_str(), SQL_NTS);
        std::vector<int32_t> codigo(N);
        std::vector<int16_t> quantidade(N);
        std::vector<int64_t> grande(N);
        // Fixed width per value, terminator included: nome allows 60 characters of up to 4 UTF-8
        // bytes plus one, 241. The longest descricao is five repeats of 12 bytes, well inside
        // 1025.
        std::vector<char> valor(N * 32), nome(N * 241), descricao(N * 1025);
        std::vector<double> preco(N);
        std::vector<SQL_DATE_STRUCT> cadastro(N);
        std::vector<SQL_TIMESTAMP_STRUCT> alterado(N);
        std::vector<unsigned char> ativo(N);
        // One length array per column, laid end to end: column k, counted from 0, starts at k * N.
        // The length of valor (k = 3) in row 2 is at 3 * 1024 + 2 = 3074.
        std::vector<SQLLEN> ind(N * 10);
        SQLBindCol(st, 1, SQL_C_SLONG, codigo.data(), 4, &ind[0 * N]);
        SQLBindCol(st, 2, SQL_C_SSHORT, quantidade.data(), 2, &ind[1 * N]);
        SQLBindCol(st, 3, SQL_C_SBIGINT, grande.data(), 8, &ind[2 * N]);
        SQLBindCol(st, 4, SQL_C_CHAR, valor.data(), 32, &ind[3 * N]);
        SQLBindCol(st, 5, SQL_C_DOUBLE, preco.data(), 8, &ind[4 * N]);
        SQLBindCol(st, 6, SQL_C_CHAR, nome.data(), 241, &ind[5 * N]);
        SQLBindCol(st, 7, SQL_C_CHAR, descricao.data(), 1025, &ind[6 * N]);
        SQLBindCol(st, 8, SQL_C_TYPE_DATE, cadastro.data(), sizeof(SQL_DATE_STRUCT), &ind[7 * N]);
        SQLBindCol(st, 9, SQL_C_TYPE_TIMESTAMP, alterado.data(), sizeof(SQL_TIMESTAMP_STRUCT), &ind[8 * N]);
        SQLBindCol(st, 10, SQL_C_BIT, ativo.data(), 1, &ind[9 * N]);
        std::size_t rows = 0, touched = 0;
        // SQL_NO_DATA after the last block does not count as success, which ends the loop.
        while (SQL_SUCCEEDED(SQLFetchScroll(st, SQL_FETCH_NEXT, 0))) {
            for (SQLULEN r = 0; r < fetched; ++r) {
                touched += static_cast<std::size_t>(codigo[r] + quantidade[r] + grande[r] + ativo[r] + cadastro[r].day +
                                                    alterado[r].minute + preco[r]);
                // The text columns are touched through the lengths the driver reported.
                touched += static_cast<std::size_t>(ind[3 * N + r] + ind[5 * N + r] + ind[6 * N + r]);
            }
            rows += fetched;
        }
        // Freed while the bound vectors still exist, since the statement holds pointers into them.
        SQLFreeHandle(SQL_HANDLE_STMT, st);
        benchmark::DoNotOptimize(touched);
        state.counters["rows"] = static_cast<double>(rows);
    }
    SQLDisconnect(dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
}

void BM_Libpq(benchmark::State& state) {
    PGconn* pg = PQconnectdb(Db().LibpqConninfo().c_str());
    if (PQstatus(pg) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(pg));
    const std::string query = Query(state.range(0));
    for (auto _ : state) {
        PicoDeMemoria pico;
        // PQexec returns only once the whole result is in client memory, so the peak covers all
        // rows.
        PGresult* r = PQexec(pg, query.c_str());
        const int rows = PQntuples(r);
        std::size_t touched = 0;
        for (int i = 0; i < rows; ++i)
            for (int c = 0; c < 10; ++c) touched += static_cast<std::size_t>(PQgetlength(r, i, c)) + *PQgetvalue(r, i, c);
        Registra(state, pico, rows);
        PQclear(r);
        benchmark::DoNotOptimize(touched);
    }
    PQfinish(pg);
}

void Linhas(benchmark::internal::Benchmark* b) {
    // Wall-clock time, because much of the work happens in the server process and this process's
    // CPU time would miss it.
    b->Arg(kLinhas)->Unit(benchmark::kMillisecond)->UseRealTime();
}
void LinhasComMilhao(benchmark::internal::Benchmark* b) {
    Linhas(b);
    if (ComMilhao()) b->Arg(kMilhao);
}
// The two sides of the main ratio are repeated, so it rests on medians.
void Repetidas(benchmark::internal::Benchmark* b) {
    LinhasComMilhao(b);
    // Repetitions make the library add aggregate runs, among them the median that RatioReporter
    // prefers.
    b->Repetitions(3);
}

// The function names registered here are spelled out again as keys in RatioReporter::Finalize;
// rename both together.
BENCHMARK(BM_Recordset)->Apply(Repetidas);
BENCHMARK(BM_RecordsetCursor)->Apply(LinhasComMilhao);
BENCHMARK(BM_RecordsetOpenOnly)->Apply(Linhas);
BENCHMARK(BM_RawOdbcBulk)->Apply(Linhas);
BENCHMARK(BM_Libpq)->Apply(Repetidas);

// Collects each benchmark's median time and memory per row by row count to
// print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // Built from the function and argument only, as in "BM_Recordset/10000", leaving out
            // suffixes such as the one for real time, so that Finalize can rebuild the key.
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            const bool mediana = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Single runs (no repetitions) count too; a median replaces them.
            if (run.run_type == Run::RT_Aggregate && !mediana) continue;
            // Until a median arrives, each single run overwrites the one before. Times of 12, 10
            // and 11 leave 11, then the median is stored and later single runs are ignored.
            if (mediana || !tempos_.count(name) || !medianas_.count(name)) {
                tempos_[name] = run.GetAdjustedRealTime();
                if (auto m = run.counters.find("B/linha"); m != run.counters.end()) memoria_[name] = m->second;
                if (mediana) medianas_.insert(name);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (long linhas : {kLinhas, kMilhao}) {
            const std::string n = "/" + std::to_string(linhas);
            const double rs = Tempo("BM_Recordset" + n), cursor = Tempo("BM_RecordsetCursor" + n),
                         odbc = Tempo("BM_RawOdbcBulk" + n), pq = Tempo("BM_Libpq" + n);
            // A size that was not run, or was filtered out, has time 0 and is skipped, which also
            // protects the divisions by pq.
            if (rs <= 0 || pq <= 0) continue;
            std::printf("%ld linhas:\n", linhas);
            // The raw ODBC benchmark is registered for kLinhas only, so the million-row block
            // leaves out its two lines.
            if (odbc > 0) std::printf("  Recordset / raw ODBC (bulk):       %.2f\n", rs / odbc);
            if (odbc > 0) std::printf("  raw ODBC (bulk) / libpq:           %.2f\n", odbc / pq);
            std::printf("  tempo Recordset / libpq:           %.2f\n", rs / pq);
            if (cursor > 0) std::printf("  tempo Recordset cursor / libpq:    %.2f\n", cursor / pq);
            // operator[] yields 0 for a benchmark without a memory figure, so the line below
            // prints 0 B for it.
            const double mRs = memoria_["BM_Recordset" + n], mPq = memoria_["BM_Libpq" + n],
                         mCursor = memoria_["BM_RecordsetCursor" + n];
            std::printf("  pico por linha: Recordset %.0f B, Recordset cursor %.0f B, libpq %.0f B\n", mRs, mCursor,
                        mPq);
            if (mPq > 0) {
                std::printf("  pico Recordset / libpq:            %.2f\n", mRs / mPq);
                std::printf("  pico Recordset cursor / libpq:     %.2f\n", mCursor / mPq);
            }
        }
    }

private:
    double Tempo(const std::string& name) const {
        auto it = tempos_.find(name);
        return it == tempos_.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> tempos_, memoria_;
    std::set<std::string> medianas_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows; anything left over ends the program before the
    // tables are filled.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Fills the tables now, so that the cost does not fall inside the first benchmark.
    Db();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
