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

// How the sender proves the account: the strongest the server offers, or
// one named. Without an account there is no AUTH at all.
enum class Mecanismo { Automatico, Plain, Login };

struct ConfiguracaoServidor {
    std::string conta;      // the sending account (also the From address)
    std::string senha;      // in clear; never logged nor shown
    std::string servidor;
    std::string porta;      // 465: TLS from the start
    std::string ssl;        // "1": STARTTLS required; otherwise used when offered
    int timeoutSegundos = 60;  // connecting, each reply, a stalled transfer
    std::string arquivoCa;  // certificates to trust instead of the system's
    Mecanismo mecanismo = Mecanismo::Automatico;
};

struct Mensagem {
    ConfiguracaoServidor servidor;
    std::vector<std::string> anexos;        // file paths
    // Addresses; each entry may hold several, split on "," and ";".
    std::vector<std::string> destinatarios;
    std::vector<std::string> copias;        // Cc
    std::vector<std::string> copiasOcultas; // Bcc: delivered, in no header
    std::string de;                         // From; empty: the account
    std::string assunto;
    std::string corpo;                      // lines end with CR LF
};

// Every address of the entries, split on "," and ";", trimmed, empties
// dropped.
std::vector<std::string> Enderecos(const std::vector<std::string>& entradas);

class ErroEnvio : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IRemetente {
public:
    virtual ~IRemetente() = default;
    virtual void Envia(const Mensagem& mensagem) = 0;
};

// The sender over SMTP (libcurl): implicit TLS on port 465, otherwise
// STARTTLS (required when ssl is "1", used when offered otherwise), the
// server's certificate verified. The message goes as MIME: a UTF-8
// quoted-printable body, base64 attachments with UTF-8 names, an encoded
// subject, Date and Message-ID. Refuses before connecting a CR or LF in an
// address or the subject and an attachment it cannot read. Every failure
// throws ErroEnvio with a Portuguese text that never holds the password.
class RemetenteSmtp : public IRemetente {
public:
    void Envia(const Mensagem& mensagem) override;
};

// The whole message as it goes after DATA (headers and MIME body, CR LF
// lines); refuses as Envia does before connecting. For tests and traces.
std::string MontaMensagem(const Mensagem& mensagem);

// Keeps every message it is handed (tests); can be told to fail.
class RemetenteGravador : public IRemetente {
public:
    void Envia(const Mensagem& mensagem) override;
    std::vector<Mensagem> enviadas;
    bool falhar = false;
};

using Fabrica = std::function<std::shared_ptr<IRemetente>(uint8_t plataformaEmissao)>;

// Creates the sender for the issuing platform through the installed factory
// (by default an RemetenteSmtp).
std::shared_ptr<IRemetente> CriaRemetente(uint8_t plataformaEmissao);
// nullptr restores the default factory.
void DefineFabrica(Fabrica fabrica);

}  // namespace email
