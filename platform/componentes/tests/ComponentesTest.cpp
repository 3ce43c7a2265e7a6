// The component host: what is missing fails as a missing component does,
// what this machine has really happens, and no secret reaches the journal.
#include <componentes/Componentes.h>

#include <email/Remetente.h>
#include <rt/Error.h>
#include <rt/testing/ErrorNumber.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using componentes::Crie;

namespace {

// Looks for a part of the text, so a secret buried in a longer argument is found too. Member names
// and arguments are searched; the class and the action are not.
bool DiarioContem(std::string_view texto) {
    for (const auto& c : componentes::Diario()) {
        if (c.membro.find(texto) != std::string::npos) return true;
        for (const auto& a : c.argumentos)
            if (a.find(texto) != std::string::npos) return true;
    }
    return false;
}

// The component host and the e-mail factory are process-wide, so the fixture resets them around
// each test and gives each test a folder of its own.
class Componentes : public ::testing::Test {
protected:
    void SetUp() override {
        componentes::ReiniciaParaTestes();
        // The process id and the test name keep runs that go on at the same time out of each
        // other's files.
        pasta = fs::temp_directory_path() /
                ("componentes-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pasta);
        fs::create_directories(pasta);
    }
    void TearDown() override {
        componentes::ReiniciaParaTestes();
        // A test may have installed a factory that captures its local variables by reference; it
        // must not outlive that test.
        email::DefineFabrica(nullptr);
        fs::remove_all(pasta);
    }

    // A stand-in for the Java command: writes its arguments, one a line,
    // into the file named by ARQUIVO_ARGUMENTOS, and exits with the code in
    // CODIGO_SAIDA.
    void ConfiguraJava() {
        const fs::path script = pasta / "java.py";
        // The stream is a temporary, closed at the end of this statement, so the script is
        // complete on disk before anything runs it.
        std::ofstream(script) << "import os, sys\n"
                                 "open(os.environ['ARQUIVO_ARGUMENTOS'], 'w').write('\\n'.join(sys.argv[1:]) + '\\n')\n"
                                 "sys.exit(int(os.environ.get('CODIGO_SAIDA', '0')))\n";
        // Starts from the current configuration so that the settings not touched here keep their
        // values.
        componentes::Configuracao c = componentes::ConfiguracaoAtual();
        // One element for each word of the command. IniciaProgramaJava appends the program path
        // and then the added arguments, so the first line the script writes is the path of the
        // .jar.
        c.comandoJava = {"/usr/bin/python3", script.string()};
        // This folder is never created: the script only records the path it receives and opens no
        // .jar.
        c.pastaJava = (pasta / "java").string();
        componentes::DefineConfiguracao(c);
        ::setenv("ARQUIVO_ARGUMENTOS", (pasta / "argumentos.txt").c_str(), 1);
        ::setenv("CODIGO_SAIDA", "0", 1);
    }

    // A file that does not exist yet gives an empty list, which the test that does not wait relies
    // on while it polls.
    std::vector<std::string> Argumentos() {
        std::vector<std::string> r;
        std::ifstream in(pasta / "argumentos.txt");
        for (std::string l; std::getline(in, l);) r.push_back(l);
        return r;
    }

    fs::path pasta;
};

TEST_F(Componentes, OsQueNaoEstaoNestaMaquinaFalhamComo429) {
    for (const char* classe : {"TelaSpedNet", "LancadorTelasNet", "ServicoCobrancaNet", "ServicoNFSeNet",
                               "ServicoImpressaoNet", "ConsultaCadastroNet", "NotificacaoNet"}) {
        SCOPED_TRACE(classe);
        EXPECT_FALSE(componentes::Instalado(classe));
        try {
            Crie(classe);
            // Records the failure without leaving the loop, so the remaining classes are still
            // checked.
            ADD_FAILURE() << "criado";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.Number(), rt::errnum::CannotCreateObject);
            EXPECT_NE(e.Description().find(classe), std::string::npos) << e.Description();
        }
    }
    // What a test installs is created, and the guard puts the machine back.
    {
        // The guard lasts as long as this block; the check right after the block shows that the
        // class is gone again.
        componentes::ScopedComponente falso("TelaSpedNet", [] { return std::make_shared<componentes::Objeto>("TelaSpedNet"); });
        // Asked for in lower case on purpose: the lookup ignores case, and the object keeps the
        // class name its factory gave it.
        EXPECT_EQ(Crie("telaspednet")->Classe(), "TelaSpedNet");
    }
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Crie("TelaSpedNet"); }), rt::errnum::CannotCreateObject);
    {
        // A null factory hides a component that is installed, which lets a test act as a machine
        // without it.
        componentes::ScopedComponente semLancador("LancadorJavaNet", nullptr);
        EXPECT_EQ(rt::test::ErrorNumberOf([] { Crie("LancadorJavaNet"); }), rt::errnum::CannotCreateObject);
    }
    EXPECT_TRUE(componentes::Instalado("LancadorJavaNet"));
}

