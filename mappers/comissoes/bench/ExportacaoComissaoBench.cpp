// The commission export over sold items that each carry a commission split
// among participants (one participant query per item), against
// PostgreSQL's own time for the same statements: the texts the persistence
// manager sent in a first run (its recorder), replayed through libpq
// fetching every row. Prints both medians, the statements and rows and
// their ratio; beside them the same lines from the export's cursor, each
// with its participants from its own row. 300 items under ctest, 10,000
// with BENCH_COMPLETO=1; JARNEL_BENCH_ITENS_COMISSAO sets another size.
#include <core/testing/PersistenciaTest.h>
#include <core/InstrucoesEnviadas.h>
#include <core/testing/MedicaoBench.h>
#include <core/cGerentePersistencia.h>
#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <mappers/comissoes/cMapMovimentoComissao.h>
#include <domain/relatorios/LinhasRelatorio.h>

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

int Itens() { return testsupport::TamanhoBench("JARNEL_BENCH_ITENS_COMISSAO", 300, 10000); }

void PreparaBanco(int itens) {
    auto& db = testsupport::TestDatabase::Suite();
    const std::string n = std::to_string(itens);
    db.Exec("INSERT INTO tb_pais (pk_pais, nome_pais) VALUES (1058, 'Brasil'); "
            "INSERT INTO cadastro_cidades (codigo, cidade, fk_pais) SELECT c, 'Cidade ' || c, 1058 "
            "FROM generate_series(1, 20) c; "
            "INSERT INTO cliente (codigo, razao_social, codigo_cidade, cgc) SELECT c, 'Cliente ' || c, c % 20 + 1, "
            "lpad(c::text, 14, '0') FROM generate_series(1, 200) c; "
            "INSERT INTO funcionario (codigo, nome) SELECT f, 'Funcionário ' || f FROM generate_series(1, 30) f; "
            "INSERT INTO produto (codigo, descricao, codigo_grupo) SELECT 'P' || p, 'Produto ' || p, "
            "lpad((p % 10 + 1)::text, 2, '0') FROM generate_series(1, 500) p; "
            "INSERT INTO tb_cadastro_comissao_grupo_participantes (pk_grupo_participante, fk_vendedor_principal, "
            "nome_grupo_participantes) SELECT g, g, 'Grupo ' || g FROM generate_series(1, 10) g; "
            // Invoices of ten items each through March, every item with a
            // commission shared by two to four participants.
            "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, venda, "
            "saida_dev, codigo_do_cliente, codigo_cidade, cidade, uf, codigo_do_vendedor, valor_total_produtos, frete, "
            "outras_despesas) SELECT 3, s, DATE '2025-03-01' + s % 31, CASE WHEN s % 2 = 0 THEN 'A' ELSE 'V' END, "
            "'S', s % 200 + 1, s % 20 + 1, 'Cidade', 'SP', s % 30 + 1, 1000, 15, 5 "
            "FROM generate_series(1, (" + n + " + 9) / 10) s; "
            "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, data_de_emissao, "
            "codigo_do_produto, codigo_do_vendedor, unidade, quantidade, fator_conversao, valor_unitario, valor_total, "
            "valor_icms_substituicao) SELECT i, 3, (i - 1) / 10 + 1, (i - 1) / 10 + 1, DATE '2025-03-01' + "
            "((i - 1) / 10 + 1) % 31, 'P' || (i % 500 + 1), ((i - 1) / 10 + 1) % 30 + 1, 'UN', 1 + i % 5, "
            "CASE WHEN i % 7 = 0 THEN 12 ELSE 1 END, 10, 10 * (1 + i % 5), i % 3 FROM generate_series(1, " + n + ") i; "
            "INSERT INTO tb_movimento_comissao (pk_movimento_comissao, fk_empresa, fk_grupo_participante, "
            "fk_item_venda, percentual_comissao, valor_comissao, tipo_movimento, data_movimento) SELECT i, 3, "
            "i % 10 + 1, i, 2, 0.2 * (1 + i % 5), 0, DATE '2025-03-01' FROM generate_series(1, " + n + ") i; "
            "INSERT INTO tb_movimento_comissao_participante (pk_movimento_comissao_participante, fk_movimento_comissao, "
            "fk_participante, percentual_participacao, valor_comissao_participante) SELECT (i - 1) * 4 + p, i, "
            "(i + p) % 30 + 1, 25, 0.05 FROM generate_series(1, " + n + ") i, generate_series(1, 4) p "
            "WHERE p <= 2 + i % 3; "
            "ANALYZE");
}

