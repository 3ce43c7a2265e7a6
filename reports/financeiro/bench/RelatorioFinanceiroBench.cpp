// Receivables by client, analytic (kind 3), to PDF, as the report screen
// makes it: the titles in the database (20 per client, open, not yet due),
// the real mapper, its rows streamed to the layout, the PDF writer.
//   Gastiq_financeiro_bench                        Google Benchmark figures,
//                                                  in process and in a child
//                                                  (its peak memory alone)
//   Gastiq_financeiro_bench --cliente TITULOS FILE [--colecao]
//                                                  one report to FILE, then
//                                                  pages, seconds (the report
//                                                  alone, not the filling of
//                                                  the database) and peak
//                                                  memory on standard output;
//                                                  --colecao makes the rows
//                                                  into a collection first,
//                                                  as before they streamed
// Needs the test cluster (PG_CLUSTER_ENV; ctest's "pg" fixture, or
// compare-html-to-pdf.sh starts one). Under ctest 2,000 titles (100
// clients, some 50 pages); BENCH_COMPLETO=1 runs 10,000 and 100,000.
#include <reports/financeiro/arSubFinanceiroReceberClienteAnalitico.h>

#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cPilha.h>
#include <core/testing/PersistenciaTest.h>
#include <creators/cCrdMovimento.h>
#include <domain/financeiro/cDPConsultasFinanceiro.h>
#include <domain/interfaces/cIMapRelatoriosFinanceiro.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/financeiro/cDPFinanceiroRelatorio.h>
#include <domain/financeiro/cDPRelatorioFinanceiro.h>

#include <report/Document.h>
#include <reportqt/Render.h>
#include <rt/Date.h>

#include <testsupport/TamanhoBench.h>
#include <testsupport/TestDatabase.h>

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

// Titles 1..n in a fresh database of the cluster, client k owning titles
// 20(k-1)+1 .. 20k, open and due after the clock's day (no interest).
void PreparaBanco(int n) {
    auto& db = testsupport::TestDatabase::Suite();
    const std::string t = std::to_string(n), c = std::to_string((n + 19) / 20);
    db.Exec(
        "INSERT INTO empresas (codigo, nome) VALUES (1, 'LOJA EXEMPLO LTDA'); "
        "INSERT INTO dados_impressora (fk_empresa, juros_composto, juros_carteira, multa) VALUES (1, 0, 3, 2); "
        "INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (1, 'BOLETO', 0); "
        "INSERT INTO banco (codigo, nome, previsao_inativa) VALUES (1, 'CAIXA', 0); "
        "INSERT INTO cliente (codigo, razao_social, telefone, cgc, juros, multa, codigo_regiao, codigo_cidade) "
        "SELECT k, 'CLIENTE ' || (100000 + k), '1133334444', '12345678000199', 0, 0, 1, 1 "
        "FROM generate_series(1, " + c + ") k; "
        "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, nome_do_documento, "
        "codigo_do_cliente, nome_do_cliente, codigo_portador, data_de_entrada, data_de_emissao, "
        "numero_da_duplicata, data_do_vencimento, valor_do_vencimento, saldo, valor_juros, perdidos, "
        "observacoes, descontados, liquidacao_titulos, vendedor, numero_da_nf, numero_pedido) "
        "SELECT 1, i, 1, 'BOLETO', (i - 1) / 20 + 1, 'CLIENTE ' || (100000 + (i - 1) / 20 + 1), 1, "
        "DATE '2024-03-01', DATE '2024-03-01', 'D' || i, DATE '2024-03-31', 100 + i % 900, 100 + i % 900, 0, "
        "'N', '', 0, 0, 1, i, '' FROM generate_series(1, " + t + ") i; "
        "ANALYZE");
}

std::shared_ptr<arSubFinanceiroReceberClienteAnalitico> Layout(bool colecao) {
    auto f = std::make_shared<cDPConsultasFinanceiro>();
    f->Receber = true;
    f->Status = "Pendentes";
    f->Visualizacao = "Analítico";
    f->tipo = "Cliente";
    f->RelacaoPontoLocacao = "Geral";
    auto mapa = cCrdMovimento().CrieMapRelatoriosFinanceiro();
    auto r = mapa ? mapa->ObterRelatorioFinanceiroReceber(f) : nullptr;
    if (!r) return nullptr;
    auto l = rpt::New<arSubFinanceiroReceberClienteAnalitico>();
    l->DPRelatorio = std::make_shared<cDPRelatorio>();
    l->DPRelatorio->Relatorio = "Contas a Receber por Cliente - Analítico";
    l->DPRelatorio->Periodo = "01/03/2024 A 31/03/2024";
    l->DPRelatorio->Versao = "Pendentes";
    l->DPRelatorioFinanceiro = r;
    if (colecao)
        l->colFinanceiro = r->Financeiro();
    else
        l->linhasFinanceiro = r->Linhas();
    l->eRelatorio = 3;
    return l;
}

// The database's titles and the shared connection to it, once per process.
void Prepara(int n) {
    static std::shared_ptr<cPilha> pilha;
    static int preparados = -1;
    if (preparados == n) return;
    if (preparados < 0) {
        pilha = CompartilhaComoOHost(1);
        CompartilhaEmpresa();
    } else {
        testsupport::TestDatabase::Suite().Exec("DELETE FROM duplicata_receber; DELETE FROM cliente; "
                                                "DELETE FROM banco; DELETE FROM tipo_documento; "
                                                "DELETE FROM dados_impressora; DELETE FROM empresas");
    }
    PreparaBanco(n);
    preparados = n;
}

void ClienteAnaliticoParaPdf(benchmark::State& state) {
    reportqt::EnsureApplication();
    const int n = static_cast<int>(state.range(0));
    Prepara(n);
    rt::ScopedClock hoje(rt::DateSerial(2024, 3, 15));
    const auto arquivo =
        std::filesystem::temp_directory_path() / ("gastiq_financeiro_bench_" + std::to_string(getpid()) + ".pdf");
    int paginas = 0;
    for (auto _ : state) {
        auto l = Layout(false);
        if (!l) {
            state.SkipWithError("the mapper failed");
            break;
        }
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
    const std::string saida = arquivo.string() + ".txt";
    posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    long picoKb = 0;
    double segundos = 0;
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
        // The report's own seconds, without the filling of its database.
        if (FILE* f = std::fopen(saida.c_str(), "r")) {
            int paginas = 0;
            long kb = 0;
            if (std::fscanf(f, "pages %d seconds %lf peak_kb %ld", &paginas, &segundos, &kb) != 3) segundos = 0;
            std::fclose(f);
        }
    }
    posix_spawn_file_actions_destroy(&acoes);
    std::filesystem::remove(saida);
    state.counters["peak_MB"] = static_cast<double>(picoKb) / 1024.0;
    state.counters["report_s"] = segundos;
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
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--cliente") == 0) {
        const bool colecao = argc == 5 && std::strcmp(argv[4], "--colecao") == 0;
        reportqt::EnsureApplication();
        Prepara(std::atoi(argv[2]));
        rt::ScopedClock hoje(rt::DateSerial(2024, 3, 15));
        const auto inicio = std::chrono::steady_clock::now();
        auto l = Layout(colecao);
        if (!l) return 1;
        rpt::Document doc = rpt::Run(*l);
        reportqt::WritePdf(doc, argv[3]);
        const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        rusage uso{};
        getrusage(RUSAGE_SELF, &uso);
        std::printf("pages %d seconds %.2f peak_kb %ld\n", doc.PageCount(), segundos, uso.ru_maxrss);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
