// Inserts through InserirRecordset with replication on (each one a unit of
// the row and its Replicacao row), against the same two statements sent
// straight through the data-access layer in autocommit. Iterations of 1,000
// inserts (200 under ctest; BENCH_COMPLETO=1 for the 1,000) follow
// --benchmark_min_time; three repetitions, and the ratio of the medians is
// printed.
#include <core/ReplicacaoSql.h>
#include <core/cDPDadosConexao.h>
#include <core/cGerentePersistencia.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cPilha.h>
#include <core/cUtlGeral.h>
#include <core/testing/PersistenciaTest.h>

#include <testsupport/TamanhoBench.h>
#include <testsupport/TestDatabase.h>

#include <ado/Ado.h>
#include <spm/SharedProperties.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

const int kInsercoes = testsupport::TamanhoBench(200, 1000);

void PreparaHost() {
    CompartilhaComoOHost(3);
    cGerentePrpsCompartilhadas().CompartilharItem(PropriedadesCompartilhadas::UtilizaReplicacao, int32_t{1});
}

void LimpaTabelas() {
    testsupport::TestDatabase::Suite().Exec(
        "CREATE TABLE IF NOT EXISTS tb_bench_insercao (codigo integer, nome text, valor numeric(15,4));"
        "TRUNCATE tb_bench_insercao; TRUNCATE replicacao;");
}

std::string Valores(cUtlGeral& utl, int i) {
    std::string v;
    utl.sqlNumero1(v, 1, ", ", i);
    utl.sqlTexto1(v, 1, ", ", "Produto d'agua " + std::to_string(i));
    utl.sqlValor1(v, 1, "", i * 1.25);
    return v;
}

void BM_InserirRecordset(benchmark::State& state) {
    PreparaHost();
    cUtlGeral utl;
    for (auto _ : state) {
        state.PauseTiming();
        LimpaTabelas();
        cGerentePersistencia g;
        g.AbrirConexao(true);
        state.ResumeTiming();
        for (int i = 0; i < kInsercoes; ++i) {
            if (!g.InserirRecordset("tb_bench_insercao", "codigo, nome, valor", Valores(utl, i), 3, false)) {
                state.SkipWithError("InserirRecordset falhou");
                break;
            }
        }
        state.PauseTiming();
        g.FechaConexao();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kInsercoes);
    spm::ResetForTests();
}

void BM_AdoDireto(benchmark::State& state) {
    cUtlGeral utl;
    auto dados = DadosDoBancoDeTeste();
    for (auto _ : state) {
        state.PauseTiming();
        LimpaTabelas();
        ado::Connection conexao;
        conexao.Open(dados->StringConexao());
        state.ResumeTiming();
        for (int i = 0; i < kInsercoes; ++i) {
            const std::string statement =
                "INSERT INTO tb_bench_insercao (codigo, nome, valor) VALUES (" + Valores(utl, i) + ")";
            long linhas = 0;
            conexao.Execute(statement, &linhas, ado::adCmdText | ado::adExecuteNoRecords);
            conexao.Execute(replicacao::SqlLinhaReplicacao(3, statement), &linhas,
                            ado::adCmdText | ado::adExecuteNoRecords);
        }
        state.PauseTiming();
        conexao.Close();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kInsercoes);
}

BENCHMARK(BM_InserirRecordset)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AdoDireto)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each benchmark's median time per iteration so the ratio can be printed.
class Relator : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                tempos[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tempos;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Relator relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    const auto a = relator.tempos.find("BM_InserirRecordset");
    const auto b = relator.tempos.find("BM_AdoDireto");
    if (a != relator.tempos.end() && b != relator.tempos.end() && b->second > 0)
        std::printf("Razão InserirRecordset / ado direto (medianas, %d inserções por iteração): %.3f\n", kInsercoes,
                    a->second / b->second);
    benchmark::Shutdown();
    return 0;
}
