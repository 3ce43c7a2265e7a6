// The product release and block controller over the real product mapper:
// each work mode writes its own column from every listed product's value
// (marked or not), the scale mode rewrites the automatic-scale list, and the
// search finds inactive products.
#include <controllers/cadastros/cCtrlInativaProdutos.h>

#include <mappers/testing/MapeadoresTest.h>

#include <core/cColecaoMetaDados.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPProdutoEcommerce.h>
#include <domain/produtos/dtoTelaConsultaProdutos.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Works on three products with stock in company 3, two of which are on the automatic-scale list.
class InativaProdutosTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Semeia();
    }
    // Kept apart from SetUp so that the test of the work modes can restore the rows before each
    // mode. Otherwise a mode would start from what the one before it wrote.
    void Semeia() {
        // Product 02 starts with 1 in all four flags and is saved with 0, so a save that skipped
        // unmarked products would be noticed. Product 01 starts with 0 except for its block, and
        // 03 has 0 throughout.
        Db().Exec("DELETE FROM tb_produto_balanca_automatica; DELETE FROM produto; DELETE FROM estoque; "
                  "DELETE FROM grupo; INSERT INTO grupo (codigo, nome, empresa) VALUES ('G1', 'MERCEARIA', 3); "
                  "INSERT INTO produto (codigo, descricao, codigo_grupo, inativo, envia_pocket, "
                  "bloqueia_movimentacao, disponivel_ecommerce) VALUES ('01', 'ARROZ', 'G1', 0, 0, 1, 0), "
                  "('02', 'FEIJAO', 'G1', 1, 1, 1, 1), ('03', 'MILHO', 'G1', 0, 0, 0, 0); "
                  "INSERT INTO estoque (codigo_do_produto, empresa, quantidade) VALUES ('01', 3, 1), ('02', 3, 1), "
                  "('03', 3, 1); "
                  "INSERT INTO tb_produto_balanca_automatica VALUES ('01'), ('02')");
    }
    // Sets the code alone; the other values keep the defaults of the class. The mode tests then
    // set the one flag they are about.
    static std::shared_ptr<cDPProduto> Produto(const char* codigo) {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = codigo;
        return p;
    }
    static std::shared_ptr<dtoTelaConsultaProdutos> Modo(eTipoModoTrabalho modo) {
        auto dto = std::make_shared<dtoTelaConsultaProdutos>();
        dto->ModoTrabalho = modo;
        return dto;
    }
    cCtrlInativaProdutos ctrl;
};

// Products 01 and 02 listed: 01 marked (flag 1), 02 unmarked (flag 0); 03 is
// not listed and keeps its values.
TEST_F(InativaProdutosTest, CadaModoGravaSuaColunaComOValorDeCadaProduto) {
    struct Caso {
        eTipoModoTrabalho modo;
        // Sets the flag that belongs to the mode, so one loop can serve modes that keep their
        // value in different members, one of them in the nested e-commerce object.
        std::function<void(cDPProduto&, uint8_t)> marca;
        const char* consulta;
        const char* esperado;
    };
    const Caso casos[] = {
        {eTipoModoTrabalho::Inativo, [](cDPProduto& p, uint8_t v) { p.Inativo = v; },
         "SELECT codigo, inativo FROM produto ORDER BY 1", "01,1|02,0|03,0"},
        {eTipoModoTrabalho::EnviaPocket, [](cDPProduto& p, uint8_t v) { p.EnviaPocket = v; },
         "SELECT codigo, envia_pocket FROM produto ORDER BY 1", "01,1|02,0|03,0"},
        // 02 was blocked: its 0 takes the block away.
        {eTipoModoTrabalho::BloqueioMovimentacao, [](cDPProduto& p, uint8_t v) { p.BloqueioMovimentacao = v; },
         "SELECT codigo, bloqueia_movimentacao FROM produto ORDER BY 1", "01,1|02,0|03,0"},
        {eTipoModoTrabalho::AtivosEcommerce, [](cDPProduto& p, uint8_t v) { p.DPEcommercce()->DisponivelEcommerce = v; },
         "SELECT codigo, disponivel_ecommerce FROM produto ORDER BY 1", "01,1|02,0|03,0"},
        // 01 stays on the list once, 02 leaves it and nothing comes in for it.
        {eTipoModoTrabalho::BalancaAutomatica, [](cDPProduto& p, uint8_t v) { p.BalancaAutomatica = v != 0; },
         "SELECT fk_produto FROM tb_produto_balanca_automatica ORDER BY 1", "01"},
    };
    for (const auto& c : casos) {
        // The rows are restored for each mode, so every expected list can be read against the seed
        // alone.
        Semeia();
        auto marcado = Produto("01"), desmarcado = Produto("02");
        c.marca(*marcado, 1);
        c.marca(*desmarcado, 0);
        auto colecao = std::make_shared<rt::Collection>();
        // Both products go into the collection, the unmarked one too. Its 0 has to be written,
        // since leaving it out would mean "do not touch", as with product 03.
        colecao->Add(rt::Variant(rt::ObjectPtr(marcado)), rt::Variant("0"));
        colecao->Add(rt::Variant(rt::ObjectPtr(desmarcado)), rt::Variant("1"));
        caixas->ExpectMsgBox();
        // The scale list lives in a table of its own and has its own save method. The other four
        // modes share Salvar, which picks the column from the mode in the request.
        const bool gravou = c.modo == eTipoModoTrabalho::BalancaAutomatica
                                ? ctrl.SalvarItensBalancaAutomatica(colecao, Modo(c.modo))
                                : ctrl.Salvar(colecao, Modo(c.modo));
        EXPECT_TRUE(gravou) << static_cast<int>(c.modo);
        EXPECT_EQ(caixas->LastBox().prompt, "Produtos atualizados com sucesso!");
        EXPECT_EQ(Linhas(c.consulta), c.esperado) << static_cast<int>(c.modo);
        // The four column modes also set alterar to S and today's date on both listed products,
        // whether their flag was 1 or 0. Product 03 was not in the list, so its alterar is still
        // null and the query leaves it out.
        if (c.modo != eTipoModoTrabalho::BalancaAutomatica)
            EXPECT_EQ(Linhas("SELECT codigo, alterar, data_alteracao::date = current_date FROM produto "
                             "WHERE alterar IS NOT NULL ORDER BY 1"),
                      "01,S,t|02,S,t");
    }
}

