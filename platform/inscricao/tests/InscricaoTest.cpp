// Samples are the worked examples published with each state's rule, or
// numbers worked out by hand from the rule (the sum is in the comment).
#include <gtest/gtest.h>

#include "inscricao/ConsisteInscricaoEstadual.h"

using inscricao::ConsisteInscricaoEstadual;

namespace {

struct Amostra {
    const char* uf;
    const char* valida;
    const char* digitoTrocado;
};

void PrintTo(const Amostra& a, std::ostream* os) { *os << a.uf << " " << a.valida; }

class InscricaoPorEstado : public ::testing::TestWithParam<Amostra> {};

TEST_P(InscricaoPorEstado, ValidaPassaEDigitoTrocadoFalha) {
    const auto& a = GetParam();
    EXPECT_EQ(ConsisteInscricaoEstadual(a.valida, a.uf), 0);
    EXPECT_NE(ConsisteInscricaoEstadual(a.digitoTrocado, a.uf), 0);
}

INSTANTIATE_TEST_SUITE_P(
    TodosOsEstados, InscricaoPorEstado,
    ::testing::Values(
        Amostra{"AC", "0100482300112", "0100482300113"},
        Amostra{"AL", "240000048", "240000049"},
        // Any third digit: registrations like these are issued by the state.
        Amostra{"AL", "242258174", "242258175"},
        Amostra{"AL", "241000041", "241000042"},
        Amostra{"AL", "246000007", "246000008"},
        Amostra{"AL", "249123452", "249123453"},
        Amostra{"AP", "030123459", "030123458"},
        // 03017001 lies in the second range: p = 9, 9 + 67 = 76, 76 mod 11 = 10 -> 1
        Amostra{"AP", "030170011", "030170010"},
        // 0·9+4·8+1·7+5·6+5·5+1·4+9·3+0·2 = 125, 125 mod 11 = 4 -> 7
        Amostra{"AM", "041551907", "041551908"},
        Amostra{"BA", "12345663", "12345664"},    // modulo 10
        Amostra{"BA", "61234557", "61234547"},    // modulo 11, first check digit changed
        Amostra{"BA", "100000306", "100000316"},  // 9-digit form
        Amostra{"CE", "060000015", "060000016"},
        Amostra{"DF", "0730000100109", "0730000100108"},
        // 0·9+8·8+2·7+5·6+6·5+0·4+6·3+7·2 = 170, 170 mod 11 = 5 -> 6
        Amostra{"ES", "082560676", "082560677"},
        Amostra{"GO", "109876547", "109876548"},
        // 10103105: sum 45, remainder 1 inside the special range -> 1
        Amostra{"GO", "101031051", "101031050"},
        Amostra{"MA", "120000385", "120000386"},
        Amostra{"MT", "00130000019", "00130000018"},
        Amostra{"MT", "130000019", "130000018"},  // written without leading zeros
        // 2·9+8·8+3·7+1·6+1·5+5·4+9·3+4·2 = 169, 169 mod 11 = 4 -> 7
        Amostra{"MS", "283115947", "283115948"},
        Amostra{"MG", "0623079040081", "0623079040082"},
        Amostra{"MG", "0623079040081", "0623079040071"},  // first check digit
        Amostra{"PA", "159999995", "159999996"},
        Amostra{"PB", "060000015", "060000016"},
        Amostra{"PR", "1234567850", "1234567851"},
        Amostra{"PR", "1234567850", "1234567860"},
        Amostra{"PE", "032141840", "032141841"},             // current form
        Amostra{"PE", "18100100000049", "18100100000048"},   // older 14-digit form
        Amostra{"PI", "012345679", "012345678"},
        Amostra{"RJ", "99999993", "99999994"},
        Amostra{"RN", "200400401", "200400402"},
        Amostra{"RN", "2000400400", "2000400401"},
        Amostra{"RS", "2243658792", "2243658793"},
        Amostra{"RO", "00000000625213", "00000000625214"},  // current form
        Amostra{"RO", "101625213", "101625214"},            // older form
        Amostra{"RR", "240066281", "240066282"},
        Amostra{"SC", "251040852", "251040853"},
        Amostra{"SP", "110042490114", "110042490115"},
        Amostra{"SP", "110042490114", "110042491114"},
        // 2·9+7·8+1·7+2·6+3·5+4·4+5·3+6·2 = 151, 151 mod 11 = 8 -> 3
        Amostra{"SE", "271234563", "271234564"},
        Amostra{"TO", "29010227836", "29010227837"},  // older form, digits 3-4 not weighted
        Amostra{"TO", "290227836", "290227835"}));

TEST(Inscricao, EstadosSemRegraRespondemDiferenteDeZero) {
    for (const char* uf : {"NC", "EX", "XX", "", "sp"})
        EXPECT_NE(ConsisteInscricaoEstadual("110042490114", uf), 0) << uf;
}

TEST(Inscricao, FormaErradaNuncaPassa) {
    EXPECT_NE(ConsisteInscricaoEstadual("", "SP"), 0);
    EXPECT_NE(ConsisteInscricaoEstadual("11004249011", "SP"), 0);      // one digit short
    EXPECT_NE(ConsisteInscricaoEstadual("1100424901140", "SP"), 0);    // one too many
    EXPECT_NE(ConsisteInscricaoEstadual("110.042.490.114", "SP"), 0);  // a mask left in
    EXPECT_NE(ConsisteInscricaoEstadual("P011004243002", "SP"), 0);    // rural form with its letter
    EXPECT_NE(ConsisteInscricaoEstadual("250000048", "AL"), 0);        // prefix other than 24
    EXPECT_NE(ConsisteInscricaoEstadual("24225817", "AL"), 0);         // one digit short
    EXPECT_NE(ConsisteInscricaoEstadual("0200482300112", "AC"), 0);    // prefix other than 01
}

}  // namespace
