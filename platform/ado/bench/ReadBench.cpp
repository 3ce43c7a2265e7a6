// Reading 100,000 rows of 10 mixed columns three ways: through the
// Recordset, through raw ODBC with row-array fetching (the driver is the
// floor), and through libpq. Every way touches every value once. The ratios
// are printed after the runs; nothing is asserted.
#include <ado/Ado.h>
#include <testsupport/TestDatabase.h>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sql.h>
#include <sqlext.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testsupport::TestDatabase;

constexpr const char* kQuery =
    "SELECT codigo, quantidade, grande, valor, preco, nome, descricao, cadastro, alterado, ativo FROM ado_bench";

TestDatabase& Db() {
    static TestDatabase& db = [&]() -> TestDatabase& {
        TestDatabase& d = TestDatabase::Suite();
        d.Exec("DROP TABLE IF EXISTS ado_bench;"
               "CREATE TABLE ado_bench (codigo int4, quantidade int2, grande int8, valor numeric(15,4), preco float8,"
               " nome varchar(60), descricao text, cadastro date, alterado timestamp, ativo bool);"
               "INSERT INTO ado_bench SELECT g, (g % 30000)::int2, g::int8 * 100000, g * 1.2345, g / 7.0,"
               " 'Produto número ' || g, repeat('descrição ', 1 + g % 5), date '2024-01-01' + (g % 365),"
               " timestamp '2024-01-01 08:00' + g * interval '1 minute', g % 2 = 0 FROM generate_series(1,100000) g;"
               "ANALYZE ado_bench");
        return d;
    }();
    return db;
}


void BM_Recordset(benchmark::State& state) {
    auto cn = std::make_shared<ado::Connection>(Db().OdbcConnectionString());
    cn->Open();
    for (auto _ : state) {
        ado::Recordset rs;
        rs.SetCursorLocation(ado::adUseClient);
        rs.Open(kQuery, *cn, ado::adOpenForwardOnly, ado::adLockReadOnly);
        ado::Fields& f = rs.Fields();
        std::size_t touched = 0;
        while (!rs.Eof()) {
            for (long c = 0; c < 10; ++c) {
                rt::Variant v = f.Item(c).Value();
                touched += static_cast<std::size_t>(v.Type());
            }
            rs.MoveNext();
        }
        benchmark::DoNotOptimize(touched);
        state.counters["rows"] = static_cast<double>(rs.RecordCount());
    }
}

// The fetch alone, no value read: what the row-array fetch and the copy into
// the recordset's own storage cost.
void BM_RecordsetOpenOnly(benchmark::State& state) {
    auto cn = std::make_shared<ado::Connection>(Db().OdbcConnectionString());
    cn->Open();
    for (auto _ : state) {
        ado::Recordset rs;
        rs.Open(kQuery, *cn, ado::adOpenForwardOnly, ado::adLockReadOnly);
        state.counters["rows"] = static_cast<double>(rs.RecordCount());
    }
}

void BM_RawOdbcBulk(benchmark::State& state) {
    SQLHENV env;
    SQLHDBC dbc;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    // The same driver settings the layer uses.
    std::string cs = ado::DriverConnectionText(Db().OdbcConnectionString());
    if (!SQL_SUCCEEDED(SQLDriverConnect(dbc, nullptr, (SQLCHAR*)cs.c_str(), SQL_NTS, nullptr, 0, nullptr,
                                        SQL_DRIVER_NOPROMPT)))
        throw std::runtime_error("raw ODBC connect failed");
    constexpr SQLULEN N = 1024;
    for (auto _ : state) {
        SQLHSTMT st;
        SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st);
        SQLULEN fetched = 0;
        SQLSetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(N), 0);
        SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
        SQLExecDirect(st, (SQLCHAR*)kQuery, SQL_NTS);
        std::vector<int32_t> codigo(N);
        std::vector<int16_t> quantidade(N);
        std::vector<int64_t> grande(N);
        std::vector<char> valor(N * 32), nome(N * 241), descricao(N * 1025);
        std::vector<double> preco(N);
        std::vector<SQL_DATE_STRUCT> cadastro(N);
        std::vector<SQL_TIMESTAMP_STRUCT> alterado(N);
        std::vector<unsigned char> ativo(N);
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
        while (SQL_SUCCEEDED(SQLFetchScroll(st, SQL_FETCH_NEXT, 0))) {
            for (SQLULEN r = 0; r < fetched; ++r) {
                touched += static_cast<std::size_t>(codigo[r] + quantidade[r] + grande[r] + ativo[r] + cadastro[r].day +
                                                    alterado[r].minute + preco[r]);
                touched += static_cast<std::size_t>(ind[3 * N + r] + ind[5 * N + r] + ind[6 * N + r]);
            }
            rows += fetched;
        }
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
    for (auto _ : state) {
        PGresult* r = PQexec(pg, kQuery);
        const int rows = PQntuples(r);
        std::size_t touched = 0;
        for (int i = 0; i < rows; ++i)
            for (int c = 0; c < 10; ++c) touched += static_cast<std::size_t>(PQgetlength(r, i, c)) + *PQgetvalue(r, i, c);
        PQclear(r);
        benchmark::DoNotOptimize(touched);
        state.counters["rows"] = rows;
    }
    PQfinish(pg);
}

BENCHMARK(BM_Recordset)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecordsetOpenOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawOdbcBulk)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Libpq)->Unit(benchmark::kMillisecond)->UseRealTime();

// Collects each benchmark's mean real time to print the two ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "mean") means_[name] = run.GetAdjustedRealTime();
            } else {
                sums_[name] += run.GetAdjustedRealTime();
                counts_[name] += 1;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double rs = Mean("BM_Recordset"), odbc = Mean("BM_RawOdbcBulk"), pq = Mean("BM_Libpq");
        if (rs > 0 && odbc > 0) std::printf("Recordset / raw ODBC (bulk): %.2f\n", rs / odbc);
        if (odbc > 0 && pq > 0) std::printf("raw ODBC (bulk) / libpq:     %.2f\n", odbc / pq);
        if (rs > 0 && pq > 0) std::printf("Recordset / libpq:           %.2f\n", rs / pq);
    }

private:
    double Mean(const std::string& name) const {
        if (auto it = means_.find(name); it != means_.end()) return it->second;
        auto sum = sums_.find(name);
        return sum == sums_.end() ? 0.0 : sum->second / counts_.at(name);
    }
    std::map<std::string, double> means_, sums_;
    std::map<std::string, int> counts_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Db();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
