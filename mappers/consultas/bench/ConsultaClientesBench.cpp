// The lookup engine over 100,000 clients (10,000 under ctest; BENCH_COMPLETO=1
// for the full size) with a "Contém" filter on the company name (served by
// the trigram index), against the time PostgreSQL itself spends planning and
// running the same statement. Prints the time of
// one lookup and the share of it spent outside the server (building the
// condition, fetching, filling the data objects), and the same statement
// walked straight through the data-access layer to tell the engine's part
// from the fetch.
#include <core/cGerentePersistencia.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cPilha.h>
#include <core/testing/PersistenciaTest.h>
#include <mappers/consultas/cMapConsultasCadastros.h>

#include <testsupport/TamanhoBench.h>
#include <testsupport/TestDatabase.h>

#include <ado/Ado.h>
#include <spm/SharedProperties.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

const int kClientes = testsupport::TamanhoBench(10000, 100000);
const double kTempoMinimo = testsupport::TamanhoBench(0.05, 0.5);
// One client in 100 carries this name: the lookup answers 1,000 rows (100
// under ctest).
constexpr const char* kFiltro = "oliveira";
const std::string kSql =
    "SELECT * FROM cliente WHERE (maiusculas(razao_social) LIKE '%OLIVEIRA%') AND (inativo = 0) ORDER BY razao_social";

void PreparaBanco() {
    auto& db = testsupport::TestDatabase::Suite();
    db.Exec("DELETE FROM cliente");
    db.Exec("INSERT INTO cliente (codigo, empresa, razao_social, nome_fantasia, cgc, bairro, cidade, uf, inativo) "
            "SELECT g, 1, 'Cliente ' || g || CASE WHEN g % 100 = 0 THEN ' Oliveira' ELSE ' Souza' || (g % 97) END, "
            "'Fantasia ' || g, lpad(g::text, 14, '0'), 'Centro', 'Curitiba', 'PR', CASE WHEN g % 50 = 1 THEN 1 ELSE 0 END "
            "FROM generate_series(1, " + std::to_string(kClientes) + ") g");
    db.Exec("ANALYZE cliente");
}

void PreparaHost() {
    CompartilhaComoOHost(1);
}

double TempoNoServidor = 0;  // ms, planning + execution of kSql
double TempoDaConsulta = 0;  // ms, one lookup through the engine
double TempoAdo = 0;         // ms, the statement walked through ado::Connection
int Linhas = 0;

void BM_ConsultaContem(benchmark::State& state) {
    PreparaHost();
    // The host holds a level of the shared connection while it runs, so
    // the lookup finds the connection open.
    cGerentePersistencia host;
    host.AbrirConexao(true);
    cMapConsultasCadastros engine;
    auto pedido = std::make_shared<cDPConsultasCadastros>();
    pedido->Consulta = eConsultaCadastro::ConsultaCliente;
    pedido->Campo = "Razão Social";
    pedido->Criterio = "Contém";
    pedido->Filtro = kFiltro;
    pedido->TipoString = true;
    eConsultaCadastro clientes = eConsultaCadastro::ConsultaCliente;
    for (auto _ : state) {
        auto col = engine.ObterCadastros(clientes, pedido);
        if (!col) {
            state.SkipWithError("a consulta falhou");
            break;
        }
        Linhas = col->Count();
        benchmark::DoNotOptimize(col);
    }
    state.counters["linhas"] = Linhas;
    host.FechaConexao();
}

// What PostgreSQL reports for the same statement (EXPLAIN ANALYZE).
void BM_NoServidor(benchmark::State& state) {
    auto& db = testsupport::TestDatabase::Suite();
    double total = 0;
    int vezes = 0;
    for (auto _ : state) {
        double ms = 0;
        for (auto& linha : db.Query("EXPLAIN ANALYZE " + kSql)) {
            const std::string texto = linha[0].value_or("");
            for (const char* chave : {"Planning Time: ", "Execution Time: "}) {
                const auto p = texto.find(chave);
                if (p != std::string::npos) ms += std::strtod(texto.c_str() + p + std::string(chave).size(), nullptr);
            }
        }
        total += ms;
        ++vezes;
    }
    if (vezes) TempoNoServidor = total / vezes;
    state.counters["ms_no_servidor"] = TempoNoServidor;
}

// The same statement through the data-access layer, reading the columns
// the client builder reads.
void BM_AdoDireto(benchmark::State& state) {
    ado::Connection conexao;
    conexao.Open(DadosDoBancoDeTeste()->StringConexao());
    for (auto _ : state) {
        auto rs = conexao.Execute(kSql);
        for (; !rs->Eof(); rs->MoveNext())
            for (const char* c : {"codigo", "nome_fantasia", "razao_social", "cgc", "bairro", "telefone", "cidade", "uf"})
                benchmark::DoNotOptimize((*rs)(c));
        rs->Close();
    }
    conexao.Close();
}

class Relator : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (!r.error_occurred && r.benchmark_name().rfind("BM_ConsultaContem", 0) == 0)
                TempoDaConsulta = r.GetAdjustedRealTime();
            else if (!r.error_occurred && r.benchmark_name().rfind("BM_AdoDireto", 0) == 0)
                TempoAdo = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

BENCHMARK(BM_ConsultaContem)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(kTempoMinimo);
BENCHMARK(BM_NoServidor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(kTempoMinimo);
BENCHMARK(BM_AdoDireto)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(kTempoMinimo);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    PreparaBanco();
    Relator relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    if (TempoDaConsulta > 0)
        std::printf("Consulta \"Contém\" sobre %d clientes (%d linhas): %.2f ms; no PostgreSQL %.2f ms; "
                    "fora do PostgreSQL %.1f%%\n",
                    kClientes, Linhas, TempoDaConsulta, TempoNoServidor,
                    100.0 * (TempoDaConsulta - TempoNoServidor) / TempoDaConsulta);
    if (TempoDaConsulta > 0 && TempoAdo > 0)
        std::printf("O mesmo comando direto pela camada de acesso: %.2f ms (%.1f%% da consulta)\n", TempoAdo,
                    100.0 * TempoAdo / TempoDaConsulta);
    spm::ResetForTests();
    benchmark::Shutdown();
    return 0;
}
