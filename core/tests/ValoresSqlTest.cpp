// SQL literals: the same SQL for numbers under every regional setting, dates
// read in the workstation's format, every text through the one quoting.
#include <core/cUtlGeral.h>

#include <dlg/testing/GTestDialogs.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Locale.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The parameter picks the regional setting, true for Brazilian and false for US, so every test of
// this suite runs under both.
class ValoresSql : public ::testing::TestWithParam<bool> {
protected:
    // The locale member is declared before the utility object, so it is in force when that object
    // is built and is restored only after it is destroyed.
    ValoresSql() : local_(GetParam() ? rt::Locale::PtBR() : rt::Locale::EnUS()) {}
    // A date text as the workstation writes it.
    std::string DataLocal(int d, int m, int a) const {
        // The longest text, such as "31/01/2024", takes ten characters and a terminator. The US
        // form puts the month first and has no leading zeros: "1/31/2024".
        char t[16];
        if (GetParam())
            std::snprintf(t, sizeof t, "%02d/%02d/%04d", d, m, a);
        else
            std::snprintf(t, sizeof t, "%d/%d/%04d", m, d, a);
        return t;
    }
    rt::ScopedLocale local_;
    cUtlGeral utl;
};

TEST_P(ValoresSql, NumerosDaoOMesmoSqlEmQualquerRegiao) {
    // Code 1 writes the value and then the given text; code 2 writes the text first, as a column
    // name with its equals sign. Numbers get a point and seven decimals under both settings.
    EXPECT_EQ(utl.sqlValor("s", 1, ", ", 1234.5), "s1234.5000000, ");
    EXPECT_EQ(utl.sqlValor("s", 1, ",", 0.1), "s0.1000000,");
    EXPECT_EQ(utl.sqlValor("s", 2, "valor = ", -2.25), "svalor = -2.2500000");
    // The raw amount counts ten-thousandths, so 12345 is 1.2345. Code 9 places the text as code 2
    // does.
    EXPECT_EQ(utl.sqlValor("s", 9, "valor = ", rt::Currency::FromRaw(12345)), "svalor = 1.2345000");
    // Eight decimals are rounded to seven, not cut: .12345678 becomes .1234568.
    EXPECT_EQ(utl.sqlValor("", 1, "", rt::Decimal::Parse("123456789.12345678")), "123456789.1234568");
    EXPECT_EQ(utl.sqlNumero("s", 2, "codigo = ", "0012"), "scodigo = 12");
    EXPECT_EQ(utl.sqlNumero("s", 1, ", ", int32_t{-7}), "s-7, ");
    std::string s = "x";
    utl.sqlValor1(s, 1, ")", 3);
    EXPECT_EQ(s, "x3.0000000)");
    // Unlike sqlValor, this one accepts a text that is no number, returning zero and setting the
    // caller's variable to 0.
    rt::Variant v("abc");
    EXPECT_EQ(utl.fValidaValor2(v), rt::Variant("0.0000000"));
    EXPECT_EQ(v, rt::Variant(int32_t{0}));
}

// A numeric mask gives a text that is no number back as it is; none of it
// may reach the statement.
TEST_P(ValoresSql, TextoQueNaoENumeroNaoEntraComoDecimal) {
    for (const char* texto : {"1; DROP TABLE x", "abc", "0x10", "12 OR 1=1", ""}) {
        try {
            const std::string sql = utl.sqlValor("s", 1, ",", texto);
            // Reaching this line means nothing was thrown. The explicit try is used because the
            // error number is checked too.
            ADD_FAILURE() << texto << " virou " << sql;
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.Number(), 13) << texto;
        }
        std::string s = "s";
        EXPECT_THROW(utl.sqlValor1(s, 2, "v = ", texto), rt::Error) << texto;
        // The statement keeps its old text when the value is refused, so no half-written piece is
        // left behind.
        EXPECT_EQ(s, "s");
    }
    try {
        utl.sqlValor("s", 1, ",", rt::Variant::Null());
        ADD_FAILURE() << "Null aceito";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), 94);
    }
    // Typed amounts in the workstation's own form are numbers.
    EXPECT_EQ(utl.sqlValor("", 1, "", GetParam() ? "1.234,5" : "1,234.5"), "1234.5000000");
}

