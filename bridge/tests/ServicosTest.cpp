// The bridge members whose outside work this machine does (the log-in
// hand-over, the Java programs, e-mail) and the answers of the outside
// services turned into the system's results.
#include "BridgeFixture.h"

#include <bridge/cChamadorDotNet.h>
#include <bridge/cCobrancaPontoNet.h>
#include <bridge/cNfsePontoNet.h>

#include <domain/email/cDPEnvioEmail.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/faturamento/dtoCnaeServico.h>
#include <domain/cadastros/dtoConsultaCNPJReceita.h>
#include <domain/fiscal/cDPEmailNFSe.h>
#include <domain/resultados/cDPRetorno.h>

#include <email/Remetente.h>
#include <rt/Date.h>
#include <rt/Error.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using Servicos = BridgeTest;

// Logs in through the bridge and then reads the shared context back through a component asked for
// by name, the way another part of the system would. It checks the company, the credential and the
// legacy parameters that the call leaves there.
TEST_F(Servicos, AAutenticacaoDeixaEmpresaECredencialNoContextoSemASenha) {
    auto parametros = std::make_shared<cDPParametrosSistema>();
    parametros->CasasDecimaisEstoque = 3;
    parametros->GravaReplCad = true;
    cChamadorDotNet().PreparaAutenticacaoPontoNet("Maria Silva", "s3nh@-secreta", "maria", 7, parametros);
    EXPECT_TRUE(caixas->Boxes().empty());

    auto contexto = componentes::Crie("ContextoNet");
    EXPECT_EQ(contexto->Texto("EmpresaLogada"), "7");
    auto empresa = pontonet::ComoExterno(contexto->Chama("ObtenhaItem", {"EmpresaLogada"}));
    EXPECT_EQ(empresa->Texto("Codigo"), "7");
    auto credencial = pontonet::ComoExterno(contexto->Chama("ObtenhaItem", {"Credencial"}));
    // The credential is reachable as the item "Credencial" and as the record "CredencialAtual",
    // and both must lead to the same object, not to two copies.
    EXPECT_EQ(credencial, contexto->Registro("CredencialAtual"));
    EXPECT_EQ(credencial->Texto("NomeUsuario"), "Maria Silva");
    EXPECT_EQ(credencial->Texto("Usuario"), "maria");
    auto legado = pontonet::ComoExterno(contexto->Chama("ObtenhaItem", {"ParametroLegado"}));
    EXPECT_EQ(legado->Le("CasasDecimaisEstoque").ToLong(), 3);
    // A true flag reads as -1 when taken as an integer, the Visual Basic convention, so comparing
    // with 1 would fail.
    EXPECT_EQ(legado->Le("GravaReplCad").ToInteger(), -1);
    // The password reaches the credential and nothing else.
    EXPECT_EQ(credencial->Texto("Senha"), "s3nh@-secreta");
    EXPECT_FALSE(DiarioContem("s3nh@-secreta"));
}

// Replaces Java with a small Python script that writes the arguments it receives to a file, one
// per line. The tests then compare the exact argument list that the bridge passed, without needing
// a Java runtime or the jars.
class ProgramasJava : public BridgeTest {
protected:
    // The base SetUp has to run first because the script is written under pasta. The current
    // configuration is copied and only the Java command and folder are replaced, so its other
    // settings stay in force. The child process inherits the variable that names the output file.
    void SetUp() override {
        BridgeTest::SetUp();
        const auto script = pasta / "java.py";
        // The stream is a temporary, closed at the end of the statement, so the script is complete
        // on disk before anything runs it. sys.argv[1:] drops the script's own path, which leaves
        // the jar as the first line.
        std::ofstream(script) << "import os, sys\n"
                                 "open(os.environ['ARQUIVO_ARGUMENTOS'], 'w').write('\\n'.join(sys.argv[1:]) + '\\n')\n";
        componentes::Configuracao c = componentes::ConfiguracaoAtual();
        c.comandoJava = {"/usr/bin/python3", script.string()};
        c.pastaJava = (pasta / "java").string();
        componentes::DefineConfiguracao(c);
        ::setenv("ARQUIVO_ARGUMENTOS", (pasta / "argumentos.txt").c_str(), 1);
    }

