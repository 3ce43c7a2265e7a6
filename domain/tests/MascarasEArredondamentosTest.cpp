// Values that a property changes on the way in or out: document and postal
// masks, phones, and the rates rounded as "format and read back" rounds.

#include <gtest/gtest.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPPessoa.h>

// One row of the mask tables: the text given to the setter and the text the getter must answer.
struct MascaraCaso {
    const char* guardado;
    const char* lido;
};

class MascaraCNPJ : public testing::TestWithParam<MascaraCaso> {};

// Digits take the mask's places from the right, so a short value leaves blanks at the left: ten
// digits in the eleven-place mask read " 12.345.678-90".
TEST_P(MascaraCNPJ, ReadsThroughTheCompanyOrIndividualMaskFilledFromTheRight) {
    cDPPessoa pessoa;
    pessoa.CNPJ(GetParam().guardado);
    EXPECT_EQ(pessoa.CNPJ(), GetParam().lido);
}

// Fifteen digits overflow the fourteen places of the company mask: the last fourteen give
// 23.456.789/0123-45 and the leading 1 stands before it. In the last row the dash is not counted
// as a digit, so eleven digits remain and the individual mask applies. An empty value reads as the
// bare individual mask, not as empty text.
INSTANTIATE_TEST_SUITE_P(Tamanhos, MascaraCNPJ,
                         testing::Values(MascaraCaso{"12345678000195", "12.345.678/0001-95"},
                                         MascaraCaso{"12345678901", "123.456.789-01"},
                                         MascaraCaso{"1234567890", " 12.345.678-90"},
                                         MascaraCaso{"", "   .   .   -  "},
                                         // Characters beyond the mask stand before it, as the
                                         // language's Format puts them.
                                         MascaraCaso{"123456789012345", "123.456.789/0123-45"},
                                         // Stored already punctuated (the individual one is 14
                                         // characters long): each keeps its own mask.
                                         MascaraCaso{"12.345.678/0001-95", "12.345.678/0001-95"},
                                         MascaraCaso{"123.456.789-01", "123.456.789-01"},
                                         MascaraCaso{"123456789-01", "123.456.789-01"}));

// A screen shows the masked value and saves what it shows: reading that
// back must give the same text, not the signs spread over the digits.
TEST(MascarasReaplicadas, AMaskedValueSavedBackReadsTheSame) {
    // The empty value matters here too: it reads as blanks and signs, and that text saved back
    // must not be taken for content.
    for (const char* guardado : {"12345678000195", "12345678901", "1234567890", ""}) {
        cDPPessoa pessoa;
        pessoa.CNPJ(guardado);
        const std::string lido = pessoa.CNPJ();
        pessoa.CNPJ(lido);
        EXPECT_EQ(pessoa.CNPJ(), lido) << "CNPJ guardado " << guardado;
    }
    // The seven-digit code reads with a leading blank, which must survive being saved and read
    // again.
    for (const char* guardado : {"80010000", "8001000", ""}) {
        cDPCidades cidade;
        cidade.CEP(guardado);
        const std::string lido = cidade.CEP();
        cidade.CEP(lido);
        EXPECT_EQ(cidade.CEP(), lido) << "CEP guardado " << guardado;
    }
    for (const char* guardado : {"01234567890", "12345678901", "1234567890"}) {
        cDPPessoa pessoa;
        pessoa.Telefone(guardado);
        const std::string lido = pessoa.Telefone();
        pessoa.Telefone(lido);
        // Fax receives the phone's masked text, so one reading checks that both properties accept
        // punctuated input.
        pessoa.Fax(lido);
        EXPECT_EQ(pessoa.Telefone(), lido) << "telefone guardado " << guardado;
        EXPECT_EQ(pessoa.Fax(), lido) << "fax guardado " << guardado;
    }
}

class MascaraCEP : public testing::TestWithParam<MascaraCaso> {};