TEST_P(ValoresSql, DatasSaoLidasNoFormatoDaEstacao) {
    EXPECT_EQ(utl.sqlData("d = ", 2, "", DataLocal(31, 1, 2024)), rt::Variant("d = '2024-01-31'"));
    // The time of day is dropped, so 13:00 on 29 February gives just that date.
    EXPECT_EQ(utl.sqlData("(", 1, ", ", rt::DateFromParts(2024, 2, 29, 13, 0, 0)), rt::Variant("('2024-02-29', "));
    // The zero time stands for no date and is written as Null without quotes. An unknown code such
    // as 3 returns an Empty variant instead.
    EXPECT_EQ(utl.sqlData("(", 1, ", ", "00:00:00"), rt::Variant("(Null, "));
    EXPECT_TRUE(utl.sqlData("(", 3, ", ", "00:00:00").IsEmpty());
    std::string s = "x ";
    // This variant extends the caller's string and returns Empty, so the result must be read from
    // the string.
    EXPECT_TRUE(utl.sqlData1(s, 2, "data = ", DataLocal(1, 12, 2023)).IsEmpty());
    EXPECT_EQ(s, "x data = '2023-12-01'");
    EXPECT_THROW(utl.sqlData("", 1, "", "não é data"), rt::Error);

    // One minute before midnight still gives the same day: the time is cut, not rounded.
    EXPECT_EQ(utl.FormataData(rt::DateFromParts(2024, 1, 31, 23, 59, 0)), rt::Variant("'2024-01-31'"));
    EXPECT_EQ(utl.FormataData(""), rt::Variant("Null"));
    EXPECT_EQ(utl.FormataData("00:00:00"), rt::Variant("Null"));
    EXPECT_EQ(utl.FormataData(DataLocal(5, 6, 2022)), rt::Variant("'2022-06-05'"));
}

// NaN and the infinities have no literal: every numeric appender raises 6
// (as a number too large for a whole number does) instead of writing 0.
TEST_P(ValoresSql, NaNInfinitoEValoresEnormesEmCadaLiteralNumerico) {
    const double inf = std::numeric_limits<double>::infinity();
    const rt::Variant semNumero[] = {rt::Variant(std::numeric_limits<double>::quiet_NaN()), rt::Variant(inf),
                                     rt::Variant(-inf), rt::Variant(std::numeric_limits<float>::infinity())};
    // Each entry wraps one appender behind the same signature, so all of them get the same values,
    // and the name identifies the one that failed. fValidaValor2 changes its argument, so it works
    // on a copy.
    const std::vector<std::pair<const char*, std::function<void(const rt::Variant&)>>> literais = {
        {"sqlValor", [&](const rt::Variant& v) { utl.sqlValor("s", 1, ",", v); }},
        {"sqlValor1", [&](const rt::Variant& v) { std::string s; utl.sqlValor1(s, 2, "v = ", v); }},
        {"fValidaValor2", [&](const rt::Variant& v) { rt::Variant c = v; utl.fValidaValor2(c); }},
        {"sqlNumero", [&](const rt::Variant& v) { utl.sqlNumero("s", 2, "codigo = ", v); }},
        {"sqlNumero1", [&](const rt::Variant& v) { std::string s; utl.sqlNumero1(s, 1, ",", v); }},
        {"sqlBoolean", [&](const rt::Variant& v) { utl.sqlBoolean("s", 1, ",", v); }},
    };
    // Six appenders times four values give 24 calls, and each must raise the error by itself.
    for (const auto& [nome, literal] : literais)
        for (const auto& v : semNumero) {
            try {
                literal(v);
                ADD_FAILURE() << nome << " escreveu " << rt::CStr(v);
            } catch (const rt::Error& e) {
                EXPECT_EQ(e.Number(), 6) << nome << " " << rt::CStr(v);
            }
        }
    // Read from a text (the batched update's whole numbers): "1e999" is infinity.
    EXPECT_THROW(cUtlGeral::TextoNumeroLido("1e999"), rt::Error);

    // A huge value that is a number is written with every digit.
    EXPECT_EQ(utl.sqlValor("", 1, "", 1e300), "1" + std::string(300, '0') + ".0000000");
    // 1e20 has an exact double representation, so the expected digits carry no rounding error.
    EXPECT_EQ(utl.sqlValor("", 1, "", -1e20), "-100000000000000000000.0000000");
    // A number too large for a whole number falls back to seven decimals here instead of raising
    // an error, while -3.0 is written as plain -3.
    EXPECT_EQ(utl.sqlBoolean("", 1, "", 1e20), "100000000000000000000.0000000");
    EXPECT_EQ(utl.sqlBoolean("", 1, "", -3.0), "-3");
    // The largest amount needs 63 bits and a double holds 53, so going through a double would
    // change the last digits.
    EXPECT_EQ(utl.sqlValor("", 1, "", rt::Currency::FromRaw(INT64_MAX)), "922337203685477.5807000");
    // Whole numbers must fit in 32 signed bits: 2147483648 is one above the maximum and is already
    // refused.
    for (const rt::Variant& grande : {rt::Variant(1e300), rt::Variant(2147483648.0), rt::Variant("99999999999")})
        try {
            utl.sqlNumero("", 1, "", grande);
            ADD_FAILURE() << rt::CStr(grande);
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.Number(), 6) << rt::CStr(grande);
        }
}