    // Polls for the file, since it may not be written yet when the bridge call returns: up to 400
    // tries 25 ms apart, about 10 seconds. On timeout it returns whatever was read, so the
    // comparison in the test shows what is missing.
    std::vector<std::string> Argumentos(size_t esperados) {
        std::vector<std::string> r;
        for (int i = 0; i < 400 && r.size() < esperados; ++i) {
            // Each try reads the file from the start; without the clear, lines from a partial read
            // would be counted twice.
            r.clear();
            std::ifstream in(pasta / "argumentos.txt");
            for (std::string l; std::getline(in, l);) r.push_back(l);
            if (r.size() < esperados) std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return r;
    }
};

TEST_F(ProgramasJava, OGeradorDeRelatoriosRecebeUsuarioNivelEEmpresa) {
    cChamadorDotNet().ExecutarGeradorRelatorios("Maria da Silva; rm -rf /", 2, 1);
    // Four lines are awaited: the jar path plus three arguments. The name contains spaces and a
    // semicolon and must arrive as one argument, which would not happen if a shell split the
    // command line.
    EXPECT_EQ(Argumentos(4), (std::vector<std::string>{(pasta / "java" / "TarvoReportManager.jar").string(),
                                                       "Maria da Silva; rm -rf /", "2", "1"}));
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ProgramasJava, ADanfeRecebeSeusQuatroArgumentosNaOrdem) {
    // Four different values, so a swapped pair would show. The XML goes last and must arrive with
    // its angle brackets intact; the awaited count is 5 because the jar path comes first.
    cChamadorDotNet().ExecutaEmissaoDanfe("/logo.png", "/saida.pdf", "1", "<nfeProc/>");
    EXPECT_EQ(Argumentos(5), (std::vector<std::string>{(pasta / "java" / "Quillet.jar").string(), "/logo.png",
                                                       "/saida.pdf", "1", "<nfeProc/>"}));
}

// Sends mail through a recorder in place of a real sender. The factory hands out the same recorder
// whatever number it is given, so a test can inspect what the bridge sent. The message starts out
// valid but without recipients or attachments, and each test changes just what it needs.
class Email : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        email::DefineFabrica([this](uint8_t) { return gravador; });
        dp->Assunto = "Boleto";
        dp->Mensagem = "Segue o boleto.";
        dp->ServidorSmtp = "smtp.loja.com.br";
        dp->Usuario = "loja@loja.com.br";
        dp->Senha = "senha-do-smtp";
        dp->Porta = "587";
        dp->SSL = "True";
    }
    void TearDown() override {
        // The factory is global and its function holds this fixture's pointer, so it has to be
        // cleared before the fixture is destroyed.
        email::DefineFabrica(nullptr);
        BridgeTest::TearDown();
    }
    std::shared_ptr<email::RemetenteGravador> gravador = std::make_shared<email::RemetenteGravador>();
    std::shared_ptr<cDPEnvioEmail> dp = std::make_shared<cDPEnvioEmail>();
};

TEST_F(Email, VaiComDestinatariosEAnexosSemASenhaNoDiario) {
    dp->Destinatarios()->Add(rt::Variant("a@cliente.com.br"));
    dp->Destinatarios()->Add(rt::Variant("b@cliente.com.br"));
    dp->EnderecosAnexos()->Add(rt::Variant("/tmp/boleto.pdf"));
    // Success is reported as this sentence and failure as an empty string, so the returned text is
    // what tells the caller the outcome.
    EXPECT_EQ(cChamadorDotNet().EnviarEmail(dp), "E-mail enviado com sucesso.");
    ASSERT_EQ(gravador->enviadas.size(), 1u);
    const auto& m = gravador->enviadas[0];
    EXPECT_EQ(m.destinatarios, (std::vector<std::string>{"a@cliente.com.br", "b@cliente.com.br"}));
    EXPECT_EQ(m.anexos, std::vector<std::string>{"/tmp/boleto.pdf"});
    EXPECT_EQ(m.servidor.senha, "senha-do-smtp");
    // The SSL setting comes in as the text "True" and reaches the sender as "1".
    EXPECT_EQ(m.servidor.ssl, "1");
    EXPECT_EQ(m.assunto, "Boleto");
    EXPECT_FALSE(DiarioContem("senha-do-smtp"));
}

