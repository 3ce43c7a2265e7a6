// The stock position grouped by supplier over products that all control
// lots, each with two lot rows, two stock-address balances and a
// traceability record (every tenth product without a principal supplier),
// against PostgreSQL's own time for the same statements: the texts the
// persistence manager sent in a first run (its recorder), replayed through
// libpq fetching every row, and beside it the same position walked from
// the mapper's cursor as the report screen reads it. Prints the medians,
// the statements and rows and the ratios. 200 products under ctest, 10,000 with BENCH_COMPLETO=1;
// POSICAO_ESTOQUE_PRODUTOS sets another size.
#include <core/testing/PersistenciaTest.h>
#include <core/InstrucoesEnviadas.h>
#include <core/testing/MedicaoBench.h>
#include <core/cGerentePersistencia.h>
#include <domain/estoque/cDPFiltrosEstoque.h>
#include <domain/estoque/cDPPosicaoEstoqueAgrupador.h>
#include <domain/relatorios/LinhasRelatorio.h>
#include <mappers/relatorios/estoque/cMapRelatorioPosicaoEstoque.h>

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

int Produtos() { return testsupport::TamanhoBench("POSICAO_ESTOQUE_PRODUTOS", 200, 10000); }

void PreparaBanco(int produtos) {
    const std::string n = std::to_string(produtos);
    testsupport::TestDatabase::Suite().Exec(
        "INSERT INTO fornecedor (codigo, razao_social) SELECT f, 'Fornecedor ' || f FROM generate_series(1, 50) f; "
        "INSERT INTO grupo (codigo, nome) SELECT lpad(g::text, 2, '0'), 'Grupo ' || g FROM generate_series(1, 10) g; "
        "INSERT INTO produto (codigo, subcodigo, descricao, unidade, codigo_grupo, controle_lote) SELECT 'P' || p, p, "
        "'Produto ' || p, 'UN', lpad((p % 10 + 1)::text, 2, '0'), 1 FROM generate_series(1, " + n + ") p; "
        "INSERT INTO estoque (empresa, codigo_do_produto, quantidade) SELECT 1, 'P' || p, p % 7 FROM "
        "generate_series(1, " + n + ") p; "
        "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) SELECT 'P' || p, 1, "
        "p % 50 + 1, 1 FROM generate_series(1, " + n + ") p WHERE p % 10 <> 0; "
        "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) SELECT 'P' || p, 1, "
        "(p + 7) % 50 + 1, 0 FROM generate_series(1, " + n + ") p; "
        "INSERT INTO movimento_lote (codigo_produto, codigo_fornecedor, numero_lote, data_fabricacao, data_vencimento, "
        "qtde_atual, preco_consumidor, status) SELECT 'P' || p, p % 50 + 1, 'L' || l, DATE '2026-01-01', "
        "DATE '2027-01-01' + l, 5, 10 + l, 'E' FROM generate_series(1, " + n + ") p, generate_series(1, 2) l; "
        "INSERT INTO tb_endereco_estoque (pk_endereco_estoque, descricao) SELECT e, 'Endereco ' || e FROM "
        "generate_series(1, 20) e; "
        "INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) SELECT 1, "
        "(p + e) % 20 + 1, 'P' || p, e FROM generate_series(1, " + n + ") p, generate_series(1, 2) e; "
        "INSERT INTO tb_rastreabilidade (fk_produto, identificador, descricao, quantidade_atual) SELECT 'P' || p, "
        "'S' || p, 'Serie ' || p, 1 FROM generate_series(1, " + n + ") p; "
        "ANALYZE");
}

std::shared_ptr<cDPFiltrosEstoque> Filtro() {
    auto f = std::make_shared<cDPFiltrosEstoque>();
    f->Agrupador = "Fornecedor";
    f->Empresa("1");  // the store whose stock and suppliers PreparaBanco writes
    f->TipoOrdem = "Alfabética";
    f->EnderecoEstoque = true;
    f->Rastreabilidade = true;
    return f;
}

std::vector<double> TemposMapeador, TemposFluxo, TemposDireto;
std::vector<std::string> Instrucoes;
double Grupos = 0, Itens = 0, ItensFluxo = 0, LinhasDireto = 0;

