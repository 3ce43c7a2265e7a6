/*
 * Checks the helpers that complete dates, format groups, phones and ledger accounts, and filter
 * typed keys. The date tests depend on the fixed clock of the fixture, which supplies the missing
 * month or year. Phone formatting and base-account validation run as parameterized tables, where
 * one body is applied to rows of input and expected output. Invalid input is either returned as
 * typed or reported with a neutral result, depending on the helper.
 */
#include "UtlApoio.h"

#include <rt/Format.h>

namespace {

using MascarasTest = UtlTest;  // the clock says 16/12/2026

TEST_F(MascarasTest, MascaraDataCompletaComOAnoCorrente) {
    // A mask with nothing typed stays as it is, so an untouched field does not turn into a date.
    // Once day and month are present, a missing year or one still made of underscores becomes
    // 2026.
    EXPECT_EQ(utl.MascaraData("__/__/____"), rt::Variant("__/__/____"));
    EXPECT_EQ(utl.MascaraData("05/03/"), rt::Variant("05/03/2026"));
    EXPECT_EQ(utl.MascaraData("05/03/__"), rt::Variant("05/03/2026"));
    EXPECT_EQ(utl.MascaraData("05/03/2024"), rt::Variant("05/03/2024"));  // a date stays as typed
}

TEST_F(MascarasTest, MascaraMesAno) {
    EXPECT_EQ(utl.MascaraMesAno("__/____"), rt::Variant("__/____"));
    EXPECT_EQ(utl.MascaraMesAno("03/"), rt::Variant("03/2026"));
    EXPECT_EQ(utl.MascaraMesAno("03/____"), rt::Variant("03/2026"));
    // A month and year typed in full keep their year.
    EXPECT_EQ(utl.MascaraMesAno("03/2024"), rt::Variant("03/2024"));
}

TEST_F(MascarasTest, AutoCompletarDataComAno) {
    EXPECT_EQ(utl.AutoCompletarDataComAno("05/03/"), "05/03/2026");
    EXPECT_EQ(utl.AutoCompletarDataComAno("05/03"), "05/03/2026");
    // A year of three digits counts as incomplete and is replaced by the current one, not padded
    // or kept.
    EXPECT_EQ(utl.AutoCompletarDataComAno("05/03/365"), "05/03/2026");
    EXPECT_EQ(utl.AutoCompletarDataComAno("05/03/2024"), "05/03/2024");
    EXPECT_EQ(utl.AutoCompletarDataComAno("   "), "   ");
}

TEST_F(MascarasTest, VerificaDataCompleta) {
    // Missing parts come from the clock one by one: with only the day typed, month and year become
    // 12 and 2026; with "05/03" typed, only the year is filled in.
    EXPECT_EQ(utl.VerificaDataCompleta("05/  /    "), rt::DateSerial(2026, 12, 5));
    EXPECT_EQ(utl.VerificaDataCompleta("05/03/    "), rt::DateSerial(2026, 3, 5));
    EXPECT_EQ(utl.VerificaDataCompleta("05/03/2024"), rt::DateSerial(2024, 3, 5));
}

TEST_F(MascarasTest, VerificaDataCompletaInvalidaRelataEDaADataZero) {
    EsperaRelatorio();
    // An impossible date opens a report and still returns a value, the zero date, so a caller has
    // to test IsZero before using it.
    EXPECT_TRUE(utl.VerificaDataCompleta("99/99/9999").IsZero());
    ConfereRelatorio(" - VerificaDataCompleta");
}

TEST_F(MascarasTest, MascaraGrupo) {
    // The last three arguments are level widths. The text is cut from the left by those widths and
    // joined with dots, so widths 2, 2 and 3 turn "0102003" into 01, 02 and 003.
    EXPECT_EQ(utl.MascaraGrupo("0102003", "2", "2", "3"), "01.02.003");
    // Places with no text are filled with zeros on the right: "12" fills the first level and
    // leaves 00 and 000, and "1" in a level of three becomes "100".
    EXPECT_EQ(utl.MascaraGrupo("12", "2", "2", "3"), "12.00.000");
    EXPECT_EQ(utl.MascaraGrupo("1", "3", "0", "0"), "100");
    // A level of width 0 is skipped without using text or adding a dot. After "01" the third level
    // takes the next three characters, "020", and the remaining "03" is dropped.
    EXPECT_EQ(utl.MascaraGrupo("0102003", "2", "0", "3"), "01.020");
    EXPECT_EQ(utl.MascaraGrupo("", "2", "2", "0"), "00.00");
}

TEST_F(MascarasTest, MascaraGrupoComNivelQueNaoENumeroRelata) {
    EsperaRelatorio();
    // An empty width is not read as 0: it is reported and the whole result is empty, not a partly
    // formatted group.
    EXPECT_EQ(utl.MascaraGrupo("0102", "", "2", "3"), "");
    ConfereRelatorio("cUtlGeral - MascaraGrupo");
}

struct Telefone {
    const char* numero;
    // Mode 2 formats the number itself and mode 1 returns the input mask that fits it. Mode 3
    // stands for other values, where the number comes back unchanged.
    uint8_t modo;
    const char* esperado;
};

class FormataTelefone : public UtlTest, public ::testing::WithParamInterface<Telefone> {};

TEST_P(FormataTelefone, PorComprimentoEModo) {
    EXPECT_EQ(utl.FormataTelefone(GetParam().numero, GetParam().modo), GetParam().esperado);
}

// In mode 2, eleven digits are split by their first one: "01234567890" already has its zero and
// gives (012)3456-7890, while "12345678901" gains one and gives (012)34567-8901. Text that fits no
// known length, such as "RAMAL 20", is returned untouched. In mode 1 an empty or short number
// falls back to (###)###-####, and thirteen digits get a plain run of thirteen places.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormataTelefone,
    ::testing::Values(Telefone{"01234567890", 2, "(012)3456-7890"}, Telefone{"12345678901", 2, "(012)34567-8901"},
                      Telefone{"012345678901", 2, "(012)34567-8901"},
                      // Ten digits without the trunk zero are a two-digit
                      // area code: no area code has three without it.
                      Telefone{"1234567890", 2, "(012)3456-7890"}, Telefone{"0123456789", 2, "(012)345-6789"},
                      Telefone{"12345678", 2, "1234-5678"}, Telefone{"123456789", 2, "12345-6789"},
                      Telefone{"", 2, ""}, Telefone{"(012)3456-7890", 2, "(012)3456-7890"},
                      Telefone{"( 11)3000-0000", 2, "(011)3000-0000"}, Telefone{"1234567", 2, "1234567"},
                      Telefone{"RAMAL 20", 2, "RAMAL 20"},
                      // The box's mask holds the digits as they print: a
                      // mobile's or a landline's, with and without the
                      // trunk zero, or without an area code.
                      Telefone{"012345678901", 1, "(###)#####-####"}, Telefone{"01234567890", 1, "(###)####-####"},
                      Telefone{"11987654321", 1, "(##)#####-####"}, Telefone{"0113222111", 1, "(###)###-####"},
                      Telefone{"1132221111", 1, "(##)####-####"}, Telefone{"987654321", 1, "#####-####"},
                      Telefone{"32221111", 1, "####-####"}, Telefone{"00000000000", 1, "(###)####-####"},
                      Telefone{"1234", 1, "(###)###-####"}, Telefone{"", 1, "(###)###-####"},
                      Telefone{"5411987654321", 1, "#############"},
                      Telefone{"1234", 3, "1234"}));

