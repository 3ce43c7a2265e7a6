#pragma once
// The mail that sends an issued service invoice.

#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPEmailNFSe : public rt::Object {
public:
    std::string NumeroRps;
    std::string NumeroNota;
    std::shared_ptr<rt::Collection> Emaildestinatario = std::make_shared<rt::Collection>();  // recipient address texts
    std::string Assunto;
    std::string Mensagem;  // usually the filled template
    std::string ServidorSmtp;
    std::string Usuario;
    std::string Senha;
    std::string Porta;
    std::string SSL;
    std::string PathNfse;  // the invoice file to attach
    std::string ConfiguracaoBoleto;  // bank-payment-form settings for the sending component
    bool EnviarCopiaOculta = false;
};