std::shared_ptr<dtoRelComissaoParticipante> Pedido() {
    auto pedido = std::make_shared<dtoRelComissaoParticipante>();
    pedido->TipoVenda = "Vendas";
    return pedido;
}

std::vector<double> TemposMapeador, TemposFluxo, TemposDireto;
std::vector<std::string> Instrucoes;
double LinhasExportadas = 0, LinhasDireto = 0;

void BM_ExportacaoComissao(benchmark::State& state) {
    cGerentePersistencia host;
    host.AbrirConexao(true);  // the host's level, as a screen holds it
    for (auto _ : state) {
        cMapMovimentoComissao mapa;
        auto pedido = Pedido();
        const auto inicio = std::chrono::steady_clock::now();
        auto linhas = mapa.ObterDadosVendasComissaoParaArquivo(pedido);
        TemposMapeador.push_back(Ms(inicio));
        if (!linhas || linhas->Count() == 0) {
            state.SkipWithError("a exportação falhou");
            break;
        }
        LinhasExportadas = linhas->Count();
    }
    host.FechaConexao();
    state.counters["linhas"] = LinhasExportadas;
}

// The same lines from the export's cursor, each made with its
// participants from its own row, as the file writes them.
void BM_ExportacaoComissaoEmFluxo(benchmark::State& state) {
    cGerentePersistencia host;
    host.AbrirConexao(true);
    for (auto _ : state) {
        cMapMovimentoComissao mapa;
        auto pedido = Pedido();
        const auto inicio = std::chrono::steady_clock::now();
        auto linhas = mapa.LinhasDadosVendasComissaoParaArquivo(pedido);
        double n = 0;
        if (linhas)
            for (rt::Variant v = linhas->Proxima(); !v.IsEmpty(); v = linhas->Proxima()) ++n;
        TemposFluxo.push_back(Ms(inicio));
        if (n != LinhasExportadas) {
            state.SkipWithError("o fluxo não deu as linhas da coleção");
            break;
        }
    }
    host.FechaConexao();
    state.counters["linhas"] = LinhasExportadas;
}

void BM_MesmasInstrucoesPeloLibpq(benchmark::State& state) {
    medicao::MedeReproducao(state, Instrucoes, TemposDireto, LinhasDireto);
}

}  // namespace

BENCHMARK(BM_ExportacaoComissao)->Repetitions(3)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportacaoComissaoEmFluxo)->Repetitions(3)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MesmasInstrucoesPeloLibpq)->Repetitions(3)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    const int itens = Itens();
    CompartilhaComoOHost(3);
    PreparaBanco(itens);
    benchmark::Initialize(&argc, argv);
    // The statements as the export sends them, from a first run.
    {
        GravadorInstrucoes gravador;
        cMapMovimentoComissao mapa;
        auto pedido = Pedido();
        mapa.ObterDadosVendasComissaoParaArquivo(pedido);
        Instrucoes = gravador.Instrucoes();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double mapeador = Mediana(TemposMapeador), fluxo = Mediana(TemposFluxo), direto = Mediana(TemposDireto);
    std::printf("Exportação das comissões de %d itens vendidos (uma consulta de participantes por item): %.0f ms "
                "(%.0f linhas); as mesmas %zu instruções pelo libpq lendo as %.0f linhas: %.0f ms; razão %.2f\n",
                itens, mapeador, LinhasExportadas, Instrucoes.size(), LinhasDireto, direto,
                direto > 0 ? mapeador / direto : 0.0);
    std::printf("As mesmas linhas pelo cursor, os participantes na própria linha: %.0f ms; razão %.2f da coleção\n",
                fluxo, mapeador > 0 ? fluxo / mapeador : 0.0);
    spm::ResetForTests();
    return 0;
}
