// The measurement of a one-year goal of 50 sellers with 200 item quotas
// each, over 200,000 sale lines of the year, for the report of March,
// against PostgreSQL's own time for the same statements: the texts the
// persistence manager sent in a first run (its recorder), replayed through
// libpq fetching every row. Prints both medians, the statements and rows
// and their ratio. Under ctest 10 sellers with 40 quotas over 20,000 lines,
// three runs a side; BENCH_COMPLETO=1 for the full size, five runs.
#include <core/testing/PersistenciaTest.h>
#include <core/InstrucoesEnviadas.h>
#include <core/testing/MedicaoBench.h>
#include <core/cGerentePersistencia.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/dtoCotaApuracao.h>
#include <domain/metas/dtoRelatorioMetaVendas.h>
#include <mappers/metas/cMapMetaVendas.h>

#include <testsupport/TamanhoBench.h>
#include <testsupport/TestDatabase.h>

#include <rt/Date.h>
#include <spm/SharedProperties.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using medicao::Mediana;
using medicao::Ms;

// Times the goal report through the mapper and then the same SQL without it, so that the ratio
// shows what the mapper's own work adds. The order in main matters: the database is filled, one
// unmeasured run records the statements, and only then do the benchmarks start, since the replay
// needs that list. Each benchmark leaves its times and row counts in variables of the file, which
// main reads once both have run, to print the medians.
const int kVendedores = testsupport::TamanhoBench(10, 50);
const int kProdutos = testsupport::TamanhoBench(40, 200);
const int kLinhas = testsupport::TamanhoBench(20000, 200000);
const int kRepeticoes = testsupport::TamanhoBench(3, 5);

void PreparaBanco() {
    auto& db = testsupport::TestDatabase::Suite();
    const std::string vendedores = std::to_string(kVendedores), produtos = std::to_string(kProdutos),
                      linhas = std::to_string(kLinhas);
    // Sellers follow i % sellers and products (i / sellers) % products, so a product changes only
    // after a full round of sellers and every seller meets every product. With 10 sellers and 40
    // products the 20,000 lines cover the 400 pairs 50 times each; i % 40 for the product would
    // leave each seller only 4 of them. Dates follow i % 365, which puts 1,705 of those lines in
    // March. Keys are computed to stay unique: item 1 of seller 2 is (2 - 1) * 40 + 1 = 41.
    // ANALYZE comes last, so that the planner has statistics for the loaded rows.
    db.Exec("INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'); "
            "INSERT INTO grupo (codigo, nome) SELECT lpad(g::text, 2, '0'), 'Grupo ' || g FROM generate_series(1, 10) g; "
            "INSERT INTO produto (codigo, descricao, codigo_grupo, codigo_unidade) SELECT 'P' || p, 'Produto ' || p, "
            "lpad((p % 10 + 1)::text, 2, '0'), 1 FROM generate_series(1, " + produtos + ") p; "
            "INSERT INTO funcionario (codigo, nome) SELECT v, 'Vendedor ' || v FROM generate_series(1, " + vendedores +
            ") v; "
            // The goal of 2025 and its twelve monthly periods, each group given a share of each.
            "INSERT INTO tb_movimento_meta_vendas (pk_movimento_meta_vendas, nome_meta, data_inicio, "
            "data_encerramento, status, tipo_ciclo, quantidade_ciclos, valor_meta, valor_apurado, tipo_meta) "
            "VALUES (1, 'Meta 2025', '2025-01-01', '2025-12-31', 1, 0, 12, 0, 0, 0); "
            "INSERT INTO tb_movimento_meta_vendas_periodo (pk_meta_vendas_periodo, fk_movimento_meta_vendas, "
            "data_inicio, data_encerramento, percentual_meta, status, nome_periodo, valor_cota) SELECT m, 1, "
            "make_date(2025, m, 1), (make_date(2025, m, 1) + interval '1 month' - interval '1 day')::date, 8, 1, "
            "'MES ' || m, 0 FROM generate_series(1, 12) m; "
            "INSERT INTO tb_movimento_meta_vendas_periodo_item (pk_movimento_meta_vendas_periodo_item, "
            "fk_movimento_meta_vendas_periodo, fk_cadastro, percentual_periodo) SELECT (m - 1) * 10 + g, m, "
            "lpad(g::text, 2, '0'), 8 FROM generate_series(1, 12) m, generate_series(1, 10) g; "
            "INSERT INTO tb_movimento_meta_vendas_vendedor (pk_movimento_meta_venda_vendedor, "
            "fk_movimento_meta_venda, fk_vendedor, percentual_meta, valor_cota) SELECT v, 1, v, 2, 20000 "
            "FROM generate_series(1, " + vendedores + ") v; "
            "INSERT INTO tb_movimento_meta_vendas_vendedor_item (pk_movimento_meta_venda_vendedor_item, "
            "fk_movimento_meta_venda_vendedor, fk_cadastro, fk_unidade, fator_conversao, quantidade, "
            "valor_unitario, valor_cota) SELECT (v - 1) * " + produtos + " + p, v, 'P' || p, 1, 1, 10, 10, 100 "
            "FROM generate_series(1, " + vendedores + ") v, generate_series(1, " + produtos + ") p; "
            // The year's sales: each line its own document, sellers and
            // products in turn, every day of the year.
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, "
            "codigo_do_vendedor) SELECT 1, i, DATE '2025-01-01' + i % 365, i % " + vendedores + " + 1 "
            "FROM generate_series(1, " + linhas + ") i; "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
            "codigo_do_produto, codigo_do_vendedor, quantidade, valor_unitario, valor_total) SELECT i, 1, i, "
            "DATE '2025-01-01' + i % 365, 'P' || ((i / " + vendedores + ") % " + produtos + " + 1), i % " +
            vendedores + " + 1, 1 + i % 3, 10, 10 * (1 + i % 3) FROM generate_series(1, " + linhas + ") i; "
            "ANALYZE");
}

