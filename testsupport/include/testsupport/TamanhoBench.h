#pragma once
// The size a benchmark runs at. ctest runs every benchmark on every CI run,
// to keep it working and print its figures: there it runs at the smallest
// size that still goes through every path it measures. BENCH_COMPLETO=1 in
// the environment runs it at the full size its figures are quoted at
// (README, the notes of the issue it belongs to):
//
//     BENCH_COMPLETO=1 build/bin/Gastiq_financeiro_bench
//
// A benchmark's own older setting (ANALISE_VENDAS_COMPLETA, ...) still works.
#include <cstdlib>
#include <string_view>

namespace testsupport {

inline bool BenchCompleto() {
    const char* v = std::getenv("BENCH_COMPLETO");
    return v && *v && std::string_view(v) != "0";
}

// `reduzido` under ctest, `completo` when BENCH_COMPLETO asks for it.
template <class T>
T TamanhoBench(T reduzido, T completo) {
    return BenchCompleto() ? completo : reduzido;
}

// The whole number above zero the environment variable `variavel` holds
// (a benchmark's own size setting), else TamanhoBench(reduzido, completo).
inline int TamanhoBench(const char* variavel, int reduzido, int completo) {
    const char* v = std::getenv(variavel);
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : TamanhoBench(reduzido, completo);
}

}  // namespace testsupport
