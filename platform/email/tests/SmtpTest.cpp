/*
 * Runs the SMTP sender against a local test server and checks both what the server received and
 * what text a failed send gives. The fixture makes its certificates once for the whole suite; each
 * of its tests then starts a server in a subfolder of its own, builds a message aimed at that
 * server's port, changes the fields under test and sends. Results are read back from the server's
 * command log, stored messages and envelopes, which are numbered from 1. The last test needs no
 * server and checks address splitting alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <map>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "email/Remetente.h"
#include "email/testing/ServidorSmtp.h"

extern char** environ;
namespace fs = std::filesystem;

namespace {

// Used as the account's password and as the text searched for in the failure test. It goes into
// shell commands between single quotes, so it must not contain one.
const char* Senha = "s3nh@-Secreta";

using email::teste::Contents;
using email::teste::Output;
using email::teste::Servidor;

class Smtp : public ::testing::Test {
protected:
    // Runs once before the first test. The process id in the folder name keeps test processes
    // running at the same time apart.
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("email_tests_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        // A CA of the test's own, the server's certificate for 127.0.0.1
        // signed by it, and another one nobody signed.
        const std::string d = "'" + dir_.string() + "'";
        Output("cd " + d + " && openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.crt -days 2 -subj '/CN=Teste CA'"
               " && openssl req -newkey rsa:2048 -nodes -keyout srv.key -out srv.csr -subj '/CN=127.0.0.1'"
               " && printf 'subjectAltName=IP:127.0.0.1\\n' > ext.cnf"
               " && openssl x509 -req -in srv.csr -CA ca.crt -CAkey ca.key -CAcreateserial -out srv.crt -days 2 -extfile ext.cnf"
               " && openssl req -x509 -newkey rsa:2048 -nodes -keyout outro.key -out outro.crt -days 2 -subj '/CN=127.0.0.1'"
               " -addext 'subjectAltName=IP:127.0.0.1'");
        // The result of the commands is not looked at above; the files at the end of each
        // certificate's steps show that they worked.
        ASSERT_TRUE(fs::exists(dir_ / "srv.crt"));
        ASSERT_TRUE(fs::exists(dir_ / "outro.crt"));
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    // Server options for one of the certificate pairs: "srv" is signed by the test CA, "outro" is
    // signed by itself.
    static std::vector<std::string> Tls(const char* cert = "srv") {
        return {"--cert", (dir_ / (std::string(cert) + ".crt")).string(), "--chave", (dir_ / (std::string(cert) + ".key")).string()};
    }
    // Takes the first list by value, so the caller's list stays as it was and the joined copy is
    // returned.
    static std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // A complete message that the given server can accept. Tests spoil or replace single fields,
    // so a failure has one cause.
    email::Mensagem Para(const Servidor& s) {
        email::Mensagem m;
        m.servidor.servidor = "127.0.0.1";
        m.servidor.porta = std::to_string(s.Porta());
        m.servidor.conta = "loja@exemplo.com.br";
        m.servidor.senha = Senha;
        // Trust rests on the test CA: a server using "srv" verifies against it, one using "outro"
        // does not.
        m.servidor.arquivoCa = (dir_ / "ca.crt").string();
        m.servidor.timeoutSegundos = 5;
        m.destinatarios = {"fornecedor@exemplo.com.br"};
        m.assunto = "Pedido";
        m.corpo = "Segue o pedido.\r\n";
        return m;
    }
    // The text of the failure of a send that must fail.
    static std::string Falha(const email::Mensagem& m) {
        // Only ErroEnvio counts as an expected failure; another exception leaves this method and
        // fails the test. A send that succeeds gives "(enviado)", which differs from the expected
        // texts and shows up in the comparison.
        try {
            email::RemetenteSmtp().Envia(m);
        } catch (const email::ErroEnvio& e) {
            return e.what();
        }
        return "(enviado)";
    }
    static std::map<std::string, std::string> Decodifica(const fs::path& eml) { return email::teste::Decodifica(eml); }
    // Set in SetUpTestSuite and shared by the static helpers, so it cannot be used before the
    // suite starts.
    static inline fs::path dir_;
};

TEST_F(Smtp, PlainAndLoginCarryTheAccountsCredentials) {
    Servidor s(dir_ / "auth", {});
    ASSERT_GT(s.Porta(), 0);
    for (auto mech : {email::Mecanismo::Plain, email::Mecanismo::Login}) {
        auto m = Para(s);
        m.servidor.mecanismo = mech;
        email::RemetenteSmtp().Envia(m);
    }
    const std::string cmds = s.Comandos();
    EXPECT_NE(cmds.find("AUTH PLAIN ok"), std::string::npos) << cmds;
    EXPECT_NE(cmds.find("AUTH LOGIN ok"), std::string::npos) << cmds;
    // Both sends went to the same server, so the second one is stored as message 2.
    EXPECT_TRUE(fs::exists(s.Mensagem(2)));
}

TEST_F(Smtp, SubjectAttachmentCopiesAndBodyArriveExactly) {
    Servidor s(dir_ / "mime", {"--sem-auth"});
    const fs::path anexo = dir_ / "Relatório Pedido de Compra.pdf";
    std::string bytes;
    // 7 and 256 share no factor, so the bytes run through all 256 values before repeating, zero,
    // CR and LF among them. An attachment treated as text would not keep its hash.
    for (int i = 0; i < 5000; ++i) bytes += static_cast<char>(i * 7 % 256);
    std::ofstream(anexo, std::ios::binary) << bytes;
    auto m = Para(s);
    m.servidor.conta.clear();  // no account: no AUTH
    m.de = "Loja Exemplo <loja@exemplo.com.br>";
    m.assunto = "Pedido nº 12 – ação";
    // Two addresses in one entry: they must come out as two recipients in both the header and the
    // envelope.
    m.destinatarios = {"a@exemplo.com.br; b@exemplo.com.br"};
    m.copias = {"c@exemplo.com.br"};
    m.copiasOcultas = {"oculto@exemplo.com.br"};
    // A line holding a single dot ends the data in SMTP, so it arrives only if the sender escapes
    // it. The "=" is the escape character of quoted-printable, and 120 letters exceed its limit of
    // 76 per line.
    m.corpo = "Prezado fornecedor,\r\n.\r\nSegue o pedido nº 12 – ação = 100%.\r\n" + std::string(120, 'x') + "\r\n";
    m.anexos = {anexo.string()};
    email::RemetenteSmtp().Envia(m);
    auto d = Decodifica(s.Mensagem(1));
    EXPECT_EQ(d["assunto"], "Pedido nº 12 – ação");
    // A SHA-256 in hex has 64 characters; substr drops the newline that follows it.
    EXPECT_EQ(d["anexo"], "Relatório Pedido de Compra.pdf|" + Output("sha256sum '" + anexo.string() + "' | cut -d' ' -f1").substr(0, 64));
    EXPECT_EQ(d["corpo"], "Prezado fornecedor,\\n.\\nSegue o pedido nº 12 – ação = 100%.\\n" + std::string(120, 'x') + "\\n");
    EXPECT_EQ(d["para"], "a@exemplo.com.br, b@exemplo.com.br");
    EXPECT_EQ(d["cc"], "c@exemplo.com.br");
    EXPECT_EQ(d["de"], "Loja Exemplo <loja@exemplo.com.br>");
    for (const char* h : {"date", "message-id", "mime-version"}) EXPECT_NE(d["cabecalhos"].find(h), std::string::npos) << h;
    // The hidden copy must be absent from the headers and from the raw message, yet present in the
    // envelope, or it would not be delivered.
    EXPECT_EQ(d["cabecalhos"].find("bcc"), std::string::npos);
    EXPECT_EQ(Contents(s.Mensagem(1)).find("oculto@"), std::string::npos);
    EXPECT_EQ(s.Envelope(1), "loja@exemplo.com.br\na@exemplo.com.br\nb@exemplo.com.br\nc@exemplo.com.br\noculto@exemplo.com.br\n");
    EXPECT_EQ(s.Comandos().find("AUTH"), std::string::npos);
}

TEST_F(Smtp, EncryptionAsTheSettingsAskAndTheCertificateVerified) {
    struct Case {
        const char* what;
        std::vector<std::string> server;
        const char* ssl;
        std::string failure;  // empty: delivered
    } cases[] = {
        {"STARTTLS required and offered", With({"--starttls", "oferece"}, Tls()), "1", ""},
        {"STARTTLS required by the server", With({"--starttls", "exige"}, Tls()), "0", ""},
        {"STARTTLS required and missing", {"--sem-auth"}, "1", "O servidor de e-mail não oferece conexão segura (STARTTLS)."},
        {"an untrusted certificate", With({"--starttls", "exige"}, Tls("outro")), "1",
         "O certificado do servidor de e-mail não pôde ser verificado."},
    };
    // Gives each case a new folder, tls1 to tls4, so a message stored by an earlier case cannot
    // satisfy or break a later check.
    int n = 0;
    for (const auto& c : cases) {
        Servidor s(dir_ / ("tls" + std::to_string(++n)), c.server);
        auto m = Para(s);
        m.servidor.ssl = c.ssl;
        if (c.failure.empty()) {
            email::RemetenteSmtp().Envia(m);
            EXPECT_TRUE(fs::exists(s.Mensagem(1))) << c.what;
        } else {
            EXPECT_EQ(Falha(m), c.failure) << c.what;
            EXPECT_FALSE(fs::exists(s.Mensagem(1))) << c.what;
        }
    }
}

TEST_F(Smtp, Port465IsTlsFromTheStart) {
    Servidor s(dir_ / "implicito", With({"--tls-implicito", "--porta", "465"}, Tls()));
    // The port decides the mode under test, so another port would prove nothing.
    if (s.Porta() != 465) GTEST_SKIP() << "port 465 is taken here";
    auto m = Para(s);
    email::RemetenteSmtp().Envia(m);
    EXPECT_TRUE(fs::exists(s.Mensagem(1)));
}

TEST_F(Smtp, FailuresSayWhyAndNeverShowThePassword) {
    // Everything written to standard error while sending is kept.
    const fs::path err = dir_ / "stderr.txt";
    // Flushed before the switch and again before the return, so buffered text lands on the side
    // where it was written.
    fflush(stderr);
    int saved = dup(2);
    int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    // Descriptor 2 now refers to the same open file, so this one is no longer needed; saved keeps
    // the way back.
    close(fd);
    std::vector<std::string> failures;
    {
        // The server expects a password other than the one Para sets, so the login is refused and
        // no MAIL command may follow.
        Servidor s(dir_ / "login", {"--senha", "outra"});
        auto m = Para(s);
        failures.push_back(Falha(m));
        EXPECT_EQ(failures.back(), "O servidor de e-mail recusou o usuário ou a senha.");
        EXPECT_EQ(s.Comandos().find("MAIL"), std::string::npos) << s.Comandos();
    }
    {
        Servidor s(dir_ / "recusa", {"--recusa", "fornecedor@exemplo.com.br"});
        failures.push_back(Falha(Para(s)));
        EXPECT_EQ(failures.back(), "O servidor de e-mail recusou o destinatário fornecedor@exemplo.com.br.");
    }
    {
        Servidor s(dir_ / "cai", {"--cai-no-data"});
        auto m = Para(s);
        // Without an account there is no login, and the send goes on to the data step, where the
        // connection drops.
        m.servidor.conta.clear();
        failures.push_back(Falha(m));
        EXPECT_EQ(failures.back(), "A conexão com o servidor de e-mail caiu durante o envio; a mensagem não foi enviada.");
    }
    {
        Servidor s(dir_ / "mudo", {"--mudo"});
        auto m = Para(s);
        // The value appears in the expected text. The limit of 6 seconds below leaves room for a
        // slow machine but still catches a wait that ignores the setting.
        m.servidor.timeoutSegundos = 2;
        const auto start = std::chrono::steady_clock::now();
        failures.push_back(Falha(m));
        EXPECT_EQ(failures.back(), "O servidor de e-mail não respondeu em 2 segundos.");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
    }
    {
        Servidor fechado(dir_ / "fechado", {});
        auto m = Para(fechado);
        m.servidor.porta = "1";  // nobody listens there
        failures.push_back(Falha(m));
        EXPECT_EQ(failures.back(), "Não foi possível conectar ao servidor de e-mail 127.0.0.1:1.");
    }
    fflush(stderr);
    // Standard error is restored before the captured file is read and searched.
    dup2(saved, 2);
    close(saved);
    const std::string logged = Contents(err);
    // The password, and its base64 forms (alone, and in AUTH PLAIN's
    // "\0user\0password"), appear nowhere.
    const std::string plain = Output("printf '\\0loja@exemplo.com.br\\0%s' '" + std::string(Senha) + "' | base64 -w0");
    // AUTH LOGIN sends the password encoded by itself. In the PLAIN form 21 bytes come before it,
    // a multiple of 3, so this text is also the tail of that one. -w0 keeps line breaks out of the
    // searched text.
    const std::string alone = Output("printf '%s' '" + std::string(Senha) + "' | base64 -w0");
    for (const auto& text : failures)
        for (const std::string& secret : {std::string(Senha), plain, alone}) EXPECT_EQ(text.find(secret), std::string::npos) << text;
    for (const std::string& secret : {std::string(Senha), plain, alone}) EXPECT_EQ(logged.find(secret), std::string::npos) << logged;
}

TEST_F(Smtp, WhatCannotGoIsRefusedBeforeConnecting) {
    // One server serves all the cases, so its log must still be empty after the last one.
    Servidor s(dir_ / "antes", {});
    struct Case {
        std::function<void(email::Mensagem&)> change;
        std::string failure;
    } cases[] = {
        {[](email::Mensagem& m) { m.assunto = "Pedido\r\nBcc: todos@exemplo.com.br"; }, "O assunto do e-mail não pode ter quebras de linha."},
        {[](email::Mensagem& m) { m.destinatarios = {"a@exemplo.com.br\r\nRCPT TO:<b@x>"}; }, "Um endereço de e-mail não pode ter quebras de linha."},
        {[](email::Mensagem& m) { m.de = "x@y\n"; }, "Um endereço de e-mail não pode ter quebras de linha."},
        {[&](email::Mensagem& m) { m.anexos = {(dir_ / "nao-existe.pdf").string()}; },
         "Não foi possível ler o anexo " + (dir_ / "nao-existe.pdf").string() + "."},
        {[](email::Mensagem& m) { m.destinatarios = {" ; "}; }, "O e-mail não tem destinatário."},
    };
    for (const auto& c : cases) {
        auto m = Para(s);
        c.change(m);
        EXPECT_EQ(Falha(m), c.failure);
    }
    EXPECT_EQ(s.Comandos(), "");  // nothing ever reached the server
}

TEST(Enderecos, SplitOnCommasAndSemicolons) {
    EXPECT_EQ(email::Enderecos({"a@x.com; b@x.com,c@x.com", " ", "d@x.com;"}),
              (std::vector<std::string>{"a@x.com", "b@x.com", "c@x.com", "d@x.com"}));
}

} // namespace
