// The purchase suggestion and the ABC(D) curve over 10,000 products with a
// year of sales, replication on, against the very statements the run sent
// (recorded as they went out: its queries, its UPDATEs, INSERTs and DELETEs
// and their replication rows) replayed straight through the data-access
// layer in autocommit, every row of every query fetched. What the mapper adds
// is its own work: the transaction of each write and its replication row,
// the conversions and the loops. Prints each time and the ratio.
#include <core/testing/PersistenciaTest.h>
#include <core/InstrucoesEnviadas.h>
#include <core/cGerentePersistencia.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cPilha.h>
#include <mappers/produtos/cMapProduto.h>

#include <domain/compras/dtoTelaCalcSugestaoCompras.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/relatorios/dtoTelaRelCurvaABCD.h>

#include <testsupport/TamanhoBench.h>
#include <testsupport/TestDatabase.h>

#include <ado/Ado.h>
#include <rt/Date.h>
#include <spm/SharedProperties.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sizes the seed in PreparaBanco and is the product count the final report prints.
const int kProdutos = testsupport::TamanhoBench(1000, 10000);

// Seeds by formula, not at random, so each run of one size works on the same rows. Product 1 is
// P00001 with cost 10 + 1 % 7 = 11; its line for m = 1 falls on (7 + 31) % 366 = 38, so sequence
// 39 and 2024-02-08, the very date header 39 carries. Header and line must keep that agreement,
// since the mapper joins them by sequence. lpad cuts longer numbers to five digits, so codes stay
// unique only up to 99,999 products.
void PreparaBanco() {
    auto& db = testsupport::TestDatabase::Suite();
    const std::string n = std::to_string(kProdutos);
    db.Exec("DELETE FROM produto; DELETE FROM tb_dados_produto; DELETE FROM estoque; DELETE FROM tb_inventario; "
            "DELETE FROM tb_item_inventario; DELETE FROM movimento_cabecalho_nota_fiscal_saida; "
            "DELETE FROM movimento_nota_fiscal_saida; DELETE FROM dados_impressora; DELETE FROM grupo;"
            "INSERT INTO dados_impressora (fk_empresa, tempo_reposicao_produto, prazo_entrega_fornecedor) VALUES (3, 10, 5);"
            "INSERT INTO grupo (codigo) VALUES ('G1');"
            "INSERT INTO produto (codigo, subcodigo, descricao, custo, marckup_varejo, codigo_grupo, "
            "fk_cadastrotributacao, servico_produto) SELECT 'P' || lpad(g::text, 5, '0'), g, 'Produto ' || g, "
            "10 + g % 7, 30, 'G1', 1, 'Produto' "
            "FROM generate_series(1, " + n + ") g;"
            "INSERT INTO tb_dados_produto (fk_empresa, fk_produto, tempo_reposicao) SELECT 3, codigo, 10 FROM produto;"
            "INSERT INTO estoque (empresa, codigo_do_produto, quantidade) SELECT 3, codigo, subcodigo % 90 FROM produto;"
            "INSERT INTO tb_inventario (pk_inventario, fk_empresa, data_inventario) VALUES (1, 3, '2023-12-31'), (2, 3, '2024-12-31');"
            "INSERT INTO tb_item_inventario SELECT i, 3, codigo, subcodigo % 40 FROM produto, generate_series(1, 2) i;"
            // One header per day of 2024, and each product sold on twelve of them.
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, saida_dev, venda) "
            "SELECT 3, d, DATE '2024-01-01' + (d - 1), 'S', 'V' FROM generate_series(1, 366) d;"
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, codigo_do_produto, "
            "quantidade, valor_total, preco_custo) SELECT (g - 1) * 12 + m, 3, ((g * 7 + m * 31) % 366) + 1, "
            "DATE '2024-01-01' + ((g * 7 + m * 31) % 366), 'P' || lpad(g::text, 5, '0'), 1 + (g + m) % 5, "
            "(1 + (g + m) % 5) * 13, (1 + (g + m) % 5) * 10 FROM generate_series(1, " + n +
            ") g, generate_series(1, 12) m;"
            "ANALYZE;");
}

