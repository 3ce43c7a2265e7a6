// The daily cash flow of one year (2025) over the open receivables and
// payables of two stores, against PostgreSQL's own time for the same
// statements: the texts the persistence manager sent in a first run (its
// recorder), replayed through libpq fetching every row. Prints both
// medians, the records and rows and their ratio.
//
// 6,000 receivables and 3,000 payables under ctest, 60,000 and 30,000 with
// BENCH_COMPLETO=1; FLUXO_CAIXA_TITULOS=<receivables> sets another size,
// the payables always half of it.
#include <core/testing/PersistenciaTest.h>
#include <core/InstrucoesEnviadas.h>
#include <core/testing/MedicaoBench.h>
#include <core/cGerentePersistencia.h>
#include <domain/caixa/cDPFiltrosFluxoCaixaAnalitico.h>
#include <domain/caixa/cDPRelatorioFCaixaResultado.h>
#include <mappers/relatorios/fluxocaixa/cMapRelatoriosFluxoCaixa.h>

#include <testsupport/TamanhoBench.h>
#include <testsupport/TestDatabase.h>

#include <rt/Date.h>
#include <spm/SharedProperties.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using medicao::Mediana;
using medicao::Ms;

int Titulos() { return testsupport::TamanhoBench("FLUXO_CAIXA_TITULOS", 6000, 60000); }

void PreparaBanco(int titulos) {
    const std::string receber = std::to_string(titulos), pagar = std::to_string(titulos / 2);
    testsupport::TestDatabase::Suite().Exec(
        "INSERT INTO banco (codigo, nome, previsao_inativa) VALUES (1, 'Cofre', 0), (2, 'Banco', 0), "
        "(3, 'Fornecedor', 1); "
        // Receivables of five document types over the year, two stores, some
        // discounted, some with a bearer kept out of the forecasts.
        "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, codigo_portador, "
        "data_de_entrada, data_prorrogado, saldo, descontados) SELECT 1 + i % 2, i, 1 + i % 5, 1 + i % 3, "
        "DATE '2024-12-01', DATE '2025-01-01' + i % 365, 10 + i % 900, CASE WHEN i % 11 = 0 THEN 1 ELSE 0 END "
        "FROM generate_series(1, " + receber + ") i; "
        "INSERT INTO contas_apagar (empresa, sequencia, tipo_documento, codigo_portador, data_de_entrada, "
        "data_prorrogacao, valor, valor_restante) SELECT 1 + i % 2, i, 1 + i % 3, 1, DATE '2024-12-01', "
        "DATE '2025-01-01' + i % 365, 20 + i % 700, 5 + i % 600 FROM generate_series(1, " + pagar + ") i; "
        "ANALYZE");
}

std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico> Filtro() {
    auto f = std::make_shared<cDPFiltrosFluxoCaixaAnalitico>();
    f->DataInicial = rt::DateSerial(2025, 1, 1);
    f->DataFinal = rt::DateSerial(2025, 12, 31);
    f->Empresa = 1;  // the host's store: the other store's half stays out
    f->Variacao = 5;
    f->TiposDocumentosReceber = std::make_shared<rt::Collection>();
    for (const char* c : {"1", "2", "3", "4"}) f->TiposDocumentosReceber->Add(rt::Variant(std::string(c)));
    f->TiposDocumentosPagar = std::make_shared<rt::Collection>();
    for (const char* c : {"1", "2"}) f->TiposDocumentosPagar->Add(rt::Variant(std::string(c)));
    return f;
}

std::vector<double> TemposMapeador, TemposDireto;
std::vector<std::string> Instrucoes;
double Registros = 0, LinhasDireto = 0;

void BM_FluxoCaixaDiarioDeUmAno(benchmark::State& state) {
    cGerentePersistencia host;
    host.AbrirConexao(true);  // the host's level, as a screen holds it
    for (auto _ : state) {
        cMapRelatoriosFluxoCaixa mapa;
        auto filtro = Filtro();
        double saldo = 1000;
        const auto inicio = std::chrono::steady_clock::now();
        auto r = mapa.ObterRegistrosDiario(filtro, saldo);
        TemposMapeador.push_back(Ms(inicio));
        if (!r || !r->Registros) {
            state.SkipWithError("o fluxo de caixa falhou");
            break;
        }
        Registros = r->Registros->Count();
    }
    host.FechaConexao();
    state.counters["registros"] = Registros;
}

void BM_MesmasInstrucoesPeloLibpq(benchmark::State& state) {
    medicao::MedeReproducao(state, Instrucoes, TemposDireto, LinhasDireto);
}

}  // namespace

BENCHMARK(BM_FluxoCaixaDiarioDeUmAno)->Repetitions(5)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MesmasInstrucoesPeloLibpq)->Repetitions(5)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    CompartilhaComoOHost(1);
    const int titulos = Titulos();
    PreparaBanco(titulos);
    benchmark::Initialize(&argc, argv);
    // The statements as the projection sends them, from a first run.
    {
        GravadorInstrucoes gravador;
        cMapRelatoriosFluxoCaixa mapa;
        auto filtro = Filtro();
        double saldo = 0;
        mapa.ObterRegistrosDiario(filtro, saldo);
        Instrucoes = gravador.Instrucoes();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double mapeador = Mediana(TemposMapeador), direto = Mediana(TemposDireto);
    std::printf("Fluxo de caixa diário de 2025, %d títulos a receber e %d a pagar em duas lojas: %.1f ms "
                "(%.0f registros); as mesmas %zu instruções pelo libpq lendo as %.0f linhas: %.1f ms; razão %.2f\n",
                titulos, titulos / 2, mapeador, Registros, Instrucoes.size(), LinhasDireto, direto,
                direto > 0 ? mapeador / direto : 0.0);
    spm::ResetForTests();
    return 0;
}
