#pragma once
// The mail account of the store's electronic fiscal-document configuration.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPConfiguracaoEmail : public rt::Object {
public:
    int32_t FKConfiguracaoDocumentoFiscal = 0;
    std::string NomeExibicao;  // the sender's display name
    std::string ServidorSmtp;
    std::string Email;  // the sender address and login
    std::string Senha;
    std::string Porta;
    int16_t SSL = 0;  // 1 for an encrypted connection
    bool EnviarCopiaOculta = false;
};
