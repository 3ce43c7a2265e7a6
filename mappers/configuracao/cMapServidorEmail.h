#pragma once
// The e-mail accounts (cad_servidoremail) the e-mail sender reads; the
// password comes back in its stored form. One level of the shared
// connection for the object's life.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapServidorEmail.h>

#include <memory>

class cMapServidorEmail : public cMapeador, public cIMapServidorEmail {
public:
    cMapServidorEmail();

    // The accounts of the condition (a Codigo above 0: that account) into
    // the collection, keyed by the text of their code; False when none.
    // A Null text column fails the read (reported).
    bool ObtemDadosServidorEmail(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) override;
};