// The same filling from the right as for the documents, over eight places: 8001000 reads "
// 8.001-000". A code stored with its own dash still reads with the full mask.
TEST_P(MascaraCEP, ReadsAsTheCityPostalCodeFilledFromTheRight) {
    cDPCidades cidade;
    cidade.CEP(GetParam().guardado);
    EXPECT_EQ(cidade.CEP(), GetParam().lido);
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, MascaraCEP,
                         testing::Values(MascaraCaso{"80010000", "80.010-000"}, MascaraCaso{"8001000", " 8.001-000"},
                                         MascaraCaso{"", "  .   -   "}, MascaraCaso{"80010-000", "80.010-000"}));

class MascaraTelefone : public testing::TestWithParam<MascaraCaso> {};

TEST_P(MascaraTelefone, PhoneAndFaxReadThroughThePhoneFormatterAndAreStoredAsGiven) {
    cDPPessoa pessoa;
    pessoa.Telefone(GetParam().guardado);
    pessoa.Fax(GetParam().guardado);
    EXPECT_EQ(pessoa.Telefone(), GetParam().lido);
    EXPECT_EQ(pessoa.Fax(), GetParam().lido);
    // The billing phone is a plain value.
    pessoa.TelefoneCobranca = GetParam().guardado;
    EXPECT_EQ(pessoa.TelefoneCobranca, GetParam().guardado);
}

// The area code is shown with three digits. Eleven digits with a leading zero split as 012 and
// eight digits; without that zero, 12 gains one and nine digits remain, giving (012)34567-8901. An
// empty phone stays empty, unlike the document and postal masks, which show their signs.
INSTANTIATE_TEST_SUITE_P(Tamanhos, MascaraTelefone,
                         testing::Values(MascaraCaso{"01234567890", "(012)3456-7890"},
                                         MascaraCaso{"12345678901", "(012)34567-8901"},
                                         // Ten digits: a two-digit area code and eight.
                                         MascaraCaso{"1234567890", "(012)3456-7890"},
                                         MascaraCaso{"", ""},
                                         // Typed with the usual signs: the digits decide the mask.
                                         MascaraCaso{"(041) 3333-4444", "(041)3333-4444"}));

struct ArredondaCaso {
    double escrito;
    double lido;
};

class ComissaoDaEmpresa : public testing::TestWithParam<ArredondaCaso> {};

// Halves are the telling cases: 12.345 reads 12.35 and 0.005 reads 0.01, where rounding to even
// would give 12.34 and 0.00. The negative row moves away from zero too, to -12.35.
TEST_P(ComissaoDaEmpresa, KeepsTwoDecimalsWithHalvesAwayFromZero) {
    cDPEmpresas empresa;
    empresa.PercComissaoVenda(rt::Currency::FromDouble(GetParam().escrito));
    EXPECT_EQ(empresa.PercComissaoVenda(), rt::Currency::FromDouble(GetParam().lido));
}

INSTANTIATE_TEST_SUITE_P(Valores, ComissaoDaEmpresa,
                         testing::Values(ArredondaCaso{12.345, 12.35}, ArredondaCaso{0.005, 0.01},
                                         ArredondaCaso{-12.345, -12.35}, ArredondaCaso{7.5, 7.5}));

// These two are plain fields with no rounding on the way. Cut to the two decimals of the sales
// commission, 1.2345 would read 1.23 and 0.0005 would vanish.
TEST(TaxasDaEmpresa, SimplifiedRegimeRatesReadBackAsWritten) {
    cDPEmpresas empresa;
    empresa.PercSimples = rt::Currency::FromDouble(1.2345);
    empresa.PercISSSimples = rt::Currency::FromDouble(0.0005);
    EXPECT_EQ(empresa.PercSimples, rt::Currency::FromDouble(1.2345));
    EXPECT_EQ(empresa.PercISSSimples, rt::Currency::FromDouble(0.0005));
}

TEST(TaxasDosParametros, FineAndInterestAreStoredAsGivenAndReadWithThreeDecimals) {
    cDPParametrosSistema parametros;
    parametros.PercMulta(rt::Currency::FromDouble(2.1235));
    EXPECT_EQ(parametros.PercMulta(), rt::Currency::FromDouble(2.124));
    parametros.PercJurosFinan(1.99951);
    EXPECT_DOUBLE_EQ(parametros.PercJurosFinan(), 2.0);
    parametros.PercJurosFinan(0.0125);
    EXPECT_DOUBLE_EQ(parametros.PercJurosFinan(), 0.013);
}
