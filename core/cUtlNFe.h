#pragma once
// Values for the NF-e XML (texts cleaned of what the schema rejects, GTIN
// bar codes, decimals with a point) and the mailing of an authorized NF-e.

#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class cUtlNFe : public rt::Object {
public:
    rt::Variant TiraAcentoCaracter(const rt::Variant& StrAcento);
    // The code (without surrounding blanks) when it is a valid GTIN of 8,
    // 12, 13 or 14 digits, else ""; an empty value stays empty.
    rt::Variant TiraEspacoCodBarras(const rt::Variant& StrCodBarras);
    // False for anything but ASCII digits.
    bool validaCodigoBarrasGTIN(std::string_view codigoGTIN);
    void EnviaXMLePDFporEmail(const std::vector<std::string>& arrayEmails, std::string_view strRetorno,
                              std::string_view strNumNota, std::string_view strNumNFe, std::string_view strCaminhoPDF,
                              std::string_view strEmail, std::string_view strSenhaEmail,
                              std::string_view strServidorEmail, std::string_view strPortaEmail, uint8_t bytSSL,
                              uint8_t bytPlataformaEmissao);
    void EnviaXMLParaTransportadoraPorEmail(std::string_view strEmailParaEnvio, std::string_view strCaminhoXML,
                                            std::string_view strNumNota, std::string_view strNumNFe,
                                            std::string_view strCaminhoPDF, std::string_view strEmail,
                                            std::string_view strSenhaEmail, std::string_view strServidorEmail,
                                            std::string_view strPortaEmail, uint8_t bytSSL,
                                            uint8_t bytPlataformaEmissao);
    rt::Variant TrocaVirgulaPorPonto(rt::Variant& valor_x, std::string& strCasasDescimais);
    rt::Variant TrocaVirgulaPorPonto4casas(rt::Variant& valor_x);
    rt::Variant TrocaVirgulaPorPonto10casas(rt::Variant& valor_x);

    // The national NF-e portal named in the mail body: a setting
    // (RETAGUARDA_PORTAL_NFE, else http://www.nfe.fazenda.gov.br), "/portal"
    // goes after it.
    static std::string EnderecoPortalNFe();
    static void DefineEnderecoPortalNFe(std::string endereco);
};
