// Receivables by client, analytic (kind 3), over titles handed to the
// layout, 20 per client, to PDF: the run and the writer together.
//   Gastiq_financeiro_bench                        Google Benchmark figures,
//                                                  in process and in a child
//                                                  (its peak memory alone)
//   Gastiq_financeiro_bench --cliente TITULOS FILE one report to FILE, then
//                                                  pages, seconds and peak
//                                                  memory on standard output
// Under ctest 2,000 titles (100 clients, some 50 pages); BENCH_COMPLETO=1
// runs 10,000 and 100,000, the sizes the figures are quoted at.
#include <reports/financeiro/arSubFinanceiroReceberClienteAnalitico.h>

#include <core/cGerentePrpsCompartilhadas.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/financeiro/cDPFinanceiroRelatorio.h>
#include <domain/financeiro/cDPRelatorioFinanceiro.h>

#include <report/Document.h>
#include <reportqt/Render.h>
#include <rt/Date.h>

#include <testsupport/TamanhoBench.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The logged-in company the header prints.
void CompartilhaEmpresa() {
    static cGerentePrpsCompartilhadas prps;
    auto empresa = std::make_shared<cDPEmpresas>();
    empresa->Codigo = 1;
    empresa->Nome = "LOJA EXEMPLO LTDA";
    empresa->NomeCidade = "SAO PAULO";
    prps.CompartilharObj("5", empresa);
}

// Titles 1..n, client k owning titles 20(k-1)+1 .. 20k, in client order as
// the mapper orders them.
std::shared_ptr<cDPRelatorioFinanceiro> Titulos(int n) {
    auto r = std::make_shared<cDPRelatorioFinanceiro>();
    auto linhas = r->Financeiro();
    for (int i = 1; i <= n; ++i) {
        auto t = std::make_shared<cDPFinanceiroRelatorio>();
        const int cliente = (i - 1) / 20 + 1;
        t->CodigoCliente = cliente;
        t->Cliente = "CLIENTE " + std::to_string(100000 + cliente);
        t->CpfCnpj = "12.345.678/0001-99";
        t->Telefone = "(11)3333-4444";
        t->Documento = "BOLETO";
        t->NumeroDocumento = "D" + std::to_string(i);
        t->Emissao = "01/03/2024";
        t->Vencimento = "31/03/2024";
        t->ValorTitulo = 100 + i % 900;
        t->ValorJuros = (i % 7) * 0.5;
        t->ValorTotal = t->ValorTitulo + t->ValorJuros;
        t->Status = "Pendentes";
        linhas->Add(rt::Variant(rt::ObjectPtr(t)), rt::Variant(std::to_string(i)));
    }
    return r;
}

std::shared_ptr<arSubFinanceiroReceberClienteAnalitico> Layout(int n) {
    auto l = rpt::New<arSubFinanceiroReceberClienteAnalitico>();
    l->DPRelatorio = std::make_shared<cDPRelatorio>();
    l->DPRelatorio->Relatorio = "Contas a Receber por Cliente - Analítico";
    l->DPRelatorio->Periodo = "01/03/2024 A 31/03/2024";
    l->DPRelatorio->Versao = "Pendentes";
    l->DPRelatorioFinanceiro = Titulos(n);
    l->colFinanceiro = l->DPRelatorioFinanceiro->Financeiro();
    l->eRelatorio = 3;
    return l;
}

void ClienteAnaliticoParaPdf(benchmark::State& state) {
    reportqt::EnsureApplication();
    CompartilhaEmpresa();
    const int n = static_cast<int>(state.range(0));
    const auto arquivo =
        std::filesystem::temp_directory_path() / ("gastiq_financeiro_bench_" + std::to_string(getpid()) + ".pdf");
    int paginas = 0;
    for (auto _ : state) {
        auto l = Layout(n);
        rpt::Document doc = rpt::Run(*l);
        reportqt::WritePdf(doc, arquivo);
        paginas = doc.PageCount();
    }
    state.counters["pages"] = paginas;
    state.counters["titles/s"] =
        benchmark::Counter(static_cast<double>(n) * state.iterations(), benchmark::Counter::kIsRate);
    std::filesystem::remove(arquivo);
}

// The same report run by this program's --cliente mode in a child process,
// so the peak resident memory is the report's alone, as the kernel counted it.
void ClienteAnaliticoParaPdfEmFilho(benchmark::State& state) {
    const auto arquivo = std::filesystem::temp_directory_path() /
                         ("gastiq_financeiro_bench_filho_" + std::to_string(getpid()) + ".pdf");
    std::string titulos = std::to_string(state.range(0)), destino = arquivo.string();
    char programa[] = "/proc/self/exe";
    char modo[] = "--cliente";
    char* argv[] = {programa, modo, titulos.data(), destino.data(), nullptr};
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    long picoKb = 0;
    for (auto _ : state) {
        pid_t pid = 0;
        int status = -1;
        rusage uso{};
        if (posix_spawn(&pid, programa, &acoes, nullptr, argv, environ) != 0 || wait4(pid, &status, 0, &uso) < 0 ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child run failed");
            break;
        }
        picoKb = uso.ru_maxrss;
    }
    posix_spawn_file_actions_destroy(&acoes);
    state.counters["peak_MB"] = static_cast<double>(picoKb) / 1024.0;
    std::filesystem::remove(arquivo);
}
void Tamanhos(benchmark::internal::Benchmark* b) {
    if (testsupport::BenchCompleto())
        b->Arg(10000)->Arg(100000);
    else
        b->Arg(2000);
}

BENCHMARK(ClienteAnaliticoParaPdfEmFilho)->Apply(Tamanhos)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
// After the child runs: a child spawned by a process that has already grown
// would be charged with the parent's peak.
BENCHMARK(ClienteAnaliticoParaPdf)->Apply(Tamanhos)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--cliente") == 0) {
        reportqt::EnsureApplication();
        CompartilhaEmpresa();
        const auto inicio = std::chrono::steady_clock::now();
        auto l = Layout(std::atoi(argv[2]));
        rpt::Document doc = rpt::Run(*l);
        reportqt::WritePdf(doc, argv[3]);
        const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        rusage uso{};
        getrusage(RUSAGE_SELF, &uso);
        std::printf("pages %d seconds %.2f peak_kb %ld\n", doc.PageCount(), segundos, uso.ru_maxrss);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--linhas") == 0) {
        auto r = Titulos(std::atoi(argv[2]));
        rusage uso{};
        getrusage(RUSAGE_SELF, &uso);
        std::printf("rows %d peak_kb %ld\n", r->Financeiro()->Count(), uso.ru_maxrss);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
