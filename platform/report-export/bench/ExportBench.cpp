// The four writers of our own on the 100,000-row listing (about 1,600
// pages), the document laid out once.
//   report_export_bench                          Google Benchmark figures
//   report_export_bench --export EXT ROWS FILE   one listing to FILE in the
//                                                format of EXT, then the
//                                                peak memory and time
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

#include <reportexport/Export.h>

#include "Listing.h"

namespace {

const rpt::Document& Listing() {
    // Built at the first call and shared by the benchmarks, so the 100,000 rows are laid out once.
    static std::unique_ptr<rpt::Document> doc = [] {
        bench::arListagem layout(100000);
        return std::make_unique<rpt::Document>(rpt::Run(layout));
    }();
    return *doc;
}

void Writer(benchmark::State& state, rpt::FormatoExportacao formato) {
    // Fetched before the timed loop, so the layout does not count in the first writer's time.
    const rpt::Document& doc = Listing();
    // The process id keeps two runs at the same time from writing to one file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("report_export_bench_" + std::to_string(getpid()) + rpt::ExtensaoDe(formato));
    for (auto _ : state) rpt::Exporta(doc, formato, file);
    state.counters["pages"] = doc.PageCount();
    // Measured after the loop, so the size is that of the last file written.
    state.counters["MB"] = std::filesystem::file_size(file) / 1e6;
    std::filesystem::remove(file);
}
// One iteration each, as a single export already covers the whole listing. PDF is not registered,
// since Exporta passes it to the Qt rendering.
BENCHMARK_CAPTURE(Writer, Planilha, rpt::FormatoExportacao::Planilha)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Writer, Rtf, rpt::FormatoExportacao::Rtf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Writer, Html, rpt::FormatoExportacao::Html)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Writer, Texto, rpt::FormatoExportacao::Texto)->Unit(benchmark::kMillisecond)->Iterations(1);

std::optional<rpt::FormatoExportacao> FormatOf(const char* extension) {
    for (auto f : {rpt::FormatoExportacao::Pdf, rpt::FormatoExportacao::Planilha, rpt::FormatoExportacao::Rtf,
                   rpt::FormatoExportacao::Html, rpt::FormatoExportacao::Texto})
        if (std::strcmp(rpt::ExtensaoDe(f), extension) == 0) return f;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    // Five arguments are the program name, the switch, the extension, the row count and the file.
    // With another count or switch the arguments go to Google Benchmark.
    if (argc == 5 && std::strcmp(argv[1], "--export") == 0) {
        auto formato = FormatOf(argv[2]);
        // An unknown extension ends with exit code 2 before any layout is run.
        if (!formato) return 2;
        return bench::RunOnce(std::atoi(argv[3]), [&](const rpt::Document& doc) { rpt::Exporta(doc, *formato, argv[4]); });
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
