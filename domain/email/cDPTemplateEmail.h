#pragma once
// The HTML message of an e-mail: a fixed skeleton with placeholders, and the
// texts that the sender puts into it. The template replaces nothing itself.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPTemplateEmail : public rt::Object {
public:
    // Builds HtmlBase; every other property starts empty.
    cDPTemplateEmail();

    int32_t Codigo = 0;  // the stored template's key
    // The skeleton, with the placeholders "{[email_remetente]}" (three times),
    // "{[titulo_email]}", "{[logo_empresa]}", "{[mensagem_principal]}" and
    // "{[telefone_empresa]}". A caller may replace it.
    std::string HtmlBase;
    std::string EnderecoImagem;  // the address of the logo image
    std::string Assunto;
    std::string Titulo;  // the title shown in the body
    std::string Mensagem;  // the main text of the body

    // The alternative text of the logo image in the skeleton.
    static constexpr const char* TextoAlternativoLogo = "Logotipo";
};
