#include "UtlApoio.h"

#include <core/cUtlPessoa.h>

namespace {

class PessoaTest : public UtlTest {
protected:
    cUtlPessoa pessoa;
};

// 111.444.777-35: s1 = 162, 162 mod 11 = 8 -> 3; s2 = 198 + 3*2 = 204, 204 mod 11 = 6 -> 5.
constexpr const char* kCpf = "11144477735";
// 11.222.333/0001-81: s1 = 102 -> 8; s2 = 104 + 8*2 = 120, 120 mod 11 = 10 -> 1.
constexpr const char* kCnpj = "11222333000181";

TEST_F(PessoaTest, CpfValidoETodosIguaisPassamSemCaixa) {
    for (const char* cpf : {kCpf, "11111111111", "00000000000", "52998224725"})
        EXPECT_TRUE(pessoa.CalculaDigitoCPF(cpf)) << cpf;
    EXPECT_TRUE(dialogs->Boxes().empty());
}

TEST_F(PessoaTest, CpfComDigitoTrocadoMostraACaixa) {
    dialogs->ExpectMsgBox();
    EXPECT_FALSE(pessoa.CalculaDigitoCPF("11144477736"));
    auto caixa = dialogs->LastBox();
    EXPECT_EQ(caixa.prompt, "O CPF: 111.444.777-36 está com o dígito errado!");
    EXPECT_EQ(caixa.title, "Dígito de CPF Inválido!");
    EXPECT_EQ(caixa.Icon(), dlg::vbInformation);
    dialogs->ExpectMsgBox();
    EXPECT_FALSE(pessoa.CalculaDigitoCPF("11144477725"));  // first check digit
}

TEST_F(PessoaTest, CpfCurtoNuncaLeAlemDoFim) {
    dialogs->ExpectMsgBox();
    EXPECT_FALSE(pessoa.CalculaDigitoCPF("111"));
    EXPECT_EQ(dialogs->LastBox().prompt, "O CPF: 111..- está com o dígito errado!");
    // Ten digits of a valid number: the missing last digit is a mismatch.
    dialogs->ExpectMsgBox();
    EXPECT_FALSE(pessoa.CalculaDigitoCPF("1114447773"));
    dialogs->ExpectMsgBox();
    EXPECT_FALSE(pessoa.CalculaDigitoCPF(""));
    dialogs->ExpectMsgBox();
    EXPECT_FALSE(pessoa.CalculaDigitoCPF("1114447773a"));
}

TEST_F(PessoaTest, Cnpj) {
    for (const char* cnpj : {kCnpj, "00000000000000"}) EXPECT_TRUE(pessoa.CalculaDigitoCGC(cnpj));
    dialogs->ExpectMsgBox();
    EXPECT_FALSE(pessoa.CalculaDigitoCGC("11222333000182"));
    auto caixa = dialogs->LastBox();
    EXPECT_EQ(caixa.prompt, "O CGC: 11.222.333/0001-82 está com o dígito errado!");
    EXPECT_EQ(caixa.title, "Dígito de CGC Inválido!");
    EXPECT_EQ(caixa.Icon(), dlg::vbInformation);
    dialogs->ExpectMsgBox();
    EXPECT_FALSE(pessoa.CalculaDigitoCGC("11222333000171"));
    dialogs->ExpectMsgBox();
    EXPECT_FALSE(pessoa.CalculaDigitoCGC("1122233300018"));  // one digit short
    EXPECT_EQ(dialogs->LastBox().prompt, "O CGC: 11.222.333/0001-8 está com o dígito errado!");
}

TEST_F(PessoaTest, Mascaras) {
    EXPECT_EQ(pessoa.MascaraCampoCGC(1), rt::Variant("###.###.###-##"));
    EXPECT_EQ(pessoa.MascaraCampoCGC(4), rt::Variant("###.###.###-##"));
    // Letters in the first twelve places of a CNPJ, typed in capitals.
    EXPECT_EQ(pessoa.MascaraCampoCGC(2), rt::Variant(">AA.AAA.AAA/AAAA-##"));
    EXPECT_EQ(pessoa.MascaraCampoCGC(3), rt::Variant(">AA.AAA.AAA/AAAA-##"));
    EXPECT_EQ(pessoa.RetornaCpfCnpjFormatado(kCpf), "111.444.777-35");
    EXPECT_EQ(pessoa.RetornaCpfCnpjFormatado("111.444.777-35"), "111.444.777-35");
    EXPECT_EQ(pessoa.RetornaCpfCnpjFormatado(kCnpj), "11.222.333/0001-81");
    EXPECT_EQ(pessoa.RetornaCpfCnpjFormatado("11.222.333/0001-81"), "11.222.333/0001-81");
    EXPECT_EQ(pessoa.RetornaCpfCnpjFormatado("12ABC34501DE35"), "12.ABC.345/01DE-35");
    EXPECT_EQ(pessoa.RetornaCpfCnpjFormatado("12.ABC.345/01DE-35"), "12.ABC.345/01DE-35");
}

// Only real documents pass: a letter or sign among a CPF's digits, or in a
// CNPJ outside the letters A to Z of its first twelve places, fails the
// check instead of counting as 0. Alphanumeric CNPJs follow the federal
// revenue's rule (character code - 48, the same weights, numeric check digits).
struct Documento {
    const char* numero;
    bool cnpj;
    bool valido;
};

class DocumentoPorDigitos : public PessoaTest, public ::testing::WithParamInterface<Documento> {};

TEST_P(DocumentoPorDigitos, SoDocumentosReaisPassam) {
    const Documento& d = GetParam();
    if (!d.valido) dialogs->ExpectMsgBox();
    EXPECT_EQ(d.cnpj ? pessoa.CalculaDigitoCGC(d.numero) : pessoa.CalculaDigitoCPF(d.numero), d.valido);
    if (d.valido) EXPECT_TRUE(dialogs->Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DocumentoPorDigitos,
    ::testing::Values(
        // CPF: 357.570.210-12 is valid; a letter or a sign where its 0 stood
        // used to pass as that 0.
        Documento{"35757021012", false, true}, Documento{"35757A21012", false, false},
        Documento{"35757-21012", false, false}, Documento{"35757 21012", false, false},
        Documento{"3575702101A", false, false}, Documento{"357.570.210-12", false, false},
        // CNPJ with digits only, and with a letter or sign where a 0 stood.
        Documento{"11222333000181", true, true}, Documento{"112223330A0181", true, false},
        Documento{"1122233300-181", true, false}, Documento{"11222333 00181", true, false},
        // Alphanumeric: the federal revenue's published example, ones
        // computed by the rule, and each with a wrong check digit.
        Documento{"12ABC34501DE35", true, true}, Documento{"12ABC34501DE36", true, false},
        Documento{"112223330A0168", true, true}, Documento{"AB12CD34EF5602", true, true},
        Documento{"AB12CD34EF5603", true, false}, Documento{"ZZZZZZZZZZZZ62", true, true},
        Documento{"1A2B3C4D5E6F34", true, true},
        // Lower case, letters among the check digits, other signs.
        Documento{"12abc34501de35", true, false}, Documento{"12ABC34501DEA5", true, false},
        Documento{"12ABC34501D#35", true, false},
        // A longer number is another document, whatever its first places:
        // 12 and 15 characters; blanks after the last place are no digits.
        Documento{"357570210120", false, false}, Documento{"357570210129", false, false},
        Documento{"35757021012 ", false, true}, Documento{"112223330001810", true, false},
        Documento{"12ABC34501DE351", true, false}, Documento{"11222333000181  ", true, true}));

// Through the registration's check as well: the CPF of a person, the CNPJ of
// a company without a state registration.
TEST_F(PessoaTest, DocumentoMaisLongoRecusadoPeloCadastro) {
    std::string c;
    dialogs->ExpectMsgBox();
    EXPECT_FALSE(pessoa.ValidaCGCCPF("SP", "357570210125", 1, c, ""));
    EXPECT_EQ(dialogs->LastBox().title, "Dígito de CPF Inválido!");
    dialogs->ExpectMsgBox();
    EXPECT_FALSE(pessoa.ValidaCGCCPF("SP", "112223330001819", 3, c, ""));
    EXPECT_EQ(dialogs->LastBox().title, "Dígito de CGC Inválido!");
}

TEST_F(PessoaTest, CnpjAlfanumericoPassaPelaValidacaoDoCadastro) {
    std::string c = "S";
    EXPECT_TRUE(pessoa.ValidaCGCCPF("SP", "12ABC34501DE35", 2, c, ""));
    EXPECT_EQ(c, "N");
    EXPECT_TRUE(pessoa.ValidaCGCCPF("SP", "12ABC34501DE35", 2, c, "110.042.490.114"));
    EXPECT_EQ(c, "S");
    EXPECT_TRUE(pessoa.ValidaCGCCPF("SP", "12ABC34501DE35", 3, c, ""));
    // Not a document left unchecked: a wrong digit, with or without registration.
    for (const char* ie : {"", "110.042.490.114"}) {
        dialogs->ExpectMsgBox();
        EXPECT_FALSE(pessoa.ValidaCGCCPF("SP", "12ABC34501DE36", 2, c, ie)) << ie;
        EXPECT_EQ(dialogs->LastBox().prompt, "O CGC: 12.ABC.345/01DE-36 está com o dígito errado!");
    }
    // A CPF mistyped with a letter is checked, not waved through.
    dialogs->ExpectMsgBox();
    EXPECT_FALSE(pessoa.ValidaCGCCPF("SP", "35757A21012", 1, c, ""));
}

TEST_F(PessoaTest, CriaEstado) {
    std::vector<std::string> estados(29);
    pessoa.Cria_Estado(estados);
    EXPECT_EQ(estados.front(), "NC");
    EXPECT_EQ(estados[26], "SP");
    EXPECT_EQ(estados.back(), "EX");
    std::vector<std::string> curto(10);
    EXPECT_THROW(pessoa.Cria_Estado(curto), rt::Error);
}

// One valid registration per state (masked as it is typed) and the same
// with a changed check digit; the worked examples of each state's rule.
struct Inscricao {
    const char* uf;
    const char* valida;
    const char* trocada;
};

class ValidaInscricaoPorEstado : public PessoaTest, public ::testing::WithParamInterface<Inscricao> {};

TEST_P(ValidaInscricaoPorEstado, ContribuinteSomenteQuandoValida) {
    std::string contribuinte;
    EXPECT_TRUE(pessoa.Valida_Inscricao(GetParam().uf, GetParam().valida, contribuinte));
    EXPECT_EQ(contribuinte, "S");
    EXPECT_FALSE(pessoa.Valida_Inscricao(GetParam().uf, GetParam().trocada, contribuinte));
    EXPECT_EQ(contribuinte, "N");
}

INSTANTIATE_TEST_SUITE_P(
    Estados, ValidaInscricaoPorEstado,
    ::testing::Values(Inscricao{"AC", "01.004.823/001-12", "01.004.823/001-13"},
                      Inscricao{"AL", "240000048", "240000049"}, Inscricao{"AP", "030123459", "030123458"},
                      Inscricao{"AM", "04.155.190-7", "04.155.190-8"}, Inscricao{"BA", "123456-63", "123456-64"},
                      Inscricao{"CE", "06000001-5", "06000001-6"}, Inscricao{"DF", "07300001001-09", "07300001001-08"},
                      Inscricao{"ES", "082.560.67-6", "082.560.67-7"}, Inscricao{"GO", "10.987.654-7", "10.987.654-8"},
                      Inscricao{"MA", "120000385", "120000386"}, Inscricao{"MT", "0013000001-9", "0013000001-8"},
                      Inscricao{"MS", "283115947", "283115948"}, Inscricao{"MG", "062.307.904/0081", "062.307.904/0082"},
                      Inscricao{"PA", "15-999999-5", "15-999999-6"}, Inscricao{"PB", "06000001-5", "06000001-6"},
                      Inscricao{"PR", "123.45678-50", "123.45678-51"}, Inscricao{"PE", "0321418-40", "0321418-41"},
                      Inscricao{"PI", "012345679", "012345678"}, Inscricao{"RJ", "99.999.99-3", "99.999.99-4"},
                      Inscricao{"RN", "20.040.040-1", "20.040.040-2"}, Inscricao{"RS", "224/3658792", "224/3658793"},
                      Inscricao{"RO", "0000000062521-3", "0000000062521-4"}, Inscricao{"RR", "24006628-1", "24006628-2"},
                      Inscricao{"SC", "251.040.852", "251.040.853"}, Inscricao{"SP", "110.042.490.114", "110.042.490.115"},
                      Inscricao{"SE", "27123456-3", "27123456-4"}, Inscricao{"TO", "29.01.022783-6", "29.01.022783-7"}));

TEST_F(PessoaTest, ValidaInscricaoIsentaEEstadosSemRegra) {
    std::string contribuinte = "S";
    for (const char* isenta : {"", "ISENTO", "isento", "Em Andamento"}) {
        contribuinte = "S";
        EXPECT_TRUE(pessoa.Valida_Inscricao("SP", isenta, contribuinte)) << isenta;
        EXPECT_EQ(contribuinte, "N");
    }
    EXPECT_FALSE(pessoa.Valida_Inscricao("EX", "110042490114", contribuinte));
    EXPECT_FALSE(pessoa.Valida_Inscricao("NC", "110042490114", contribuinte));
    EXPECT_TRUE(pessoa.Valida_Inscricao("sp", "110042490114", contribuinte));
    EXPECT_EQ(contribuinte, "S");
}

TEST_F(PessoaTest, DesmascaraInscricao) {
    std::string ie = "110.042.490-114";
    EXPECT_TRUE(pessoa.DesMascaraInscricao("SP", ie));
    EXPECT_EQ(ie, "110042490114");
}

TEST_F(PessoaTest, IniciaValidacaoInscricaoEstadual) {
    bool tem = true;
    std::string ie = "  ";
    EXPECT_TRUE(pessoa.IniciaValidacaoInscricaoEstadual("SP", ie, tem, 2));
    EXPECT_FALSE(tem);
    ie = "110.042.490.114";
    EXPECT_TRUE(pessoa.IniciaValidacaoInscricaoEstadual("SP", ie, tem, 1));  // a private person has none
    EXPECT_FALSE(tem);
    for (const char* isenta : {"ISENTO", " EM ANDAMENTO "}) {
        ie = isenta;
        EXPECT_TRUE(pessoa.IniciaValidacaoInscricaoEstadual("SP", ie, tem, 2));
        EXPECT_FALSE(tem);
    }
    ie = "110.042.490.114";
    EXPECT_TRUE(pessoa.IniciaValidacaoInscricaoEstadual("SP", ie, tem, 2));
    EXPECT_TRUE(tem);
    EXPECT_EQ(ie, "110042490114");
}

TEST_F(PessoaTest, IniciaValidacaoDiferenciaMaiusculas) {
    for (const char* invalida : {"isento", "000.000", "..."}) {
        dialogs->ExpectMsgBox();
        bool tem = false;
        std::string ie = invalida;
        EXPECT_FALSE(pessoa.IniciaValidacaoInscricaoEstadual("SP", ie, tem, 2)) << invalida;
        EXPECT_TRUE(tem);
        auto caixa = dialogs->LastBox();
        EXPECT_EQ(caixa.prompt, "Inscricao Estadual Invalida");
        EXPECT_EQ(caixa.title, "Atenção!");
        EXPECT_EQ(caixa.Icon(), dlg::vbInformation);
    }
}

TEST_F(PessoaTest, ValidaCGCCPFPorTipoDePessoa) {
    std::string c;
    EXPECT_TRUE(pessoa.ValidaCGCCPF("EX", "123", 2, c, "x"));
    EXPECT_EQ(c, "N");
    // Nothing numeric and no registration: nothing to check.
    c = "S";
    EXPECT_TRUE(pessoa.ValidaCGCCPF("SP", "", 2, c, ""));
    EXPECT_EQ(c, "N");

    c = "S";
    EXPECT_TRUE(pessoa.ValidaCGCCPF("SP", kCpf, 1, c, "110042490114"));
    EXPECT_EQ(c, "N");
    // A company with a valid CNPJ and no registration passes, not contributing.
    c = "S";
    EXPECT_TRUE(pessoa.ValidaCGCCPF("SP", kCnpj, 2, c, ""));
    EXPECT_EQ(c, "N");
    EXPECT_TRUE(pessoa.ValidaCGCCPF("SP", kCnpj, 2, c, "110.042.490.114"));
    EXPECT_EQ(c, "S");
    EXPECT_FALSE(pessoa.ValidaCGCCPF("SP", kCnpj, 2, c, "110.042.490.115"));
    EXPECT_EQ(c, "N");
    EXPECT_FALSE(pessoa.ValidaCGCCPF("SP", "00000000000000", 2, c, "110042490114"));  // numeric value 0
    c = "S";
    EXPECT_TRUE(pessoa.ValidaCGCCPF("SP", kCnpj, 3, c, "110042490114"));
    EXPECT_EQ(c, "N");
    EXPECT_FALSE(pessoa.ValidaCGCCPF("SP", "", 3, c, "110042490114"));

    // Rural producer: CPF and registration both required and both valid.
    EXPECT_FALSE(pessoa.ValidaCGCCPF("SP", kCpf, 4, c, ""));
    EXPECT_FALSE(pessoa.ValidaCGCCPF("SP", "", 4, c, "110042490114"));
    EXPECT_TRUE(pessoa.ValidaCGCCPF("SP", kCpf, 4, c, "110042490114"));
    EXPECT_EQ(c, "S");

    // Another kind: the CPF decides, the registration only sets the flag.
    c = "N";
    EXPECT_TRUE(pessoa.ValidaCGCCPF("SP", kCpf, 0, c, "110042490114"));
    EXPECT_EQ(c, "S");
    EXPECT_TRUE(pessoa.ValidaCGCCPF("SP", kCpf, 0, c, "110042490115"));
    EXPECT_EQ(c, "N");
}

TEST_F(PessoaTest, ValidaCGCCPFComDocumentoErradoMostraACaixaDoDocumento) {
    std::string c;
    dialogs->ExpectMsgBox();
    EXPECT_FALSE(pessoa.ValidaCGCCPF("SP", "11144477736", 1, c, "x"));
    EXPECT_EQ(dialogs->LastBox().title, "Dígito de CPF Inválido!");
    // Both checks run for a company: the CNPJ box, and the flag is still set.
    dialogs->ExpectMsgBox();
    c = "S";
    EXPECT_FALSE(pessoa.ValidaCGCCPF("SP", "11222333000182", 2, c, "ISENTO"));
    EXPECT_EQ(dialogs->LastBox().title, "Dígito de CGC Inválido!");
    EXPECT_EQ(c, "N");
}

}  // namespace