// Built anew for each run, so that nothing a run may write into the request reaches the next one.
// Goal 1 is the only goal PreparaBanco creates.
std::shared_ptr<dtoRelatorioMetaVendas> Pedido() {
    auto pedido = std::make_shared<dtoRelatorioMetaVendas>();
    pedido->DPMetaVendas()->IdentificadorMeta = 1;
    pedido->DataInicial = rt::DateSerial(2025, 3, 1);
    pedido->DataFinal = rt::DateSerial(2025, 3, 31);
    return pedido;
}

// One time is added per repetition, three or five in all, and main takes the median of each list.
std::vector<double> TemposMapeador, TemposDireto;
// Filled by main before the benchmarks start; the replay reads it and leaves the recording to that
// first run.
std::vector<std::string> Instrucoes;
double LinhasVendedores = 0, LinhasItens = 0, LinhasDireto = 0;

void BM_ApuracaoMetaVendas(benchmark::State& state) {
    cGerentePersistencia host;
    host.AbrirConexao(true);  // the host's level, as a screen holds it
    for (auto _ : state) {
        cMapMetaVendas mapa;
        auto pedido = Pedido();
        // The clock starts after the mapper and the request are built and stops before the rows
        // are counted, so the printed median covers the call alone. The library's own figure
        // includes those steps.
        const auto inicio = std::chrono::steady_clock::now();
        auto meta = mapa.ObterDadosRelatorioMetaVendas(pedido);
        TemposMapeador.push_back(Ms(inicio));
        // An empty result would pass for a very fast run, so it counts as a failure. SkipWithError
        // does not leave the loop by itself, hence the break; the connection is still closed
        // below.
        if (!meta || meta->ColecaoCotaVendedores()->Count() == 0) {
            state.SkipWithError("a apuração falhou");
            break;
        }
        LinhasVendedores = meta->ColecaoCotaVendedores()->Count();
        // Reset on each run: the count is that of the last run, not a sum over the repetitions.
        LinhasItens = 0;
        for (int32_t i = 1; i <= meta->ColecaoCotaVendedores()->Count(); ++i)
            LinhasItens += meta->ColecaoCotaVendedores()->ItemAs<dtoCotaApuracao>(rt::Variant(i))->ColecaoItens()->Count();
    }
    host.FechaConexao();
    state.counters["vendedores"] = LinhasVendedores;
    state.counters["itens"] = LinhasItens;
}

void BM_MesmasInstrucoesPeloLibpq(benchmark::State& state) {
    medicao::MedeReproducao(state, Instrucoes, TemposDireto, LinhasDireto);
}

}  // namespace

// Real time, because most of the work happens in the database server and this process's CPU time
// would miss it. One iteration per repetition gives each repetition a single sample. The mapper is
// registered first and so runs first.
BENCHMARK(BM_ApuracaoMetaVendas)->Repetitions(kRepeticoes)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MesmasInstrucoesPeloLibpq)
    ->Repetitions(kRepeticoes)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    CompartilhaComoOHost(1);
    PreparaBanco();
    benchmark::Initialize(&argc, argv);
    // The statements as the measurement sends them, from a first run.
    {
        // The recorder lives only in this block, so it is gone before the measured runs begin.
        // This run's time is not kept.
        GravadorInstrucoes gravador;
        cMapMetaVendas mapa;
        auto pedido = Pedido();
        mapa.ObterDadosRelatorioMetaVendas(pedido);
        Instrucoes = gravador.Instrucoes();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double mapeador = Mediana(TemposMapeador), direto = Mediana(TemposDireto);
    // A direct median of zero prints a ratio of 0.00 instead of dividing by it.
    std::printf("Apuração de uma meta de 12 meses, %d vendedores x %d cotas de item, %d linhas de venda: "
                "%.0f ms (%.0f vendedores, %.0f itens); as mesmas %zu instruções pelo libpq lendo as %.0f linhas: "
                "%.0f ms; razão %.2f\n",
                kVendedores, kProdutos, kLinhas, mapeador, LinhasVendedores, LinhasItens, Instrucoes.size(),
                LinhasDireto, direto, direto > 0 ? mapeador / direto : 0.0);
    spm::ResetForTests();
    return 0;
}
