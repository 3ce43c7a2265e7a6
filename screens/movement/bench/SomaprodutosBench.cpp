// The purchase-order entry screen's refresh of all amounts on an order of
// 200 items, as it runs each time a typed accessory value is left: a digit
// typed into the invoice freight, the box left, every item recalculated,
// the tax columns of every row and the totals shown again. Beside it, the
// grid's share: the tax columns of the 200 rows refilled alone. Prints both
// medians and the share. 50 items under ctest, 200 with BENCH_COMPLETO=1;
// PEDIDO_ITENS sets another size.
#include <screens/movement/compras/movimento_pedido_mercadoria.h>

#include <core/cGerentePrpsCompartilhadas.h>
#include <core/testing/MedicaoBench.h>
#include <core/testing/PersistenciaTest.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/produtos/cDPProduto.h>

#include <testsupport/TamanhoBench.h>
#include <testsupport/TestDatabase.h>

#include <dlg/ScriptedDialogs.h>
#include <rt/Currency.h>
#include <ui/Form.h>
#include <ui/Headless.h>
#include <ui/Input.h>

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

int Itens() { return testsupport::TamanhoBench("PEDIDO_ITENS", 50, 200); }

std::shared_ptr<movimento_pedido_mercadoria> Tela;
std::vector<double> TemposSoma, TemposGrade;

// A screen with the order's items in its grid: quantity, value, ICMS and
// IPI rates, costs that mark every other row.
void PreparaTela(int itens) {
    Tela = ui::New<movimento_pedido_mercadoria>();
    Tela->Show();
    auto mov = Tela->Pedido()->Movimentacao();
    for (int i = 1; i <= itens; ++i) {
        auto item = std::make_shared<cDPItemMovimentacao>();
        auto produto = item->cDPProduto();
        produto->Codigo = "P" + std::to_string(i);
        produto->Descricao = "PRODUTO " + std::to_string(i);
        produto->DPUnidade()->Codigo = 1;
        produto->DPUnidade()->Unidade = "UN";
        produto->DadosProduto()->UltimoCusto = rt::Currency::FromDouble(2);
        produto->DadosProduto()->CustoNormal = rt::Currency::FromDouble(i % 2 ? 3 : 2);
        item->Quantidade = rt::Currency::FromDouble(1 + i % 7);
        item->ValorBruto = rt::Currency::FromDouble(10 + i % 13);
        item->ValorLiquido = item->ValorBruto;
        item->SubTotal = item->ValorLiquido * item->Quantidade;
        item->PreencheValorTributacao(eTipoTributo::ICMS, eTipoValor::Percentual, rt::Currency::FromDouble(18));
        item->PreencheValorTributacao(eTipoTributo::IPI, eTipoValor::Percentual, rt::Currency::FromDouble(5));
        mov->AdicioneItemMovimentacao(item);
    }
    Tela->CarregaDadosnaGrid(0);
}

void BM_SomaprodutosAoSairDoValor(benchmark::State& state) {
    int digito = 0;
    for (auto _ : state) {
        Tela->txt_fretenota.SetText("");
        ui::user::Type(Tela->txt_fretenota, std::to_string(1 + digito++ % 9));
        const auto inicio = std::chrono::steady_clock::now();
        ui::user::Focus(Tela->txt_seguro);  // leaves the freight: the refresh
        TemposSoma.push_back(Ms(inicio));
        if (Tela->TotaisDesatualizados()) {
            state.SkipWithError("os totais não foram atualizados");
            break;
        }
    }
    state.counters["itens"] = Tela->Pedido()->Movimentacao()->ItemMovimentacao()->Count();
}

void BM_ColunasTributariasDaGrade(benchmark::State& state) {
    auto itens = Tela->Pedido()->Movimentacao()->ItemMovimentacao();
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        for (int linha = 1; linha <= itens->Count(); ++linha)
            Tela->PreencheGridDadosTributacao(linha, *itens->ItemAs<cDPItemMovimentacao>(rt::Variant(linha)));
        TemposGrade.push_back(Ms(inicio));
    }
}

}  // namespace

BENCHMARK(BM_SomaprodutosAoSairDoValor)->Repetitions(5)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColunasTributariasDaGrade)->Repetitions(5)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    const int itens = Itens();
    auto pilha = CompartilhaComoOHost(3);
    testsupport::TestDatabase::Suite().Exec(
        "DELETE FROM dados_impressora; DELETE FROM tb_tributo; DELETE FROM tb_parametro_calculo; "
        "INSERT INTO dados_impressora (fk_empresa, decimal_custo, decimal_estoque, decimal_venda) VALUES (3, 4, 3, 2); "
        "INSERT INTO tb_tributo SELECT t * 10 + v, t, v FROM generate_series(1, 16) t, generate_series(1, 2) v; "
        "INSERT INTO tb_parametro_calculo VALUES (1, 152, 1, 1), (2, 152, 4, 1), (3, 102, 1, 1)");
    cGerentePrpsCompartilhadas prps;
    auto empresa = std::make_shared<cDPEmpresas>();
    empresa->Codigo = 3;
    prps.CompartilharObj("5", empresa);
    // No box may come up: a scripted service without answers fails loudly.
    dlg::ScopedService caixas(std::make_shared<dlg::ScriptedDialogs>());
    ui::HeadlessScreens telas;
    PreparaTela(itens);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double soma = Mediana(TemposSoma), grade = Mediana(TemposGrade);
    std::printf("Somaprodutos ao sair de um valor digitado, %d itens: %.2f ms; colunas tributárias da grade "
                "sozinhas: %.2f ms (%.0f%% do total)\n",
                itens, soma, grade, soma > 0 ? 100.0 * grade / soma : 0.0);
    Tela->Unload();
    Tela.reset();
    return 0;
}
