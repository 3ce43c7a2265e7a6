/*
 * Checks the helpers for electronic invoices: cleaning text, validating barcodes, writing decimals
 * with a point and mailing the XML and PDF. The mail tests replace the sender factory with a
 * recorder, so the message is inspected in memory and nothing is sent. They follow the helper's
 * order, from checking account and recipients, to asking the user, sending and announcing success
 * or reporting the failure. The last test clears the factory to reach the production sender, which
 * stops at an attachment it cannot read.
 */
#include "UtlApoio.h"

#include <core/cUtlNFe.h>

#include <email/Remetente.h>

#include <gmock/gmock.h>

namespace {

class NFeTest : public UtlTest {
protected:
    // The factory set by NFeEmailTest captures its fixture, so it must be removed before that
    // object is destroyed; a later call would otherwise use a dangling pointer.
    void TearDown() override { email::DefineFabrica(nullptr); }
    cUtlNFe nfe;
};

struct Limpeza {
    const char* entrada;
    const char* saida;
};

class TiraAcento : public NFeTest, public ::testing::WithParamInterface<Limpeza> {};

TEST_P(TiraAcento, Tabela) { EXPECT_EQ(nfe.TiraAcentoCaracter(GetParam().entrada), rt::Variant(GetParam().saida)); }

// The characters #, & and ; are stripped from the input yet appear in the output as &#39; or &gt;,
// so stripping has to come before these replacements. A stripped symbol leaves its blanks behind:
// "Açúcar & Cia." keeps two spaces. A CR and LF pair becomes one semicolon, not two.
INSTANTIATE_TEST_SUITE_P(
    Casos, TiraAcento,
    ::testing::Values(Limpeza{"Açúcar & Cia. Ltda.", "Acucar  Cia Ltda"}, Limpeza{"5 > 3", "5 &gt; 3"},
                      Limpeza{"a < b", "a &lt; b"}, Limpeza{"linha1\r\nlinha2", "linha1;linha2"},
                      Limpeza{"d'água", "d&#39;agua"}, Limpeza{"ÁÀÃÂÄ áàãâä", "AAAAA aaaaa"},
                      Limpeza{"ÉÊËÈ éêëè ÍÏÌ íïì", "EEEE eeee III iii"},
                      Limpeza{"ÓÔÕÖÒ óôõöò ÚÙÜÛ úùüû", "OOOOO ooooo UUUU uuuu"},
                      Limpeza{"Ç ç Ñ ñ", "C c N n"}, Limpeza{"Î î 123 /x", "Î î 123 /x"},
                      Limpeza{"\"!@#$%*()-_=+§|,.;:?º]}[{¬¢£´`~^¨°®ª&", ""},
                      Limpeza{"Nº 10, 2º andar", "N 10 2 andar"}, Limpeza{"", ""}));

TEST_F(NFeTest, TiraAcentoDeValorVazio) {
    // Empty and Null both clean to an empty string, so a database column without a value can be
    // passed directly.
    EXPECT_EQ(nfe.TiraAcentoCaracter(rt::Variant()), rt::Variant(""));
    EXPECT_EQ(nfe.TiraAcentoCaracter(rt::Variant::Null()), rt::Variant(""));
}

TEST_F(NFeTest, Gtin) {
    // 789123456780: 7+24+9+3+2+9+4+15+6+21+8+0 = 108 -> 2.
    for (const char* valido : {"7891234567802", "96385074", "036000291452", "17891234567809", "0000000000000"})
        EXPECT_TRUE(nfe.validaCodigoBarrasGTIN(valido)) << valido;
    // Blanks are not trimmed here, so a leading space makes a good code fail. The last entry holds
    // a full-width digit, which looks like a 1 but takes three bytes in UTF-8 and is not an ASCII
    // digit.
    for (const char* invalido : {"7891234567803", "789123456780A", "", " 7891234567802", "96385075",
                                 "036000291453", "17891234567808", "789１234567802"})
        EXPECT_FALSE(nfe.validaCodigoBarrasGTIN(invalido)) << invalido;
}

TEST_F(NFeTest, TiraEspacoCodBarras) {
    EXPECT_EQ(nfe.TiraEspacoCodBarras("7891234567802"), rt::Variant("7891234567802"));
    // Outer blanks are removed before the code is validated, so this passes where
    // validaCodigoBarrasGTIN alone would refuse it. What still fails becomes empty text, while an
    // Empty variant stays Empty.
    EXPECT_EQ(nfe.TiraEspacoCodBarras(" 7891234567802 "), rt::Variant("7891234567802"));
    EXPECT_EQ(nfe.TiraEspacoCodBarras("96385074"), rt::Variant("96385074"));
    EXPECT_EQ(nfe.TiraEspacoCodBarras("1234567890"), rt::Variant(""));     // 10 digits: no GTIN length
    EXPECT_EQ(nfe.TiraEspacoCodBarras("7891234567803"), rt::Variant(""));  // wrong check digit
    EXPECT_EQ(nfe.TiraEspacoCodBarras("SEM GTIN"), rt::Variant(""));
    EXPECT_TRUE(nfe.TiraEspacoCodBarras(rt::Variant()).IsEmpty());
}

TEST_F(NFeTest, DecimaisComPonto) {
    rt::Variant v(2.5);
    EXPECT_EQ(nfe.TrocaVirgulaPorPonto4casas(v), rt::Variant("2.5000"));
    EXPECT_EQ(nfe.TrocaVirgulaPorPonto10casas(v), rt::Variant("2.5000000000"));
    rt::Variant grande(12345678.12345);
    EXPECT_EQ(nfe.TrocaVirgulaPorPonto4casas(grande), rt::Variant("12345678.1235"));
    rt::Variant texto("abc");
    EXPECT_EQ(nfe.TrocaVirgulaPorPonto4casas(texto), rt::Variant("0.0000"));
    // The argument is passed by reference and rewritten: text that is not a number leaves the
    // caller's variable holding 0, besides giving "0.0000".
    EXPECT_EQ(texto, rt::Variant(int32_t{0}));
    std::string casas;
    rt::Variant w(1.005);
    // With casas empty the result has two places. The double nearest to 1.005 lies slightly below
    // it, so rounding the binary value would give 1.00; the expected 1.01 requires rounding the
    // decimal form.
    EXPECT_EQ(nfe.TrocaVirgulaPorPonto(w, casas), rt::Variant("1.01"));
    {
        // The decimal point must not depend on the locale in force. The inner block limits the
        // change, since ScopedLocale puts the former locale back when it ends.
        rt::ScopedLocale eua(rt::Locale::EnUS());
        rt::Variant x(-3.25);
        EXPECT_EQ(nfe.TrocaVirgulaPorPonto10casas(x), rt::Variant("-3.2500000000"));
    }
}

class NFeEmailTest : public NFeTest {
protected:
    void SetUp() override {
        gravador = std::make_shared<email::RemetenteGravador>();
        // Whatever the platform number, the factory hands out the same recorder, and it notes the
        // number so a test can check which platform was requested.
        email::DefineFabrica([this](uint8_t p) {
            plataforma = p;
            return gravador;
        });
    }
    // Fills in the fixed arguments so that a test varies only recipients and account. The final 1
    // and 2 are the SSL flag and the platform, which the first test finds again in the message and
    // in plataforma.
    void EnviaCliente(const std::vector<std::string>& emails, const char* conta = "nfe@loja.com.br") {
        nfe.EnviaXMLePDFporEmail(emails, "/notas/1234.xml", "1234", "35240112345678000195550010000012341000012345",
                                 "/notas/1234.pdf", conta, "s3nh4", "smtp.loja.com.br", "587", 1, 2);
    }
    std::shared_ptr<email::RemetenteGravador> gravador;
    // A platform is a uint8_t, so -1 cannot come from the factory and means that it was not
    // called.
    int plataforma = -1;
};

TEST_F(NFeEmailTest, EnviaAoClienteDepoisDeConfirmar) {
    // Two boxes are queued in the order they open: the question, answered yes, and then the
    // success notice.
    dialogs->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    // The blank entry must be skipped and the last address trimmed, leaving two recipients in a
    // single message.
    EnviaCliente({"cliente@exemplo.com.br", "  ", " fiscal@exemplo.com.br "});

    auto caixas = dialogs->Boxes();
    ASSERT_EQ(caixas.size(), 2u);
    EXPECT_EQ(caixas[0].prompt, "Deseja enviar o XML e o PDF para o destinatário desta NF-e?");
    EXPECT_EQ(caixas[0].title, "Alerta!");
    EXPECT_EQ(caixas[0].ButtonSet(), dlg::vbYesNo);
    EXPECT_EQ(caixas[0].DefaultButton(), dlg::vbDefaultButton1);
    EXPECT_EQ(caixas[1].prompt, "Os e-mails foram enviados com sucesso!");
    EXPECT_EQ(caixas[1].Icon(), dlg::vbInformation);

    ASSERT_EQ(gravador->enviadas.size(), 1u);
    const auto& m = gravador->enviadas[0];
    EXPECT_EQ(plataforma, 2);
    EXPECT_EQ(m.servidor.conta, "nfe@loja.com.br");
    EXPECT_EQ(m.servidor.senha, "s3nh4");
    EXPECT_EQ(m.servidor.servidor, "smtp.loja.com.br");
    EXPECT_EQ(m.servidor.porta, "587");
    EXPECT_EQ(m.servidor.ssl, "1");
    // The PDF goes first although the call passes the XML path before it.
    EXPECT_EQ(m.anexos, (std::vector<std::string>{"/notas/1234.pdf", "/notas/1234.xml"}));
    EXPECT_EQ(m.destinatarios, (std::vector<std::string>{"cliente@exemplo.com.br", "fiscal@exemplo.com.br"}));
    EXPECT_EQ(m.assunto, "Arquivo XML e PDF da NF-e 1234");
    EXPECT_EQ(m.corpo,
              "Segue em anexo o arquivo XML da NF-e 1234\r\n"
              "Chave de Acesso: 35240112345678000195550010000012341000012345\r\n\r\n"
              " Consulta de autencidade no portal nacional da NF-e\r\n" +
                  cUtlNFe::EnderecoPortalNFe() + "/portal ou no site da Sefaz Autorizadora.");
}

TEST_F(NFeEmailTest, PortalEConfiguravel) {
    const std::string anterior = cUtlNFe::EnderecoPortalNFe();
    cUtlNFe::DefineEnderecoPortalNFe("https://portal.exemplo");
    dialogs->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    EnviaCliente({"cliente@exemplo.com.br"});
    // The portal address is static, so it is restored before the assertions; a failing ASSERT_EQ
    // would leave the test and let the changed address reach later tests.
    cUtlNFe::DefineEnderecoPortalNFe(anterior);
    ASSERT_EQ(gravador->enviadas.size(), 1u);
    EXPECT_NE(gravador->enviadas[0].corpo.find("\r\nhttps://portal.exemplo/portal ou no site"), std::string::npos);
}

// Recipients and account are checked before the question, so with either one blank the user sees
// no box at all. The carrier call covers the same rule for a single empty address.
TEST_F(NFeEmailTest, SemDestinatarioOuSemContaNaoPerguntaNemEnvia) {
    EnviaCliente({});
    EnviaCliente({"   ", ""});
    EnviaCliente({"cliente@exemplo.com.br"}, "  ");
    nfe.EnviaXMLParaTransportadoraPorEmail("", "/x.xml", "1", "2", "/x.pdf", "nfe@loja.com.br", "s", "smtp", "25", 0,
                                           1);
    EXPECT_TRUE(dialogs->Boxes().empty());
    EXPECT_TRUE(gravador->enviadas.empty());
}

TEST_F(NFeEmailTest, RespostaNaoNaoEnvia) {
    dialogs->ExpectMsgBox(dlg::vbNo);
    EnviaCliente({"cliente@exemplo.com.br"});
    EXPECT_TRUE(gravador->enviadas.empty());
    EXPECT_EQ(dialogs->Boxes().size(), 1u);
}

TEST_F(NFeEmailTest, Transportadora) {
    dialogs->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    // The carrier variant takes one address instead of a list and words its question and notice
    // differently, but the attachment order is the same.
    nfe.EnviaXMLParaTransportadoraPorEmail("frete@transp.com.br", "/notas/9.xml", "9", "CHAVE", "/notas/9.pdf",
                                           "nfe@loja.com.br", "s", "smtp", "25", 0, 1);
    auto caixas = dialogs->Boxes();
    ASSERT_EQ(caixas.size(), 2u);
    EXPECT_EQ(caixas[0].prompt, "Deseja enviar o XML e o PDF para Transportadora desta NF-e?");
    EXPECT_EQ(caixas[1].prompt, "O e-mail foi enviado para a transportadora com sucesso!");
    ASSERT_EQ(gravador->enviadas.size(), 1u);
    EXPECT_EQ(gravador->enviadas[0].destinatarios, std::vector<std::string>{"frete@transp.com.br"});
    EXPECT_EQ(gravador->enviadas[0].anexos, (std::vector<std::string>{"/notas/9.pdf", "/notas/9.xml"}));
}

TEST_F(NFeEmailTest, FalhaDoEnvioERelatadaENuncaAnunciadaComoSucesso) {
    // The recorder now fails on sending. Only the question and the report are queued, because the
    // success notice must not follow a failed send.
    gravador->falhar = true;
    dialogs->ExpectMsgBox(dlg::vbYes);
    EsperaRelatorio();
    EnviaCliente({"cliente@exemplo.com.br"});
    ConfereRelatorio("mdl_NFe - EnviaXMLePDFporEmail");
    for (const auto& caixa : dialogs->Boxes()) {
        EXPECT_EQ(caixa.prompt.find("sucesso"), std::string::npos);
        EXPECT_EQ(caixa.prompt.find("s3nh4"), std::string::npos);  // the password is never shown
    }
}

TEST_F(NFeTest, RemetenteDeProducaoSemSmtpFalhaERelata) {
    // With no factory set, the helper falls back to the production sender. The test uses the plain
    // NFeTest fixture so that no recorder is installed.
    email::DefineFabrica(nullptr);
    dialogs->ExpectMsgBox(dlg::vbYes);
    EsperaRelatorio();
    nfe.EnviaXMLParaTransportadoraPorEmail("frete@transp.com.br", "/x.xml", "9", "CHAVE", "/x.pdf", "nfe@loja.com.br",
                                           "s", "smtp", "25", 0, 1);
    ConfereRelatorio("mdl_NFe - EnviaXMLParaTransportadoraPorEmail");
    // The production sender speaks SMTP; this one stops before connecting,
    // at the attachment it cannot read, and says so.
    EXPECT_NE(dialogs->LastBox().prompt.find("Não foi possível ler o anexo /x."), std::string::npos)
        << dialogs->LastBox().prompt;
    // The two boxes are the question and the error report, so no success notice was shown.
    EXPECT_EQ(dialogs->Boxes().size(), 2u);
}

}  // namespace
