// The item rows of an order, each with two lots and a three-size grid under
// it, from items handed to the layout to the PDF: the run and the writer
// together. The blocks above and below the items print once whatever the
// order's size, so the rows are what grows.
//   Gastiq_vendas_bench                       Google Benchmark figures
//   Gastiq_vendas_bench --itens ITENS FILE    one order to FILE, then pages,
//                                             seconds and peak memory
#include <reports/vendas/ImpOrcamento.h>

#include <domain/documentos/cDPVendaItem.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/estoque/cDPItemMovimentacaoGrade.h>
#include <domain/produtos/cDPLote.h>

#include <report/Document.h>
#include <reportqt/Render.h>
#include <rt/Date.h>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// The key is the count before the insertion plus one, as text: the first entry gets "1" and the
// third "3", the numbering the layouts' collections use.
void Acrescenta(const std::shared_ptr<rt::Collection>& c, rt::ObjectPtr o) {
    c->Add(rt::Variant(std::move(o)), rt::Variant(std::to_string(c->Count() + 1)));
}

// Builds n items with their own lots and grid entries, so nothing is shared between rows. With n
// at 0 or below the loop does not run and the collection stays empty.
std::shared_ptr<ImpOrcamentoItens> Layout(int n) {
    auto l = rpt::New<ImpOrcamentoItens>();
    l->cDPParametros = std::make_shared<cDPParametrosSistema>();
    l->cDPParametros->FormatoDecimalEstoque = "##,###,##0.000";
    l->cDPParametros->FormatoDecimalVenda = "##,###,##0.00";
    l->colItens = std::make_shared<rt::Collection>();
    for (int i = 1; i <= n; ++i) {
        auto item = std::make_shared<cDPVendaItem>();
        item->Codigo = i;
        item->CodigoProduto = std::to_string(100000 + i);
        item->DescricaoProduto = "PRODUTO DE TESTE " + std::to_string(i);
        item->Marca = "MARCA";
        item->Unidade = "UN";
        item->Quantidade = 3;
        // Prices cycle from 10 to 99: item 1 costs 11 and totals 33, item 89 costs 99, and item 90
        // is back at 10.
        item->ValorUnitario = 10 + i % 90;
        item->Total = item->Quantidade * item->ValorUnitario;
        for (int k = 1; k <= 2; ++k) {
            auto lote = std::make_shared<cDPLote>();
            lote->NumeroLote = "L" + std::to_string(i) + "-" + std::to_string(k);
            // The loop counter serves as the month, giving 28 January and 28 February 2027.
            lote->DataVencimento = rt::DateSerial(2027, k, 28);
            lote->Quantidade = rt::Currency::FromDouble(1.5);
            Acrescenta(item->ItensLote(), lote);
        }
        for (const char* tamanho : {"P", "M", "G"}) {
            auto g = std::make_shared<cDPItemMovimentacaoGrade>();
            g->Tamanho = tamanho;
            g->Quantidade = rt::Currency::FromDouble(1);
            g->Cor = "AZUL";
            Acrescenta(item->ItensGrade(), g);
        }
        Acrescenta(l->colItens, item);
    }
    return l;
}

void PedidoParaPdf(benchmark::State& state) {
    reportqt::EnsureApplication();
    const int n = static_cast<int>(state.range(0));
    // The process id in the name keeps two runs at the same time from writing to one file. The
    // iterations of this run overwrite the same file, and it is removed after the loop.
    const auto arquivo =
        std::filesystem::temp_directory_path() / ("gastiq_vendas_bench_" + std::to_string(getpid()) + ".pdf");
    int paginas = 0;
    for (auto _ : state) {
        // The data is built inside the timed loop, so the figure covers building the items,
        // running the layout and writing the PDF.
        auto l = Layout(n);
        rpt::Document doc = rpt::Run(*l);
        reportqt::WritePdf(doc, arquivo);
        paginas = doc.PageCount();
    }
    state.counters["pages"] = paginas;
    std::filesystem::remove(arquivo);
}
// Each of the three repetitions makes a single pass over an order of 2000 items.
BENCHMARK(PedidoParaPdf)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    // Four arguments counting the program name: the switch, the item count and the output file.
    // Other command lines go on to Google Benchmark.
    if (argc == 4 && std::strcmp(argv[1], "--itens") == 0) {
        reportqt::EnsureApplication();
        // The clock starts after the application object exists, so its start-up is left out of the
        // seconds.
        const auto inicio = std::chrono::steady_clock::now();
        auto l = Layout(std::atoi(argv[2]));
        rpt::Document doc = rpt::Run(*l);
        reportqt::WritePdf(doc, argv[3]);
        const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        rusage uso{};
        getrusage(RUSAGE_SELF, &uso);
        // On Linux ru_maxrss is in kilobytes. It is the peak of the whole process, so it includes
        // the items as well as the finished document.
        std::printf("pages %d seconds %.2f peak_kb %ld\n", doc.PageCount(), segundos, uso.ru_maxrss);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
