#include <mappers/relatorios/analise/cMapAnaliseVendas.h>

#include "MapeadoresAnaliseFixture.h"

#include <domain/relatorios/LinhasRelatorio.h>
#include <domain/relatorios/cDPAnaliseVendasNivel.h>
#include <domain/relatorios/cDPAnaliseVendasNivelItem.h>
#include <domain/relatorios/cDPAnaliseVendasReferencias.h>
#include <domain/relatorios/cDPFiltrosVendas.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Two clients, two suppliers (P1 of Acme, P2 of Bravo) and P3 without a
// principal supplier; P1 in the presentation group Ferragens. March 2024:
//   sale 1, client 1: P1 2 x 45 (gross 100, discount 10, cost 40), P3 50 (cost 20)
//   sale 2, client 2: P2 3 for 150 (cost 60), P1 1 x 45 (gross 50, discount 5, cost 20)
//   sale 3, client 1, other exit ('O'): P1 50 (cost 25)
//   sale 4, client 2, return to a supplier ('D'): P2 999
//   sale 5, client 1, April: P1 45
//   return 1, client 1: P1 1 x 45 (gross 50, discount 5, cost 20)
class AnaliseVendasTest : public MapeadoresAnaliseTest {
protected:
    void SetUp() override {
        MapeadoresAnaliseTest::SetUp();
        Cliente(1, "Alfa Comércio");
        Cliente(2, "Beta Ltda");
        Db().Exec(
            "INSERT INTO condicao_pagamento (codigo, descricao) VALUES (1, 'À vista'); "
            "INSERT INTO fornecedor (codigo, razao_social, nome_fantasia) VALUES (10, 'Acme Ltda', 'Acme'), "
            "(11, 'Bravo SA', 'Bravo'); "
            "INSERT INTO produto (codigo, descricao, fk_marca) VALUES ('P1', 'Parafuso', 1), "
            "('P2', 'Prego', 2), ('P3', 'Porca', 1); "
            "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
            "('P1', 3, 10, 1), ('P2', 3, 11, 1), ('P3', 3, 11, 0); "
            "INSERT INTO tb_grupo_apresentacao (pk_grupo_apresentacao, nome_grupo_apresentacao) VALUES "
            "(5, 'Ferragens'); "
            "INSERT INTO tb_grupo_apresentacao_produto (pk_grupo_apresentacao_produto, fk_grupo_apresentacao, "
            "fk_produto) VALUES (1, 5, 'P1')");
        Venda(1, 1, "2024-03-05");
        Linha(1, 1, "P1", 2, 90, 5, 40);
        Linha(2, 1, "P3", 1, 50, 0, 20);
        Venda(2, 2, "2024-03-10");
        Linha(3, 2, "P2", 3, 150, 0, 60);
        Linha(4, 2, "P1", 1, 45, 5, 20);
        Venda(3, 1, "2024-03-15", "O");
        Linha(5, 3, "P1", 1, 50, 0, 25);
        Venda(4, 2, "2024-03-16", "V", "D");
        Linha(6, 4, "P2", 1, 999, 0, 1);
        Venda(5, 1, "2024-04-01");
        Linha(7, 5, "P1", 1, 45, 0, 20);
        Devolucao(101, 1, "2024-03-12");
        LinhaDevolvida(1, 101, "P1", 1, 45, 5, 20);
    }

    std::shared_ptr<cDPFiltrosVendas> filtro = [] {
        auto f = std::make_shared<cDPFiltrosVendas>();
        f->DataInicial = "01/03/2024";
        f->DataFinal = "31/03/2024";
        return f;
    }();
    std::shared_ptr<cDPAnaliseVendasReferencias> refs = std::make_shared<cDPAnaliseVendasReferencias>();

