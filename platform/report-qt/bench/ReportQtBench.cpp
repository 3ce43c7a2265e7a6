// The listing to PDF at 10,000 and 100,000 rows, and the run alone (at
// 2,000 rows under ctest; BENCH_COMPLETO=1 for the full sizes).
//   report_qt_bench                      Google Benchmark figures
//   report_qt_bench --listing ROWS FILE  one listing to FILE, then the peak
//                                        memory and time on standard output
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

#include <reportqt/Render.h>
#include <testsupport/TamanhoBench.h>

#include "Listing.h"

namespace {

std::filesystem::path Target() {
    return std::filesystem::temp_directory_path() / ("report_qt_bench_" + std::to_string(getpid()) + ".pdf");
}

void ListingToPdf(benchmark::State& state) {
    reportqt::EnsureApplication();
    const int rows = static_cast<int>(state.range(0));
    const auto file = Target();
    int pages = 0;
    for (auto _ : state) {
        bench::arListagem layout(rows);
        rpt::Document doc = rpt::Run(layout);
        reportqt::WritePdf(doc, file);
        pages = doc.PageCount();
    }
    state.counters["pages"] = pages;
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(rows) * state.iterations(), benchmark::Counter::kIsRate);
    std::filesystem::remove(file);
}
void Rows(benchmark::internal::Benchmark* b) {
    if (testsupport::BenchCompleto())
        b->Arg(10000)->Arg(100000);
    else
        b->Arg(2000);
}
// Wall time, and the CPU time of every thread (the pages are deflated on a
// second one).
BENCHMARK(ListingToPdf)->Apply(Rows)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();

void ListingRunOnly(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        bench::arListagem layout(rows);
        rpt::Document doc = rpt::Run(layout);
        rpt::Page page;
        for (int i = 0; i < doc.PageCount(); ++i) {
            doc.Read(i, page);
            benchmark::DoNotOptimize(page);
        }
    }
}
BENCHMARK(ListingRunOnly)->Arg(testsupport::TamanhoBench(2000, 100000))->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--listing") == 0) {
        reportqt::EnsureApplication();
        return bench::RunOnce(std::atoi(argv[2]), [&](const rpt::Document& doc) { reportqt::WritePdf(doc, argv[3]); });
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
