// Every grouping, order, flag and list of the stock position and stock value
// filters runs into statements the database takes, over two stores.
#include "RelatoriosEstoqueFixture.h"

#include <mappers/relatorios/estoque/cMapRelatorioEstoqueFinanceiro.h>
#include <mappers/relatorios/estoque/cMapRelatorioPosicaoEstoque.h>

#include <domain/estoque/cDPEstoqueFinanceiroAgrupador.h>
#include <domain/estoque/cDPEstoqueFinanceiroItem.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Product A has a supplier, a group and a brand in store 3, and B has none of them there. Each
// grouping therefore meets both a named group and the one for products without it.
class OpcoesEstoque : public RelatoriosEstoqueTest {
protected:
    void SetUp() override {
        RelatoriosEstoqueTest::SetUp();
        // The supplier of B and the address balance of 9 belong to store 4. They are there to show
        // up in the figures of store 3 if a statement joined without the store.
        Db().Exec("INSERT INTO fornecedor (codigo, razao_social) VALUES (1, 'Alfa'); "
                  "INSERT INTO grupo (codigo, nome) VALUES ('01', 'Ferragens'); "
                  "INSERT INTO tb_marca (pk_marca, descricao) VALUES (1, 'Acme'); "
                  "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
                  "('A', 3, 1, 1), ('B', 4, 1, 1); "
                  "INSERT INTO tb_endereco_estoque (fk_empresa, pk_endereco_estoque, descricao) VALUES (3, 1, 'Loja'); "
                  "INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) "
                  "VALUES (3, 1, 'A', 1), (4, 1, 'A', 9)");
        // A starts with 5 in stock and B with 0, so the quantities of store 3 add up to 5 under
        // any grouping.
        Produto("A", 1, "5", "01", "1");
        Produto("B", 2, "0", "NULL", "NULL");
        // Store 4 holds the same products with 50 and -3. If its rows were counted too, the sum
        // would be 5 + 0 + 50 - 3 = 52 and not 5.
        Db().Exec("INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo, quantidade) VALUES "
                  "(4, 'A', '01', 50), (4, 'B', '01', -3)");
    }
};

// Four groupings, two orders and thirteen options make 104 filters, and each goes through both
// reports. Only a null result fails; a filter that finds no product passes with an empty
// collection.
TEST_F(OpcoesEstoque, TodaOpcaoRodaSemErroDoBanco) {
    using F = cDPFiltrosEstoque;
    // The name travels with its function so that a failure message can tell which option broke.
    const std::vector<std::pair<const char*, std::function<void(F&)>>> opcoes = {
        {"nenhuma", [](F&) {}},
        {"ApenasQtdNegativadas", [](F& f) { f.ApenasQtdNegativadas = true; }},
        {"ApenasQtdZeradas", [](F& f) { f.ApenasQtdZeradas = true; }},
        {"ApenasAtivos", [](F& f) { f.ApenasAtivos = true; }},
        {"MostarQtdTransito", [](F& f) { f.MostarQtdTransito = true; }},
        {"ApenasQtdTransito", [](F& f) { f.ApenasQtdTransito = true; }},
        {"EnderecoEstoque", [](F& f) { f.EnderecoEstoque = true; }},
        {"Rastreabilidade", [](F& f) { f.Rastreabilidade = true; }},
        {"Custo Médio e Atacado",
         [](F& f) {
             f.TipoCusto = "Custo Médio";
             f.TipoValor = "Atacado";
         }},
        {"Produtos", [](F& f) { Adiciona(*f.Produtos, "A"); }},
        {"Fornecedores", [](F& f) { Adiciona(*f.Fornecedores, "1"); }},
        {"Marcas", [](F& f) { Adiciona(*f.Marcas, "1"); }},
        {"Grupos", [](F& f) { Adiciona(*f.Grupos, "01"); }},
    };
    for (const char* agrupador : {"Nenhum", "Fornecedor", "Grupo", "Marca"})
        for (const char* ordem : {"Numérica", "Alfabética"})
            for (const auto& [nome, ajusta] : opcoes) {
                // A new filter for each combination keeps the flags and lists of one option out of
                // the next.
                auto filtro = Filtro(agrupador, ordem);
                ajusta(*filtro);
                const std::string caso = std::string(agrupador) + " " + ordem + " " + nome;
                cMapRelatorioPosicaoEstoque posicao;
                EXPECT_NE(posicao.ObterItensPosicaoEstoque(filtro), nullptr) << "posição " << caso;
                cMapRelatorioEstoqueFinanceiro valor;
                EXPECT_NE(valor.ObterItensEstoqueFinanceiro(filtro), nullptr) << "valor " << caso;
            }
}

// The figures of store 3 by each grouping: A with its 5 and its supplier
// Alfa; B (whose principal supplier is store 4's) in no supplier's group.
TEST_F(OpcoesEstoque, CadaAgrupamentoComAsLinhasDaLoja) {
    struct Caso {
        const char* agrupador;
        const char* grupos;  // "codigo:descricao=itens"
    } casos[] = {
        {"Fornecedor", "0:SEM FORNECEDOR=B|1:Alfa=A"},
        {"Grupo", "0:SEM GRUPO=B|01:Ferragens=A"},
        {"Marca", "0:SEM MARCA=B|1:Acme=A"},
    };
    // The expected texts list the group without a supplier, group or brand first, under code 0, so
    // the order of the groups is checked along with their content.
    for (const auto& caso : casos) {
        cMapRelatorioEstoqueFinanceiro mapa;
        auto filtro = Filtro(caso.agrupador, "Numérica");
        auto grupos = mapa.ObterItensEstoqueFinanceiro(filtro);
        ASSERT_NE(grupos, nullptr) << caso.agrupador;
        std::string r;
        double quantidade = 0;
        // Groups are read by key and not by position of their code, so the text also depends on
        // keys running from 1 in the report's order.
        for (int32_t i = 1; i <= grupos->Count(); ++i) {
            auto g = grupos->ItemAs<cDPEstoqueFinanceiroAgrupador>(rt::Variant(std::to_string(i)));
            r += (i > 1 ? "|" : "") + g->Codigo + ":" + g->Descricao + "=";
            for (int32_t j = 1; j <= g->Itens->Count(); ++j) {
                auto item = g->Itens->ItemAs<cDPEstoqueFinanceiroItem>(rt::Variant(std::to_string(j)));
                // Item codes are joined without a separator: two products in one group would read
                // "AB".
                r += item->Codigo;
                quantidade += item->Qtd;
            }
        }
        EXPECT_EQ(r, caso.grupos) << caso.agrupador;
        // The sum runs over all groups, so a product repeated in two groups or a row of store 4
        // would change it even where the codes looked right.
        EXPECT_EQ(quantidade, 5) << caso.agrupador;
    }
}

}  // namespace
