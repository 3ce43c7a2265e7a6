#pragma once
// An outgoing mail server account of the store.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPServidoremail : public rt::Object {
public:
    int32_t Identificador = 0;
    std::string Descricao;
    std::string Servidor;  // the server's host name
    std::string Porta;
    std::string Usuario;  // the account
    std::string Senha;  // the account password, as stored
    std::string url_logotipo;  // the logo address used in the mails
    std::string titulo_email;  // default mail title
    std::string Mensagem;  // default message
    std::string email_responsavel;  // the sender shown
    bool EnviarCopiaOculta = false;  // send a blind copy to the sender
    int16_t ssl = 0;  // 1: the connection must be encrypted
};
