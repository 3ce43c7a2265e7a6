/*
 * Checks cMapTransportadora and cMapConvenio against rows written straight into the test database.
 * SetUp seeds the carriers and empties the member table, and the tests then go through the
 * mappers' public calls and compare what comes back with those rows. List requests travel in a
 * dtoTelasConsulta, which carries the code or condition in and the collection out. Besides the
 * data, the tests watch the level on the shared connection and the message boxes gathered by the
 * fixture.
 */
#include "MapeadoresPessoaFixture.h"

#include <mappers/pessoas/cMapConvenio.h>
#include <mappers/pessoas/cMapTransportadora.h>

#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <domain/pessoas/cDPConveniado.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/resultados/dtoTelasConsulta.h>

namespace {

class TransportadoraTest : public MapeadoresPessoaTest {
protected:
    void SetUp() override {
        // The base SetUp runs first because the statements below already go through Db().
        MapeadoresPessoaTest::SetUp();
        Db().Exec("DELETE FROM cadastro_conveniado;");
        // Carrier 4 is inactive and has its columns filled, while carrier 2 is active with Null in
        // the optional ones. Together they cover the inactive case and the reading of Null text.
        Db().Exec("INSERT INTO transportadora (codigo, nome, fantasia, endereco, bairro, cidade, uf, telefone, cgc, "
                  "conta_contabil, inativo) VALUES (4, 'Rápido Sul Ltda', 'Rápido Sul', 'Av. Brasil, 5', 'Rebouças', "
                  "'Curitiba', 'PR', '4130301010', '33.444.555/0001-66', '21020001', 1), "
                  "(2, 'Transvale', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0)");
    }
    // Code "0" stands for no code: with it the tests get all carriers, or those the condition
    // picks.
    static std::shared_ptr<dtoTelasConsulta> Pedido(std::string codigo) {
        auto dto = std::make_shared<dtoTelasConsulta>();
        dto->Codigo = std::move(codigo);
        return dto;
    }
};

TEST_F(TransportadoraTest, ConsultaSemFiltroDeInativosPorCodigo) {
    const int16_t antes = Nivel();
    {
        // The inner block ends the mapper's life before the last check, so the level is seen both
        // while it exists and after its destructor.
        cMapTransportadora mapa;
        EXPECT_EQ(Nivel(), antes + 1);
        auto todos = Pedido("0");
        ASSERT_TRUE(mapa.ObtemDadosTransportadora(todos));
        EXPECT_EQ(Codigos<cDPTransportadora>(todos->colecao()), "2,4");  // the inactive carrier too
        // Items are keyed by the carrier's code as text.
        auto t = todos->colecao()->ItemAs<cDPTransportadora>(rt::Variant("4"));
        EXPECT_EQ(t->Nome, "Rápido Sul Ltda");
        EXPECT_EQ(t->NomeFantasia, "Rápido Sul");
        EXPECT_EQ(todos->colecao()->ItemAs<cDPTransportadora>(rt::Variant("2"))->NomeFantasia, "");

        // A code replaces the caller's condition.
        auto um = Pedido("2");
        // This condition fits carrier 4 alone, so getting carrier 2 back shows that the code won.
        um->Condicao = cColecaoMetaDados::CondicaoFixa("TP.nome", cCondicao::Operador::Igual, cCondicao::Comparacao::Texto,
                                                       "Rápido Sul Ltda");
        ASSERT_TRUE(mapa.ObtemDadosTransportadora(um));
        EXPECT_EQ(Codigos<cDPTransportadora>(um->colecao()), "2");
        auto nenhum = Pedido("9");
        EXPECT_FALSE(mapa.ObtemDadosTransportadora(nenhum));

        std::shared_ptr<cColecaoMetaDados> campos;
        std::vector<std::shared_ptr<cDPMetaDados>> lista;
        mapa.PreencheComboPesquisa(campos, lista);
        ASSERT_EQ(lista.size(), 3u);
        auto porNome = Pedido("0");
        // The lower-case "ráp" has to find "Rápido Sul", so case does not count here; the Null
        // trade name of carrier 2 is no match.
        porNome->Condicao = campos->CondicaoCriterio("Nome Fantasia", "Inicia", "ráp");
        ASSERT_TRUE(mapa.ObtemDadosTransportadora(porNome));
        EXPECT_EQ(Codigos<cDPTransportadora>(porNome->colecao()), "4");
    }
    EXPECT_EQ(Nivel(), antes);
}

TEST_F(TransportadoraTest, LeituraPorCodigoEPreenchimento) {
    cMapTransportadora mapa;
    std::string codigo = "4";
    auto t = mapa.ObterTransportadora(codigo);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Codigo, 4);
    EXPECT_EQ(t->DPPessoa()->RazaoSocial, "Rápido Sul Ltda");
    EXPECT_EQ(t->DPPessoa()->NomeFantasia, "Rápido Sul");
    EXPECT_EQ(t->DPPessoa()->Endereco, "Av. Brasil, 5");
    EXPECT_EQ(t->DPPessoa()->Bairro, "Rebouças");
    EXPECT_EQ(t->DPPessoa()->CNPJ(), "33.444.555/0001-66");
    EXPECT_EQ(t->DPPessoa()->DPCidade()->Descricao, "Curitiba");
    EXPECT_EQ(t->DPPessoa()->DPCidade()->Estado, "PR");
    EXPECT_EQ(t->ContaContabil, "21020001");
    codigo = "2";
    EXPECT_EQ(mapa.ObterTransportadora(codigo)->DPPessoa()->Endereco, "");
    // An unknown code still gives an object, with Codigo 0, so callers have to test the code and
    // not the pointer.
    codigo = "77";
    t = mapa.ObterTransportadora(codigo);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Codigo, 0);

    auto dado = std::make_shared<cDPTransportadora>();
    dado->Codigo = 4;
    // The second pointer keeps hold of the first object, which tells a replaced object from one
    // filled in place.
    auto original = dado;
    ASSERT_TRUE(mapa.RetornaDPTransportadora(dado));
    EXPECT_NE(dado, original);
    EXPECT_EQ(dado->Nome, "Rápido Sul Ltda");
    auto ausente = std::make_shared<cDPTransportadora>();
    ausente->Codigo = 8;
    ausente->Nome = "como estava";
    // On a miss both the pointer and the object's contents have to stay as they were.
    auto mesmo = ausente;
    EXPECT_FALSE(mapa.RetornaDPTransportadora(ausente));
    EXPECT_EQ(ausente, mesmo);
    EXPECT_EQ(ausente->Nome, "como estava");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(TransportadoraTest, ConveniadoDeDuasEmpresasListadoDuasVezes) {
    // Member 12 belongs to companies 3 and 1. Company 1 is inserted later but comes first by name,
    // so the checks below cannot pass on insertion order.
    Db().Exec("INSERT INTO cadastro_conveniado (codigo, nome_convenio, codigo_cliente, nome_cliente, inativo) VALUES "
              "(3, 'Usina Boa Vista', 12, 'Ana Lima', 0), (1, 'Cooperativa Agrícola', 12, 'Ana Lima', 1), "
              "(3, 'Usina Boa Vista', 5, 'Caio Reis', 0)");
    cMapConvenio mapa;
    auto dto = std::make_shared<dtoTelasConsulta>();
    dto->Codigo = "12";
    ASSERT_TRUE(mapa.ObtemDadosConvenio(dto));
    auto c = dto->colecao();
    ASSERT_EQ(c->Count(), 2);
    // An integer Variant asks by position, counted from 1; a text Variant asks by key.
    auto primeiro = c->ItemAs<cDPConveniado>(rt::Variant(int32_t{1}));
    EXPECT_EQ(primeiro->NomeEmpConveniada, "Cooperativa Agrícola");  // by the company's name
    EXPECT_EQ(primeiro->Inativo, 1);
    // The key joins company and member codes: 1 and 12 give "112", 3 and 12 give "312". The member
    // code alone would repeat.
    EXPECT_EQ(c->ItemAs<cDPConveniado>(rt::Variant("112")), primeiro);
    EXPECT_EQ(c->ItemAs<cDPConveniado>(rt::Variant("312"))->IDEmpConveniada, 3);

    auto todos = std::make_shared<dtoTelasConsulta>();
    ASSERT_TRUE(mapa.ObtemDadosConvenio(todos));
    EXPECT_EQ(todos->colecao()->Count(), 3);

    auto membro = std::make_shared<cDPConveniado>();
    membro->CodigoFuncConveniado = 12;
    ASSERT_TRUE(mapa.PreencheDPConvenio(membro, false));
    // Of the member's two rows the object gets company 1, which also leads the list above.
    EXPECT_EQ(membro->IDEmpConveniada, 1);
    EXPECT_EQ(membro->NomeFuncConveniado, "Ana Lima");
    auto nenhum = std::make_shared<cDPConveniado>();
    nenhum->CodigoFuncConveniado = 40;
    EXPECT_FALSE(mapa.PreencheDPConvenio(nenhum, false));
    EXPECT_EQ(nenhum->IDEmpConveniada, 0);

    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> lista;
    mapa.PreencheComboPesquisa(campos, lista);
    auto porEmpresa = std::make_shared<dtoTelasConsulta>();
    porEmpresa->Condicao = campos->CondicaoCriterio("Empresa Conveniada", "Contém", "boa");
    ASSERT_TRUE(mapa.ObtemDadosConvenio(porEmpresa));
    // "boa" matches "Usina Boa Vista", whose rows are those of members 12 and 5.
    EXPECT_EQ(porEmpresa->colecao()->Count(), 2);
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace
