// A 200-item purchase order saved whole (header, items with transport, two
// taxes and order data each, marks, invoice totals, order row, audit row and
// terms) in one transaction, with replication on as in a store. Prints the
// time of one save and the statements it sends per item. Under ctest the
// order has 50 items; BENCH_COMPLETO=1 for the 200.
#include <core/cGerentePersistencia.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cPilha.h>
#include <core/testing/PersistenciaTest.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/movimentacao/cDPValorTributo.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <mappers/movimentacao/cMapPedidoCompra.h>

#include <testsupport/TamanhoBench.h>
#include <testsupport/TestDatabase.h>

#include <ado/StatementsSent.h>
#include <spm/SharedProperties.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

const int kItens = testsupport::TamanhoBench(50, 200);

std::shared_ptr<cDPPedidoCompra> Pedido() {
    auto pedido = std::make_shared<cDPPedidoCompra>();
    pedido->DPFornecedor()->Codigo = 41;
    pedido->SituacaoPedido = eTipoSituacaoPedido::Aberto;
    auto mov = pedido->Movimentacao();
    mov->Empresa()->Codigo = 1;
    mov->TelaOrigem = eTipoTela::PedidoCompra;
    mov->DataCriacao = rt::DateSerial(2024, 3, 4);
    for (int i = 1; i <= kItens; ++i) {
        auto item = std::make_shared<cDPItemMovimentacao>();
        item->cDPProduto()->Codigo = "P" + std::to_string(i);
        item->Ordem = static_cast<int16_t>(i);
        item->Quantidade = rt::Currency::FromRaw(10000 * i);
        item->ValorBruto = rt::Currency::FromRaw(125000);
        for (auto tipo : {eTipoTributo::ICMS, eTipoTributo::IPI}) {
            auto figura = std::make_shared<cDPValorTributo>();
            figura->Tributo()->tipoTributo = tipo;
            figura->Tributo()->TipoValor = eTipoValor::Percentual;
            figura->Valor = rt::Currency::FromRaw(180000);
            item->AdicioneTributo(figura);
        }
        mov->AdicioneItemMovimentacao(item);
    }
    return pedido;
}

double Declaracoes = 0;  // statements per item of the last save
double Milissegundos = 0;

void BM_SalvarPedidoCompra(benchmark::State& state) {
    auto& db = testsupport::TestDatabase::Suite();
    // The order's supplier stands (an order is stored only with one that exists).
    db.Exec("DELETE FROM tb_tributo; INSERT INTO tb_tributo VALUES (1, 1, 1), (3, 2, 1); "
            "INSERT INTO fornecedor (codigo, razao_social) VALUES (41, 'CEREALISTA') ON CONFLICT DO NOTHING");
    CompartilhaComoOHost(1);
    cGerentePrpsCompartilhadas prps;
    prps.CompartilharItem(PropriedadesCompartilhadas::UtilizaReplicacao, int32_t{1});
    prps.CompartilharItem(PropriedadesCompartilhadas::AcrescimoSeqRep, int32_t{7});
    prps.CompartilharItem(PropriedadesCompartilhadas::Usuario, int32_t{5});
    // The host holds its level of the shared connection while it runs.
    cGerentePersistencia host;
    host.AbrirConexao(true);
    cMapPedidoCompra mapa;
    for (auto _ : state) {
        state.PauseTiming();
        auto pedido = Pedido();
        bool alterar = false;
        const uint64_t antes = ado::StatementsSent();
        state.ResumeTiming();
        if (!mapa.SalvarPedidoCompra(pedido, alterar)) state.SkipWithError("o pedido não foi salvo");
        state.PauseTiming();
        Declaracoes = static_cast<double>(ado::StatementsSent() - antes) / kItens;
        state.ResumeTiming();
    }
    state.counters["declaracoes_por_item"] = Declaracoes;
    host.FechaConexao();
}

}  // namespace

BENCHMARK(BM_SalvarPedidoCompra)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Pedido de %d itens: %.2f declarações por item (replicação ligada)\n", kItens, Declaracoes);
    spm::ResetForTests();
    return 0;
}
