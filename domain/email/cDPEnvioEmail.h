#pragma once
// One mail to send, handed to the mail-sending bridge, which walks each
// list by position.

#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPEnvioEmail : public rt::Object {
public:
    std::string Assunto;
    std::string Mensagem;  // the body
    std::string ServidorSmtp;
    std::string Usuario;
    std::string Senha;
    std::string Porta;
    std::string SSL;  // a boolean in text form, converted by the bridge
    prop::CriadoNaLeitura<rt::Collection> Destinatarios;  // address texts
    prop::CriadoNaLeitura<rt::Collection> DestinatariosOcultos;  // blind-copy address texts
    prop::CriadoNaLeitura<rt::Collection> EnderecosAnexos;  // attachment file paths
};
