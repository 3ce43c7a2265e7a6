/*
 * Tests the product mapper's lookups and listings and its bulk change of tax group and fiscal
 * code. A shared setup loads four products that differ in flags, stock, supplier and manufacturer;
 * some tests then add or alter rows to cover products without a registered group, or a second
 * store with its own data. Most results are reduced to a string of codes, so filter and order are
 * compared at once. The last test edits an object returned by a query, saves the collection that
 * holds it and reads the table back.
 */
#include "MapeadoresProdutoFixture.h"

#include <mappers/produtos/cMapProduto.h>

#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPDescontoProgressivoProduto.h>
#include <domain/produtos/cDPEstoque.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/produtos/dtoListProduto.h>
#include <domain/produtos/dtoTelaConsultaProdutos.h>
#include <domain/faturamento/dtoTelaAlteraGrupoTribProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <core/cColecaoMetaDados.h>

#include <testsupport/TwoStores.h>

namespace {

class ProdutoConsultasTest : public MapeadoresProdutoTest {
protected:
    void SetUp() override {
        MapeadoresProdutoTest::SetUp();
        // The subcodigo values run B2 1, C3 2, A1 3, D4 4, so a result in that order can be told
        // from one in code order. C3 is the inactive product, B2 the one with industria_revenda C,
        // and D4 the one in the automatic-scale table. Stock for A1 to D4 is 10, 0, -1 and 4. A1
        // has a supplier and D4 a manufacturer.
        Db().Exec("DELETE FROM tb_produto_balanca_automatica; DELETE FROM produto; DELETE FROM estoque; "
                  "DELETE FROM fornecedor_produtos; DELETE FROM fabricante_produtos; DELETE FROM fornecedor; "
                  "DELETE FROM cadastro_fabricante; DELETE FROM cadastro_cidades; DELETE FROM log_senhas; "
                  "DELETE FROM tb_desconto_progressivo_produto; DELETE FROM cadastro_unidades; "
                  "DELETE FROM tb_cadastro_tributacao; "
                  "INSERT INTO grupo (codigo, nome, empresa) VALUES ('01', 'Mercearia', 3); "
                  "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'), "
                  "(2, 'Caixa', 'CX'); "
                  "INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, codigo_unidade, unidade, "
                  "industria_revenda, inativo, envia_pocket, bloqueia_movimentacao, disponivel_ecommerce, "
                  "ativo_ecommerce, custo, codificacao_fiscal) VALUES "
                  "('A1', 3, 'Arroz', '01', 1, 'UN', 'R', 0, 1, 0, 0, 1, 5, '10063021'), "
                  "('B2', 1, 'Balde', '01', 1, 'UN', 'C', 0, 0, 1, 0, 0, 7, '39249000'), "
                  "('C3', 2, 'Café', '01', 1, 'UN', 'R', 1, 0, 0, 1, 0, 9, '09012100'), "
                  "('D4', 4, 'Doce', '01', 1, 'UN', 'R', 0, 0, 0, 0, 0, 2, '17049020'); "
                  "INSERT INTO estoque (codigo_do_produto, empresa, quantidade) VALUES ('A1', 3, 10), ('B2', 3, 0), "
                  "('C3', 3, -1), ('D4', 3, 4); INSERT INTO tb_produto_balanca_automatica VALUES ('D4'); "
                  "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'Lapa', 'PR'); "
                  "INSERT INTO fornecedor (codigo, razao_social, codigo_cidade) VALUES (9, 'Cerealista Sul', 1); "
                  "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor) VALUES ('A1', 3, 9); "
                  "INSERT INTO cadastro_fabricante (empresa, codigo, nome_fabricante, codigo_cidade) VALUES (3, 4, "
                  "'Doceria', 1); "
                  "INSERT INTO fabricante_produtos (codigo_produto, empresa, codigo_fabricante) VALUES ('D4', 3, 4)");
    }
    // The codes the lookup answers, in its order.
    std::string Consulta(const std::string& codigo, bool inativos, const std::string& tipo,
                         std::shared_ptr<dtoTelaConsultaProdutos> filtros = nullptr,
                         std::shared_ptr<cCondicao> condicao = nullptr) {
        // The DTO carries both the question and the answer: the mapper fills its collection, which
        // is then read by position.
        cMapProduto mapa;
        auto dto = std::make_shared<dtoTelasConsulta>();
        dto->Codigo = codigo;
        dto->BuscaInativos = inativos;
        dto->tipo = tipo;
        dto->Condicao = condicao;
        // A false return and an empty collection both become the empty text, so a case expecting
        // nothing does not tell the two apart.
        if (!mapa.ObtemDadosProduto(dto, filtros)) return "";
        std::string r;
        for (int32_t i = 1; i <= dto->colecao()->Count(); ++i)
            r += (i > 1 ? "," : "") + dto->colecao()->ItemAs<cDPProduto>(rt::Variant(i))->Codigo;
        return r;
    }
    // The number is cast straight to eTipoModoTrabalho, so the case tables depend on the enum's
    // values. The mode narrows the result together with marcados: mode 5 gives D4 when marked, but
    // the three active products when not. With comEstoque set, the products kept are those with
    // stock 0 or below.
    static std::shared_ptr<dtoTelaConsultaProdutos> Filtros(int modo, bool marcados, bool comEstoque = false) {
        auto f = std::make_shared<dtoTelaConsultaProdutos>();
        f->ModoTrabalho = static_cast<eTipoModoTrabalho>(modo);
        f->Apenasprodutosmarcados = marcados;
        f->ApenasComEstoque = comEstoque;
        return f;
    }
    // The mapper first fills campos with the searchable fields, and the condition is then built
    // from the field found by its label. The label must therefore be spelled as the mapper's
    // search combo has it.
    static std::shared_ptr<cCondicao> Criterio(const char* rotulo, const char* criterio, const char* filtro) {
        std::shared_ptr<cColecaoMetaDados> campos;
        std::vector<std::shared_ptr<cDPMetaDados>> metaDados;
        cMapProduto().PreencheComboPesquisaProduto(campos, metaDados);
        return campos->CondicaoCriterio(rotulo, criterio, filtro);
    }
};

TEST_F(ProdutoConsultasTest, ConsultaComoTabelaDeFiltros) {
    // Inactive products need the inativos flag even when asked for by code, as the two C3 rows
    // show. The rows for modes 1 and 4 set it because the product they expect is C3. Tipo C picks
    // B2 by its industria_revenda.
    struct Caso {
        const char* codigo;
        bool inativos;
        const char* tipo;
        int modo;
        bool marcados;
        bool comEstoque;
        const char* produtos;
    } casos[] = {
        {"", false, "", 0, false, false, "B2,A1,D4"},  // active ones, by advanced code
        {"", true, "", 0, false, false, "B2,C3,A1,D4"},
        {"C3", false, "", 0, false, false, ""},  // inactive
        {"C3", true, "", 0, false, false, "C3"},
        {"", false, "C", 0, false, false, "B2"},
        {"", true, "", 1, true, false, "C3"},
        {"", false, "", 2, true, false, "A1"},
        {"", false, "", 3, true, false, "B2"},
        {"", true, "", 4, true, false, "C3"},
        {"", false, "", 5, true, false, "D4"},  // only the automatic-scale list
        {"", false, "", 5, false, false, "B2,A1,D4"},
        {"", true, "", 0, false, true, "B2,C3"},  // stock 0 and -1
    };
    for (const auto& c : casos) {
        // Rows with neither a mode nor the stock filter pass null, so the lookup is also exercised
        // without a filter object.
        auto filtros = c.modo || c.comEstoque ? Filtros(c.modo, c.marcados, c.comEstoque) : nullptr;
        EXPECT_EQ(Consulta(c.codigo, c.inativos, c.tipo, filtros), c.produtos)
            << c.codigo << " " << c.inativos << " " << c.tipo << " " << c.modo << c.marcados << c.comEstoque;
    }
    // The supplier and manufacturer fields bring their joins.
    EXPECT_EQ(Consulta("", false, "", nullptr, Criterio("Por Fornecedor", "Contém", "cereal")), "A1");
    // Matching ignores case: doce finds the manufacturer Doceria, and ba in the next search finds
    // Balde.
    EXPECT_EQ(Consulta("", false, "", nullptr, Criterio("Por Fabricante", "Inicia", "doce")), "D4");
    EXPECT_EQ(Consulta("", false, "", nullptr, Criterio("Descrição", "Inicia", "ba")), "B2");

    cMapProduto mapa;
    auto dto = std::make_shared<dtoTelasConsulta>();
    dto->Codigo = "D4";
    ASSERT_TRUE(mapa.ObtemDadosProduto(dto));
    // Here the item is asked for by product code, while Consulta asks by position; the collection
    // has to support both.
    auto doce = dto->colecao()->ItemAs<cDPProduto>(rt::Variant("D4"));
    EXPECT_TRUE(doce->BalancaAutomatica);
    EXPECT_EQ(doce->Empresa, 3);  // the group's company
    auto arroz = std::make_shared<cDPProduto>();
    arroz->Codigo = "A1";
    // The object goes in with just its code; after the call it holds the rest, the supplier tie
    // included.
    ASSERT_TRUE(mapa.RetornaDPProduto(arroz));
    EXPECT_EQ(arroz->colFornecedor()->Count(), 1);
    EXPECT_FALSE(arroz->BalancaAutomatica);
}

// Products are written by other programs: E5 has no group, F6's group 77
// is not registered. The lookup finds both, listed or by code, and a group
// field searched with nothing typed lists them too; a group named still
// lists its own products alone. A product's read finds them as well.
TEST_F(ProdutoConsultasTest, ProdutoSemGrupoCadastradoEhEncontrado) {
    // An inner join from produto to grupo would drop both rows, since E5 has a NULL group and 77
    // matches none. Their subcodigo values 5 and 6 put them at the end of the expected lists.
    Db().Exec("INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, codigo_unidade, unidade, "
              "industria_revenda, inativo, custo) VALUES ('E5', 5, 'Erva', NULL, 1, 'UN', 'R', 0, 3), "
              "('F6', 6, 'Farinha', '77', 1, 'UN', 'R', 0, 4); "
              "INSERT INTO estoque (codigo_do_produto, empresa, quantidade) VALUES ('E5', 3, 2), ('F6', 3, 6)");
    EXPECT_EQ(Consulta("", false, ""), "B2,A1,D4,E5,F6");
    EXPECT_EQ(Consulta("E5", false, ""), "E5");
    EXPECT_EQ(Consulta("F6", false, ""), "F6");
    // An empty text must not turn into a comparison on the group's name: for a product without a
    // registered group that name is NULL, the comparison would not be true, and E5 and F6 would be
    // lost.
    EXPECT_EQ(Consulta("", false, "", nullptr, Criterio("Nome Grupo", "Contém", "")), "B2,A1,D4,E5,F6");
    EXPECT_EQ(Consulta("", false, "", nullptr, Criterio("Nome Grupo", "Contém", "merc")), "B2,A1,D4");
    cMapProduto mapa;
    for (std::string codigo : {"E5", "F6"}) {
        auto lido = mapa.ObterInformacoesProduto(codigo);
        EXPECT_EQ(lido->Codigo, codigo);
        EXPECT_EQ(lido->DPEstoque()->Quantidade, rt::Currency::FromDouble(codigo == "E5" ? 2 : 6)) << codigo;
    }
}

// Store 4 holds the same products with its own stock and its own supplier
// ties: the logged store's quantity is read, and a product is found by the
// suppliers this store buys it from.
TEST_F(ProdutoConsultasTest, OEstoqueEOsFornecedoresSaoOsDaLoja) {
    // The copy has to come first: the updates need store 4's rows to exist, and the D4 tie added
    // afterwards must not reach store 3.
    testsupport::CopyStoreRows(Db(), {"estoque", "fornecedor_produtos"}, 3, 4);
    Db().Exec("UPDATE estoque SET quantidade = 1 WHERE empresa = 4 AND codigo_do_produto = 'A1'; "
              "UPDATE estoque SET quantidade = 0 WHERE empresa = 4 AND codigo_do_produto = 'D4'; "
              "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor) VALUES ('D4', 4, 9)");
    cMapProduto mapa;
    std::string arroz = "A1";
    // A1 has 10 in store 3 and 1 in store 4, so reading stock by product code alone could pick up
    // the wrong quantity.
    EXPECT_EQ(mapa.ObterInformacoesProduto(arroz)->DPEstoque()->Quantidade, rt::Currency::FromDouble(10));
    // D4 is tied to supplier 9 in store 4 alone. If the store were left out of the tie, D4 would
    // appear here beside A1.
    EXPECT_EQ(Consulta("", false, "", nullptr, Criterio("Por Fornecedor", "Contém", "cereal")), "A1");
    EXPECT_EQ(Consulta("", false, "", Filtros(0, false, true)), "B2");  // stock 0 here, not in store 4
}

TEST_F(ProdutoConsultasTest, LeiturasDeUmProduto) {
    cMapProduto mapa;
    auto faltante = std::make_shared<cDPProduto>();
    faltante->Codigo = "ZZ";
    faltante->Descricao = "antes";
    // Both pointers share one object, so the comparison below catches a replaced pointer and the
    // description check catches a changed object.
    auto antes = faltante;
    EXPECT_FALSE(mapa.RetornaDPProduto(faltante));
    EXPECT_EQ(faltante, antes);
    EXPECT_EQ(faltante->Descricao, "antes");

    std::string arroz = "A1", balde = "B2", nenhum = "ZZ";
    auto info = mapa.ObterInformacoesProduto(arroz);
    EXPECT_EQ(info->PrecoCusto, rt::Currency::FromDouble(5));
    EXPECT_EQ(info->DPEstoque()->Quantidade, rt::Currency::FromDouble(10));
    // The reads answer a missing product in different ways: RetornaDPProduto returns false, this
    // one returns an object with an empty code, and retornaDPProdutoSemFornecedorProduto returns
    // null. A caller has to test for the one it uses.
    EXPECT_EQ(mapa.ObterInformacoesProduto(nenhum)->Codigo, "");
    EXPECT_EQ(mapa.obtemProdutoConsumo(arroz)->Codigo, "");  // not consumption material
    // B2 passes because its industria_revenda is C; A1, with R, comes back as an object with an
    // empty code although it exists.
    EXPECT_EQ(mapa.obtemProdutoConsumo(balde)->Codigo, "B2");
    EXPECT_EQ(mapa.retornaDPProdutoSemFornecedorProduto("ZZ"), nullptr);
    // A1 does have a supplier tie in the setup. This read leaves it out, and the supplier
    // collection is empty but not null.
    EXPECT_EQ(mapa.retornaDPProdutoSemFornecedorProduto("A1")->colFornecedor()->Count(), 0);
}

TEST_F(ProdutoConsultasTest, ListagemComPassosDeDesconto) {
    // The steps go in as 20, 5, 10, so the ascending order expected below must come from the
    // listing. The step of 5 is in the secondary unit CX with factor 12; the other two are in UN
    // without a factor.
    Db().Exec("INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, unidade_secundaria, "
              "fator_conversao, quantidade, percentual_desconto) VALUES (3, 'A1', 1, false, NULL, 20, 4), "
              "(3, 'A1', 2, true, 12, 5, 6), (3, 'A1', 1, false, NULL, 10, 2)");
    cMapProduto mapa;
    auto dto = std::make_shared<dtoListProduto>();
    dto->ApresentarDescontoProgressivo = true;
    auto lista = mapa.obtenhaListagemProdutos(dto);
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Count(), 1);  // only products with steps
    auto a = lista->ItemAs<cDPProduto>(rt::Variant("1"));
    EXPECT_EQ(a->DPGrupo()->Nome, "Mercearia");
    ASSERT_EQ(a->DescontoProgressivo->Count(), 3);
    std::string passos;
    for (int32_t i = 1; i <= 3; ++i) {
        // Each step has its own product object, because the unit belongs to the step: one product
        // can have steps in different units.
        auto p = a->DescontoProgressivo->ItemAs<cDPDescontoProgressivoProduto>(rt::Variant(std::to_string(i)));
        passos += (i > 1 ? "," : "") + rt::CStr(rt::Variant(p->Quantidade)) + ":" + p->DPProduto()->DPUnidade()->Unidade;
    }
    // A step in the secondary unit shows its conversion factor after the unit, as in "CX | 12",
    // while a NULL factor leaves the plain UN.
    EXPECT_EQ(passos, "5:CX | 12,10:UN,20:UN");
    // The totals cover the four products of the table, three active and one inactive, although the
    // list itself holds just A1.
    EXPECT_EQ(dto->TotalProdutosAtivos, 3);
    EXPECT_EQ(dto->TotalProdutosInativos, 1);

