// The three-level sales analysis (clients, their suppliers, their
// products) over a month of sale lines, against PostgreSQL's own time for
// the same statements: the texts the persistence manager sent in a first
// run (its recorder), replayed through libpq fetching every row. Prints
// both medians, the statements and rows and their ratio.
//
// Under ctest the store is small (10 clients x 5 suppliers, 500 sale
// lines) so the run takes seconds; BENCH_COMPLETO=1 (or the older
// ANALISE_VENDAS_COMPLETA=1) measures the full store: 200 clients x 50 suppliers x 500 products, 100,000 sale lines
// (10,201 statements, each side measured once).
#include <core/InstrucoesEnviadas.h>
#include <core/testing/MedicaoBench.h>
#include <core/cGerentePersistencia.h>
#include <core/testing/PersistenciaTest.h>
#include <domain/relatorios/cDPAnaliseVendasNivel.h>
#include <domain/relatorios/cDPAnaliseVendasNivelItem.h>
#include <domain/relatorios/cDPAnaliseVendasReferencias.h>
#include <domain/relatorios/cDPFiltrosVendas.h>
#include <mappers/relatorios/analise/cMapAnaliseVendas.h>

#include <testsupport/TamanhoBench.h>
#include <testsupport/TestDatabase.h>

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

struct Tamanho {
    int clientes, fornecedores, produtos, linhas;
};

Tamanho Escolhido() {
    const char* v = std::getenv("ANALISE_VENDAS_COMPLETA");
    if ((v && std::string(v) == "1") || testsupport::BenchCompleto()) return {200, 50, 500, 100000};
    return {10, 5, 50, 500};
}

const Tamanho kTamanho = Escolhido();

// Each client has 2 x suppliers headers of 5 lines in March 2025; over
// them it buys every product once, so it meets every supplier (10 products
// each).
void PreparaBanco() {
    auto& db = testsupport::TestDatabase::Suite();
    const std::string c = std::to_string(kTamanho.clientes), s = std::to_string(kTamanho.fornecedores),
                      p = std::to_string(kTamanho.produtos), l = std::to_string(kTamanho.linhas);
    db.Exec(
        "INSERT INTO condicao_pagamento (codigo, descricao) VALUES (1, 'À vista'); "
        "INSERT INTO cliente (codigo, razao_social, nome_fantasia) SELECT c, 'Cliente ' || lpad(c::text, 3, '0'), "
        "'Cliente ' || c FROM generate_series(1, " +
        c +
        ") c; "
        "INSERT INTO fornecedor (codigo, razao_social, nome_fantasia) SELECT f, 'Fornecedor ' || lpad(f::text, 2, "
        "'0'), 'F' || f FROM generate_series(1, " +
        s +
        ") f; "
        "INSERT INTO produto (codigo, descricao, fk_marca) SELECT 'P' || p, 'Produto ' || lpad(p::text, 3, '0'), "
        "p % 7 FROM generate_series(1, " +
        p +
        ") p; "
        "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) SELECT 'P' || p, "
        "1, (p - 1) % " +
        s + " + 1, 1 FROM generate_series(1, " + p +
        ") p; "
        "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, "
        "codigo_do_cliente, forma_pagamento, codigo_do_vendedor, nome_do_vendedor, saida_dev, venda, "
        "valor_total_produtos, frete) SELECT 1, h, DATE '2025-03-01' + h % 28, (h - 1) % " +
        c +
        " + 1, 1, 1, "
        "'Vendedor', 'S', 'V', 150, 5 FROM generate_series(1, " +
        l +
        " / 5) h; "
        "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
        "valor_total, desconto_produto, preco_custo) SELECT i, 1, (i - 1) / 5 + 1, 'P' || ((5 * (((i - 1) / 5) / " +
        c + ") + (i - 1) % 5) % " + p +
        " + 1), 1 + i % 3, 10 * (1 + i % 3), 0.5, 6 * (1 + i % 3) "
        "FROM generate_series(1, " +
        l +
        ") i; "
        "ANALYZE");
}

