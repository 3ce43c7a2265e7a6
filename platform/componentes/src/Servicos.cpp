// The Java launcher, the e-mail sender and the NF-e XML writer of this
// machine.
#include "Internos.h"

#include <email/Remetente.h>
#include <rt/Error.h>
#include <rt/Strings.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

extern char** environ;

namespace componentes::interno {

namespace {

std::vector<std::string> Textos(const Objeto& registro, std::string_view lista) {
    std::vector<std::string> r;
    for (const rt::Variant& v : registro.Lista(lista)) r.push_back(v.ToString());
    return r;
}

// A file name alone: no folder part, nothing that climbs out of the folder.
bool NomeDeArquivoSimples(const std::string& nome) {
    return !nome.empty() && nome != "." && nome != ".." && nome.find('/') == std::string::npos &&
           nome.find('\\') == std::string::npos && nome.find('\0') == std::string::npos;
}

}  // namespace

// Arguments: program (.jar name), the caller's folder (a Windows folder,
// replaced here by the configured one), and optionally the switch that makes
// the call wait for the program to end; the program's exit code then
// decides whether the call failed.
rt::Variant IniciaProgramaJava(const Objeto& lancador, std::vector<rt::Variant>& argumentos) {
    ExigeArgumentos(lancador.Classe(), "Execute", argumentos, 2);
    const std::string programa = argumentos[0].ToString();
    const bool aguarda = argumentos.size() > 2 && argumentos[2].ToBool();
    if (!NomeDeArquivoSimples(programa))
        rt::Raise(rt::errnum::InvalidProcedureCall, "Nome de programa inválido: " + programa);

    const Configuracao config = ConfiguracaoAtual();
    if (config.comandoJava.empty())
        rt::Raise(rt::errnum::InvalidProcedureCall, "Nenhum comando configurado para iniciar programas Java");

    std::vector<std::string> linha = config.comandoJava;
    linha.push_back((std::filesystem::path(config.pastaJava) / programa).string());
    for (const std::string& a : Textos(lancador, "Argumentos")) linha.push_back(a);

    std::vector<char*> argv;
    for (std::string& a : linha) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int erro = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (erro != 0)
        rt::Raise(53, "Não foi possível iniciar o programa " + programa + " (" + linha[0] + "): " + std::strerror(erro));

    if (!aguarda) {
        // Nobody waits for it; reap it when it ends so it leaves no zombie.
        std::thread([pid] {
            int estado = 0;
            while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
            }
        }).detach();
        return rt::Variant();
    }
    int estado = 0;
    while (::waitpid(pid, &estado, 0) < 0) {
        if (errno != EINTR) rt::Raise(rt::errnum::InvalidProcedureCall, "Falha ao aguardar o programa " + programa);
    }
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        rt::Raise(rt::errnum::InvalidProcedureCall,
                  "O programa " + programa + " terminou com falha (código " +
                      std::to_string(WIFEXITED(estado) ? WEXITSTATUS(estado) : -1) + ")");
    return rt::Variant();
}

// Arguments: the message record, the account record. Blind copies go as
// separate messages, one to each address, so that no recipient sees them.
rt::Variant EnviaEmail(std::vector<rt::Variant>& argumentos) {
    ExigeArgumentos("EnviadorEmailNet", "Envie", argumentos, 2);
    ObjetoPtr mensagem = ComoRegistro(argumentos[0]);
    ObjetoPtr conta = ComoRegistro(argumentos[1]);
    if (!mensagem || !conta) rt::Raise(rt::errnum::ObjectNotSet, "A mensagem ou a conta de e-mail não foi informada");

    email::Mensagem m;
    m.servidor.conta = conta->Texto("Usuario");
    m.servidor.senha = conta->Texto("Senha");
    m.servidor.servidor = conta->Texto("ServidorSmtp");
    m.servidor.porta = conta->Texto("Porta");
    m.servidor.ssl = conta->Le("SSL").IsEmpty() || !conta->Le("SSL").ToBool() ? "0" : "1";
    m.assunto = mensagem->Texto("Assunto");
    m.corpo = mensagem->Texto("Corpo");
    m.anexos = Textos(*mensagem, "Anexos");
    m.destinatarios = Textos(*mensagem, "Destinatarios");
    const std::vector<std::string> ocultos = Textos(*mensagem, "DestinatariosOcultos");
    try {
        auto remetente = email::CriaRemetente(0);
        if (!m.destinatarios.empty() || ocultos.empty()) remetente->Envia(m);
        for (const std::string& oculto : ocultos) {
            email::Mensagem copia = m;
            copia.destinatarios = {oculto};
            remetente->Envia(copia);
        }
    } catch (const email::ErroEnvio& e) {
        rt::Raise(rt::errnum::InvalidProcedureCall, std::string("Não foi possível enviar o e-mail: ") + e.what());
    }
    return rt::Variant(std::string("E-mail enviado com sucesso."));
}

// Arguments: the XML text, the folder, the file name.
rt::Variant GravaXml(std::vector<rt::Variant>& argumentos) {
    ExigeArgumentos("GravadorXmlNFeNet", "Grave", argumentos, 3);
    const std::string nome = argumentos[2].ToString();
    if (!NomeDeArquivoSimples(nome)) rt::Raise(rt::errnum::InvalidProcedureCall, "Nome de arquivo inválido: " + nome);
    const std::filesystem::path arquivo = std::filesystem::path(argumentos[1].ToString()) / nome;
    std::ofstream out(arquivo, std::ios::binary);
    out << argumentos[0].ToString();
    out.close();
    if (!out) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível gravar o arquivo " + arquivo.string());
    return rt::Variant(true);
}

}  // namespace componentes::interno
