// The one joining procedure of printed lines: a separator only between
// parts that are there, one call per separator of a mixed line.
#include <core/TextoJunto.h>

#include <gtest/gtest.h>

namespace {

TEST(TextoJunto, SeparatorOnlyBetweenThePartsThatAreThere) {
    using texto_junto::Juntos;
    const struct {
        std::string cidade, estado, impresso;
    } casos[] = {
        {"CURITIBA", "PR", "CURITIBA - PR"},
        {"", "PR", "PR"},
        {"CURITIBA", "", "CURITIBA"},
        {"  ", " PR ", "PR"},
        {"0", "0", ""},
        {"", "", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Juntos({c.cidade, c.estado}, " - "), c.impresso) << c.cidade << "|" << c.estado;
}

// "RUA X - 100, CENTRO, CURITIBA,PR": three separators, three calls.
TEST(TextoJunto, AMixedLineIsOneCallPerSeparator) {
    using texto_junto::Juntos;
    const auto linha = [](std::string_view rua, std::string_view numero, std::string_view bairro,
                          std::string_view cidade, std::string_view estado) {
        return Juntos({Juntos({rua, numero}, " - "), bairro, Juntos({cidade, estado}, ",")}, ", ");
    };
    EXPECT_EQ(linha("RUA X", "100", "CENTRO", "CURITIBA", "PR"), "RUA X - 100, CENTRO, CURITIBA,PR");
    EXPECT_EQ(linha("RUA X", "", "", "", "PR"), "RUA X, PR");
    EXPECT_EQ(linha("", "100", "CENTRO", "CURITIBA", ""), "100, CENTRO, CURITIBA");
    EXPECT_EQ(linha("", "", "", "", ""), "");
}

}  // namespace