std::shared_ptr<cDPAnaliseVendasReferencias> Referencias() {
    auto r = std::make_shared<cDPAnaliseVendasReferencias>();
    r->ReferenciaTerciaria = "Cliente";
    r->ReferenciaSecundaria = "Fornecedor";
    r->ReferenciaPrimaria = "Produto";
    return r;
}

std::shared_ptr<cDPFiltrosVendas> Filtros() {
    auto f = std::make_shared<cDPFiltrosVendas>();
    f->DataInicial = "01/03/2025";
    f->DataFinal = "31/03/2025";
    f->OutrasDespesasFrete = true;
    return f;
}

std::vector<double> TemposMapeador, TemposDireto;
std::vector<std::string> Instrucoes;
double ItensInternos = 0, LinhasDireto = 0;

double ContaInternos(const std::shared_ptr<cDPAnaliseVendasNivel>& nivel) {
    double n = 0;
    for (int32_t i = 1; i <= nivel->Itens->Count(); ++i) {
        auto item = nivel->Itens->ItemAs<cDPAnaliseVendasNivelItem>(rt::Variant(i));
        n += item->SubNivel ? ContaInternos(item->SubNivel) : 1;
    }
    return n;
}

void BM_AnaliseTresNiveis(benchmark::State& state) {
    cGerentePersistencia host;
    host.AbrirConexao(true);  // the host's level, as the report screen holds it
    for (auto _ : state) {
        cMapAnaliseVendas mapa;
        auto refs = Referencias();
        auto filtros = Filtros();
        const auto inicio = std::chrono::steady_clock::now();
        auto nivel = mapa.ObterRegistrosAnaliseVendas(refs, filtros);
        TemposMapeador.push_back(Ms(inicio));
        if (!nivel || nivel->Itens->Count() != kTamanho.clientes) {
            state.SkipWithError("a análise falhou");
            break;
        }
        ItensInternos = ContaInternos(nivel);
    }
    host.FechaConexao();
    state.counters["produtos"] = ItensInternos;
}

void BM_MesmasInstrucoesPeloLibpq(benchmark::State& state) {
    medicao::MedeReproducao(state, Instrucoes, TemposDireto, LinhasDireto);
}

}  // namespace

int main(int argc, char** argv) {
    CompartilhaComoOHost(1);
    PreparaBanco();
    benchmark::Initialize(&argc, argv);
    // The full store runs each side once: its 10,201 statements take minutes.
    const int repeticoes = kTamanho.linhas > 10000 ? 1 : 3;
    benchmark::RegisterBenchmark("BM_AnaliseTresNiveis", BM_AnaliseTresNiveis)
        ->Repetitions(repeticoes)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_MesmasInstrucoesPeloLibpq", BM_MesmasInstrucoesPeloLibpq)
        ->Repetitions(repeticoes)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // The statements as the analysis sends them, from a first run.
    {
        GravadorInstrucoes gravador;
        cMapAnaliseVendas mapa;
        auto refs = Referencias();
        auto filtros = Filtros();
        mapa.ObterRegistrosAnaliseVendas(refs, filtros);
        Instrucoes = gravador.Instrucoes();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double mapeador = Mediana(TemposMapeador), direto = Mediana(TemposDireto);
    std::printf(
        "Análise de vendas em três níveis (cliente / fornecedor / produto), %d clientes x %d fornecedores x "
        "%d produtos, %d linhas de venda: %.0f ms (%.0f itens de produto); as mesmas %zu instruções pelo "
        "libpq lendo as %.0f linhas: %.0f ms; razão %.2f\n",
        kTamanho.clientes, kTamanho.fornecedores, kTamanho.produtos, kTamanho.linhas, mapeador, ItensInternos,
        Instrucoes.size(), LinhasDireto, direto, direto > 0 ? mapeador / direto : 0.0);
    spm::ResetForTests();
    return 0;
}