    auto outra = std::make_shared<dtoListProduto>();
    outra->Condicao = Criterio("Descrição", "Contém", "a");
    // Café comes first among the names containing a. Were the condition ignored, Doce would lead
    // the descending order. C3 is inactive, so this listing includes inactive products without
    // being asked.
    outra->Ordenacao = "PD.descricao DESC";
    lista = mapa.obtenhaListagemProdutos(outra);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->ItemAs<cDPProduto>(rt::Variant("1"))->Codigo, "C3");
    // An order text outside what the listing accepts gives a report and a null list, not a list in
    // some default order.
    outra->Ordenacao = "1; DROP TABLE produto";
    caixas->ExpectInputBox("");
    EXPECT_EQ(mapa.obtenhaListagemProdutos(outra), nullptr);
}

// Store 4 numbers its manufacturers and keeps its discount steps apart: its
// manufacturer 4 is another one, and its steps of the arroz and of the
// balde are not store 3's. Store 3 finds the doce by its own manufacturer
// only, and lists the arroz alone with its three steps.
TEST_F(ProdutoConsultasTest, FabricanteEPassosDeDescontoSaoOsDaLoja) {
    // Manufacturer code 4 and product A1 occur in both stores. Matched by code alone, zeta would
    // find D4 through its tie to manufacturer 4, A1 would show four steps instead of three, and B2
    // would be listed for its step of 30.
    Db().Exec("INSERT INTO cadastro_fabricante (empresa, codigo, nome_fabricante, codigo_cidade) VALUES "
              "(4, 4, 'Zeta Alimentos', 1); "
              "INSERT INTO tb_desconto_progressivo_produto (fk_empresa, fk_produto, fk_unidade, unidade_secundaria, "
              "fator_conversao, quantidade, percentual_desconto) VALUES (3, 'A1', 1, false, NULL, 20, 4), "
              "(3, 'A1', 2, true, 12, 5, 6), (3, 'A1', 1, false, NULL, 10, 2), (4, 'A1', 1, false, NULL, 50, 9), "
              "(4, 'B2', 1, false, NULL, 30, 3)");
    EXPECT_EQ(Consulta("", false, "", nullptr, Criterio("Por Fabricante", "Inicia", "doce")), "D4");
    EXPECT_EQ(Consulta("", false, "", nullptr, Criterio("Por Fabricante", "Inicia", "zeta")), "");

    cMapProduto mapa;
    auto dto = std::make_shared<dtoListProduto>();
    dto->ApresentarDescontoProgressivo = true;
    auto lista = mapa.obtenhaListagemProdutos(dto);
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Count(), 1);
    auto a = lista->ItemAs<cDPProduto>(rt::Variant("1"));
    EXPECT_EQ(a->Codigo, "A1");
    EXPECT_EQ(a->DescontoProgressivo->Count(), 3);
}

