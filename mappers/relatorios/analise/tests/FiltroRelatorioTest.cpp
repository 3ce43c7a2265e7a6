#include <mappers/relatorios/FiltroRelatorio.h>

#include <rt/Error.h>
#include <rt/testing/ErrorNumber.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// A code typed on a report screen goes into the statement as a number: only
// an optional minus and up to 18 digits (blanks around them trimmed) pass, so
// nothing else ever reaches the SQL text and the number always fits.
TEST(FiltroRelatorioTest, InteiroAceitaSoNumeroInteiroQueCabe)
{
    struct Caso {
        const char* codigo;
        const char* sql;  // nullptr: refused
    };
    const Caso casos[] = {
        {"15", "15"},
        {"-1", "-1"},
        {"  007 ", "7"},
        {"0", "0"},
        {"999999999999999999", "999999999999999999"},
        {"-999999999999999999", "-999999999999999999"},
        {"1234567890123456789", nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {"-", nullptr},
        {"--1", nullptr},
        {"+1", nullptr},
        {"1-", nullptr},
        {"1.5", nullptr},
        {"1,5", nullptr},
        {"1 2", nullptr},
        {"12a", nullptr},
        {"1 OR 1=1", nullptr},
        {"0x10", nullptr},
    };
    for (const auto& c : casos) {
        if (c.sql) {
            EXPECT_EQ(relatorios::Inteiro(c.codigo), c.sql) << '"' << c.codigo << '"';
            continue;
        }
        EXPECT_EQ(rt::test::ErrorNumberOf([&] { relatorios::Inteiro(c.codigo); }), 13) << '"' << c.codigo << '"';
        try {
            relatorios::Inteiro(c.codigo);
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.Description(), std::string("Código inválido: ") + c.codigo);
        }
    }
}

}  // namespace
