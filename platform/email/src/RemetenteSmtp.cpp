// The SMTP sender over libcurl. The SMTP dialogue is followed through
// curl's trace (commands and replies, never the AUTH lines) so that a
// failure can say which step failed: the login, a recipient, the data.
#include "email/Remetente.h"

#include <curl/curl.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Mime.h"

namespace email {

namespace {

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

// The address of "Nome <a@b>" or of "a@b".
std::string AddressOf(const std::string& entry) {
    // For "Nome <a@b>" the brackets are at 5 and 9, which leaves the 3 characters "a@b". Without a
    // pair in that order the entry is returned whole.
    auto open = entry.rfind('<');
    auto close = entry.rfind('>');
    if (open != std::string::npos && close != std::string::npos && close > open) return entry.substr(open + 1, close - open - 1);
    return entry;
}

// State of one Envia call, handed to libcurl as a raw pointer: Read advances through the payload,
// Trace notes the dialogue and Fail reads the notes afterwards. It must outlive curl_easy_perform.
struct Session {
    std::string payload;
    std::size_t sent = 0;
    // The dialogue as far as it went: the last command (its verb and, for
    // RCPT, the address) and whether the data had begun.
    std::string lastCommand, lastRecipient;
    bool dataStarted = false;
    bool loginRefused = false;
    std::string refusedRecipient;  // the first the server refused
};

// libcurl calls this until it returns 0, which marks the end of the message. With 100 bytes left
// and room for 64 it gives 64, then 36, then 0.
std::size_t Read(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto& s = *static_cast<Session*>(user);
    const std::size_t n = std::min(size * count, s.payload.size() - s.sent);
    std::memcpy(buffer, s.payload.data() + s.sent, n);
    s.sent += n;
    return n;
}

int Trace(CURL*, curl_infotype type, char* data, std::size_t size, void* user) {
    auto& s = *static_cast<Session*>(user);
    // The data has no terminating zero, so its size sets the length of the copy.
    std::string line(data, size);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (type == CURLINFO_HEADER_OUT) {
        std::string verb = line.substr(0, line.find(' '));
        for (char& c : verb) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Credentials follow AUTH and fill lines of their own: only the
        // verb is kept, and lines that are no command are not kept at all.
        // QUIT after a failure is not what failed.
        static const char* commands[] = {"EHLO", "HELO", "STARTTLS", "AUTH", "MAIL", "RCPT", "DATA", "RSET"};
        bool isCommand = false;
        for (const char* c : commands) isCommand = isCommand || verb == c;
        // Lines with credentials stop here, so lastCommand stays AUTH through the whole login
        // exchange and the server's final reply is still matched to it.
        if (!isCommand) return 0;
        s.lastCommand = verb;
        if (verb == "RCPT") {
            auto open = line.find('<'), close = line.rfind('>');
            // "RCPT TO:<a@b>" is kept as "a@b", ready for the error text.
            s.lastRecipient = open != std::string::npos && close > open ? line.substr(open + 1, close - open - 1) : line;
        }
        if (verb == "DATA") s.dataStarted = true;
    } else if (type == CURLINFO_HEADER_IN && !line.empty()) {
        // SMTP replies starting with 4 are temporary refusals and those with 5 permanent ones.
        // Either counts against a recipient, but just a 5 marks the login as refused, since a
        // temporary fault says nothing about the password.
        const bool refused = line[0] == '4' || line[0] == '5';
        if (s.lastCommand == "AUTH" && line[0] == '5') s.loginRefused = true;
        if (s.lastCommand == "RCPT" && refused && s.refusedRecipient.empty()) s.refusedRecipient = s.lastRecipient;
    }
    return 0;
}

// Turns a failed transfer into ErroEnvio. Every path must end in a throw, as [[noreturn]]
// promises. Codes that name their cause come first.
[[noreturn]] void Fail(CURLcode code, const Session& s, const ConfiguracaoServidor& c) {
    const std::string onde = c.servidor + ":" + c.porta;
    switch (code) {
    case CURLE_LOGIN_DENIED: throw ErroEnvio("O servidor de e-mail recusou o usuário ou a senha.");
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: throw ErroEnvio("Não foi possível conectar ao servidor de e-mail " + onde + ".");
    case CURLE_OPERATION_TIMEDOUT:
        throw ErroEnvio("O servidor de e-mail não respondeu em " + std::to_string(c.timeoutSegundos) + " segundos.");
    case CURLE_USE_SSL_FAILED: throw ErroEnvio("O servidor de e-mail não oferece conexão segura (STARTTLS).");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR: throw ErroEnvio("O certificado do servidor de e-mail não pôde ser verificado.");
    default: break;
    }
    // For the other codes the notes from Trace decide, in the order of the dialogue: login,
    // recipient, data. They go before the generic connection texts because they say which step
    // failed.
    if (s.loginRefused) throw ErroEnvio("O servidor de e-mail recusou o usuário ou a senha.");
    if (!s.refusedRecipient.empty()) throw ErroEnvio("O servidor de e-mail recusou o destinatário " + s.refusedRecipient + ".");
    if (s.dataStarted) throw ErroEnvio("A conexão com o servidor de e-mail caiu durante o envio; a mensagem não foi enviada.");
    if (code == CURLE_GOT_NOTHING || code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR)
        throw ErroEnvio("A conexão com o servidor de e-mail " + onde + " caiu; a mensagem não foi enviada.");
    throw ErroEnvio(std::string("Não foi possível enviar o e-mail: ") + curl_easy_strerror(code) + ".");
}

// What Envia checks before connecting; the attachments as read.
struct Checked {
    std::string from;
    std::vector<std::string> to, cc, bcc;
    std::vector<std::pair<std::string, std::string>> anexos;
};

// Shared by Envia and MontaMensagem, so both refuse the same messages. The tests in memory come
// before the attachments are read from disk.
Checked Check(const Mensagem& m) {
    Checked c;
    c.from = m.de.empty() ? m.servidor.conta : m.de;
    c.to = Enderecos(m.destinatarios);
    c.cc = Enderecos(m.copias);
    c.bcc = Enderecos(m.copiasOcultas);
    // A line break here would end the header early and turn the rest of the subject into a header
    // of its own.
    if (HasLineBreak(m.assunto)) throw ErroEnvio("O assunto do e-mail não pode ter quebras de linha.");
    for (const auto* list : {&c.to, &c.cc, &c.bcc})
        for (const auto& a : *list)
            if (HasLineBreak(a)) throw ErroEnvio("Um endereço de e-mail não pode ter quebras de linha.");
    if (HasLineBreak(c.from)) throw ErroEnvio("Um endereço de e-mail não pode ter quebras de linha.");
    // One list is enough: a message with Bcc addresses alone is accepted.
    if (c.to.empty() && c.cc.empty() && c.bcc.empty()) throw ErroEnvio("O e-mail não tem destinatário.");
    for (const auto& path : m.anexos) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        if (in) bytes << in.rdbuf();
        // A directory may open like a file on Linux, hence the separate test. An empty file
        // passes: copying nothing sets the fail state of bytes, not of in.
        if (!in || in.bad() || std::filesystem::is_directory(path)) throw ErroEnvio("Não foi possível ler o anexo " + path + ".");
        // The name alone goes into the message, not the local path.
        c.anexos.emplace_back(std::filesystem::path(path).filename().string(), bytes.str());
    }
    return c;
}

} // namespace