// The lists are left as the fixture made them. The bridge does not refuse a message without
// recipients: it goes to the sender with both lists empty.
TEST_F(Email, SemListasVaiSemNenhumDestinatario) {
    EXPECT_EQ(cChamadorDotNet().EnviarEmail(dp), "E-mail enviado com sucesso.");
    ASSERT_EQ(gravador->enviadas.size(), 1u);
    EXPECT_TRUE(gravador->enviadas[0].destinatarios.empty());
    EXPECT_TRUE(gravador->enviadas[0].anexos.empty());
}

TEST_F(Email, UmSslQueNaoEhBooleanoFalhaAntesDeEnviar) {
    // Not readable as a boolean, so the conversion fails before anything reaches the sender. The
    // box expected next is the report of that failure.
    dp->SSL = "talvez";
    caixas->ExpectInputBox("");
    EXPECT_EQ(cChamadorDotNet().EnviarEmail(dp), "");
    EXPECT_TRUE(gravador->enviadas.empty());
    // The origin has nothing before the dash; that is the text the bridge reports for this method,
    // leading space included.
    EXPECT_EQ(Origens(), std::vector<std::string>{" - EnviarEmail"});
}

TEST_F(Email, UmEnvioQueFalhaEhRelatadoENaoDadoComoFeito) {
    // Here the failure comes from the sender itself and not from a conversion, but the caller sees
    // the same result: one report and an empty string.
    gravador->falhar = true;
    caixas->ExpectInputBox("");
    EXPECT_EQ(cChamadorDotNet().EnviarEmail(dp), "");
    EXPECT_EQ(Origens(), std::vector<std::string>{" - EnviarEmail"});
}

// The billing service answering each call with the code it is given.
class Cobranca : public BridgeTest {
protected:
    void Instala(std::string codigo) {
        // The guards restore in the reverse order of their installation.
        servico.reset();
        telas.reset();
        telas = std::make_unique<componentes::ScopedComponente>(
            "TelasCobrancaNet", Falso("TelasCobrancaNet", [](std::string_view, auto&) { return rt::Variant(); }));
        servico = std::make_unique<componentes::ScopedComponente>(
            "ServicoCobrancaNet", Falso("ServicoCobrancaNet", [this, codigo](std::string_view op, auto& a) {
                // Keeps the message texts in the order they were added; the other operations are
                // answered without being recorded.
                if (op == "AdicioneMensagem") mensagens.push_back(a[0].ToString());
                return rt::Variant(codigo);
            }));
    }
    // Members are destroyed in reverse order of declaration, so servico goes before telas, the
    // same order Instala uses. Swapping the two names would break that.
    std::unique_ptr<componentes::ScopedComponente> telas, servico;
    std::vector<std::string> mensagens;
};

