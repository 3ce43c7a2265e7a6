#include <mappers/frame/ChaveDaLoja.h>

#include <rt/Error.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct Caso {
    int prefixo;
    int64_t valor;
    int64_t chave;  // 0: refused
};

class ChaveComPrefixoTest : public ::testing::TestWithParam<Caso> {};

TEST_P(ChaveComPrefixoTest, DigitosDoPrefixoAntesDosDaSequencia) {
    const auto& c = GetParam();
    if (c.chave == 0) {
        EXPECT_THROW(ChaveComPrefixo(static_cast<uint8_t>(c.prefixo), c.valor), rt::Error);
    } else {
        EXPECT_EQ(ChaveComPrefixo(static_cast<uint8_t>(c.prefixo), c.valor), c.chave);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ChaveComPrefixoTest,
                         ::testing::Values(Caso{7, 15, 715}, Caso{0, 15, 15}, Caso{3, 1234, 31234},
                                           Caso{12, 8, 128}, Caso{255, 1, 2551},
                                           Caso{2, 147483647, 2147483647},  // the largest key there is
                                           Caso{2, 147483648, 0},           // one past 32 bits
                                           Caso{255, 99999999, 0}, Caso{0, 2147483648LL, 0},
                                           Caso{7, 0, 0}, Caso{0, 0, 0}));

}  // namespace