// Products are written by other programs: B2 has no group, D4's group 77
// is not registered. Both are candidates for the change, also when the
// group's name is searched with nothing typed; a group named still lists
// its own products alone.
TEST_F(ProdutoConsultasTest, TrocaDeTributacaoListaProdutoSemGrupoCadastrado) {
    Db().Exec("UPDATE produto SET codigo_grupo = NULL WHERE codigo = 'B2'; "
              "UPDATE produto SET codigo_grupo = '77' WHERE codigo = 'D4'");
    struct Caso {
        std::shared_ptr<cCondicao> condicao;
        const char* codigos;
    };
    // A null condition means no filter. The candidates come in subcodigo order and include the
    // inactive C3, which the product lookup returns only on request.
    for (const Caso& c :
         {Caso{nullptr, "B2 C3 A1 D4 "},
          Caso{Criterio("Nome Grupo", "Contém", ""), "B2 C3 A1 D4 "},
          Caso{Criterio("Nome Grupo", "Contém", "merc"), "C3 A1 "}}) {
        SCOPED_TRACE(c.codigos);
        cMapProduto mapa;
        auto dto = std::make_shared<dtoTelaAlteraGrupoTribProduto>();
        ASSERT_TRUE(mapa.MontaConsultaTributacaoProduto(dto, c.condicao));
        std::string r;
        // A space follows each code, the last one too, so the expected texts end in a space.
        for (const auto& e : *dto->colecao()) r += e.AsObject<cDPProduto>()->Codigo + " ";
        EXPECT_EQ(r, c.codigos);
    }
}

