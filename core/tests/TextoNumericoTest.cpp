// The one check of "a number was typed", as the search conditions and the
// screens ask it before converting a text.
#include <core/TextoNumerico.h>

#include <gtest/gtest.h>

namespace {

TEST(TextoNumerico, ANumberTypedReadsWithBlanksSignAndRegionalMarks) {
    const struct {
        const char* texto;
        bool numerico;
    } casos[] = {
        {"12", true},       {" 12 ", true},  {"-3", true},      {"1.234,5", true}, {"0", true},
        {"", false},        {"   ", false},  {"12a", false},    {"a12", false},    {"1 2", false},
        {"1E999", false},   {"R$", false},
    };
    for (const auto& c : casos) EXPECT_EQ(texto_numerico::Numerico(c.texto), c.numerico) << '"' << c.texto << '"';
}

TEST(TextoNumerico, TheDigitsOfAMaskedText) {
    EXPECT_EQ(texto_numerico::Algarismos("80.020-310"), "80020310");
    EXPECT_EQ(texto_numerico::Algarismos("12.345.678/0001-95"), "12345678000195");
    EXPECT_EQ(texto_numerico::Algarismos("ISENTO"), "");
}

}  // namespace
