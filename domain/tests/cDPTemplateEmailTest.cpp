// The HTML skeleton that a new e-mail template carries: its pieces in order
// and the placeholders the senders replace.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <domain/email/cDPTemplateEmail.h>

namespace {

const std::vector<std::string> kPecas{
    "<div dir='ltr'><table style='width: 100%;' border='0' cellspacing='0' cellpadding='0' align='center' bgcolor='#708090'><tbody><tr><td align='center' valign='top'>",
    "<table style='width: 570px;' border='0'  align='center'><tbody><tr><td align='center' valign='top'>",
    "<span style='color: #FFFFFF; font-family: Tahoma, Helvetica, sans-serif; font-size: x-small;'>Adicione <strong>{[email_remetente]}</strong> ",
    "&agrave; sua lista de contatos para garantir o recebimento de todos os nossos emails.</span></td></tr><tr><td align='left' valign='top' width='416'>",
    "<table style='width: 570px;' border='0' cellspacing='0' cellpadding='0' align='left' bgcolor='#FFFFFF'><tbody><tr><td><br></td></tr><tr>",
    "<td align='left' valign='top'>&nbsp;</td><td style='padding: 0px 0px 0px 0px;' align='left'><table style='border: 0px; padding: 0px; width: 100%;'><tbody><tr><td valign='bottom'>",
    "<h3><span style='font-size: large; color: #59595c;'><strong>{[titulo_email]}</strong></span></h3></td>",
    "<td align='right' valign='top'><img src='{[logo_empresa]}' alt='" +
        std::string(cDPTemplateEmail::TextoAlternativoLogo) +
        "' height='78' border='0' /></td></tr></tbody></table></td></tr><tr>",
    "<td align='left' valign='top' width='24'>&nbsp;</td>",
    "<td style='font-size: 12px; color: #59595c; font-family: Arial;' align='left' valign='top' width='503'>Prezado(a) cliente,<br /><br />{[mensagem_principal]}<br /><br />",
    "<td align='left' valign='top' width='24'>&nbsp;</td></tr><tr><td><br></td></tr></tbody></table></td></tr><tr>",
    "<td align='center' valign='top'><span style='color: #FFFFFF; font-family: Tahoma, Helvetica, sans-serif; font-size: x-small;'>",
    "Este email foi gerado automaticamente e n&atilde;o deve ser respondido. <br /> Em caso de d&uacute;vidas, ligue: {[telefone_empresa]} ou envie um email para ",
    "<a style='color: #ADD8E6;' href='mailto:{[email_remetente]}'>{[email_remetente]}</a>. </span></td></tr></tbody></table></td></tr></tbody></table></div>",
};


size_t Ocorrencias(const std::string& texto, const std::string& procurado) {
    size_t n = 0;
    for (size_t pos = texto.find(procurado); pos != std::string::npos; pos = texto.find(procurado, pos + 1)) ++n;
    return n;
}

}  // namespace

TEST(cDPTemplateEmail, ANewTemplateHoldsTheFourteenPiecesJoinedWithoutSeparators) {
    ASSERT_EQ(kPecas.size(), 14u);
    std::string esperado;
    for (const auto& peca : kPecas) esperado += peca;
    cDPTemplateEmail modelo;
    EXPECT_EQ(modelo.HtmlBase, esperado);
    EXPECT_EQ(modelo.HtmlBase.rfind("<div dir='ltr'>", 0), 0u);
    EXPECT_TRUE(modelo.HtmlBase.ends_with("</div>"));
    EXPECT_EQ(modelo.Codigo, 0);
    EXPECT_EQ(modelo.Assunto + modelo.Titulo + modelo.Mensagem + modelo.EnderecoImagem, "");
}

TEST(cDPTemplateEmail, TheSenderPlaceholderAppearsThreeTimesAndEachOtherOnce) {
    const std::string html = cDPTemplateEmail().HtmlBase;
    EXPECT_EQ(Ocorrencias(html, "{[email_remetente]}"), 3u);
    for (const char* marcador : {"{[titulo_email]}", "{[logo_empresa]}", "{[mensagem_principal]}", "{[telefone_empresa]}"})
        EXPECT_EQ(Ocorrencias(html, marcador), 1u) << marcador;
    EXPECT_EQ(Ocorrencias(html, "{["), 7u);  // no other placeholder in the skeleton
}