// Date, Message-ID and boundary are made anew on each call, so two calls for one message differ in
// those places.
std::string MontaMensagem(const Mensagem& mensagem) {
    Checked c = Check(mensagem);
    return MontaMensagemValidada(mensagem, c.from, c.to, c.cc, c.anexos);
}

// Checks and builds the whole message before libcurl is touched, so a bad address or unreadable
// attachment costs no connection. Returning normally means that libcurl reported success; every
// other outcome throws.
void RemetenteSmtp::Envia(const Mensagem& m) {
    const ConfiguracaoServidor& cfg = m.servidor;
    if (cfg.servidor.empty())
        throw ErroEnvio("O envio de e-mail não está disponível: nenhum servidor de envio (SMTP) foi configurado. "
                        "A mensagem não foi enviada.");
    Checked c = Check(m);
    Session s;
    s.payload = MontaMensagemValidada(m, c.from, c.to, c.cc, c.anexos);

    // The static makes the global setup run once per process, on the first send, even if several
    // threads arrive together.
    static const bool initialized = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialized;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) throw ErroEnvio("Não foi possível preparar o envio do e-mail.");
    CURL* h = curl.get();
    const std::string porta = cfg.porta.empty() ? "25" : cfg.porta;
    const bool implicit = porta == "465";
    const std::string url = std::string(implicit ? "smtps://" : "smtp://") + cfg.servidor + ":" + porta;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_USE_SSL, implicit ? CURLUSESSL_ALL : cfg.ssl == "1" ? CURLUSESSL_ALL : CURLUSESSL_TRY);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // VERIFYPEER checks the certificate's chain and VERIFYHOST, at 2, that it was issued for this
    // server name. Each leaves open what the other checks.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!cfg.arquivoCa.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, cfg.arquivoCa.c_str());
    // Zero or less becomes 60, because libcurl reads 0 as its own default or as no limit.
    const long timeout = cfg.timeoutSegundos > 0 ? cfg.timeoutSegundos : 60;
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, timeout);
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
    // Less than 1 byte per second for the whole period counts as stalled. There is no limit on
    // total time, so a large attachment on a slow line can finish.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, timeout);
    // Keeps libcurl from using signals for timeouts, which matters in a program with several
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    if (!cfg.conta.empty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, cfg.conta.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, cfg.senha.c_str());
        const char* mech = cfg.mecanismo == Mecanismo::Plain ? "AUTH=PLAIN" : cfg.mecanismo == Mecanismo::Login ? "AUTH=LOGIN" : "AUTH=*";
        curl_easy_setopt(h, CURLOPT_LOGIN_OPTIONS, mech);
    }
    const std::string from = "<" + AddressOf(c.from) + ">";
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.c_str());
    curl_slist* rcpts = nullptr;
    // The envelope takes all three lists, which is how Bcc recipients get the mail without a
    // header. The append copies the string, so the temporary may go.
    for (const auto* list : {&c.to, &c.cc, &c.bcc})
        for (const auto& a : *list) rcpts = curl_slist_append(rcpts, ("<" + AddressOf(a) + ">").c_str());
    // libcurl does not copy this list, so it has to stay alive until the transfer is over.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> rcptsOwner(rcpts, curl_slist_free_all);
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpts);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, Read);
    curl_easy_setopt(h, CURLOPT_READDATA, &s);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    // Without VERBOSE libcurl never calls Trace; with Trace set, the dialogue goes there instead
    // of to stderr.
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, Trace);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, &s);
    // Runs the whole dialogue, calling Read and Trace on this thread. By default one refused
    // recipient fails the transfer for all of them.
    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) Fail(code, s, cfg);
}

} // namespace email
