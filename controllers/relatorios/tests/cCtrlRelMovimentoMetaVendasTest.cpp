// The product-group levels the sales-goal report takes from the logged
// company's parameters: copied as numbers when the company has parameters,
// left as they were (and still True) when it has none.
#include <controllers/relatorios/cCtrlRelMovimentoMetaVendas.h>

#include <mappers/testing/MapeadoresTest.h>

#include <domain/metas/dtoRelatorioMetaVendas.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct CasoMetaVendas {
    const char* nome;
    const char* parametros;  // nullptr: the company has none
    int16_t grupo;
    int16_t subgrupo;
};

class NivelGrupo : public MapeadoresTest, public ::testing::WithParamInterface<CasoMetaVendas> {};

TEST_P(NivelGrupo, CopiesTheLevelsOfTheLoggedCompany) {
    const auto& c = GetParam();
    Db().Exec("DELETE FROM dados_impressora; DELETE FROM niveis_codigo_grupo;");
    if (c.parametros) Db().Exec(c.parametros);
    auto dto = std::make_shared<dtoRelatorioMetaVendas>();
    dto->NivelGrupo = 7;
    dto->NivelSubGrupo = 8;
    EXPECT_TRUE(cCtrlRelMovimentoMetaVendas().ObterNivelGrupoProdutos(dto));
    EXPECT_EQ(dto->NivelGrupo, c.grupo);
    EXPECT_EQ(dto->NivelSubGrupo, c.subgrupo);
    EXPECT_TRUE(caixas->Boxes().empty()) << caixas->LastBox().prompt;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NivelGrupo,
    ::testing::Values(CasoMetaVendas{"WithLevels",
                                     "INSERT INTO dados_impressora (fk_empresa) VALUES (3); "
                                     "INSERT INTO niveis_codigo_grupo (empresa, nivel1, nivel2) VALUES (3, '2', '4')",
                                     2, 4},
                      CasoMetaVendas{"ParametersWithoutLevels", "INSERT INTO dados_impressora (fk_empresa) VALUES (3)",
                                     0, 0},
                      CasoMetaVendas{"NoParameters", nullptr, 7, 8}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
