// The per-title report of open receivables over many titles (2,000 under
// ctest, 100,000 with BENCH_COMPLETO=1; RELATORIO_FINANCEIRO_TITULOS sets
// another size), most of them late so every row computes interest and fine,
// against PostgreSQL's own time for the same statements: the texts the
// persistence manager sent in a first run (its recorder), replayed through
// libpq fetching every row. Prints both medians, the rows and their ratio.
#include <core/InstrucoesEnviadas.h>
#include <core/cGerentePersistencia.h>
#include <core/testing/PersistenciaTest.h>
#include <core/testing/MedicaoBench.h>
#include <domain/financeiro/cDPConsultasFinanceiro.h>
#include <domain/financeiro/cDPRelatorioFinanceiro.h>
#include <mappers/relatorios/financeiro/cMapRelatoriosFinanceiro.h>

#include <testsupport/TamanhoBench.h>
#include <testsupport/TestDatabase.h>

#include <rt/Date.h>
#include <spm/SharedProperties.h>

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

int Titulos() { return testsupport::TamanhoBench("RELATORIO_FINANCEIRO_TITULOS", 2000, 100000); }

// Fills the tables from generate_series, with each value worked out from the row's number, so two
// runs of one size hold the same data. Title 10, for example, has type 4, client 11, a balance of
// 60, a due date of 11 February 2024 and an extension to 11 March 2024.
void PreparaBanco(int titulos) {
    auto& db = testsupport::TestDatabase::Suite();
    const std::string n = std::to_string(titulos);
    // The store's juros_composto of 0 selects simple interest, the case in which the report may
    // make its rows ahead on the fetching thread. ANALYZE runs last, so PostgreSQL plans both
    // measurements with statistics of the filled tables.
    db.Exec(
        "INSERT INTO empresas (codigo, nome) VALUES (1, 'Loja Centro'); "
        "INSERT INTO dados_impressora (fk_empresa, juros_composto, juros_carteira, multa) VALUES (1, 0, 3, 2); "
        "INSERT INTO tipo_documento (codigo, descricao, tipo) SELECT t, 'TIPO ' || t, t % 5 "
        "FROM generate_series(1, 12) t; "
        "INSERT INTO banco (codigo, nome, previsao_inativa) VALUES (1, 'CAIXA', 0), (2, 'BANCO', 0); "
        "INSERT INTO cliente (codigo, razao_social, telefone, cgc, juros, multa, codigo_regiao, codigo_cidade) "
        "SELECT c, 'Cliente ' || c, '67' || (30000000 + c), lpad(c::text, 11, '0'), c % 3, 0, c % 10, c % 50 "
        "FROM generate_series(1, 2000) c; "
        "INSERT INTO tb_ponto_locacao (pk_pontolocacao, descricao) VALUES (1, 'Feira'); "
        // Open titles of two years, due one a day in turn.
        "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, nome_do_documento, "
        "codigo_do_cliente, nome_do_cliente, codigo_portador, data_de_entrada, data_de_emissao, "
        "numero_da_duplicata, data_do_vencimento, data_prorrogado, valor_do_vencimento, saldo, valor_juros, "
        "perdidos, observacoes, descontados, liquidacao_titulos, vendedor, numero_da_nf, numero_pedido) "
        "SELECT 1, i, 1 + i % 7, 'TIPO ' || (1 + i % 7), 1 + i % 2000, 'Cliente ' || (1 + i % 2000), 1 + i % 2, "
        "DATE '2024-01-01' + i % 700, DATE '2024-01-01' + i % 700, 'D' || i, DATE '2024-02-01' + i % 700, "
        "CASE WHEN i % 10 = 0 THEN DATE '2024-03-01' + i % 700 END, 100 + i % 900, 50 + i % 450, 0, 'N', "
        "'titulo ' || i, 0, 0, 1 + i % 20, i, '' FROM generate_series(1, " +
        n +
        ") i; "
        "INSERT INTO tb_financeiro_pontolocacao (pk_empresa, fk_financeiro, fk_pontolocacao) "
        "SELECT 1, i, 1 FROM generate_series(1, " +
        n +
        ", 10) i; "
        "INSERT INTO tb_movimento_financeiro_misto (fk_empresa, fk_contasareceber, fk_pos) "
        "SELECT 1, i, 1 + i % 2 FROM generate_series(1, " +
        n +
        ", 20) i UNION ALL "
        "SELECT 1, i, 2 FROM generate_series(1, " +
        n +
        ", 40) i; "
        "ANALYZE");
}