void BM_PosicaoEstoquePorFornecedor(benchmark::State& state) {
    cGerentePersistencia host;
    host.AbrirConexao(true);  // the host's level, as the report screen holds it
    for (auto _ : state) {
        cMapRelatorioPosicaoEstoque mapa;
        auto filtro = Filtro();
        const auto inicio = std::chrono::steady_clock::now();
        auto grupos = mapa.ObterItensPosicaoEstoque(filtro);
        TemposMapeador.push_back(Ms(inicio));
        if (!grupos || grupos->Count() == 0) {
            state.SkipWithError("a posição de estoque falhou");
            break;
        }
        Grupos = grupos->Count();
        Itens = 0;
        for (int32_t i = 1; i <= grupos->Count(); ++i)
            Itens += grupos->ItemAs<cDPPosicaoEstoqueAgrupador>(rt::Variant(i))->Itens->Count();
    }
    host.FechaConexao();
    state.counters["grupos"] = Grupos;
    state.counters["itens"] = Itens;
}

// The same position as the report screen reads it now: the groups and
// their items walked from the mapper's cursor, each item made as it is read.
void BM_PosicaoEstoquePorFornecedorEmFluxo(benchmark::State& state) {
    cGerentePersistencia host;
    host.AbrirConexao(true);
    for (auto _ : state) {
        cMapRelatorioPosicaoEstoque mapa;
        auto filtro = Filtro();
        const auto inicio = std::chrono::steady_clock::now();
        auto grupos = mapa.ObterLinhasPosicaoEstoque(filtro);
        ItensFluxo = 0;
        if (grupos)
            for (rt::Variant v = grupos->Proxima(); !v.IsEmpty(); v = grupos->Proxima())
                if (auto grupo = v.AsObject<cDPPosicaoEstoqueAgrupador>(); grupo && grupo->Linhas)
                    while (!grupo->Linhas->Proxima().IsEmpty()) ++ItensFluxo;
        TemposFluxo.push_back(Ms(inicio));
        if (!grupos || grupos->Falhou() || ItensFluxo != Itens) {
            state.SkipWithError("a posição de estoque em fluxo falhou");
            break;
        }
    }
    host.FechaConexao();
    state.counters["itens"] = ItensFluxo;
}

void BM_MesmasInstrucoesPeloLibpq(benchmark::State& state) {
    medicao::MedeReproducao(state, Instrucoes, TemposDireto, LinhasDireto);
}

}  // namespace

BENCHMARK(BM_PosicaoEstoquePorFornecedor)->Repetitions(3)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PosicaoEstoquePorFornecedorEmFluxo)->Repetitions(3)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MesmasInstrucoesPeloLibpq)->Repetitions(3)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    const int produtos = Produtos();
    CompartilhaComoOHost(1);
    PreparaBanco(produtos);
    benchmark::Initialize(&argc, argv);
    // The statements as the report sends them, from a first run.
    {
        GravadorInstrucoes gravador;
        cMapRelatorioPosicaoEstoque mapa;
        auto filtro = Filtro();
        mapa.ObterItensPosicaoEstoque(filtro);
        Instrucoes = gravador.Instrucoes();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double mapeador = Mediana(TemposMapeador), fluxo = Mediana(TemposFluxo), direto = Mediana(TemposDireto);
    std::printf("Posição de estoque por fornecedor, %d produtos com lotes, endereços e rastreabilidade: %.0f ms "
                "(%.0f grupos, %.0f itens); as mesmas %zu instruções pelo libpq lendo as %.0f linhas: %.0f ms; "
                "razão %.2f\n",
                produtos, mapeador, Grupos, Itens, Instrucoes.size(), LinhasDireto, direto,
                direto > 0 ? mapeador / direto : 0.0);
    std::printf("A mesma posição lida do cursor, item a item: %.0f ms (%.0f itens); razão sobre a coleção %.2f\n",
                fluxo, ItensFluxo, mapeador > 0 ? fluxo / mapeador : 0.0);
    spm::ResetForTests();
    return 0;
}
