#include "RelatoriosEstoqueFixture.h"

#include <mappers/relatorios/estoque/cMapRelatorioEstoqueFinanceiro.h>

#include <domain/estoque/cDPEstoqueFinanceiroAgrupador.h>
#include <domain/estoque/cDPEstoqueFinanceiroItem.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>

#include <string>

namespace {

// "codigo qtd cu=ct vu=vt" of each item, by key.
std::string Itens(const rt::Collection& itens) {
    std::string r;
    for (int32_t i = 1; i <= itens.Count(); ++i) {
        auto item = itens.ItemAs<cDPEstoqueFinanceiroItem>(rt::Variant(std::to_string(i)));
        if (!r.empty()) r += " | ";
        r += item->Codigo + " " + Num(item->Qtd) + " " + Num(item->CustoUnitario) + "=" + Num(item->CustoTotal) + " " +
             Num(item->VlrUnitario) + "=" + Num(item->VlrTotal);
    }
    return r;
}

class EstoqueFinanceiro : public RelatoriosEstoqueTest {
protected:
    // P: 10 recorded, 4 of them in transit; cost 2, average cost 3, retail
    // 5, wholesale 6.
    void ProdutoValorado(const std::string& codigo, int subcodigo, const std::string& quantidade,
                         const std::string& transito, const std::string& grupo = "01") {
        Produto(codigo, subcodigo, "", grupo);
        Db().Exec("UPDATE produto SET custo = 2, custo_medio = 3, preco_varejo = 5, preco_atacado = 6 WHERE codigo = " +
                  Db().Literal(codigo));
        if (!quantidade.empty())
            Db().Exec("INSERT INTO estoque (empresa, codigo_do_produto, quantidade, qtde_transito) VALUES (3, " +
                      Db().Literal(codigo) + ", " + quantidade + ", " + transito + ")");
    }
    // Group grupoDeA named nome, A (10 in stock) in it and B (1) in
    // grupoDeB, then the statement depois (a price changed): the value by
    // group, which must come as one group.
    std::shared_ptr<cDPEstoqueFinanceiroAgrupador> UmGrupo(const std::string& grupoDeA, const std::string& nome,
                                                           const std::string& grupoDeB,
                                                           const std::string& depois = {}) {
        Db().Exec("INSERT INTO grupo (codigo, nome) VALUES (" + Db().Literal(grupoDeA) + ", " + Db().Literal(nome) +
                  ")");
        ProdutoValorado("A", 1, "10", "0", grupoDeA);
        ProdutoValorado("B", 2, "1", "0", grupoDeB);
        if (!depois.empty()) Db().Exec(depois);
        cMapRelatorioEstoqueFinanceiro mapa;
        auto filtro = Filtro("Grupo");
        auto grupos = mapa.ObterItensEstoqueFinanceiro(filtro);
        if (!grupos || grupos->Count() != 1) {
            ADD_FAILURE() << "not one group: " << (grupos ? grupos->Count() : -1);
            return nullptr;
        }
        return grupos->ItemAs<cDPEstoqueFinanceiroAgrupador>(rt::Variant("1"));
    }
};

TEST_F(EstoqueFinanceiro, ExpressoesDeQuantidadeCustoEValor) {
    ProdutoValorado("P", 1, "10", "4");
    struct Caso {
        bool liquida, transito;
        const char* custo;
        const char* valor;
        const char* itens;  // nullptr: no result
    } casos[] = {
        {false, false, "Custo", "Varejo", "P 10 2=20 5=50"},
        {true, false, "Custo Médio", "Atacado", "P 6 3=18 6=36"},
        {false, true, "Custo", "Atacado", "P 4 2=8 6=24"},
        {true, true, "Custo", "Varejo", "P 6 2=12 5=30"},  // both flags: net of the transit
        {false, false, "Custo medio", "Varejo", nullptr},
        {false, false, "Custo", "", nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.custo) + "/" + caso.valor + (caso.liquida ? " liquida" : "") +
                     (caso.transito ? " transito" : ""));
        cMapRelatorioEstoqueFinanceiro mapa;
        auto filtro = Filtro();
        filtro->MostarQtdTransito = caso.liquida;
        filtro->ApenasQtdTransito = caso.transito;
        filtro->TipoCusto = caso.custo;
        filtro->TipoValor = caso.valor;
        auto itens = mapa.ObterItensEstoqueFinanceiro(filtro);
        if (!caso.itens) {
            EXPECT_EQ(itens, nullptr);
            continue;
        }
        ASSERT_NE(itens, nullptr);
        EXPECT_EQ(Itens(*itens), caso.itens);
    }
}

TEST_F(EstoqueFinanceiro, SemLinhaDeEstoqueEFiltrosNaQuantidadeGravada) {
    ProdutoValorado("P", 1, "", "");   // no stock row
    ProdutoValorado("T", 2, "4", "4");  // all of it in transit
    cMapRelatorioEstoqueFinanceiro mapa;
    auto filtro = Filtro();
    EXPECT_EQ(Itens(*mapa.ObterItensEstoqueFinanceiro(filtro)), "P 0 2=0 5=0 | T 4 2=8 5=20");
    // Net of the transit T shows 0, but the zero filter looks at the
    // recorded 4.
    filtro->MostarQtdTransito = true;
    EXPECT_EQ(Itens(*mapa.ObterItensEstoqueFinanceiro(filtro)), "P 0 2=0 5=0 | T 0 2=0 5=0");
    filtro->ApenasQtdZeradas = true;
    EXPECT_EQ(Itens(*mapa.ObterItensEstoqueFinanceiro(filtro)), "");
}