// "Pendentes" with the general type asks for open titles one by one, the form in which interest
// and fine are worked out for each row. The first run and the measured ones use this same filter,
// so their statements match.
std::shared_ptr<cDPConsultasFinanceiro> Filtro() {
    auto f = std::make_shared<cDPConsultasFinanceiro>();
    f->Receber = true;
    f->Status = "Pendentes";
    f->Visualizacao = "Analítico";
    f->tipo = "Geral";
    f->RelacaoPontoLocacao = "Geral";
    return f;
}

// Shared between main and the benchmarks: main fills Instrucoes before the run, the benchmarks add
// their times and row counts, and main reads these afterwards for the printed line.
std::vector<double> TemposMapeador, TemposDireto;
std::vector<std::string> Instrucoes;
double LinhasLidas = 0, LinhasDireto = 0;

void BM_RelatorioReceberPorTitulo(benchmark::State& state) {
    cGerentePersistencia host;
    // Opened once outside the loop, so the cost of connecting is not part of an iteration.
    host.AbrirConexao(true);  // the host's level, as the report screen holds it
    for (auto _ : state) {
        cMapRelatoriosFinanceiro mapa;
        auto filtro = Filtro();
        const auto inicio = std::chrono::steady_clock::now();
        auto r = mapa.ObterRelatorioFinanceiroReceber(filtro);
        TemposMapeador.push_back(Ms(inicio));
        // A null or empty report counts as a failure, since a time taken over no rows would say
        // nothing. The break leaves just the loop, so the connection is still closed below.
        if (!r || r->Financeiro()->Count() == 0) {
            state.SkipWithError("o relatório falhou");
            break;
        }
        LinhasLidas = r->Financeiro()->Count();
    }
    host.FechaConexao();
    state.counters["linhas"] = LinhasLidas;
}

void BM_MesmasInstrucoesPeloLibpq(benchmark::State& state) {
    // Replays the statements recorded by main, so it needs Instrucoes to be filled before the
    // benchmarks start.
    medicao::MedeReproducao(state, Instrucoes, TemposDireto, LinhasDireto);
}

}  // namespace

// Three repetitions of one iteration give three samples for each median. Real time is used because
// most of the wait can be in the database, which the CPU time of this process does not show.
BENCHMARK(BM_RelatorioReceberPorTitulo)->Repetitions(3)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MesmasInstrucoesPeloLibpq)->Repetitions(3)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    CompartilhaComoOHost(1);
    const int titulos = Titulos();
    PreparaBanco(titulos);
    // Today is fixed at 10 March 2025, so the days late, and with them the interest, are the same
    // whenever the benchmark runs. The due dates without extension go from February 2024 to the
    // end of 2025, so some titles are not yet late.
    rt::ScopedClock hoje(rt::DateSerial(2025, 3, 10));
    benchmark::Initialize(&argc, argv);
    // The statements as the report sends them, from a first run.
    {
        // The recorder lives in this block alone and is gone before the measured runs. Its
        // statements are therefore copied out before the block ends.
        GravadorInstrucoes gravador;
        cMapRelatoriosFinanceiro mapa;
        auto filtro = Filtro();
        mapa.ObterRelatorioFinanceiroReceber(filtro);
        Instrucoes = gravador.Instrucoes();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The medians can be taken only here, after the benchmarks have filled both vectors.
    const double mapeador = Mediana(TemposMapeador), direto = Mediana(TemposDireto);
    // The ratio is printed as 0 when there is no direct time, which avoids a division by zero.
    std::printf(
        "Relatório de títulos a receber pendentes por título, %d títulos: %.0f ms (%.0f linhas); as mesmas "
        "%zu instruções pelo libpq lendo as %.0f linhas: %.0f ms; razão %.2f\n",
        titulos, mapeador, LinhasLidas, Instrucoes.size(), LinhasDireto, direto,
        direto > 0 ? mapeador / direto : 0.0);
    spm::ResetForTests();
    return 0;
}