// Runs at the start of each mapper benchmark, before AbrirConexao, so that each repetition starts
// from the same shared properties and nothing a former one left there carries over.
void PreparaHost() {
    spm::ResetForTests();
    cGerentePrpsCompartilhadas prps;
    prps.CompartilharObj("0", DadosDoBancoDeTeste());
    prps.CompartilharObj("8", std::make_shared<cPilha>());
    prps.CompartilharItem("1", int32_t{3});
    prps.CompartilharItem("3", int32_t{1});
    prps.CompartilharItem("7", int32_t{0});
    prps.CompartilharItem("9", false);
}

// The recorded statements pass from a mapper benchmark to its direct twin through these. Each
// iteration overwrites its list, so the twin replays the last recorded run.
std::vector<std::string> gSugestao, gCurva;

void BM_Sugestao(benchmark::State& state) {
    PreparaHost();
    cGerentePersistencia host;
    host.AbrirConexao(true);
    cMapProduto mapa;
    for (auto _ : state) {
        state.PauseTiming();
        // Empties the replication rows of the run before while the clock is paused, so each
        // repetition writes into an empty table and the clean-up is not timed.
        testsupport::TestDatabase::Suite().Exec("TRUNCATE replicacao");
        auto dto = std::make_shared<dtoTelaCalcSugestaoCompras>();
        dto->Empresa()->Codigo = 3;
        dto->PeriodoInicial = "01/2024";
        dto->PeriodoFinal = "12/2024";
        dto->TempoCobertura = 5;
        // Lives for one iteration only and is created just before the timed call; its list has to
        // be copied out before the iteration ends.
        GravadorInstrucoes gravador;
        state.ResumeTiming();
        const bool feito = mapa.MontaConsultaSugestaoComprasGiro(dto);
        state.PauseTiming();
        gSugestao = gravador.Instrucoes();
        state.ResumeTiming();
        if (!feito) {
            // SkipWithError does not leave the loop by itself, hence the break. It also marks the
            // run as failed, which keeps it out of the medians Relator collects.
            state.SkipWithError("a sugestão falhou");
            break;
        }
    }
    state.counters["comandos"] = static_cast<double>(gSugestao.size());
    host.FechaConexao();
}

// Same shape as BM_Sugestao: setup and the copy of the recording are paused, only the mapper call
// is timed.
void BM_Curva(benchmark::State& state) {
    PreparaHost();
    cGerentePersistencia host;
    host.AbrirConexao(true);
    cMapProduto mapa;
    for (auto _ : state) {
        state.PauseTiming();
        testsupport::TestDatabase::Suite().Exec("TRUNCATE replicacao");
        auto dto = std::make_shared<dtoTelaRelCurvaABCD>();
        // The curve's fill reads dto.DPEmpresa->Codigo without testing the pointer, so the company
        // object has to be there before the call.
        dto->DPEmpresa = std::make_shared<cDPEmpresas>();
        dto->DPEmpresa->Codigo = 3;
        dto->DPParamSistema = std::make_shared<cDPParametrosSistema>();
        dto->DataInicial = rt::DateSerial(2024, 1, 1);
        dto->DataFinal = rt::DateSerial(2024, 12, 31);
        dto->TipoAnalise = "Faturamento";
        // The four class percentages add up to 100 (20 + 30 + 30 + 20).
        dto->PercClasseA = 20;
        dto->PercClasseB = 30;
        dto->PercClasseC = 30;
        dto->PercClasseD = 20;
        // Makes ConcateDadosCurvaABCProdutos skip its search for unsold products; the seed gives
        // each product twelve sales in the period, so there would be none to add.
        dto->ApenasProdVendidos = true;
        GravadorInstrucoes gravador;
        state.ResumeTiming();
        const bool feito = mapa.IniciaCalculoCurvaABC(dto);
        state.PauseTiming();
        gCurva = gravador.Instrucoes();
        state.ResumeTiming();
        if (!feito) {
            state.SkipWithError("a curva falhou");
            break;
        }
    }
    state.counters["comandos"] = static_cast<double>(gCurva.size());
    host.FechaConexao();
}

// Tells statements that return rows from those that do not, by the first word after blanks and
// opening parentheses: "(SELECT ..." is a query, "INSERT INTO ... SELECT" is not. The match is
// case-sensitive, so a lower-case "select" goes down the Execute path, and blank text counts as no
// query.
bool Consulta(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(" \t\r\n(");
    return inicio != std::string::npos && (texto.compare(inicio, 6, "SELECT") == 0 || texto.compare(inicio, 4, "WITH") == 0);
}

// The baseline: replays a recorded list in its original order on a connection of its own, opened
// and closed outside the timed loop. An empty list times nothing but the loop.
void Direto(benchmark::State& state, const std::vector<std::string>& comandos) {
    auto dados = DadosDoBancoDeTeste();
    ado::Connection conexao;
    conexao.Open(dados->StringConexao());
    for (auto _ : state) {
        for (const auto& c : comandos) {
            if (Consulta(c)) {
                ado::Recordset rs;
                rs.SetCursorLocation(ado::adUseClient);
                rs.Open(c, conexao, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adOptionUnspecified);
                // Walks every row and reads its first column; DoNotOptimize keeps the compiler
                // from dropping a read whose value is not used.
                for (; !rs.Eof(); rs.MoveNext()) benchmark::DoNotOptimize(rs(0L));
                rs.Close();
            } else {
                long linhas = 0;
                conexao.Execute(c, &linhas, ado::adCmdText | ado::adExecuteNoRecords);
            }
        }
    }
    conexao.Close();
}
void BM_SugestaoDireta(benchmark::State& state) { Direto(state, gSugestao); }
void BM_CurvaDireta(benchmark::State& state) { Direto(state, gCurva); }

// Registration order is run order, and each direct benchmark has to come after the mapper one that
// fills its list. Real time is measured because much of the work happens in the database server,
// which this process's CPU time would miss. The three repetitions are what yields the median that
// Relator looks for.
BENCHMARK(BM_Sugestao)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_SugestaoDireta)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Curva)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CurvaDireta)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

// Prints as the console reporter does and also keeps each benchmark's median for the ratios main
// prints at the end.
class Relator : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The key is the bare function name, without the suffixes for iterations and repetitions,
        // so main can look up "BM_Sugestao". The time is in the benchmark's own unit, here
        // milliseconds.
        for (const auto& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                tempos[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tempos;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Pins the clock for the whole run, so whatever asks rt for today gets the same day on each
    // run and the statements do not drift with the calendar.
    rt::ScopedClock relogio(rt::DateFromParts(2025, 3, 15, 10, 0, 0));
    PreparaBanco();
    Relator relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    // Prints nothing when either median is absent (a failed or filtered-out benchmark) or the
    // baseline is zero, which would divide by zero. For example 300 ms against 200 ms gives 1.50,
    // that is, the mapper adds half of the direct time.
    auto razao = [&](const char* a, const char* b, const char* nome, size_t comandos) {
        const auto x = relator.tempos.find(a), y = relator.tempos.find(b);
        if (x != relator.tempos.end() && y != relator.tempos.end() && y->second > 0)
            std::printf("%s sobre %d produtos: %.0f ms; os mesmos %zu comandos direto: %.0f ms; razão %.2f\n", nome,
                        kProdutos, x->second, comandos, y->second, x->second / y->second);
    };
    razao("BM_Sugestao", "BM_SugestaoDireta", "Sugestão de compras", gSugestao.size());
    razao("BM_Curva", "BM_CurvaDireta", "Curva ABC(D)", gCurva.size());
    // Drops the shared objects while the process is still whole, instead of leaving them to static
    // destruction.
    spm::ResetForTests();
    benchmark::Shutdown();
    return 0;
}
