#pragma once
// The request of a screen that sends a document by mail.

#include <string>

#include <rt/Object.h>

class dtoDadosEnvioEmail : public rt::Object {
public:
    std::string LocalAnexo;  // path of the file to attach
    std::string NomeDestinatario;
    std::string Emaildestinatario;
    std::string Assunto;
};
