/*
 * Exercises the price list mapper against the test database: the lists that hold a product,
 * optionally narrowed to a stock address, the prices of one product in one list, and the search by
 * field, criterion word and text. The price tables are refilled before each test, the mapper is
 * called directly, and collections are flattened to text for comparison. That text keeps a null
 * collection, which means a refused search, apart from an empty one, which means no match. Reports
 * to the user go through caixas, so a test can also assert that none was shown.
 */
#include "MapeadoresProdutoFixture.h"

#include <mappers/produtos/cMapListaPreco.h>

#include <domain/produtos/cDPListaPreco.h>
#include <domain/produtos/cDPListaPrecoCliente.h>
#include <domain/produtos/cDPPrecoProdutoLista.h>

#include <dlg/Dialogs.h>

#include <memory>
#include <string>

namespace {

class ListaPrecoTest : public MapeadoresProdutoTest {
protected:
    void SetUp() override {
        MapeadoresProdutoTest::SetUp();
        // Lists go in as 3, 1, 2, 4, so the code order of the results must come from the mapper.
        // List 3 is tied to address 7 twice, and product P1_ sits in list 2 beside P1 in lists 3
        // and 1, so a repeated row or a prefix match would change the expected texts.
        Db().Exec("DELETE FROM tb_lista_precos; DELETE FROM tb_preco_produto_lista; "
                  "DELETE FROM tb_ligacao_listaprecos; "
                  "INSERT INTO tb_lista_precos (pk_lista_precos, nom_lista_precos, des_observacao) VALUES "
                  "(3, 'Varejo Sul', 'sul'), (1, 'Atacado', NULL), (2, 'Sul Atacado', 'x'), (4, 'Balcão', NULL); "
                  "INSERT INTO tb_preco_produto_lista (fk_lista_precos, fk_produto, val_preco_varejo, "
                  "val_markup_varejo, val_preco_atacado, val_markup_atacado) VALUES "
                  "(3, 'P1', 12.5, 25, 11, 10), (1, 'P1', 10, 0, 9, 0), (2, 'P2', 1, 1, 1, 1), (2, 'P1_', 1, 1, 1, 1); "
                  "INSERT INTO tb_ligacao_listaprecos (fk_listaprecos, fk_endereco_estoque) VALUES (3, 7), (3, 7), "
                  "(1, 8), (2, 7)");
    }
    // Joins the lists as code,description,observation with | between them. A NULL observation
    // leaves the third part blank, as in "1,Atacado,".
    static std::string Listas(const std::shared_ptr<rt::Collection>& colecao) {
        if (!colecao) return "<nada>";
        std::string r;
        for (int i = 1; i <= colecao->Count(); ++i) {
            // Items are asked for by the text of their position, "1", "2" and so on, so the
            // mapper's collection has to answer to that text.
            auto l = colecao->ItemAs<cDPListaPreco>(rt::Variant(std::to_string(i)));
            r += (i > 1 ? "|" : "") + std::to_string(l->Codigo) + "," + l->Descricao + "," + l->Observacao;
        }
        return r;
    }
};

// With an address, a list must satisfy both ties: address 7 holds lists 3 and 2, but of these P1
// has a price in 3 alone. A product without prices gives an empty collection, not null.
TEST_F(ListaPrecoTest, ListasDoProdutoUmaVezCadaEPorEndereco) {
    cMapListaPreco mapa;
    std::string p1 = "P1", p3 = "P3", padrao = "P1_";
    EXPECT_EQ(Listas(mapa.ObtenhaListaPrecoPorProduto(p1)), "1,Atacado,|3,Varejo Sul,sul");
    EXPECT_EQ(Listas(mapa.ObtenhaListaPrecoPorProduto(p3)), "");
    int32_t sete = 7, oito = 8, nove = 9;
    // List 3 tied twice to address 7 is listed once.
    EXPECT_EQ(Listas(mapa.ObtenhaListaPrecoPorEnderecoEstoqueProduto(sete, p1)), "3,Varejo Sul,sul");
    EXPECT_EQ(Listas(mapa.ObtenhaListaPrecoPorEnderecoEstoqueProduto(oito, p1)), "1,Atacado,");
    EXPECT_EQ(Listas(mapa.ObtenhaListaPrecoPorEnderecoEstoqueProduto(nove, p1)), "");
    EXPECT_EQ(Listas(mapa.ObtenhaListaPrecoPorEnderecoEstoqueProduto(sete, p3)), "");
    // The product code is compared whole: list 3 is also at address 7, yet its P1 row does not
    // answer for P1_.
    EXPECT_EQ(Listas(mapa.ObtenhaListaPrecoPorEnderecoEstoqueProduto(sete, padrao)), "2,Sul Atacado,x");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ListaPrecoTest, PrecoDoProdutoNaListaOuObjetoVazio) {
    cMapListaPreco mapa;
    std::string p1 = "P1";
    int32_t tres = 3, quatro = 4;
    auto preco = mapa.ObterPrecoDaListaPorProduto(tres, p1);
    ASSERT_TRUE(preco);
    EXPECT_EQ(preco->DPListaPreco()->Codigo, 3);
    EXPECT_EQ(preco->DPListaPreco()->Descricao, "Varejo Sul");
    EXPECT_EQ(preco->DPProduto()->Codigo, "P1");
    EXPECT_DOUBLE_EQ(preco->PrecoVarejo, 12.5);
    EXPECT_DOUBLE_EQ(preco->MarkupVarejo, 25);
    EXPECT_DOUBLE_EQ(preco->PrecoAtacado, 11);
    EXPECT_DOUBLE_EQ(preco->MarkupAtacado, 10);
    // List 4 exists but has no price for P1. The result and its nested list and product are still
    // there to read, so a caller recognises a missing price by the list code 0.
    auto vazio = mapa.ObterPrecoDaListaPorProduto(quatro, p1);
    ASSERT_TRUE(vazio);
    EXPECT_EQ(vazio->DPListaPreco()->Codigo, 0);
    EXPECT_EQ(vazio->DPProduto()->Codigo, "");
    EXPECT_DOUBLE_EQ(vazio->PrecoVarejo, 0);
}

TEST_F(ListaPrecoTest, PesquisaDeListasPelasPalavrasDaTela) {
    cMapListaPreco mapa;
    auto pesquisa = [&](const std::string& texto, const std::string& campo, const std::string& criterio) {
        auto colecao = mapa.ObtenhaListaPrecoCliente(texto, campo, criterio);
        if (!colecao) return std::string("<nada>");
        std::string r;
        for (int i = 1; i <= colecao->Count(); ++i) {
            auto l = colecao->ItemAs<cDPListaPrecoCliente>(rt::Variant(std::to_string(i)));
            r += (i > 1 ? "|" : "") + std::to_string(l->Codigo) + "," + l->Descricao;
        }
        return r;
    };
    // Text is compared with regard to case, so sul finds nothing. Maior and Menor are strict: key
    // 2 leaves out list 2 itself, and Menor B gives Atacado but not Balcão, which sorts after the
    // bare letter. An empty text lifts the filter, even with Igual on the numeric key.
    struct Caso {
        const char* texto;
        const char* campo;
        const char* criterio;
        const char* esperado;
    } casos[] = {
        {"", "nom_lista_precos", "Contém", "1,Atacado|2,Sul Atacado|3,Varejo Sul|4,Balcão"},
        {"", "pk_lista_precos", "Igual", "1,Atacado|2,Sul Atacado|3,Varejo Sul|4,Balcão"},
        {"Sul", "nom_lista_precos", "Contém", "2,Sul Atacado|3,Varejo Sul"},
        {"Sul", "nom_lista_precos", "Inicia", "2,Sul Atacado"},
        {"Sul", "nom_lista_precos", "Termina", "3,Varejo Sul"},
        {"sul", "nom_lista_precos", "Contém", ""},
        {"Atacado", "nom_lista_precos", "Igual", "1,Atacado"},
        {"S", "descricao", "Maior", "2,Sul Atacado|3,Varejo Sul"},
        {"B", "nom_lista_precos", "Menor", "1,Atacado"},
        {"%", "nom_lista_precos", "Contém", ""},
        {"2", "pk_lista_precos", "Maior", "3,Varejo Sul|4,Balcão"},
        {"2", "pk_lista_precos", "Menor", "1,Atacado"},
        {"3", "pk_lista_precos", "Igual", "3,Varejo Sul"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(pesquisa(c.texto, c.campo, c.criterio), c.esperado) << c.campo << " " << c.criterio << " " << c.texto;
    // Has to stand before the refusals below, which do raise boxes.
    EXPECT_TRUE(caixas->Boxes().empty());

    // Refused, each with its report: a pattern word on the key, an unknown
    // word, a key that is no number.
    for (auto [texto, campo, criterio] : {std::tuple{"2", "pk_lista_precos", "Contém"},
                                          std::tuple{"2", "pk_lista_precos", "Termina"},
                                          std::tuple{"Sul", "nom_lista_precos", "Parecido"},
                                          std::tuple{"dois", "pk_lista_precos", "Igual"}}) {
        caixas->ExpectInputBox("");
        EXPECT_EQ(pesquisa(texto, campo, criterio), "<nada>") << campo << " " << criterio;
    }
}

}  // namespace