// A product the save cannot write stops it: no success text, false.
TEST_F(InativaProdutosTest, ProdutoInexistenteInterrompeSemAviso) {
    // Code 99 is not among the seeded products, so there is no row for the save to change.
    auto falta = Produto("99");
    falta->Inativo = 1;
    auto colecao = std::make_shared<rt::Collection>();
    colecao->Add(rt::Variant(rt::ObjectPtr(falta)), rt::Variant("0"));
    // Remembers how many boxes were already there, so only those added by this save are examined.
    // Other boxes may appear; the success text may not.
    const auto antes = caixas->Boxes().size();
    EXPECT_FALSE(ctrl.Salvar(colecao, Modo(eTipoModoTrabalho::Inativo)));
    for (auto i = antes; i < caixas->Boxes().size(); ++i)
        EXPECT_NE(caixas->Boxes()[i].prompt, "Produtos atualizados com sucesso!");
}

TEST_F(InativaProdutosTest, PesquisaEncontraInativos) {
    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados;
    // Must run before the searches: it fills the field collection and the descriptions that
    // AtualizaGrid takes back, and IndexCampo refers to a position in them.
    ctrl.PreencheComboPesquisa(campos, metaDados);
    ASSERT_EQ(metaDados.size(), 13u);
    EXPECT_EQ(metaDados[0]->ValorVisao, "Descrição");
    EXPECT_EQ(metaDados[12]->ValorVisao, "Por Fabricante");

    auto pedido = std::make_shared<dtoTelasConsulta>();
    pedido->IndexCampo = 0;  // Descrição
    pedido->Criterio = 0;    // contém
    // Of the three names only FEIJAO contains "ij", so the match ignores upper and lower case. It
    // is also the inactive product, so finding it proves that inactive ones are included.
    ASSERT_TRUE(ctrl.AtualizaGrid(campos, metaDados, pedido, Modo(eTipoModoTrabalho::Inativo), "ij"));
    // The test leaves this flag alone and reads it after the call, when the search has to have it
    // on.
    EXPECT_TRUE(pedido->BuscaInativos);
    ASSERT_EQ(pedido->colecao()->Count(), 1);
    // The number 1 is a position counted from 1, not one of the text keys used when saving.
    EXPECT_EQ(pedido->colecao()->ItemAs<cDPProduto>(rt::Variant(int32_t{1}))->Codigo, "02");

    // The scale mode's switch keeps only the products on the list.
    auto soMarcados = Modo(eTipoModoTrabalho::BalancaAutomatica);
    soMarcados->Apenasprodutosmarcados = true;
    auto todos = std::make_shared<dtoTelasConsulta>();
    todos->Criterio = 0;
    ASSERT_TRUE(ctrl.AtualizaGrid(campos, metaDados, todos, soMarcados, ""));
    // The empty text filters nothing out, so the switch alone decides: 01 and 02 are on the scale
    // list and 03 is not. Product 02 counts although it is inactive.
    EXPECT_EQ(todos->colecao()->Count(), 2);
}

}  // namespace