    std::shared_ptr<cDPAnaliseVendasNivel> Analise(const std::string& primaria, const std::string& secundaria = "",
                                                   const std::string& terciaria = "") {
        refs->ReferenciaPrimaria = primaria;
        refs->ReferenciaSecundaria = secundaria;
        refs->ReferenciaTerciaria = terciaria;
        return cMapAnaliseVendas().ObterRegistrosAnaliseVendas(refs, filtro);
    }
    // The items of a level as "codigo descricao qtd bruto desc custo" lines.
    static std::string Itens(const std::shared_ptr<cDPAnaliseVendasNivel>& nivel) {
        if (!nivel) return "<nada>";
        std::string r;
        for (int i = 1; i <= nivel->Itens->Count(); ++i) {
            auto it = Item<cDPAnaliseVendasNivelItem>(nivel->Itens, i);
            r += (i > 1 ? " | " : "") + it->Codigo + " " + it->Descricao + " " + F(it->QtdVenda) + " " +
                 F(it->VlrBruto) + " " + F(it->VlrDesc) + " " + F(it->Custo);
        }
        return r;
    }
    static std::string Totais(const cDPAnaliseVendasNivel& n) {
        return F(n.QtdVendaTotal) + " " + F(n.QtdDevTotal) + " " + F(n.VlrBrutoTotal) + " " + F(n.VlrDescTotal) + " " +
               F(n.PercDescTotal) + " " + F(n.VlrLiquidoTotal) + " " + F(n.CustoTotal) + " " + F(n.VlrLucroTotal) +
               " " + F(n.PercLucroTotal);
    }
    static std::string Derivados(const cDPAnaliseVendasNivelItem& it) {
        return F(it.QtdDev) + " " + F(it.ValorDev) + " " + F(it.PercDesc) + " " + F(it.VlrLiquido) + " " +
               F(it.VlrLucro) + " " + F(it.PercLucro);
    }
};

// One level by supplier: the product without a principal supplier under 0
// "SEM FORNECEDOR", other exits and returns to suppliers left out,
// QtdVenda counting sale documents, and the level's totals.
TEST_F(AnaliseVendasTest, UmNivelPorFornecedor) {
    auto n = Analise("Fornecedor");
    EXPECT_EQ(Itens(n), "10 Acme Ltda 2 150 15 60 | 11 Bravo SA 1 150 0 60 | 0 SEM FORNECEDOR 1 50 0 20");
    EXPECT_EQ(Derivados(*Item<cDPAnaliseVendasNivelItem>(n->Itens, 1)), "0 0 10 135 75 55.5556");
    // 4 documents, gross 350, discount 15 (4.2857 %), net 335, cost 140,
    // profit 195 (58.2090 %).
    EXPECT_EQ(Totais(*n), "4 0 350 15 4.2857 335 140 195 58.209");
}

// With returns the returned P1 is taken from Acme, P1's principal
// supplier: gross 150 - 50 (45 returned plus its discount of 5), discount
// 15 - 5, cost 60 - 20; the returned discount comes off once.
TEST_F(AnaliseVendasTest, DevolucoesPeloFornecedorPrincipal) {
    filtro->IncluirDevolucoes = true;
    auto n = Analise("Fornecedor");
    EXPECT_EQ(Itens(n), "10 Acme Ltda 2 100 10 40 | 11 Bravo SA 1 150 0 60 | 0 SEM FORNECEDOR 1 50 0 20");
    // Net 135 sold less 45 returned.
    EXPECT_EQ(Derivados(*Item<cDPAnaliseVendasNivelItem>(n->Itens, 1)), "1 50 10 90 50 55.5556");
    EXPECT_EQ(Totais(*n), "4 1 300 10 3.3333 290 120 170 58.6207");
}

// Other exits count on request; "Produto" anywhere turns QtdVenda into
// quantities sold.
TEST_F(AnaliseVendasTest, OutrasSaidasEQuantidadesPorProduto) {
    EXPECT_EQ(Itens(Analise("Cliente")), "1 Alfa Comércio 1 150 10 60 | 2 Beta Ltda 1 200 5 80");
    filtro->IncluirOutrasSaidas = true;
    EXPECT_EQ(Itens(Analise("Cliente")), "1 Alfa Comércio 2 200 10 85 | 2 Beta Ltda 1 200 5 80");
    EXPECT_EQ(Itens(Analise("Produto")), "P1 Parafuso 4 200 15 85 | P3 Porca 1 50 0 20 | P2 Prego 3 150 0 60");
    auto n = Analise("Produto", "Cliente");
    EXPECT_EQ(n->QtdVendaTotal, 8);
    EXPECT_EQ(Itens(Item<cDPAnaliseVendasNivelItem>(n->Itens, 1)->SubNivel),
              "P1 Parafuso 3 150 10 65 | P3 Porca 1 50 0 20");
}

// A product without a presentation group reads code 0, "NÃO INFORMADO".
TEST_F(AnaliseVendasTest, SemGrupoDeApresentacao) {
    EXPECT_EQ(Itens(Analise("Grupo de Apresentação")), "5 Ferragens 2 150 15 60 | 0 NÃO INFORMADO 2 200 0 80");
}