// Code "0" is success with an empty message, and "1" to "5" are failures with a fixed text each.
// The service is installed again for every case, and SCOPED_TRACE names the code that failed.
TEST_F(Cobranca, OCodigoDoServicoViraORetorno) {
    const std::vector<std::tuple<std::string, bool, std::string>> casos = {
        {"0", true, ""},
        {"1", false, "Erro na obtenção do(s) título(s)"},
        {"2", false, "Erro na obtenção da configuração de boleto"},
        {"3", false, "Erro na geração do(s) registro(s) de movimentação do(s) boleto(s)"},
        {"4", false, "Erro na geração do(s) boleto(s)"},
        {"5", false, "Erro no envio do(s) e-mail(s)"},
    };
    for (const auto& [codigo, resultado, mensagem] : casos) {
        SCOPED_TRACE(codigo);
        Instala(codigo);
        cCobrancaPontoNet cobranca;
        int32_t venda = 10, configuracao = 1;
        bool enviar = false;
        auto r = cobranca.GerarBoletosDaVenda(venda, configuracao, enviar);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Resultado, resultado);
        EXPECT_EQ(r->Mensagem, mensagem);
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// A number outside 0 to 5 gives a null result and no report, so callers must test the pointer
// before reading it.
TEST_F(Cobranca, UmCodigoDesconhecidoNaoDaRetornoNemRelato) {
    Instala("7");
    cCobrancaPontoNet cobranca;
    int32_t nota = 3;
    EXPECT_EQ(cobranca.ReimprimirBoletosDeServico(nota), nullptr);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Unlike the unknown number 7, a text that cannot be read as a number is an error: the result is
// null as well, but a box reports it with the method's name.
TEST_F(Cobranca, UmaRespostaQueNaoEhNumeroEhRelatada) {
    Instala("OK");
    cCobrancaPontoNet cobranca;
    int32_t nota = 3;
    caixas->ExpectInputBox("");
    EXPECT_EQ(cobranca.ReimprimirBoletosDeServico(nota), nullptr);
    EXPECT_EQ(Origens(), std::vector<std::string>{"cCobrancaPontoNet - ReimprimirBoletosDeServico"});
}

TEST_F(Cobranca, AsMensagensLevamOMesEAnoCorrentes) {
    // Holds the clock at 10 July 2025 until the end of the test, which makes the expected
    // "07/2025" independent of the day it runs.
    rt::ScopedClock relogio{rt::DateFromParts(2025, 7, 10, 9, 0, 0)};
    Instala("0");
    cCobrancaPontoNet cobranca;
    auto textos = std::make_shared<rt::Collection>();
    textos->Add(rt::Variant("Referente a {[MES_ANO]} ({[MES_ANO]})"));
    textos->Add(rt::Variant("Sem marcador"));
    int32_t nota = 3, configuracao = 1;
    ASSERT_TRUE(cobranca.GerarBoletosDeServico(nota, configuracao, textos));
    // Both markers in the first text are replaced, not just the first one, and the text without a
    // marker passes through unchanged, in its original place.
    EXPECT_EQ(mensagens, (std::vector<std::string>{"Referente a 07/2025 (07/2025)", "Sem marcador"}));
}

TEST_F(Servicos, OsCnaesVemComCodigoEDescricaoAteAVirgulaSeguinte) {
    componentes::ScopedComponente servico(
        "ServicoCadastrosNet", Falso("ServicoCadastrosNet", [](std::string_view, auto&) {
            auto lista = std::make_shared<componentes::Objeto>("Lista");
            lista->Adiciona("Itens", "6201501,Desenvolvimento de programas");
            // Each line is split at its commas and only the first two parts are used, so the
            // description ends at "Tratamento de dados" and ", hospedagem" is dropped.
            lista->Adiciona("Itens", "6311900,Tratamento de dados, hospedagem");
            lista->Adiciona("Itens", "sem codigo,x");
            return rt::Variant(lista);
        }));
    const auto cnaes = cChamadorDotNet().ObtenhaCnaesServicoCadastrados();
    ASSERT_EQ(cnaes.size(), 3u);
    EXPECT_EQ(cnaes[0]->Codigo, 6201501);
    EXPECT_EQ(cnaes[0]->DescricaoCnaeServico, "Desenvolvimento de programas");
    EXPECT_EQ(cnaes[1]->Codigo, 6311900);
    EXPECT_EQ(cnaes[1]->DescricaoCnaeServico, "Tratamento de dados");
    // "sem codigo" is not a number, yet the entry is kept with code 0, so the list has as many
    // entries as the service sent.
    EXPECT_EQ(cnaes[2]->Codigo, 0);
}

TEST_F(Servicos, AAnaliseDeComprasPedeOitoQuandoNaoSeDizQuantas) {
    std::vector<int32_t> pedidas;
    componentes::ScopedComponente analise(
        "AnaliseComprasNet", Falso("AnaliseComprasNet", [&](std::string_view, auto& a) {
            // The third argument is the quantity asked for. A zero and an omitted argument both
            // become 8, while 3 is passed on as given, hence 8, 8, 3.
            pedidas.push_back(a[2].ToLong());
            auto resposta = std::make_shared<componentes::Objeto>("Resposta");
            resposta->Adiciona("Entradas", Resposta({{"Campo1", "01/2025"}, {"Campo2", "150,00"}}));
            return rt::Variant(resposta);
        }));
    cChamadorDotNet c;
    int32_t cliente = 4, meses = 6, zero = 0, tres = 3;
    auto r = c.ChamarAnaliseCompras(cliente, meses, zero);
    c.ChamarAnaliseCompras(cliente, meses);
    c.ChamarAnaliseCompras(cliente, meses, tres);
    EXPECT_EQ(pedidas, (std::vector<int32_t>{8, 8, 3}));
    ASSERT_TRUE(r);
    // The outer collection is keyed by text counted from "0", while the pair inside it is read by
    // position from 1: first Campo1, then Campo2.
    ASSERT_TRUE(r->Exists("0"));
    auto par = r->Item(rt::Variant("0")).AsObject<rt::Collection>();
    EXPECT_EQ(par->Item(rt::Variant(1)).ToString(), "01/2025");
    EXPECT_EQ(par->Item(rt::Variant(2)).ToString(), "150,00");
}

TEST_F(Servicos, UmCnpjSemRazaoSocialVoltaComTudoVazio) {
    componentes::ScopedComponente lancador(
        "LancadorTelasNet", Falso("LancadorTelasNet", [](std::string_view, auto&) {
            // The company name holds only spaces, which counts as no name. The answer does carry a
            // CNPJ, but the bridge drops it too and returns an object with empty fields, not a
            // null pointer.
            return rt::Variant(Resposta({{"RazaoSocial", "  "}, {"CNPJ", "11222333000181"}}));
        }));
    std::string cnpj = "11222333000181";
    auto dto = cChamadorDotNet().AbrirConsultaCNPJReceita(cnpj);
    ASSERT_TRUE(dto);
    EXPECT_EQ(dto->RazaoSocial, "");
    EXPECT_EQ(dto->CNPJ, "");
}

TEST_F(Servicos, ASegundaTelaDoSpedSubstituiAPrimeiraNoBridge) {
    // Weak pointers, so that this list does not keep the screens alive and expired() shows whether
    // the bridge still holds each one.
    std::vector<std::weak_ptr<componentes::Objeto>> telas;
    componentes::ScopedComponente sped("TelaSpedNet", [&] {
        auto t = std::make_shared<ComponenteFalso>("TelaSpedNet", [](std::string_view, auto&) { return rt::Variant(); });
        telas.push_back(t);
        return t;
    });
    // One bridge object serves both calls, because the open screen is held by it: the second call
    // releases the first screen and keeps the new one, which is still alive at the end.
    cChamadorDotNet c;
    c.AbrirSPED();
    c.AbrirSPED();
    ASSERT_EQ(telas.size(), 2u);
    EXPECT_TRUE(telas[0].expired());
    EXPECT_FALSE(telas[1].expired());
}

TEST_F(Servicos, OEmailDaNotaDeServicoNaoMostraASenha) {
    std::string recebida;
    componentes::ScopedComponente servico(
        "ServicoCobrancaNet", Falso("ServicoCobrancaNet", [&](std::string_view, auto& a) {
            // Read inside the service call, which shows that the password really gets there; the
            // log check below would otherwise also pass if it were never sent.
            recebida = pontonet::ComoExterno(a[0])->Texto("Senha");
            return rt::Variant("Enviado");
        }));
    auto dp = std::make_shared<cDPEmailNFSe>();
    dp->Senha = "outra-senha";
    dp->Emaildestinatario->Add(rt::Variant("c@cliente.com.br"));
    EXPECT_EQ(cNfsePontoNet().EnviarEmail(dp), "Enviado");
    EXPECT_EQ(recebida, "outra-senha");
    EXPECT_FALSE(DiarioContem("outra-senha"));
}

}  // namespace
