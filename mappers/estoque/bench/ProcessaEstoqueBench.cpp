// The normal stock processing of 10,000 products (a tenth inactive) over a
// year of movements in every source, against the same statements (product
// read, movement query, batch updates) sent straight through
// ado::Connection. Prints the time of one processing, the statements it
// sent and the ratio of the medians. Under ctest 1,000 products;
// BENCH_COMPLETO=1 for the 10,000.
#include <core/testing/MedicaoBench.h>
#include <core/testing/PersistenciaTest.h>
#include <core/cGerentePersistencia.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cPilha.h>
#include <domain/estoque/dtoTelaProcessamentoEstoque.h>
#include <mappers/estoque/cMapEstoque.h>

#include <testsupport/TamanhoBench.h>
#include <testsupport/TestDatabase.h>

#include <ado/Ado.h>
#include <ado/StatementsSent.h>
#include <spm/SharedProperties.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using medicao::Mediana;

// The one size used for the generated rows, for both benchmarks and for the printed line, so the
// figures and the product count in the output belong together.
const int kProdutos = testsupport::TamanhoBench(1000, 10000);

// Fills the test database for one company. Generated keys are month * 100000 + product, so month 3
// of product 42 is 300042; they stay distinct as long as there are fewer than 100000 products.
// Invoice entries, returns and sales cover the whole product range each month, while the later
// sources step through it by 5, 4, 3, 2 and 6: with 1000 products the repairs touch 200 of them a
// month. The closing ANALYZE gives PostgreSQL fresh statistics, so its plans do not rest on the
// tables as they were before the load.
void PreparaBanco() {
    auto& db = testsupport::TestDatabase::Suite();
    const std::string n = std::to_string(kProdutos);
    // The opening inventory counts 100 of every product and is dated 2023-12-01, before the first
    // movement of 2024. Products whose number divides by 10 are inactive: P10, P20 and so on, 100
    // out of 1000.
    db.Exec("DELETE FROM grupo; INSERT INTO grupo (codigo, nome) VALUES ('01', 'Geral'); "
            "INSERT INTO produto (codigo, subcodigo, codigo_grupo, servico_produto, inativo, custo) SELECT 'P' || g, g, "
            "'01', 'Produto', CASE WHEN g % 10 = 0 THEN 1 ELSE 0 END, 1 FROM generate_series(1, " + n + ") g; "
            "INSERT INTO estoque (empresa, codigo_do_produto, quantidade) SELECT 1, codigo, 0 FROM produto; "
            "INSERT INTO tb_inventario VALUES (1, 1, 2, '2023-12-01'); "
            "INSERT INTO tb_item_inventario (fk_inventario, fk_empresa, fk_produto, quantidade) SELECT 1, 1, codigo, 100 "
            "FROM produto");
    // A year: every source moves every product once a month.
    db.Exec("INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, data_de_entrada) SELECT 1, m, "
            "make_date(2024, m, 5) FROM generate_series(1, 12) m; "
            "INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade) "
            "SELECT m * 100000 + g, 1, m, 'P' || g, 10 FROM generate_series(1, 12) m, generate_series(1, " + n + ") g; "
            "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao) SELECT 1, m, "
            "make_date(2024, m, 6) FROM generate_series(1, 12) m; "
            "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade) "
            "SELECT m * 100000 + g, 1, m, 'P' || g, 1 FROM generate_series(1, 12) m, generate_series(1, " + n + ") g; "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
            "data_de_emissao) SELECT m * 100000 + g, 1, m, 'P' || g, 7, make_date(2024, m, 7) FROM generate_series(1, "
            "12) m, generate_series(1, " + n + ") g; "
            "INSERT INTO conserta_estoque (codigo, quantidade, data_emissao) SELECT 'P' || g, 1, make_date(2024, m, 8) "
            "FROM generate_series(1, 12) m, generate_series(1, " + n + ", 5) g; "
            "INSERT INTO movimento_industria (empresa, numero_pedido, codigo_produto, data_pedido, quantidade, status, "
            "codigo_mp, quantidade_mp) SELECT 1, m * 100000 + g, 'P' || g, make_date(2024, m, 9), 2, 'F', 'P' || (g + 1), "
            "1 FROM generate_series(1, 12) m, generate_series(1, " + n + ", 4) g; "
            "INSERT INTO tb_movimentacao_consumo (pk_movimentacaoconsumo, fk_empresa, data_emissao) SELECT m, 1, "
            "make_date(2024, m, 10) FROM generate_series(1, 12) m; "
            "INSERT INTO tb_item_movimentacaoconsumo (pk_item, fk_movimentacaoconsumo, fk_produto, quantidade) SELECT "
            "m * 100000 + g, m, 'P' || g, 1 FROM generate_series(1, 12) m, generate_series(1, " + n + ", 3) g; "
            "INSERT INTO movimento_cabecalho_orcamento (numero_pedido, empresa, status, sequencia) SELECT m, 1, 'R', m FROM "
            "generate_series(1, 12) m; "
            "INSERT INTO movimento_orcamento (empresa, numero_pedido, codigo_do_produto, quantidade, data_de_emissao) "
            "SELECT 1, m, 'P' || g, 1, make_date(2024, m, 11) FROM generate_series(1, 12) m, generate_series(1, " + n +
            ", 2) g; "
            "INSERT INTO movimento_cabecalho_servicos (empresa, numero_servico, status, data_abertura) SELECT 1, m, 'EA', "
            "make_date(2024, m, 12) FROM generate_series(1, 12) m; "
            "INSERT INTO movimento_ordem_servicos (empresa, numero_servico, cod_item, quantidade, status, opcao) SELECT "
            "1, m, 'P' || g, 1, 'EA', 'P' FROM generate_series(1, 12) m, generate_series(1, " + n + ", 6) g; "
            "ANALYZE");
}