// Two levels: clients, each expanded into its suppliers; the last
// expanded code stays in the references.
TEST_F(AnaliseVendasTest, DoisNiveis) {
    auto n = Analise("Fornecedor", "Cliente");
    ASSERT_TRUE(n);
    EXPECT_EQ(Itens(n), "1 Alfa Comércio 0 0 0 0 | 2 Beta Ltda 0 0 0 0");  // outer items carry no figures
    EXPECT_EQ(Itens(Item<cDPAnaliseVendasNivelItem>(n->Itens, 1)->SubNivel),
              "10 Acme Ltda 1 100 10 40 | 0 SEM FORNECEDOR 1 50 0 20");
    EXPECT_EQ(Itens(Item<cDPAnaliseVendasNivelItem>(n->Itens, 2)->SubNivel),
              "10 Acme Ltda 1 50 5 20 | 11 Bravo SA 1 150 0 60");
    EXPECT_EQ(Totais(*n), "2 0 350 15 4.2857 335 140 195 58.209");
    EXPECT_EQ(Totais(*Item<cDPAnaliseVendasNivelItem>(n->Itens, 1)->SubNivel), "2 0 150 10 6.6667 140 60 80 57.1429");
    EXPECT_EQ(refs->CodigoSecundario, "2");
    EXPECT_EQ(refs->CodigoPrimario, "");
}

// Three levels: suppliers, clients, products; "SEM FORNECEDOR" expands
// into the products without a principal supplier only; the returned P1
// is inside Acme / Alfa.
TEST_F(AnaliseVendasTest, TresNiveisComDevolucao) {
    filtro->IncluirDevolucoes = true;
    auto n = Analise("Produto", "Cliente", "Fornecedor");
    ASSERT_TRUE(n);
    ASSERT_EQ(n->Itens->Count(), 3);
    auto acme = Item<cDPAnaliseVendasNivelItem>(n->Itens, 1)->SubNivel;
    auto sem = Item<cDPAnaliseVendasNivelItem>(n->Itens, 3);
    EXPECT_EQ(sem->Descricao, "SEM FORNECEDOR");
    EXPECT_EQ(Itens(sem->SubNivel), "1 Alfa Comércio 0 0 0 0");
    EXPECT_EQ(Itens(Item<cDPAnaliseVendasNivelItem>(sem->SubNivel->Itens, 1)->SubNivel), "P3 Porca 1 50 0 20");
    EXPECT_EQ(Itens(acme), "1 Alfa Comércio 0 0 0 0 | 2 Beta Ltda 0 0 0 0");
    auto acmeAlfa = Item<cDPAnaliseVendasNivelItem>(acme->Itens, 1)->SubNivel;
    EXPECT_EQ(Itens(acmeAlfa), "P1 Parafuso 2 50 5 20");
    EXPECT_EQ(Derivados(*Item<cDPAnaliseVendasNivelItem>(acmeAlfa->Itens, 1)), "1 50 10 45 25 55.5556");
    // Quantities at every level: 3 + 3 + 1 sold, 1 returned.
    EXPECT_EQ(Totais(*n), "7 1 300 10 3.3333 290 120 170 58.6207");
    EXPECT_EQ(Totais(*acme), "3 1 100 10 10 90 40 50 55.5556");
    EXPECT_EQ(refs->CodigoTerciario, "0");
}

// A loss: with returns the percentage stays 0, without it is negative.
TEST_F(AnaliseVendasTest, PrejuizoComESemDevolucoes) {
    Db().Exec("UPDATE movimento_nota_fiscal_saida SET preco_custo = 200 WHERE codigo_do_produto = 'P2'");
    auto sem = Analise("Fornecedor");
    EXPECT_EQ(F(Item<cDPAnaliseVendasNivelItem>(sem->Itens, 2)->PercLucro), "-33.3333");
    filtro->IncluirDevolucoes = true;
    auto com = Analise("Fornecedor");
    EXPECT_EQ(F(Item<cDPAnaliseVendasNivelItem>(com->Itens, 2)->VlrLucro), "-50");
    EXPECT_EQ(F(Item<cDPAnaliseVendasNivelItem>(com->Itens, 2)->PercLucro), "0");
}