// The suffixes leave out the hyphen because test names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Regioes, ValoresSql, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ptBR" : "enUS"; });

TEST(Textos, UmaSoFormaDeAspas) {
    cUtlGeral utl;
    EXPECT_EQ(utl.sqlTexto("INSERT ... VALUES (", 1, ", ", "d'agua"), "INSERT ... VALUES ('d''agua', ");
    // Only this exact spelling becomes the SQL null; "null" in small letters is ordinary text and
    // gets quotes.
    EXPECT_EQ(utl.sqlTexto("", 1, "", "Null"), "Null");
    EXPECT_EQ(utl.sqlTexto("", 1, "", "null"), "'null'");
    // The three quotes at the start are the opening one plus the typed one doubled, so the rest
    // stays inside the literal.
    EXPECT_EQ(utl.sqlTexto("w ", 2, "nome = ", "'; DROP TABLE x; --"), "w nome = '''; DROP TABLE x; --'");
    // With an unknown code the returning form gives an empty text and loses the prefix, while the
    // appending form leaves its string alone.
    EXPECT_EQ(utl.sqlTexto("s", 0, "", "x"), "");
    std::string s = "s";
    utl.sqlTexto1(s, 5, "", "x");
    EXPECT_EQ(s, "s");
    EXPECT_EQ(utl.preparaTexto("O'Brien"), "'O''Brien'");
    EXPECT_EQ(utl.preparaData(rt::DateFromParts(1999, 12, 31)), "'1999-12-31'");
}

TEST(Booleanos, SoBooleanoOuNumeroEscritosSemAspas) {
    cUtlGeral utl;
    // Code 2 puts the text after the value here, unlike in sqlValor, where it goes before.
    EXPECT_EQ(utl.sqlBoolean("a = ", 2, ", ", true), "a = True, ");
    EXPECT_EQ(utl.sqlBoolean("", 1, "", false), "False");
    EXPECT_EQ(utl.sqlBoolean("", 1, "", int32_t{1}), "1");
    try {
        utl.sqlBoolean("", 1, "", "True; DROP TABLE x");
        ADD_FAILURE() << "texto aceito";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), 13);
    }
    EXPECT_THROW(utl.sqlNumero("", 1, "", "1 OR 1=1"), rt::Error);
}

TEST(Nulos, DoBancoParaATelaEDeVolta) {
    cUtlGeral utl;
    // The flag picks the substitute for a missing value: true gives an empty text and false the
    // integer 0. Other values pass through unchanged.
    EXPECT_EQ(utl.TrataNulos("  ", true), rt::Variant(""));
    EXPECT_EQ(utl.TrataNulos("Null", false), rt::Variant(int32_t{0}));
    EXPECT_EQ(utl.TrataNulos(rt::Variant::Null(), false), rt::Variant(int32_t{0}));
    EXPECT_EQ(utl.TrataNulos("x", true), rt::Variant("x"));
    // A zero amount is sent as Null, while a nonzero number keeps its value and type.
    EXPECT_EQ(utl.EnviaBanco("0,00"), rt::Variant("Null"));
    EXPECT_EQ(utl.EnviaBanco(rt::Variant::Null()), rt::Variant("Null"));
    EXPECT_EQ(utl.EnviaBanco(int32_t{5}), rt::Variant(int32_t{5}));
    // The zero date stands for no date in both directions: it is shown as an empty text, and an
    // unreadable text is turned into it.
    EXPECT_EQ(utl.RecebeData(rt::Date()), "");
    EXPECT_EQ(utl.RecebeData(rt::DateFromParts(2024, 1, 31)), "31/01/2024");
    EXPECT_EQ(utl.EnviaData("31/01/2024 10:00:00"), rt::DateFromParts(2024, 1, 31));
    EXPECT_EQ(utl.EnviaData("xx"), rt::Date());
    EXPECT_EQ(utl.ChecaData("xx"), "00:00:00");
    // The quote is replaced by a blank, not doubled, so the text keeps its length.
    EXPECT_EQ(utl.RetiraAspaSimples("d'agua"), rt::Variant("d agua"));

    dlg::test::ScriptedDialogsGuard caixas;
    // The answer is queued before the call because the Null makes the method show an input box,
    // whose prompt names the class and method. The result is then Empty.
    caixas->ExpectInputBox("");
    EXPECT_TRUE(utl.RetiraAspaSimples(rt::Variant::Null()).IsEmpty());
    EXPECT_NE(caixas->LastBox().prompt.find("cUtlGeral - RetiraAspaSimples"), std::string::npos);
}

} // namespace