TEST_F(Componentes, UmaOperacaoQueOComponenteNaoTemEh438) {
    // The component exists but its table lacks this operation, so the call falls through from
    // Componente to the base class, which raises the error.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Crie("ImpressoraPedidoNet")->Chama("ImpressaoVendasEnderecoEstoque"); }),
              rt::errnum::NotSupported);
}

// Three separate ContextoNet objects take part: one defines a property, one stores an item and the
// third reads both back.
TEST_F(Componentes, OContextoEhUmSoNoProcesso) {
    auto credencial = Crie("CredencialNet");
    Crie("ContextoNet")->Define("EmpresaLogada", "7");
    Crie("ContextoNet")->Chama("ArmazeneItem", {"Credencial", credencial});
    auto outro = Crie("ContextoNet");
    EXPECT_EQ(outro->Texto("EmpresaLogada"), "7");
    // Compares object identity: the context must return the very record it was given, not one with
    // equal contents.
    EXPECT_EQ(outro->Chama("ObtenhaItem", {"Credencial"}).AsObject<rt::Object>(), credencial);
}

TEST_F(Componentes, UmaSenhaNuncaVaiAoDiario) {
    auto credencial = Crie("CredencialNet");
    credencial->Define("NomeUsuario", "maria");
    credencial->DefineSegredo("Senha", "s3gr3d0!");
    // The secret must still be readable, since EnviaEmail takes the account's password this way.
    EXPECT_EQ(credencial->Texto("Senha"), "s3gr3d0!");
    EXPECT_FALSE(DiarioContem("s3gr3d0!"));
    // Without this check and the next, a journal that recorded nothing would pass. They show that
    // the ordinary value was noted and that a mark stands where the secret would be.
    EXPECT_TRUE(DiarioContem("maria"));
    EXPECT_TRUE(DiarioContem(std::string(componentes::kOculto)));
    // Nor among the fields a listing prints.
    for (const auto& [nome, valor] : credencial->Propriedades()) EXPECT_NE(nome, "Senha");
}

// Each added argument must arrive as exactly one entry of the program's argument list.
TEST_F(Componentes, OProgramaJavaRecebeCadaArgumentoTalComoVeioSemShell) {
    ConfiguraJava();
    auto lancador = Crie("LancadorJavaNet");
    // Text a shell would act on arrives as it is.
    const std::string perigoso = "a b; touch " + (pasta / "invadido").string() + " $(id) 'x\"";
    lancador->Chama("AdicioneArgumento", {perigoso});
    lancador->Chama("AdicioneArgumento", {"2"});
    // The final true makes Execute wait for the program to end, so the argument file is complete
    // when it is read. The Windows folder does not appear in the expected path, which is built
    // from the configured one.
    lancador->Chama("Execute", {"Quillet.jar", "C:\\tarvo\\Java\\", true});
    EXPECT_EQ(Argumentos(), (std::vector<std::string>{(pasta / "java" / "Quillet.jar").string(), perigoso, "2"}));
    EXPECT_FALSE(fs::exists(pasta / "invadido"));
}

TEST_F(Componentes, OProgramaJavaQueFalhaOuNaoExisteEhUmErro) {
    ConfiguraJava();
    ::setenv("CODIGO_SAIDA", "3", 1);
    // The script starts normally and exits with 3; because the call waits, the non-zero code
    // becomes an error.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Crie("LancadorJavaNet")->Chama("Execute", {"Quillet.jar", "C:\\", true}); }),
              rt::errnum::InvalidProcedureCall);
    componentes::Configuracao c = componentes::ConfiguracaoAtual();
    // Here the command itself does not exist, so the launch fails before there is an exit code,
    // and the error number is a different one.
    c.comandoJava = {(pasta / "nao-existe").string()};
    componentes::DefineConfiguracao(c);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Crie("LancadorJavaNet")->Chama("Execute", {"Quillet.jar", "C:\\", true}); }), 53);
    // The missing command is still configured, yet the error is not 53: the program name is
    // checked before anything is launched.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Crie("LancadorJavaNet")->Chama("Execute", {"../x.jar", "C:\\", true}); }),
              rt::errnum::InvalidProcedureCall);
}

