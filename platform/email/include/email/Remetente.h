#pragma once
// E-mail sender port. A sender is created for an issuing platform number and
// is handed one finished message at a time; it throws ErroEnvio when the
// message did not leave, so no caller can report a mail as sent that was not.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace email {

struct ConfiguracaoServidor {
    std::string conta;      // the sending account (also the From address)
    std::string senha;      // never logged nor shown
    std::string servidor;
    std::string porta;
    std::string ssl;        // the SSL flag as text ("0"/"1")
};

struct Mensagem {
    ConfiguracaoServidor servidor;
    std::vector<std::string> anexos;        // file paths
    std::vector<std::string> destinatarios;
    std::string assunto;
    std::string corpo;                      // lines end with CR LF
};

class ErroEnvio : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IRemetente {
public:
    virtual ~IRemetente() = default;
    virtual void Envia(const Mensagem& mensagem) = 0;
};

// Until an SMTP transport is configured, every send fails with ErroEnvio.
class RemetenteIndisponivel : public IRemetente {
public:
    void Envia(const Mensagem& mensagem) override;
};

// Keeps every message it is handed (tests); can be told to fail.
class RemetenteGravador : public IRemetente {
public:
    void Envia(const Mensagem& mensagem) override;
    std::vector<Mensagem> enviadas;
    bool falhar = false;
};

using Fabrica = std::function<std::shared_ptr<IRemetente>(uint8_t plataformaEmissao)>;

// Creates the sender for the issuing platform through the installed factory
// (by default one that answers RemetenteIndisponivel).
std::shared_ptr<IRemetente> CriaRemetente(uint8_t plataformaEmissao);
// nullptr restores the default factory.
void DefineFabrica(Fabrica fabrica);

}  // namespace email