TEST_F(ProdutoConsultasTest, TrocaDeGrupoDeTributacaoENcm) {
    Db().Exec("INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao) VALUES (7, 'Tributado')");
    cMapProduto mapa;
    auto dto = std::make_shared<dtoTelaAlteraGrupoTribProduto>();
    // In the setup A1 is the one product with this fiscal code, so the filter leaves a single
    // candidate.
    dto->FiltroNCM = "10063021";
    ASSERT_TRUE(mapa.MontaConsultaTributacaoProduto(dto, nullptr));
    ASSERT_EQ(dto->colecao()->Count(), 1);
    auto arroz = dto->colecao()->ItemAs<cDPProduto>(rt::Variant("A1"));
    // This is the object held by the collection, not a copy, so the edits below reach Salvar
    // through col.
    arroz->CodGrupoTributacao = 7;
    arroz->CodigoNCM = "10063011";
    arroz->Empresa = 3;
    auto col = dto->colecao();
    caixas->ExpectMsgBox();
    // The two flags choose what is written, first the tax group and then the fiscal code. With
    // false and true, group 7 is already set on the object but stays out of the table, whose NULL
    // reads as 0 through coalesce.
    ASSERT_TRUE(mapa.Salvar(col, false, true));  // NCM only
    EXPECT_EQ(Linhas("SELECT codificacao_fiscal, coalesce(fk_cadastrotributacao, 0) FROM produto WHERE codigo = 'A1'"),
              "10063011,0");
    caixas->ExpectMsgBox();
    ASSERT_TRUE(mapa.Salvar(col, true, true));
    EXPECT_EQ(Linhas("SELECT codificacao_fiscal, fk_cadastrotributacao FROM produto WHERE codigo = 'A1'"),
              "10063011,7");
    // Two saves of one product leave two log rows, under the screen name used as the filter here.
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas WHERE tela = 'Atualiza grupo de tributação - Produto'"), "2");

    // Having nothing to save counts as success and shows the same message as a real change.
    auto vazia = std::make_shared<rt::Collection>();
    caixas->ExpectMsgBox();
    EXPECT_TRUE(mapa.Salvar(vazia, true, true));
    EXPECT_EQ(caixas->LastBox().prompt, "Dados Atualizados com sucesso!");

    // A product that is gone fails the whole change.
    auto falta = std::make_shared<cDPProduto>();
    falta->Codigo = "ZZ";
    arroz->CodigoNCM = "99999999";
    auto duas = std::make_shared<rt::Collection>();
    // A1 exists and stands first, so its new code can already have been written when the missing
    // ZZ makes the change fail.
    duas->Add(rt::Variant(rt::ObjectPtr(arroz)), rt::Variant("A1"));
    duas->Add(rt::Variant(rt::ObjectPtr(falta)), rt::Variant("ZZ"));
    caixas->ExpectMsgBox();
    EXPECT_FALSE(mapa.Salvar(duas, false, true));
    EXPECT_EQ(caixas->LastBox().prompt, "Inconsistência na atualização dos dados");
    // The code from the earlier save must still be there: 99999999 may not survive the failed
    // call, even though its own product was found.
    EXPECT_EQ(Linhas("SELECT codificacao_fiscal FROM produto WHERE codigo = 'A1'"), "10063011");
}

}  // namespace
