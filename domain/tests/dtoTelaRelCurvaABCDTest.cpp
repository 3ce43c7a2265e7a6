// The ABC curve's row factory: a dynamic object with the 13 columns the
// product mapper fills by name.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <core/cObjetoDinamico.h>

#include <domain/relatorios/dtoTelaRelCurvaABCD.h>

TEST(MontaObjetoCurvaABC, TheRowHasThirteenTextAttributesInOrderWithTheirInitialValues) {
    const std::vector<std::pair<std::string, std::string>> esperado{
        {"Classe", ""},       {"CodigoProduto", ""}, {"Descricao", ""},     {"UltEntrada", ""},
        {"QtdUltEntrada", "0"}, {"UltSaida", ""},    {"QtdSaidaTotal", "0"}, {"ValorPago", "0"},
        {"PrecoMedio", "0"},  {"Lucratividade", "0"}, {"QtdEstoque", "0"},  {"PercClasse", "0"},
        {"PercGeral", "0"}};
    dtoTelaRelCurvaABCD curva;
    auto linha = curva.MontaObjetoCurvaABC();
    ASSERT_TRUE(linha);
    const auto& atributos = *linha->Propriedades();
    ASSERT_EQ(atributos.Count(), 13);
    for (int32_t i = 0; i < 13; ++i) {
        auto atributo = atributos.Item(i + 1);
        EXPECT_EQ(atributo->Nome, esperado[i].first);
        EXPECT_TRUE(atributo->Valor.IsString()) << atributo->Nome;
        EXPECT_EQ(atributo->Valor.ToString(), esperado[i].second) << atributo->Nome;
    }
}

TEST(MontaObjetoCurvaABC, NamesAreFoundRegardlessOfCaseAndEachCallMakesItsOwnRow) {
    dtoTelaRelCurvaABCD curva;
    auto primeira = curva.MontaObjetoCurvaABC();
    auto segunda = curva.MontaObjetoCurvaABC();
    ASSERT_TRUE(primeira && segunda);
    EXPECT_NE(primeira, segunda);

    EXPECT_EQ(primeira->Propriedades()->Item("classe"), primeira->Propriedades()->Item("CLASSE"));
    primeira->Propriedades()->Item("qtdEstoque")->Valor = rt::Variant("12,000");
    primeira->Propriedades()->Item("lucratividade")->Valor = rt::Variant("3,5");

    EXPECT_EQ(primeira->Propriedades()->Item("QtdEstoque")->Valor.ToString(), "12,000");
    EXPECT_EQ(segunda->Propriedades()->Item("QtdEstoque")->Valor.ToString(), "0");
    EXPECT_EQ(segunda->Propriedades()->Item("Lucratividade")->Valor.ToString(), "0");
    EXPECT_EQ(curva.colItensCurva()->Count(), 0);  // the factory leaves the request alone
}