// The dates span exactly the twelve months PreparaBanco fills. Callers get a new request each
// time, so nothing a run leaves in it reaches the next.
std::shared_ptr<dtoTelaProcessamentoEstoque> Pedido() {
    auto dto = std::make_shared<dtoTelaProcessamentoEstoque>();
    dto->Empresa = 1;
    dto->DataInicial = "01/01/2024";
    dto->DataFinal = "31/12/2024";
    dto->LerEntidadeOrcamento = true;
    return dto;
}

// Samples in milliseconds, one added per iteration by the benchmark of the same name; main takes
// their medians after the run.
std::vector<double> TemposMapeador, TemposDireto;
double Declaracoes = 0;
// The update statements replayed by the direct benchmark. main must fill this before the
// benchmarks run, otherwise the direct side would time just the two reads.
std::vector<std::string> Lotes;

void BM_ProcessaEstoqueNormal(benchmark::State& state) {
    // Opened before the loop and closed after it, so connecting is not part of the measured time.
    cGerentePersistencia host;
    host.AbrirConexao(true);
    for (auto _ : state) {
        cMapEstoque mapa;
        auto dto = Pedido();
        // The counter runs on across calls, so the statements of one processing are the
        // difference: 500 before and 530 after gives 30. The value kept is that of the last
        // iteration.
        const uint64_t antes = ado::StatementsSent();
        const auto inicio = std::chrono::steady_clock::now();
        if (!mapa.ProcessaEstoqueNormal(dto)) state.SkipWithError("o processamento falhou");
        TemposMapeador.push_back(medicao::Ms(inicio));
        Declaracoes = static_cast<double>(ado::StatementsSent() - antes);
    }
    host.FechaConexao();
    state.counters["declaracoes"] = Declaracoes;
}

void BM_MesmasDeclaracoesDireto(benchmark::State& state) {
    auto& db = testsupport::TestDatabase::Suite();
    ado::Connection conexao(db.OdbcConnectionString());
    conexao.Open();
    auto dto = Pedido();
    // Both texts come from the mapper's own builders, so the two sides send the same reads. They
    // are built outside the loop, which leaves the cost of building them out of the direct time.
    const std::string produtos = cMapEstoque::SqlProdutos(*dto, false, nullptr);
    const std::string movimento = cMapEstoque::SqlMovimentacao(*dto);
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        // Every iteration ends in a rollback, so the replayed updates meet the same rows each
        // time. The time covers opening the transaction, the reads, the batches and the rollback.
        conexao.BeginTrans();
        for (const auto* sql : {&produtos, &movimento}) {
            ado::Recordset rs;
            rs.SetCursorLocation(ado::adUseClient);
            rs.Open(*sql, conexao, ado::adOpenForwardOnly, ado::adLockReadOnly);
            // Reads one column of each row, and DoNotOptimize keeps the compiler from dropping a
            // read whose value nobody uses.
            for (; !rs.Eof(); rs.MoveNext()) benchmark::DoNotOptimize(rs(0L));
            rs.Close();
        }
        for (const auto& lote : Lotes) conexao.Execute(lote, nullptr, ado::adExecuteNoRecords);
        conexao.RollbackTrans();
        TemposDireto.push_back(medicao::Ms(inicio));
    }
}

}  // namespace

// One iteration repeated three times gives three samples for the median: of 900, 950 and 1400 ms
// it takes 950, so one slow run does not move the result. Real time is used because waiting for
// the database costs this process hardly any CPU time.
BENCHMARK(BM_ProcessaEstoqueNormal)->Repetitions(3)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MesmasDeclaracoesDireto)->Repetitions(3)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    spm::ResetForTests();
    cGerentePrpsCompartilhadas prps;
    prps.CompartilharObj("0", DadosDoBancoDeTeste());
    prps.CompartilharObj("8", std::make_shared<cPilha>());
    prps.CompartilharItem("1", int32_t{1});
    prps.CompartilharItem("3", int32_t{1});  // replicating: the batches are read back from the log
    prps.CompartilharItem("7", int32_t{5});
    PreparaBanco();
    benchmark::Initialize(&argc, argv);
    // The batch statements as the processing sends them, from a first run's
    // replication rows.
    {
        // This first run is not timed. It needs the replication property set above, since the
        // batches are collected from the rows the run logs.
        cMapEstoque mapa;
        auto dto = Pedido();
        mapa.ProcessaEstoqueNormal(dto);
        // The pattern has two spaces between UPDATE and estoque and must match the logged text
        // exactly; if the spacing of the statement changes, no batch is found. Ordering by codigo
        // replays them in the order of their log rows.
        for (auto& linha : testsupport::TestDatabase::Suite().Query(
                 "SELECT descricao FROM replicacao WHERE descricao LIKE '%UPDATE  estoque%' ORDER BY codigo"))
            Lotes.push_back(linha[0].value_or(""));
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The ratio is mapper over direct: 1200 ms against 1000 ms prints 1.20, the 20% being what the
    // mapper adds to the same statements. A direct median of zero prints 0.00 instead of dividing
    // by it.
    const double mapeador = Mediana(TemposMapeador), direto = Mediana(TemposDireto);
    std::printf("Processamento normal de %d produtos, 12 meses: %.0f ms, %.0f declarações (%zu lotes); "
                "direto pelo ado: %.0f ms; razão %.2f\n",
                kProdutos, mapeador, Declaracoes, Lotes.size(), direto, direto > 0 ? mapeador / direto : 0.0);
    spm::ResetForTests();
    return 0;
}
