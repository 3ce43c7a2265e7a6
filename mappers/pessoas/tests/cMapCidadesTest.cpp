/*
 * Checks the city mapper's three services on five fixed cities: the code found by name and state,
 * the codes an electronic invoice requires, and the lookup by city or municipality code. The rows
 * differ in accents, states and missing numbers, and the cases are tables of inputs run in a loop
 * against one mapper. The cases only read, so they all rely on the rows the fixture stores.
 */
#include "MapeadoresPessoaFixture.h"

#include <mappers/pessoas/cMapCidades.h>

#include <domain/pessoas/cDPCidades.h>
#include <domain/resultados/dtoTelasConsulta.h>

namespace {

class CidadesTest : public MapeadoresPessoaTest {
protected:
    void SetUp() override {
        MapeadoresPessoaTest::SetUp();
        // Zero and Null are both stored on purpose: the municipality code is 0 in city 2 and Null
        // in city 4, the country is Null in city 3 and 0 in city 5. Maringá exists in two states,
        // so a name alone does not settle the code.
        Db().Exec("INSERT INTO cadastro_cidades (codigo, cidade, estado, cep, codigo_municipio, codigo_pais, ddd) "
                  "VALUES (1, 'São José dos Pinhais', 'PR', '83000000', 4125506, 1058, 41), "
                  "(2, 'Maringá', 'PR', '87000000', 0, 1058, NULL), (3, 'Açailândia', 'MA', '', 2100055, NULL, 99), "
                  "(4, 'São José', 'SC', '', NULL, 1058, 48), (5, 'Maringá', 'SP', '', 3528700, 0, 11)");
    }
};

// Accents are taken off the stored name only, so callers must pass theirs without accents; letter
// case does not matter. An answer of 0 means no city, and a quote inside the name is searched as
// plain text.
TEST_F(CidadesTest, CodigoPeloNomeSemAcentosNoEstado) {
    cMapCidades mapa;
    struct Caso {
        const char* nome;
        const char* estado;
        int32_t codigo;
    } casos[] = {
        {"SAO JOSE DOS PINHAIS", "PR", 1},
        {"sao jose dos pinhais", "PR", 1},  // the given name is put in capitals
        {"MARINGA", "SP", 5},
        {"MARINGA", "RS", 0},
        {"São José dos Pinhais", "PR", 0},  // accents given are not removed
        {"ACAILANDIA", "MA", 3},            // the stored ç becomes c
        {"AÇAILANDIA", "MA", 0},
        {"X' OR '1'='1", "PR", 0},
    };
    for (const auto& c : casos) {
        std::string nome = c.nome, estado = c.estado;
        EXPECT_EQ(mapa.ObtenhaCodigoCidadePelaDescricao(nome, estado), c.codigo) << c.nome;
    }
}

// A missing code makes the city invalid whether it is 0 or Null, and the message names the field
// to correct; an unknown city has a message of its own.
TEST_F(CidadesTest, CodigosDaNotaEletronicaComAsMensagensExatas) {
    cMapCidades mapa;
    struct Caso {
        int32_t codigo;
        bool valida;
        const char* mensagem;
    } casos[] = {
        {1, true, nullptr},
        {2, false, " Verifique Cadastro de Cidades Campo Código Municipío!"},
        {4, false, " Verifique Cadastro de Cidades Campo Código Municipío!"},
        {3, false, " Verifique Cadastro de Cidades Campo Código País!"},
        {5, false, " Verifique Cadastro de Cidades Campo Código País!"},
        {9, false, "Código da Cidade Inválida! - Verifique o Cadastro!"},
    };
    for (const auto& c : casos) {
        // The list of boxes grows over the whole loop, so each case compares with the size before
        // its own call. A null mensagem stands for no box at all.
        const auto antes = caixas->Boxes().size();
        if (c.mensagem) caixas->ExpectMsgBox();
        EXPECT_EQ(mapa.ValidaCodigoObrigatorioNFE(c.codigo), c.valida) << c.codigo;
        if (c.mensagem) {
            ASSERT_EQ(caixas->Boxes().size(), antes + 1);
            EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        } else {
            EXPECT_EQ(caixas->Boxes().size(), antes);
        }
    }
}

TEST_F(CidadesTest, ConsultaPorCodigoOuPeloMunicipio) {
    cMapCidades mapa;
    auto dto = std::make_shared<dtoTelasConsulta>();
    ASSERT_TRUE(mapa.ObtemDadosCidades(dto));
    EXPECT_EQ(Codigos<cDPCidades>(dto->colecao()), "1,2,3,4,5");
    auto maringa = dto->colecao()->ItemAs<cDPCidades>(rt::Variant("2"));
    // A Null ddd reads as 0, as does the Null country of city 3 below.
    EXPECT_EQ(maringa->DDD, 0);
    EXPECT_EQ(maringa->CodigoPais, 1058);
    EXPECT_EQ(dto->colecao()->ItemAs<cDPCidades>(rt::Variant("3"))->CodigoPais, 0);

    auto porMunicipio = std::make_shared<dtoTelasConsulta>();
    porMunicipio->Codigo = "3528700";
    // True turns Codigo from a city code into a municipality code: 3528700 finds city 5.
    ASSERT_TRUE(mapa.ObtemDadosCidades(porMunicipio, true));
    EXPECT_EQ(Codigos<cDPCidades>(porMunicipio->colecao()), "5");

    auto nenhum = std::make_shared<dtoTelasConsulta>();
    nenhum->Codigo = "3";
    EXPECT_FALSE(mapa.ObtemDadosCidades(nenhum, true));  // 3 is a city code, not a municipality code
}

}  // namespace