// Freight and other expenses shared by the line's part of the invoice's
// products and services; an invoice whose products and services are 0
// shares nothing (no division by zero).
TEST_F(AnaliseVendasTest, RateioDeFreteEOutrasDespesas) {
    Venda(6, 2, "2024-06-03");
    Db().Exec(
        "UPDATE movimento_cabecalho_nota_fiscal_saida SET valor_total_produtos = 200, frete = 20, "
        "outras_despesas = 10 WHERE sequencia = 6");
    Linha(8, 6, "P2", 1, 100, 0, 10);
    Linha(9, 6, "P1", 1, 100, 0, 10);
    Venda(7, 1, "2024-06-04");
    Db().Exec("UPDATE movimento_cabecalho_nota_fiscal_saida SET frete = 30 WHERE sequencia = 7");
    Linha(10, 7, "P2", 1, 80, 0, 10);
    filtro->DataInicial = "01/06/2024";
    filtro->DataFinal = "30/06/2024";
    filtro->OutrasDespesasFrete = true;
    EXPECT_EQ(Itens(Analise("Cliente")), "1 Alfa Comércio 1 80 0 10 | 2 Beta Ltda 1 230 0 20");
    filtro->OutrasDespesasFrete = false;
    EXPECT_EQ(Itens(Analise("Cliente")), "1 Alfa Comércio 1 80 0 10 | 2 Beta Ltda 1 200 0 20");
}

// Code lists restrict both sides; a period without sales gives an empty
// level with every total 0.
TEST_F(AnaliseVendasTest, ListasEPeriodoVazio) {
    filtro->IncluirDevolucoes = true;
    filtro->Fornecedores->Add(rt::Variant("10"));
    EXPECT_EQ(Itens(Analise("Cliente")), "1 Alfa Comércio 1 50 5 20 | 2 Beta Ltda 1 50 5 20");
    filtro->Fornecedores = std::make_shared<rt::Collection>();
    filtro->Produtos->Add(rt::Variant("P3"));
    filtro->Produtos->Add(rt::Variant("P2"));
    EXPECT_EQ(Itens(Analise("Produto")), "P3 Porca 1 50 0 20 | P2 Prego 3 150 0 60");
    filtro->DataInicial = "01/01/2023";
    filtro->DataFinal = "31/01/2023";
    auto vazio = Analise("Produto", "Cliente");
    ASSERT_TRUE(vazio);
    EXPECT_EQ(vazio->Itens->Count(), 0);
    EXPECT_EQ(Totais(*vazio), "0 0 0 0 0 0 0 0 0");
}

// Every reference word on one, two and three levels, with and without the
// returns and the other exits, runs; another store's header of the same
// number adds no line and its lines join no header of this store; its
// principal suppliers move no product.
TEST_F(AnaliseVendasTest, TodaReferenciaRodaEOutraLojaNaoSeMistura) {
    const char* referencias[] = {"Cliente", "Fornecedor", "Produto", "Vendedor", "Condição de Pagamento",
                                 "Grupo de Apresentação"};
    std::map<std::string, std::string> antes;
    const auto roda = [&](bool guarda) {
        for (bool devolucoes : {false, true})
            for (bool outras : {false, true})
                for (const char* a : referencias)
                    for (const char* b : {"", "Cliente", "Produto"})
                        for (const char* c : {"", "Fornecedor"}) {
                            if (std::string(b).empty() && !std::string(c).empty()) continue;
                            if (std::string(a) == b || std::string(a) == c) continue;
                            filtro->IncluirDevolucoes = devolucoes;
                            filtro->IncluirOutrasSaidas = outras;
                            refs->CodigoPrimario = refs->CodigoSecundario = refs->CodigoTerciario = "";
                            auto n = Analise(a, b, c);
                            const std::string caso = std::string(a) + "/" + b + "/" + c + (devolucoes ? " dev" : "") +
                                                     (outras ? " outras" : "");
                            ASSERT_TRUE(n) << caso;
                            const std::string figuras = Totais(*n) + " " + Itens(n);
                            if (guarda)
                                antes[caso] = figuras;
                            else
                                EXPECT_EQ(figuras, antes[caso]) << caso;
                        }
    };
    roda(true);
    Db().Exec(
        "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, codigo_do_cliente, "
        "nome_do_cliente, forma_pagamento, codigo_do_vendedor, nome_do_vendedor, saida_dev, venda) VALUES "
        "(4, 1, '2024-03-05', 2, 'Cliente 2', 1, 9, 'Vendedor 9', 'S', 'V'); "
        "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, codigo_do_produto, quantidade, "
        "valor_total, desconto_produto, preco_custo) VALUES (90, 4, 2, 'P3', 7, 700, 0, 1); "
        "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao, numero_nf, "
        "codigo_do_cliente, nome_do_cliente, forma_pagamento, codigo_do_vendedor, nome_do_vendedor) VALUES "
        "(4, 101, '2024-03-12', 101, 2, 'Cliente 2', 1, 0, 'Vendedor 0'); "
        "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
        "('P3', 4, 10, 1), ('P1', 4, 11, 1)");
    roda(false);
}

// Another store of the database made the same sales and returns under the
// same sequences (lines keyed apart), with the same principal suppliers:
// every reference counts the logged-in store's documents only.
TEST_F(AnaliseVendasTest, OutraLojaComAsMesmasVendasNaoEntraEmNenhumaReferencia) {
    filtro->IncluirDevolucoes = true;
    const auto analises = [&] {
        std::string r;
        for (const char* a : {"Cliente", "Fornecedor", "Produto", "Vendedor", "Condição de Pagamento",
                              "Grupo de Apresentação"}) {
            auto n = Analise(a);
            r += std::string(a) + ": " + (n ? Totais(*n) + " " + Itens(n) : "<nada>") + "\n";
        }
        return r;
    };
    const std::string soDaLoja = analises();
    CopiaParaOutraLoja({"movimento_cabecalho_nota_fiscal_saida", "movimento_cabecalho_nota_fiscal_devolvida",
                        "fornecedor_produtos"});
    CopiaParaOutraLoja("movimento_nota_fiscal_saida", {"pk_codigo"});
    CopiaParaOutraLoja("movimento_nota_fiscal_devolvida", {"pk_codigo"});
    EXPECT_EQ(analises(), soDaLoja);
}

// A period text that is no date, or a reference word the analysis does
// not know, is refused and reported.
TEST_F(AnaliseVendasTest, RecusasRelatadas) {
    filtro->DataFinal = "31/13/2024";
    caixas->ExpectInputBox("");
    EXPECT_FALSE(Analise("Cliente"));
    EXPECT_NE(caixas->LastBox().prompt.find("ObterRegistrosAnaliseVendas"), std::string::npos);
    filtro->DataFinal = "31/03/2024";
    caixas->ExpectInputBox("");
    EXPECT_FALSE(Analise("Marca"));
    EXPECT_NE(caixas->LastBox().prompt.find("ObterSQL"), std::string::npos);
}

// One level as it streams, a row a block: the items and totals of the tree,
// by every reference that counts documents or quantities, with and without
// the returns. A return of 1.000,00 on Prego, the last product, leaves that
// level's gross below 0 only at its last item: its derived totals stay 0 as
// the tree's do, never those of the items before.
TEST_F(AnaliseVendasTest, UmNivelEmFluxoComoAArvore) {
    LinhasPorBloco(1);
    struct Volta {
        ~Volta() { LinhasPorBloco(0); }
    } volta;
    Devolucao(102, 2, "2024-03-20");
    LinhaDevolvida(2, 102, "P2", 1, 1000, 0, 10);
    for (const char* referencia : {"Cliente", "Fornecedor", "Produto"})
        for (const bool devolucoes : {false, true}) {
            SCOPED_TRACE(std::string(referencia) + (devolucoes ? " with returns" : ""));
            filtro->IncluirDevolucoes = devolucoes;
            const auto arvore = Analise(referencia);
            ASSERT_TRUE(arvore);
            auto fluxo = cMapAnaliseVendas().ObterNivelEmFluxoAnaliseVendas(refs, filtro);
            ASSERT_TRUE(fluxo && fluxo->Linhas);
            EXPECT_EQ(fluxo->Linhas->Count(), arvore->Itens->Count());
            auto lido = std::make_shared<cDPAnaliseVendasNivel>();
            lido->Itens = ColecaoDasLinhas(*fluxo->Linhas);
            EXPECT_FALSE(fluxo->Linhas->Falhou());
            EXPECT_EQ(Itens(lido), Itens(arvore));
            for (int i = 1; i <= arvore->Itens->Count(); ++i)
                EXPECT_EQ(Derivados(*Item<cDPAnaliseVendasNivelItem>(lido->Itens, i)),
                          Derivados(*Item<cDPAnaliseVendasNivelItem>(arvore->Itens, i)));
            EXPECT_EQ(Totais(*fluxo), Totais(*arvore));
        }
    EXPECT_EQ(Totais(*Analise("Produto")), "7 2 -700 10 0 0 110 0 0");
}

}  // namespace
