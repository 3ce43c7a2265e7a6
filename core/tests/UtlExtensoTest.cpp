#include "UtlApoio.h"

#include <rt/Currency.h>

namespace {

struct Extenso {
    const char* valor;
    const char* texto;
};

class FazExtenso : public UtlTest, public ::testing::WithParamInterface<Extenso> {};

TEST_P(FazExtenso, EmReais) {
    EXPECT_EQ(utl.FazExtenso(rt::Currency::Parse(GetParam().valor), false), GetParam().texto) << GetParam().valor;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, FazExtenso,
    ::testing::Values(
        Extenso{"1", "Hum Real."}, Extenso{"2.50", "Dois Reais e Cinquenta Centavos."},
        Extenso{"10", "Dez Reais."}, Extenso{"11", "Onze Reais."}, Extenso{"14", "Quatorze Reais."},
        Extenso{"17", "Dezessete Reais."}, Extenso{"100", "Cem Reais."}, Extenso{"101", "Cento e Hum Reais."},
        Extenso{"1000", "Hum Mil Reais."}, Extenso{"1500", "Hum Mil e Quinhentos Reais."},
        Extenso{"110000", "Cento e Dez Mil Reais."}, Extenso{"250000", "Duzentos e Cinquenta Mil Reais."},
        Extenso{"1000000", "Hum Milhão de Reais."}, Extenso{"2000000", "Dois Milhões de Reais."},
        Extenso{"1500000", "Hum Milhão e Quinhentos Mil Reais."},
        Extenso{"2345678.90",
                "Dois Milhões e Trezentos e Quarenta e Cinco Mil e Seiscentos e Setenta e Oito Reais e Noventa "
                "Centavos."},
        Extenso{"1000000000", "Hum Bilhão de Reais."}, Extenso{"3000000001", "Três Bilhões e Hum Reais."},
        Extenso{"1000000.50", "Hum Milhão de Reais e Cinquenta Centavos."},
        Extenso{"9999999999.99",
                "Nove Bilhões e Novecentos e Noventa e Nove Milhões e Novecentos e Noventa e Nove Mil e "
                "Novecentos e Noventa e Nove Reais e Noventa e Nove Centavos."},
        Extenso{"0.01", "Hum Centavo "}, Extenso{"0.50", "Cinquenta Centavos "},
        Extenso{"1.01", "Hum Real e Hum Centavo."}, Extenso{"0.005", "Hum Centavo "}));

TEST_F(UtlTest, FazExtensoSoONumeral) {
    EXPECT_EQ(utl.FazExtenso(rt::Currency(21), true), "Vinte e Hum ");
    EXPECT_EQ(utl.FazExtenso(rt::Currency(1000000), true), "Hum Milhão ");
    EXPECT_EQ(utl.FazExtenso(rt::Currency::Parse("2.5"), true), "Três ");  // rounded as the digits are written
}

TEST_F(UtlTest, FazExtensoDeValorNegativoLevanta5) {
    for (const char* valor : {"-1", "-0.01", "-2500.75"})
        for (bool numeral : {false, true}) {
            try {
                const std::string texto = utl.FazExtenso(rt::Currency::Parse(valor), numeral);
                ADD_FAILURE() << valor << " virou " << texto;
            } catch (const rt::Error& e) {
                EXPECT_EQ(e.Number(), rt::errnum::InvalidProcedureCall) << valor;
            }
        }
    EXPECT_EQ(utl.FazExtenso(rt::Currency(), false), "");
}

TEST_F(UtlTest, FazExtensoAcimaDoTetoNaoEscreveTextoErrado) {
    try {
        utl.FazExtenso(rt::Currency::Parse("10000000000"), false);
        FAIL() << "sem erro";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), rt::errnum::Overflow);
    }
}

TEST_F(UtlTest, MesesPorExtenso) {
    const char* meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                           "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(utl.RetornaMesPorExtenso(rt::DateSerial(2024, m, 10)), meses[m - 1]);
}

TEST_F(UtlTest, FimDoMesEAnosBissextos) {
    struct {
        const char* data;
        const char* compacta;
        const char* fim;
    } casos[] = {{"15/02/2024", "20240215", "2024-02-29"}, {"15/02/1900", "19000215", "1900-02-28"},
                 {"01/02/2000", "20000201", "2000-02-29"}, {"10/02/2023", "20230210", "2023-02-28"},
                 {"30/04/2024", "20240430", "2024-04-30"}, {"01/12/2024", "20241201", "2024-12-31"},
                 {"09/11/2024", "20241109", "2024-11-30"}};
    for (auto& c : casos) {
        std::string data = c.data;
        EXPECT_EQ(utl.FimdoMes(data), c.fim) << c.data;
        EXPECT_EQ(data, c.compacta);
    }
    EXPECT_TRUE(utl.Bissexto(2000));
    EXPECT_FALSE(utl.Bissexto(2100));
    EXPECT_TRUE(utl.Bissexto(2024));
    EXPECT_FALSE(utl.Bissexto(2023));
}

TEST_F(UtlTest, FimDoMesDeTextoQueNaoEDataRelata) {
    EsperaRelatorio();
    std::string data = "abc";
    EXPECT_EQ(utl.FimdoMes(data), "");
    EXPECT_EQ(data, "abc");
    ConfereRelatorio("cUtlGeral - FimdoMes");
}

struct Juros {
    int32_t dias;
    const char* taxa;
    const char* valor;
    uint8_t opcao;
    const char* esperado;
};

class CalculaJuros : public UtlTest, public ::testing::WithParamInterface<Juros> {};

TEST_P(CalculaJuros, Compostos) {
    const auto& j = GetParam();
    EXPECT_EQ(utl.CalculaJurosCompostos(j.dias, rt::Currency::Parse(j.taxa), rt::Currency::Parse(j.valor), j.opcao),
              rt::Currency::Parse(j.esperado))
        << j.dias << " dias";
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, CalculaJuros,
    ::testing::Values(Juros{30, "0.1", "1000", 0, "1030"}, Juros{30, "0.1", "1000", 1, "30"},
                      Juros{45, "0.1", "1000", 0, "1045.45"}, Juros{45, "0.1", "1000", 1, "45.45"},
                      Juros{60, "0.1", "1000", 1, "60.90"}, Juros{60, "0.1", "1000", 0, "1060.90"},
                      // up to 30 days the interest keeps 3 decimals: 123.45 x 7 x 0.0033 = 2.851695
                      Juros{7, "0.33", "123.45", 1, "2.852"}, Juros{0, "0.1", "1000", 0, "1000"},
                      // 61 days: 1000 -> 1030 -> 1060.9, then 1 day: 1.0609 -> 1.06
                      Juros{61, "0.1", "1000", 0, "1061.96"}));

}  // namespace
