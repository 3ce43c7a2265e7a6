// The tax-group mass change: the checks in order (a search first, whatever
// is ticked), the six search fields, and the search reaching the mapper as a
// structured condition.
#include <controllers/cadastros/cCtrlAlteraGrupoTribProduto.h>

#include <mappers/testing/MapeadoresTest.h>

#include <core/cColecaoMetaDados.h>
#include <domain/faturamento/dtoTelaAlteraGrupoTribProduto.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>

#include <string>
#include <vector>

namespace {

class AlteraGrupoTribProdutoTest : public MapeadoresTest {
protected:
    cCtrlAlteraGrupoTribProduto ctrl;
};

// One row of the validation table. The first three rows each spoil a single field and keep the
// other two valid, so the message shows which check spoke.
struct CasoValidacao {
    const char* nome;
    bool pesquisou, marcou;
    const char* grupo;
    const char* mensagem;  // nullptr: passes
};

// Joins the database fixture to the parameter, so each row runs as a test of its own with its own
// set-up.
class ValidacaoDaAlteracao : public AlteraGrupoTribProdutoTest,
                             public ::testing::WithParamInterface<CasoValidacao> {};

TEST_P(ValidacaoDaAlteracao, PrimeiraQueFalha) {
    const auto& caso = GetParam();
    auto dto = std::make_shared<dtoTelaAlteraGrupoTribProduto>();
    dto->EfetuouPesquisa = caso.pesquisou;
    dto->ItemSelecionado = caso.marcou;
    dto->CboGrupoTributacao = caso.grupo;
    // The box opens inside ValidaCampos, so its answer is queued before the call, and only for
    // rows that expect a message.
    if (caso.mensagem) caixas->ExpectMsgBox();
    EXPECT_EQ(ctrl.ValidaCampos(dto), caso.mensagem == nullptr);
    if (caso.mensagem) {
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt, caso.mensagem);
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    }
}

// The lambda turns nome into part of the test's name, so each nome must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidacaoDaAlteracao,
    ::testing::Values(
        CasoValidacao{"SemPesquisaComMarcas", false, true, "1 - TRIBUTADO", "Efetue a pesquisa dos produtos primeiro!"},
        CasoValidacao{"SemMarcas", true, false, "1 - TRIBUTADO", "Selecione os produtos na grade!"},
        CasoValidacao{"SemGrupo", true, true, "", "Selecione um grupo de tributação!"},
        CasoValidacao{"Completa", true, true, "1 - TRIBUTADO", nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(AlteraGrupoTribProdutoTest, PesquisaPeloCampoEscolhido) {
    // Two of the three products belong to BEBIDAS, so a search on the group name has two to find.
    // The doubled quote stores AGUA D'ALDEIA with a single one.
    Db().Exec("DELETE FROM produto; DELETE FROM grupo; "
              "INSERT INTO grupo (codigo, nome) VALUES ('G1', 'BEBIDAS'), ('G2', 'LIMPEZA'); "
              "INSERT INTO produto (codigo, descricao, codigo_grupo) VALUES ('P1', 'SUCO', 'G1'), "
              "('P2', 'SABAO', 'G2'), ('P3', 'AGUA D''ALDEIA', 'G1')");
    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados;
    ctrl.PreencheComboPesquisa(campos, metaDados);
    ASSERT_EQ(metaDados.size(), 6u);

    struct Caso {
        uint8_t campo;
        std::string valor;
        int32_t achados;
    };
    // Field 4 matches the group name whatever the case, so "beb" finds P1 and P3. Field 0 finds
    // "d'ald" inside P3's description, so the quote is searched as text. The last value must find
    // nothing: read as part of the statement, it could match rows.
    for (const Caso& c : {Caso{4, "beb", 2}, Caso{0, "d'ald", 1}, Caso{1, "P2", 1}, Caso{3, "' OR '1'='1", 0}}) {
        auto pedido = std::make_shared<dtoTelasConsulta>();
        pedido->IndexCampo = c.campo;
        pedido->Criterio = 0;  // contém
        auto tela = std::make_shared<dtoTelaAlteraGrupoTribProduto>();
        std::shared_ptr<rt::Collection> titulos;
        ctrl.AtualizaGrid(campos, metaDados, titulos, pedido, tela, c.valor);
        EXPECT_EQ(tela->colecao()->Count(), c.achados) << c.valor;
    }
}

// Each store registers its own bar codes: logged in store 3, a bar code
// only store 4 gave to P2 finds nothing, and store 3's own finds P1; a
// search on another field still lists a product with no bar code here.
TEST_F(AlteraGrupoTribProdutoTest, CodigoBarrasDaPropriaLoja) {
    // Both products exist and each has a bar code, but P2's belongs to the other store, so only
    // the store can tell the two apart.
    Db().Exec("DELETE FROM produto; DELETE FROM grupo; DELETE FROM codigo_barras; "
              "INSERT INTO produto (codigo, descricao) VALUES ('P1', 'SUCO'), ('P2', 'SABAO'); "
              "INSERT INTO codigo_barras (empresa, codigo, codigo_barras) VALUES (3, 'P1', '7890001'), "
              "(" + std::to_string(kOutraLoja) + ", 'P2', '7890002')");
    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> metaDados;
    ctrl.PreencheComboPesquisa(campos, metaDados);
    // Pins the bar code field to position 2, the index that the searches below pass.
    ASSERT_EQ(metaDados.at(2)->ValorVisao, "Código barras");
    // Returns the codes found, each followed by a space, so one hit reads "P1 " and none reads "".
    // The request and the screen object are new on each call.
    auto achados = [&](uint8_t campo, int16_t criterio, const std::string& valor) {
        auto pedido = std::make_shared<dtoTelasConsulta>();
        pedido->IndexCampo = campo;
        pedido->Criterio = criterio;
        auto tela = std::make_shared<dtoTelaAlteraGrupoTribProduto>();
        std::shared_ptr<rt::Collection> titulos;
        ctrl.AtualizaGrid(campos, metaDados, titulos, pedido, tela, valor);
        std::string r;
        for (const auto& e : *tela->colecao()) r += e.AsObject<cDPProduto>()->Codigo + " ";
        return r;
    };
    EXPECT_EQ(achados(2, 4, "7890002"), "");
    // The piece 789000 is in both 7890001 and 7890002, yet only P1 may come back.
    EXPECT_EQ(achados(2, 0, "789000"), "P1 ");
    EXPECT_EQ(achados(2, 4, "7890001"), "P1 ");
    EXPECT_EQ(achados(0, 0, "sab"), "P2 ");
}

} // namespace
