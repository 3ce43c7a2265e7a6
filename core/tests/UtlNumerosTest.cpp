/*
 * Checks how typed numbers are read, formatted and cut to a number of decimals. Several helpers
 * take their argument by reference and rewrite it, so the tests compare the caller's variable
 * after the call as well as the result. Expected texts such as "1.234,5000" hold only under a
 * locale with a decimal comma, and one block switches to the US locale for its own scope.
 */
#include "UtlApoio.h"

#include <rt/Convert.h>

#include <gmock/gmock.h>

namespace {

using NumerosTest = UtlTest;

struct ValorDigitado {
    const char* digitado;
    double numero;
};

class FValidaValor : public UtlTest, public ::testing::WithParamInterface<ValorDigitado> {};

TEST_P(FValidaValor, ORightmostSeparatorIsTheDecimalPoint) {
    // The call rewrites its argument, so it gets a copy, and the failure message prints the
    // untouched parameter.
    std::string texto = GetParam().digitado;
    EXPECT_DOUBLE_EQ(utl.fValidaValor(texto), GetParam().numero) << GetParam().digitado;
}

// With both separators present the last one wins: "1.234,56" and "1,234.56" both give 1234.56. A
// text without digits gives 0 instead of an error.
INSTANTIATE_TEST_SUITE_P(Digitados, FValidaValor,
                         ::testing::Values(ValorDigitado{"1.234,56", 1234.56}, ValorDigitado{"1,234.56", 1234.56},
                                           ValorDigitado{"12,5", 12.5}, ValorDigitado{"-5,5", -5.5},
                                           ValorDigitado{"R$ 10,00", 10}, ValorDigitado{"1.234.567,8", 1234567.8},
                                           ValorDigitado{"100", 100}, ValorDigitado{"", 0},
                                           ValorDigitado{"abc", 0}, ValorDigitado{"€ 3,25", 3.25}));

TEST_F(NumerosTest, FValidaValorDeixaOTextoNormalizado) {
    std::string texto = "1.234,56";
    utl.fValidaValor(texto);
    EXPECT_EQ(texto, " 1234.56");  // one separator removed, one blank in front
    // The length stays at eight characters: "R", "$" and the blank become three blanks and the
    // comma becomes a point.
    texto = "R$ 10,00";
    utl.fValidaValor(texto);
    EXPECT_EQ(texto, "   10.00");
}

TEST_F(NumerosTest, QuantidadeEPorcentagemAjustamAVariavelDoChamador) {
    // A text that is no number yields zero with four decimals, and the caller's variable changes
    // from text to the integer 0.
    rt::Variant q("abc");
    EXPECT_EQ(utl.fValidaValorQuantidade(q), rt::Variant("0,0000"));
    EXPECT_EQ(q, rt::Variant(int32_t{0}));
    rt::Variant q2(1234.5);
    EXPECT_EQ(utl.fValidaValorQuantidade(q2), rt::Variant("1.234,5000"));

    // Values above 100 are capped both in the result and in the variable, so 150 comes back as
    // 100.
    rt::Variant p(int32_t{150});
    EXPECT_EQ(utl.fConvertePorcentagem(p), rt::Variant("100,00"));
    EXPECT_EQ(p, rt::Variant(int32_t{100}));
    rt::Variant texto("xyz");
    EXPECT_EQ(utl.fConvertePorcentagem(texto), rt::Variant("0,00"));
    EXPECT_EQ(texto, rt::Variant(int32_t{0}));
    rt::Variant normal("12,5");
    EXPECT_EQ(utl.fConvertePorcentagem(normal), rt::Variant("12,50"));
}

TEST_F(NumerosTest, CasasDecimais) {
    EXPECT_EQ(utl.CasasDecimais(0), "###,##0");
    EXPECT_EQ(utl.CasasDecimais(2), "##,###,##0.00");
    EXPECT_EQ(utl.CasasDecimais(3), "##,###,##0.000");
}

struct Corte {
    const char* valor;
    int16_t casas;
    const char* esperado;
};

class Truncar : public UtlTest, public ::testing::WithParamInterface<Corte> {};

TEST_P(Truncar, CortaEmDirecaoAMenosInfinito) {
    const auto& c = GetParam();
    // Rounding goes down, not toward zero: -2.001 at two places lies between -2.01 and -2.00 and
    // gives -2.01.
    EXPECT_EQ(utl.Truncar(rt::Currency::Parse(c.valor), c.casas), rt::Currency::Parse(c.esperado))
        << c.valor << " / " << c.casas;
}

// Currency holds four decimals, so asking for 4 or 6 changes nothing. A negative count cuts left
// of the point: -1 turns 157 into 150.
INSTANTIATE_TEST_SUITE_P(Casos, Truncar,
                         ::testing::Values(Corte{"2.999", 2, "2.99"}, Corte{"-2.001", 2, "-2.01"},
                                           Corte{"1.239", 2, "1.23"}, Corte{"-1.231", 2, "-1.24"},
                                           // exact on the fixed point: no 1.15 -> 1.14 of a double product
                                           Corte{"1.15", 2, "1.15"}, Corte{"-3", 2, "-3"},
                                           Corte{"7.9", 0, "7"}, Corte{"-7.1", 0, "-8"},
                                           Corte{"1.2345", 4, "1.2345"}, Corte{"1.2345", 6, "1.2345"},
                                           Corte{"157", -1, "150"}));

TEST_F(NumerosTest, TrocaVirgulaPorPonto) {
    rt::Variant v(1234.5);
    std::string casas;
    EXPECT_EQ(utl.TrocaVirgulaPorPonto(v, casas), rt::Variant("1234.50"));
    EXPECT_EQ(casas, "2");
    std::string tres = "3";
    rt::Variant texto("abc");
    EXPECT_EQ(utl.TrocaVirgulaPorPonto(texto, tres), rt::Variant("0.000"));
    EXPECT_EQ(texto, rt::Variant(int32_t{0}));
    {
        // The US locale lasts until the block ends. The output must have a point here too, with
        // the zero kept before it.
        rt::ScopedLocale eua(rt::Locale::EnUS());
        rt::Variant w(-0.5);
        std::string duas = "2";
        EXPECT_EQ(utl.TrocaVirgulaPorPonto(w, duas), rt::Variant("-0.50"));
    }
}

TEST_F(NumerosTest, TrocaVirgulaPorPontoComCasasInvalidasRelata) {
    EsperaRelatorio();
    rt::Variant v(1.5);
    std::string casas = "x";
    EXPECT_TRUE(utl.TrocaVirgulaPorPonto(v, casas).IsEmpty());
    ConfereRelatorio("cUtlNFE - TrocaVirgulaPorPonto");
}

TEST_F(NumerosTest, TextoNumeroLido) {
    // Reading stops at the first character that cannot continue the number, so "1; DROP TABLE x"
    // leaves only "1".
    EXPECT_EQ(cUtlGeral::TextoNumeroLido("12"), "12");
    EXPECT_EQ(cUtlGeral::TextoNumeroLido("12.5"), "12.5");
    EXPECT_EQ(cUtlGeral::TextoNumeroLido("12,5"), "12");  // read from the left, "." is the point
    EXPECT_EQ(cUtlGeral::TextoNumeroLido(""), "0");
    EXPECT_EQ(cUtlGeral::TextoNumeroLido("abc"), "0");
    EXPECT_EQ(cUtlGeral::TextoNumeroLido("-7"), "-7");
    EXPECT_EQ(cUtlGeral::TextoNumeroLido("1; DROP TABLE x"), "1");
}

}  // namespace