TEST_F(MascarasTest, ContaContabil) {
    // Digits fill the mask from the left, and separators after the last digit are dropped, so
    // "1101" ends at "1.1.01" with no trailing dot.
    EXPECT_EQ(utl.fMascaraContaContabil("1101", "9", "!@.@.@@.@@@@"), "1.1.01");
    // The mask has eight places and the account nine digits. The extra digit is not lost: the last
    // group grows to five.
    EXPECT_EQ(utl.fMascaraContaContabil("110100001", "9", "!@.@.@@.@@@@"), "1.1.01.00001");
    EXPECT_EQ(utl.fDesmascaraContaContabil("1.1.01.0001"), "11010001");
}

// A row asks whether conta lies strictly below base. The account "11" is not below itself,
// "1.2.01" belongs to another branch, and a blank base or one ending in a dot matches nothing.
struct ContaBase {
    const char* conta;
    const char* base;
    bool esperado;
};

class ValidaContaBase : public UtlTest, public ::testing::WithParamInterface<ContaBase> {};

TEST_P(ValidaContaBase, Casos) {
    EXPECT_EQ(utl.ValidaContaContabilPorContaBase(GetParam().conta, GetParam().base), GetParam().esperado)
        << GetParam().conta << " / " << GetParam().base;
}

INSTANTIATE_TEST_SUITE_P(Tabela, ValidaContaBase,
                         ::testing::Values(ContaBase{"1.1.01.001", "1.1", true}, ContaBase{"1.1.01", "1.", false},
                                           ContaBase{"11", "11", false}, ContaBase{"1.2.01", "1.1", false},
                                           ContaBase{"", "1.1", false}, ContaBase{"1.1.01", "  ", false}));

TEST_F(MascarasTest, RetiraCaracteresEFiltraTeclas) {
    EXPECT_EQ(utl.RetiraCaracter("123.456.789-09"), rt::Variant("12345678909"));
    EXPECT_EQ(utl.RetiraCaracter(""), rt::Variant(""));
    // The two slashes trade places in one step. Two plain replacements in sequence would turn both
    // into the same character.
    EXPECT_EQ(utl.RetiraCaracterIII("C:\\dados/nfe"), rt::Variant("C:/dados\\nfe"));
    // The key code is passed by reference, and setting it to 0 discards the key. Digits pass, and
    // so does code 8, the backspace, without which the user could not correct the field.
    int16_t tecla = 'a';
    utl.ValidaInteiro(tecla);
    EXPECT_EQ(tecla, 0);
    tecla = 8;
    utl.ValidaInteiro(tecla);
    EXPECT_EQ(tecla, 8);
    tecla = '7';
    utl.ValidaInteiro(tecla);
    EXPECT_EQ(tecla, '7');
}

}  // namespace
