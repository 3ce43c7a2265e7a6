#include <domain/email/cDPTemplateEmail.h>

cDPTemplateEmail::cDPTemplateEmail() {
    // A grey full-width table holding a 570-pixel column: the line inviting the
    // reader to add the sender to the contacts, the panel with the title and
    // the logo, the greeting with the main message, and the footer with the
    // phone and the sender's address.
    HtmlBase += "<div dir='ltr'><table style='width: 100%;' border='0' cellspacing='0' cellpadding='0' align='center' "
                "bgcolor='#708090'><tbody><tr><td align='center' valign='top'>";
    HtmlBase += "<table style='width: 570px;' border='0'  align='center'><tbody><tr><td align='center' valign='top'>";
    HtmlBase += "<span style='color: #FFFFFF; font-family: Tahoma, Helvetica, sans-serif; font-size: x-small;'>Adicione "
                "<strong>{[email_remetente]}</strong> ";
    HtmlBase += "&agrave; sua lista de contatos para garantir o recebimento de todos os nossos emails.</span></td></tr>"
                "<tr><td align='left' valign='top' width='416'>";
    HtmlBase += "<table style='width: 570px;' border='0' cellspacing='0' cellpadding='0' align='left' bgcolor='#FFFFFF'>"
                "<tbody><tr><td><br></td></tr><tr>";
    HtmlBase += "<td align='left' valign='top'>&nbsp;</td><td style='padding: 0px 0px 0px 0px;' align='left'>"
                "<table style='border: 0px; padding: 0px; width: 100%;'><tbody><tr><td valign='bottom'>";
    HtmlBase += "<h3><span style='font-size: large; color: #59595c;'><strong>{[titulo_email]}</strong></span></h3></td>";
    HtmlBase += "<td align='right' valign='top'><img src='{[logo_empresa]}' alt='";
    HtmlBase += TextoAlternativoLogo;
    HtmlBase += "' height='78' border='0' /></td></tr></tbody></table></td></tr><tr>";
    HtmlBase += "<td align='left' valign='top' width='24'>&nbsp;</td>";
    HtmlBase += "<td style='font-size: 12px; color: #59595c; font-family: Arial;' align='left' valign='top' width='503'>"
                "Prezado(a) cliente,<br /><br />{[mensagem_principal]}<br /><br />";
    HtmlBase += "<td align='left' valign='top' width='24'>&nbsp;</td></tr><tr><td><br></td></tr></tbody></table></td>"
                "</tr><tr>";
    HtmlBase += "<td align='center' valign='top'><span style='color: #FFFFFF; font-family: Tahoma, Helvetica, "
                "sans-serif; font-size: x-small;'>";
    HtmlBase += "Este email foi gerado automaticamente e n&atilde;o deve ser respondido. <br /> Em caso de "
                "d&uacute;vidas, ligue: {[telefone_empresa]} ou envie um email para ";
    HtmlBase += "<a style='color: #ADD8E6;' href='mailto:{[email_remetente]}'>{[email_remetente]}</a>. </span></td>"
                "</tr></tbody></table></td></tr></tbody></table></div>";
}