TEST_F(EstoqueFinanceiro, SomasDoGrupoSaoSomasSimples) {
    auto g = UmGrupo("01", "Ferragens", "01", "UPDATE produto SET custo = 4, preco_varejo = 7 WHERE codigo = 'B'");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Codigo + " " + g->Descricao, "01 Ferragens");
    EXPECT_EQ(Itens(*g->Itens), "A 10 2=20 5=50 | B 1 4=4 7=7");
    // Unit cost and value summed, not averaged.
    EXPECT_EQ(Num(g->QtdTotal) + " " + Num(g->CustoUnitarioTotal) + " " + Num(g->CustoGeralTotal) + " " +
                  Num(g->VlrUnitarioTotal) + " " + Num(g->VlrTotalGeral),
              "11 6 24 12 57");
}

// The stock value shares the position's groups: a product of a group
// without a name is valued under "SEM GRUPO", not left out of every group.
TEST_F(EstoqueFinanceiro, ProdutoDeGrupoSemNomeEntraNoSemGrupo) {
    auto g = UmGrupo("09", "", "");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Codigo + " " + g->Descricao, "0 SEM GRUPO");
    EXPECT_EQ(Itens(*g->Itens), "A 10 2=20 5=50 | B 1 2=2 5=5");
}

TEST_F(EstoqueFinanceiro, EnderecosValoradosPelasListas) {
    ProdutoValorado("P", 1, "10", "0");
    // Address 1 is on lists 10 and 20, both with P; address 2 on list 30,
    // which does not hold P; address 3 on no list. Store 4's stock and
    // balances of P stay out of store 3's report.
    Db().Exec("INSERT INTO tb_endereco_estoque (fk_empresa, pk_endereco_estoque, descricao) VALUES (3, 1, 'Loja'), "
              "(3, 2, 'Deposito'), (3, 3, 'Fundo'); "
              "INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) VALUES "
              "(3, 1, 'P', 4), (3, 2, 'P', 5), (3, 3, 'P', 1), (4, 1, 'P', 40), (4, 3, 'P', 9); "
              "INSERT INTO estoque (empresa, codigo_do_produto, quantidade, qtde_transito) VALUES (4, 'P', 99, 0); "
              "INSERT INTO tb_lista_precos (pk_lista_precos, nom_lista_precos) VALUES (10, 'A'), (20, 'B'), (30, 'C'); "
              "INSERT INTO tb_preco_produto_lista (fk_produto, fk_lista_precos, val_preco_varejo, val_preco_atacado) "
              "VALUES ('P', 10, 11, 9), ('P', 20, 12, 8); "
              "INSERT INTO tb_ligacao_listaprecos (fk_listaprecos, fk_endereco_estoque) VALUES (10, 1), (20, 1), (30, 2)");
    struct Caso {
        const char* valor;
        const char* enderecos;
    } casos[] = {
        {"Varejo", "1 Loja 4x11 | 1 Loja 4x12 | 2 Deposito 5x0 | 3 Fundo 1x0"},
        {"Atacado", "1 Loja 4x9 | 1 Loja 4x8 | 2 Deposito 5x0 | 3 Fundo 1x0"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.valor);
        cMapRelatorioEstoqueFinanceiro mapa;
        auto filtro = Filtro();
        filtro->TipoValor = caso.valor;
        filtro->EnderecoEstoque = true;
        auto itens = mapa.ObterItensEstoqueFinanceiro(filtro);
        ASSERT_NE(itens, nullptr);
        ASSERT_EQ(Itens(*itens), "P 10 2=20 " + std::string(caso.valor == std::string("Varejo") ? "5=50" : "6=60"));
        auto enderecos = itens->ItemAs<cDPEstoqueFinanceiroItem>(rt::Variant("1"))->Enderecos;
        std::string r;
        for (int32_t i = 1; i <= enderecos->Count(); ++i) {
            auto e = enderecos->ItemAs<cDPSaldoEnderecoEstoque>(rt::Variant(std::to_string(i)));
            if (!r.empty()) r += " | ";
            r += std::to_string(e->CodigoEnderecoEstoque) + " " + e->DescricaoEnderecoEstoque + " " + Num(e->Saldo) +
                 "x" + Num(e->ValorFinanceiro);
        }
        EXPECT_EQ(r, caso.enderecos);
    }
    // Without the flag, no addresses.
    cMapRelatorioEstoqueFinanceiro mapa;
    auto filtro = Filtro();
    EXPECT_EQ(mapa.ObterItensEstoqueFinanceiro(filtro)->ItemAs<cDPEstoqueFinanceiroItem>(rt::Variant("1"))
                  ->Enderecos->Count(),
              0);
}

}  // namespace
