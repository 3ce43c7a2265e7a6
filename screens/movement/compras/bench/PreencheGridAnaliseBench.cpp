// The purchase analysis' grid fill with 20,000 products found (PRODUTOS
// sets another size): every cell of the 32 columns written, the totals
// shown, the first row selected. Prints the median against the 0.5 s aim.
#include <screens/movement/compras/frm_analise_compras.h>

#include <core/cGerentePrpsCompartilhadas.h>
#include <core/testing/PersistenciaTest.h>
#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPDadosProduto.h>
#include <domain/produtos/cDPEstoque.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>

#include <testsupport/TestDatabase.h>

#include <dlg/ScriptedDialogs.h>
#include <rt/Collection.h>
#include <rt/Currency.h>
#include <ui/Headless.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// atoi gives 0 for text that does not start with a number, so an unset variable, "abc", "0" and
// "-5" all lead to 20,000.
int Produtos() {
    const char* v = std::getenv("PRODUTOS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 20000;
}

// The benchmark function receives nothing but its state, so the screen and the measured times are
// shared with main through these two variables. main must create and fill the screen before the
// benchmarks run.
std::shared_ptr<frm_analise_compras> Tela;
std::vector<double> Tempos;

// The products as the search hands them over, with every figure set.
void PreparaProdutos(int n) {
    auto produtos = std::make_shared<rt::Collection>();
    for (int i = 1; i <= n; ++i) {
        auto p = std::make_shared<cDPProduto>();
        // The code is also the key in the collection, so it has to differ for each product:
        // 100001, 100002 and so on.
        p->Codigo = std::to_string(100000 + i);
        p->Descricao = "PRODUTO " + std::to_string(i);
        p->Referencia = "REF-" + std::to_string(i % 997);
        p->CodigoNCM = "73181500";
        p->CodTributacao = 1 + i % 4;
        // The remainder is taken first and then divided as a double. For i = 123 that is 23 / 10.0
        // = 2.3, so the cost is 3.30; the costs run from 1.00 to 5.90.
        p->PrecoCusto = rt::Currency::FromDouble(1 + i % 50 / 10.0);
        p->PrecoVarejo = rt::Currency::FromDouble(2 + i % 70 / 10.0);
        p->PrecoAtacado = rt::Currency::FromDouble(2 + i % 60 / 10.0);
        p->MarckupVarejo = rt::Currency::FromDouble(90);
        p->MarckupAtacado = rt::Currency::FromDouble(60);
        p->DPUnidade()->Unidade = "UN";
        auto e = p->DPEstoque();
        e->Quantidade = rt::Currency::FromDouble(i % 300);
        // Runs from -20 to 19, so the grid gets negative, zero and positive figures.
        e->QuantidadeExecessoFalta = rt::Currency::FromDouble(i % 40 - 20);
        auto d = p->DadosProduto();
        d->CustoNormal = p->PrecoCusto;
        d->QtdeSugestao = rt::Currency::FromDouble(i % 25);
        d->CurvaABC = i % 3 ? "B" : "A";
        d->GiroPeriodo = rt::Currency::FromDouble(i % 9 / 2.0);
        d->VendaPeriodo = rt::Currency::FromDouble(i % 1000 * 1.5);
        auto f = std::make_shared<cDPfornecedor>();
        f->Codigo = 1;
        f->CodigoProduto = "F" + std::to_string(i);
        p->AdicioneFornecedor(f);
        produtos->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(p->Codigo));
    }
    Tela->Requisicao()->Produtos(produtos);
}

void BM_PreencheGridOCX(benchmark::State& state) {
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        Tela->PreencheGridOCX();
        Tempos.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
        // Checked after the time has been taken, so counting the rows does not enter the sample.
        // Produtos reads the environment again and must give the number main used to prepare the
        // list.
        if (Tela->grdprodutos.DataRowCount() != Produtos()) {
            state.SkipWithError("a grade não recebeu todos os produtos");
            break;
        }
    }
}

}  // namespace

// Three repetitions of three iterations give nine samples in Tempos.
BENCHMARK(BM_PreencheGridOCX)->Repetitions(3)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    const int n = Produtos();
    auto pilha = CompartilhaComoOHost(3);
    // The row belongs to company 3, the same number that is shared with the screen below, and has
    // to exist before the screen is created.
    testsupport::TestDatabase::Suite().Exec(
        "DELETE FROM dados_impressora; INSERT INTO dados_impressora (fk_empresa, decimal_custo, decimal_estoque, "
        "decimal_venda) VALUES (3, 2, 3, 2)");
    cGerentePrpsCompartilhadas prps;
    auto empresa = std::make_shared<cDPEmpresas>();
    empresa->Codigo = 3;
    prps.CompartilharObj("5", empresa);
    dlg::ScopedService caixas(std::make_shared<dlg::ScriptedDialogs>());
    ui::HeadlessScreens telas;
    Tela = ui::New<frm_analise_compras>();
    Tela->Show();
    PreparaProdutos(n);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::sort(Tempos.begin(), Tempos.end());
    // With nine sorted samples this is index 4, the middle one. When a filter on the command line
    // leaves out the benchmark there are no samples and 0 is printed.
    const double mediana = Tempos.empty() ? 0 : Tempos[Tempos.size() / 2];
    std::printf("PreencheGridOCX com %d produtos: %.3f s (meta: abaixo de 0,5 s)\n", n, mediana);
    // Tela is global and would outlive the local services of main, so it is unloaded and released
    // while they still exist.
    Tela->Unload();
    Tela.reset();
    return 0;
}
