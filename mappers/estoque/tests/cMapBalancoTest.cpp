/*
 * Drives the stock count mapper against a real database: listing counts, loading a count's items
 * under different search conditions, the report groupings, and the stock adjustment fed by a
 * loaded count. SetUp writes an open count with three products whose code, subcodigo and brand
 * orders differ, so a wrong sort shows up. Most tests build a count with Contagem(), set a
 * condition from the mapper's own search fields, load it and compare the text that Itens() makes.
 */
#include "MapeadoresEstoqueFixture.h"

#include <mappers/estoque/cMapBalanco.h>
#include <mappers/estoque/cMapEstoque.h>

#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <domain/estoque/cDPBalanco.h>
#include <domain/estoque/cDPItemBalanco.h>
#include <domain/estoque/dtoRelBalanco.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <dlg/Dialogs.h>

#include <string>

namespace {

class BalancoTest : public MapeadoresEstoqueTest {
protected:
    void SetUp() override {
        MapeadoresEstoqueTest::SetUp();
        Db().Exec("DELETE FROM tb_balanco; DELETE FROM tb_item_balanco; DELETE FROM tb_contagem_balanco; "
                  "DELETE FROM tb_item_contagem_balanco; DELETE FROM codigo_barras; DELETE FROM fornecedor_produtos; "
                  "DELETE FROM fornecedor");
        // The subcodigos 3, 1, 2 make the expected order P2, P3, P1, which neither the codes nor
        // the stocks follow.
        Produto("P1", 3, "10");
        Produto("P2", 1, "20");
        Produto("P3", 2, "30");
        // Item 1 (P1) has two countings, 11 and 12, with the second selected; item 3 (P3) has one,
        // 25; item 2 (P2) has none. Count 13 is closed and count 14 belongs to company 4, which
        // gives the list something to filter. The products' own bar codes become 789P1, 789P2 and
        // 789P3, apart from the extra 555 of P3.
        Db().Exec("UPDATE produto SET marca = 'Zeta' WHERE codigo = 'P2'; UPDATE produto SET marca = 'Alfa' WHERE "
                  "codigo <> 'P2'; UPDATE produto SET codigo_barras = '789' || codigo; "
                  "INSERT INTO tb_balanco VALUES (12, 3, 'Contagem de junho', 'obs', '2024-06-01', '2024-06-30', 1), "
                  "(13, 3, 'Contagem fechada', NULL, '2024-05-01', '2024-05-31', 2), (14, 4, 'outra', NULL, NULL, "
                  "NULL, 1); "
                  "INSERT INTO tb_item_balanco VALUES (1, 3, 12, 'P1', 10, 0, 12, 2), (2, 3, 12, 'P2', 20, 0, 20, 0), "
                  "(3, 3, 12, 'P3', 30, 0, 25, -5); "
                  "INSERT INTO tb_contagem_balanco VALUES (3, 1, 1), (3, 2, 2); "
                  "INSERT INTO tb_item_contagem_balanco VALUES (3, 1, 1, 11, false), (3, 1, 2, 12, true), "
                  "(3, 3, 1, 25, true); "
                  "INSERT INTO codigo_barras (empresa, codigo, codigo_barras) VALUES (3, 'P3', '555'); "
                  "INSERT INTO fornecedor (codigo, razao_social) VALUES (41, 'Distribuidora Sol'); "
                  "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor) VALUES ('P1', 3, 41)");
    }
    // Fills the identity and state of count 12 and no items, as the mapper loads those. Alteracao
    // "0" asks for the whole count and "1" for a part of it.
    static std::shared_ptr<cDPBalanco> Contagem() {
        auto b = std::make_shared<cDPBalanco>();
        b->DPEmpresa()->Codigo = 3;
        b->IDBalanco = 12;
        b->Situacao = eTipoSituacaoBalanco::Aberto;
        b->Alteracao("0");
        return b;
    }
    // The count screen's search fields.
    static std::shared_ptr<cColecaoMetaDados> CamposDaTela(cMapBalanco& mapa) {
        std::shared_ptr<cColecaoMetaDados> campos;
        std::vector<std::shared_ptr<cDPMetaDados>> lista;
        mapa.PreencheComboPesquisaBalanco(campos, lista);
        return campos;
    }
    // "codigo:contagem" of the items, in order.
    static std::string Itens(const cDPBalanco& b) {
        std::string r;
        for (const auto& e : *b.ItemBalanco()) {
            auto i = e.AsObject<cDPItemBalanco>();
            r += (r.empty() ? "" : "|") + i->DPProduto()->Codigo + ":" + rt::CStr(rt::Variant(i->Contagem));
        }
        return r;
    }
};

TEST_F(BalancoTest, ListaDasContagens) {
    cMapBalanco mapa;
    // "0" and an empty code both ask for the company's whole list. Two counts come back, 12 and
    // 13; 14 is company 4's.
    for (const char* codigo : {"0", ""}) {
        auto dto = std::make_shared<dtoTelasConsulta>();
        dto->Empresa = 3;
        dto->Codigo = codigo;
        ASSERT_TRUE(mapa.ObtemBalanco(dto));
        EXPECT_EQ(dto->colecao()->Count(), 2);
        // 13 has the earlier dates, May against June, so the list does not follow the dates.
        EXPECT_EQ(dto->colecao()->ItemAs<cDPBalanco>(rt::Variant(1))->IDBalanco, 13);  // newest first
    }
    auto doze = std::make_shared<dtoTelasConsulta>();
    doze->Empresa = 3;
    doze->Codigo = "12";
    ASSERT_TRUE(mapa.ObtemBalanco(doze));
    ASSERT_EQ(doze->colecao()->Count(), 1);
    auto aberta = doze->colecao()->ItemAs<cDPBalanco>(rt::Variant("12"));
    EXPECT_EQ(aberta->Descricao, "Contagem de junho");
    EXPECT_EQ(rt::Month(aberta->DataInicial), 6);
    // The row itself stores 2024-06-30; loading leaves the end at zero because the count is open.
    EXPECT_TRUE(aberta->DataFinal.IsZero());  // an open count has no end
    EXPECT_TRUE(mapa.VerificaBalancoemAberto(3));
    EXPECT_FALSE(mapa.VerificaBalancoemAberto(5));
}

TEST_F(BalancoTest, ItensDaContagem) {
    cMapBalanco mapa;
    auto todos = Contagem();
    ASSERT_TRUE(mapa.ObtemDadosItemBalanco(todos));
    // By subcodigo; P2 has no selected counting.
    EXPECT_EQ(Itens(*todos), "P2:0|P3:25|P1:12");
    // Currency holds four decimals as an integer, so raw 300000 is 30, the stock of P3 and not its
    // counted 25.
    EXPECT_EQ(todos->ItemBalanco()->ItemAs<cDPItemBalanco>(rt::Variant("P3"))->DPProduto()->DPEstoque()->Quantidade,
              rt::Currency::FromRaw(300000));

    auto diferentes = Contagem();
    // Alteracao "1" leaves out P2, whose item row ends in 0, and keeps P1, ending in 2, and P3,
    // ending in -5.
    diferentes->Alteracao("1");
    ASSERT_TRUE(mapa.ObtemDadosItemBalanco(diferentes));
    EXPECT_EQ(Itens(*diferentes), "P3:25|P1:12");

    // A supplier-name condition joins the suppliers: products without one drop out.
    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> lista;
    mapa.PreencheComboPesquisaBalanco(campos, lista);
    auto porFornecedor = Contagem();
    // "sol" finds 'Distribuidora Sol', so the search ignores case; P1 is the one product with a
    // supplier.
    porFornecedor->Condicao = campos->CondicaoCriterio("Nome Fornecedor", "Contém", "sol");
    ASSERT_TRUE(mapa.ObtemDadosItemBalanco(porFornecedor));
    EXPECT_EQ(Itens(*porFornecedor), "P1:12");
    // A bar-code condition: the products whose bar codes match.
    auto porBarras = Contagem();
    porBarras->Condicao = campos->CondicaoCriterio("Código de Barras", "Igual", "555");
    ASSERT_TRUE(mapa.ObtemDadosItemBalanco(porBarras));
    EXPECT_EQ(Itens(*porBarras), "P3:25");

    // The report by brand.
    auto rel = std::make_shared<dtoRelBalanco>();
    rel->DPBalanco(Contagem());
    // P1 and P3 are Alfa and P2 is Zeta, so P2 must come last. The check looks at the last five
    // characters alone and leaves the order of the other two open.
    rel->TipoAgrupamento = "Por Marca";
    ASSERT_TRUE(mapa.ConcatenaDadosRelBalanco(rel));
    const std::string porMarca = Itens(*rel->DPBalanco());
    EXPECT_EQ(porMarca.substr(porMarca.size() - 5), "|P2:0") << porMarca;
}

// Each store registers bar codes of its own: store 4's code 777 of P1 and
// its code 555 of P2 do not find those products in store 3's count.
TEST_F(BalancoTest, CodigoDeBarrasDaLojaDaContagem) {
    Db().Exec("INSERT INTO codigo_barras (empresa, codigo, codigo_barras) VALUES (4, 'P1', '777'), (4, 'P2', '555')");
    cMapBalanco mapa;
    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> lista;
    mapa.PreencheComboPesquisaBalanco(campos, lista);
    // 555 is P3's in store 3 and P2's in store 4, so P3 alone may come back. 777 is registered in
    // store 4 alone: the load still answers True, with no items.
    for (const auto& [codigo, itens] : {std::pair<const char*, const char*>{"555", "P3:25"}, {"777", ""}}) {
        SCOPED_TRACE(codigo);
        auto porBarras = Contagem();
        porBarras->Condicao = campos->CondicaoCriterio("Código de Barras", "Igual", codigo);
        ASSERT_TRUE(mapa.ObtemDadosItemBalanco(porBarras));
        EXPECT_EQ(Itens(*porBarras), itens);
    }
}

// Each store numbers its manufacturers: store 4's manufacturer 8 is another
// one. Store 3's count by its manufacturer 8 (a field of the report's
// search) counts P1 once.
TEST_F(BalancoTest, FabricanteDaLojaDaContagem) {
    // The SetUp of the stock fixture and of this class do not clear these two tables, so the test
    // does. A join on code 8 without the company would meet both manufacturers and bring P1 twice.
    Db().Exec("DELETE FROM fabricante_produtos; DELETE FROM cadastro_fabricante; "
              "INSERT INTO cadastro_fabricante (empresa, codigo, nome_fabricante) VALUES (3, 8, 'Fabrica Tres'), "
              "(4, 8, 'Fabrica Quatro'); "
              "INSERT INTO fabricante_produtos (codigo_produto, empresa, codigo_fabricante) VALUES ('P1', 3, 8)");
    cMapBalanco mapa;
    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> lista;
    mapa.PreencheCBOPesqRelBalanco(campos, lista);
    auto porFabricante = Contagem();
    porFabricante->Condicao = campos->CondicaoCriterio("Por Fabricante", "Igual", "8");
    ASSERT_TRUE(mapa.ObtemDadosItemBalanco(porFabricante));
    EXPECT_EQ(Itens(*porFabricante), "P1:12");
}

// Products are written by other programs: P4 has no group, P5's group 77
// is not registered. Both are items of the count with an empty group, and
// the adjustment of the count read as its screen searches with nothing
// typed corrects their stock too; a chosen group still selects its own.
TEST_F(BalancoTest, ItemSemGrupoCadastradoEntraNaContagemENoAcerto) {
    Produto("P4", 4, "4");
    Produto("P5", 5, "1");
    // Items 5 and 6 get a selected counting each, 6 and 3, so the group is what sets them apart
    // from the counted products of group 01.
    Db().Exec("UPDATE produto SET codigo_grupo = NULL WHERE codigo = 'P4'; "
              "UPDATE produto SET codigo_grupo = '77' WHERE codigo = 'P5'; "
              "INSERT INTO tb_item_balanco VALUES (5, 3, 12, 'P4', 4, 0, 6, 2), (6, 3, 12, 'P5', 1, 0, 3, 2); "
              "INSERT INTO tb_item_contagem_balanco VALUES (3, 5, 1, 6, true), (3, 6, 1, 3, true)");
    cMapBalanco mapa;
    const auto campos = CamposDaTela(mapa);
    // "Nome Grupo" (the first field), "Contém" and nothing typed.
    auto contagem = Contagem();
    // In SQL a contains search on empty text matches any name except NULL, and NULL is what an
    // outer join gives for a missing group, so this condition could drop P4 and P5 without an
    // error.
    contagem->Condicao = campos->CondicaoOpcao(0, cColecaoMetaDados::Contem, "");
    ASSERT_TRUE(mapa.ObtemDadosItemBalanco(contagem));
    EXPECT_EQ(Itens(*contagem), "P2:0|P3:25|P1:12|P4:6|P5:3");
    for (const char* codigo : {"P4", "P5"}) {
        ASSERT_TRUE(contagem->ItemBalanco()->Exists(codigo)) << codigo;
        auto grupo = contagem->ItemBalanco()->ItemAs<cDPItemBalanco>(rt::Variant(codigo))->DPProduto()->DPGrupo();
        // P5 reads an empty code too, although its product row holds 77.
        EXPECT_EQ(grupo->Codigo + "/" + grupo->Nome, "/") << codigo;
    }
    cMapEstoque estoque;
    // The adjustment takes the count just loaded and sets the stock to the counted value: P1 goes
    // from 10 to 12, P3 from 30 to 25, and P2 from 20 to 0, as it has no selected counting.
    ASSERT_TRUE(estoque.AtualizaAcertoEstoque(contagem));
    EXPECT_EQ(Estoque(), "P1=12.0|P2=0.0|P3=25.0|P4=6.0|P5=3.0");
    EXPECT_EQ(Linhas("SELECT codigo || ':' || quantidade_anterior::numeric(19,1) || '>' || "
                     "quantidade_atual::numeric(19,1) FROM conserta_estoque WHERE empresa = 3 AND codigo IN ('P4', "
                     "'P5') ORDER BY 1"),
              "P4:4.0>6.0|P5:1.0>3.0");

    // No condition at all, and the report by group: the items without one
    // after the groups, by product.
    auto semCondicao = Contagem();
    ASSERT_TRUE(mapa.ObtemDadosItemBalanco(semCondicao));
    EXPECT_EQ(Itens(*semCondicao), "P2:0|P3:25|P1:12|P4:6|P5:3");
    // With subcodigo 0, P5 would lead the list if the group were not sorted first. It stays behind
    // group 01 and comes before P4, whose subcodigo is 4.
    Db().Exec("UPDATE produto SET subcodigo = 0 WHERE codigo = 'P5'");
    auto rel = std::make_shared<dtoRelBalanco>();
    rel->DPBalanco(Contagem());
    rel->TipoAgrupamento = "Por Grupo";
    ASSERT_TRUE(mapa.ConcatenaDadosRelBalanco(rel));
    EXPECT_EQ(Itens(*rel->DPBalanco()), "P2:0|P3:25|P1:12|P5:3|P4:6");

    // A group chosen, by code or by name: its products alone.
    for (const auto& [campo, valor] : {std::pair<const char*, const char*>{"Código Grupo", "01"},
                                       {"Nome Grupo", "ferr"}}) {
        SCOPED_TRACE(campo);
        auto doGrupo = Contagem();
        // The code is compared for equality, the name by a part of it: "ferr" finds 'Ferragens'.
        doGrupo->Condicao = campos->CondicaoCriterio(campo, std::string(campo) == "Nome Grupo" ? "Contém" : "Igual",
                                                     valor);
        ASSERT_TRUE(mapa.ObtemDadosItemBalanco(doGrupo));
        EXPECT_EQ(Itens(*doGrupo), "P2:0|P3:25|P1:12");
    }
}

TEST_F(BalancoTest, ProdutoDuasVezesAvisaESegue) {
    // A second item row for P1 in the same count. The loader warns, naming the product's bar code,
    // and goes on.
    Db().Exec("INSERT INTO tb_item_balanco VALUES (4, 3, 12, 'P1', 10, 0, 1, 9)");
    cMapBalanco mapa;
    auto b = Contagem();
    caixas->ExpectMsgBox(dlg::vbOK);
    ASSERT_TRUE(mapa.ObtemDadosItemBalanco(b));
    EXPECT_EQ(caixas->LastBox().prompt, "Verifique código de barras 789P1 pode estar associado a produtos diferentes");
    // P1 is held once. The test does not say which of its two rows is kept.
    EXPECT_EQ(b->ItemBalanco()->Count(), 3);
}

}  // namespace
