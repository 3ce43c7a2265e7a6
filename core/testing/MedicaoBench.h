#pragma once
// What the database benchmarks measure with: the median of the runs, a
// run's milliseconds, and the side that gives PostgreSQL's own time for the
// statements the measured work sent (recorded by GravadorInstrucoes in a
// first run, replayed through ReproducaoLibpq, every value of every row
// read):
//
//     std::vector<double> TemposDireto;
//     std::vector<std::string> Instrucoes;
//     double LinhasDireto = 0;
//     void BM_MesmasInstrucoesPeloLibpq(benchmark::State& state) {
//         medicao::MedeReproducao(state, Instrucoes, TemposDireto, LinhasDireto);
//     }
#include <core/testing/ReproducaoLibpq.h>

#include <testsupport/TestDatabase.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace medicao {

// The middle one of the runs (the upper middle of an even count); 0 with none.
inline double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

inline double Ms(std::chrono::steady_clock::time_point desde) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

// The statements replayed on the suite's database once a run: each run's
// time goes to `tempos`, the rows read to `linhas` and the counter "linhas";
// a refused connection or statement ends the benchmark with its message.
inline void MedeReproducao(benchmark::State& state, const std::vector<std::string>& instrucoes,
                           std::vector<double>& tempos, double& linhas) {
    ReproducaoLibpq direto(testsupport::TestDatabase::Suite().LibpqConninfo());
    if (!direto.Conectada()) {
        state.SkipWithError(direto.Erro().c_str());
        return;
    }
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        const long lidas = direto.Reproduz(instrucoes);
        if (lidas < 0) {
            state.SkipWithError(direto.Erro().c_str());
            break;
        }
        tempos.push_back(Ms(inicio));
        linhas = static_cast<double>(lidas);
    }
    benchmark::DoNotOptimize(direto.Lido());
    state.counters["linhas"] = linhas;
}

}  // namespace medicao