TEST_F(Componentes, OProgramaSemEsperaSegueSozinho) {
    ConfiguraJava();
    auto lancador = Crie("LancadorJavaNet");
    lancador->Chama("AdicioneArgumento", {"maria"});
    // With no third argument Execute returns without waiting, so the script may not have written
    // its file yet.
    lancador->Chama("Execute", {"TarvoReportManager.jar", "C:\\tarvo\\Java\\"});
    // Polls for at most 200 times 25 ms, about five seconds, and stops once both expected lines
    // are there. If they never come, the comparison below fails.
    for (int i = 0; i < 200 && Argumentos().size() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_EQ(Argumentos(), (std::vector<std::string>{(pasta / "java" / "TarvoReportManager.jar").string(), "maria"}));
}

TEST_F(Componentes, OEmailVaiPelaPortaECadaCopiaOcultaSozinha) {
    auto gravador = std::make_shared<email::RemetenteGravador>();
    // Returns the same recorder whatever number it is asked for, so the messages of one Envie are
    // collected in one place.
    email::DefineFabrica([&](uint8_t) { return gravador; });
    auto conta = Crie("ContaEmailNet");
    conta->Define("Usuario", "loja@exemplo.com.br");
    conta->DefineSegredo("Senha", "senha-smtp");
    conta->Define("ServidorSmtp", "smtp.exemplo.com.br");
    conta->Define("Porta", "587");
    conta->Define("SSL", true);
    auto mensagem = Crie("MensagemEmailNet");
    mensagem->Define("Assunto", "Pedido");
    mensagem->Define("Corpo", "Segue.");
    mensagem->Adiciona("Destinatarios", "cliente@exemplo.com.br");
    mensagem->Adiciona("DestinatariosOcultos", "gerente@exemplo.com.br");
    mensagem->Adiciona("Anexos", "/tmp/pedido.pdf");

    EXPECT_EQ(Crie("EnviadorEmailNet")->Chama("Envie", {mensagem, conta}).ToString(), "E-mail enviado com sucesso.");
    // One ordinary recipient and one blind copy make two messages, the ordinary one first. The
    // blind address must appear in neither the first message nor beside another recipient.
    ASSERT_EQ(gravador->enviadas.size(), 2u);
    EXPECT_EQ(gravador->enviadas[0].destinatarios, std::vector<std::string>{"cliente@exemplo.com.br"});
    EXPECT_EQ(gravador->enviadas[1].destinatarios, std::vector<std::string>{"gerente@exemplo.com.br"});
    EXPECT_EQ(gravador->enviadas[0].servidor.senha, "senha-smtp");
    // The sender takes this setting as text: the true defined on the account becomes "1".
    EXPECT_EQ(gravador->enviadas[0].servidor.ssl, "1");
    EXPECT_EQ(gravador->enviadas[0].anexos, std::vector<std::string>{"/tmp/pedido.pdf"});
    EXPECT_FALSE(DiarioContem("senha-smtp"));

    // From here the recorder fails its sends, and EnviaEmail must turn that into the runtime's own
    // error.
    gravador->falhar = true;
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { Crie("EnviadorEmailNet")->Chama("Envie", {mensagem, conta}); }),
              rt::errnum::InvalidProcedureCall);
}

// The production sender speaks SMTP: a server that refuses the connection
// is an error, never the success text.
TEST_F(Componentes, OEmailRecusadoPeloServidorNaoDaSucesso) {
    email::DefineFabrica(nullptr);
    auto conta = Crie("ContaEmailNet");
    conta->Define("Usuario", "loja@exemplo.com.br");
    conta->DefineSegredo("Senha", "senha-smtp");
    conta->Define("ServidorSmtp", "127.0.0.1");
    conta->Define("Porta", "1");  // nobody listens there
    auto mensagem = Crie("MensagemEmailNet");
    mensagem->Define("Assunto", "NF-e");
    mensagem->Define("Corpo", "Segue.");
    mensagem->Adiciona("Destinatarios", "cliente@exemplo.com.br");
    // Stays empty if Envie raises nothing, so a false success fails the comparison below.
    std::string texto;
    try {
        Crie("EnviadorEmailNet")->Chama("Envie", {mensagem, conta});
    } catch (const rt::Error& e) {
        texto = e.Description();
    }
    // The first half is added by EnviaEmail and the rest is the sender's own text, which shows
    // that the cause reaches the caller.
    EXPECT_EQ(texto, "Não foi possível enviar o e-mail: Não foi possível conectar ao servidor de e-mail 127.0.0.1:1.");
    EXPECT_FALSE(DiarioContem("senha-smtp"));
}

TEST_F(Componentes, OXmlEhGravadoSoComNomeDeArquivo) {
    auto gravador = Crie("GravadorXmlNFeNet");
    EXPECT_TRUE(gravador->Chama("Grave", {"<NFe/>", pasta.string(), "nota.xml"}).ToBool());
    // Can be read at once, because Grave closes the file before it returns.
    std::ifstream in(pasta / "nota.xml");
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "<NFe/>");
    // Each name breaks the plain-name rule in its own way: climbing out of the folder, naming a
    // subfolder, being empty, and being the parent folder itself.
    for (const char* nome : {"../fora.xml", "sub/nota.xml", "", ".."})
        EXPECT_EQ(rt::test::ErrorNumberOf([&] { gravador->Chama("Grave", {"<NFe/>", pasta.string(), nome}); }),
                  rt::errnum::InvalidProcedureCall)
            << nome;
    // The name is refused before a path is built from it, so nothing may appear beside the test
    // folder.
    EXPECT_FALSE(fs::exists(pasta.parent_path() / "fora.xml"));
}

}  // namespace
