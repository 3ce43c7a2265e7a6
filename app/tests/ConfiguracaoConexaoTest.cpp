/*
 * Checks how the host's connection settings are read from key=value files and RETAGUARDA_
 * environment variables, and how they come out as a connection string. Tests on the Arquivos
 * fixture hand LerConfiguracao a list of candidate paths, a flag that makes an absent file an
 * error, and a reader over an in-memory map, so the variables of the real process play no part.
 * Results are compared as whole strings or as pieces of an error message, so attribute order and
 * message wording count as behaviour here.
 */
#include "ConfiguracaoConexao.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using host::ConfiguracaoConexao;
using host::LerConfiguracao;

namespace {

// Gives a test its own directory and its own set of environment variables, so that neither files
// nor settings left on the machine change the result.
struct Arquivos : ::testing::Test {
    // Evaluated while the fixture is constructed, when current_test_info() already points at the
    // running test. The process id and the test name keep tests run in parallel processes out of
    // each other's files.
    std::filesystem::path pasta = std::filesystem::temp_directory_path() /
                                  ("retaguarda_conf_" + std::to_string(::getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::map<std::string, std::string> ambiente;

    // The plural create_directories is needed: a parameterised test's name ends in "/0", "/1" and
    // so on, which makes this path a nested one.
    void SetUp() override { std::filesystem::create_directories(pasta); }
    void TearDown() override { std::filesystem::remove_all(pasta); }

    // The temporary stream is destroyed at the end of its statement, so the text is flushed and
    // the file closed before the path is returned to be read.
    std::string Escreve(const std::string& nome, const std::string& texto) {
        auto caminho = (pasta / nome).string();
        std::ofstream(caminho) << texto;
        return caminho;
    }
    // The lambda holds the fixture's pointer and looks the name up at call time, so it must not
    // outlive the test. A name not in the map gives nullopt, which is distinct from a variable set
    // to an empty text.
    host::LeitorAmbiente Ambiente() {
        return [this](const char* nome) -> std::optional<std::string> {
            auto it = ambiente.find(nome);
            if (it == ambiente.end()) return std::nullopt;
            return it->second;
        };
    }
};

}  // namespace

// With the flag false an absent file is no error: arquivo stays empty to say that none was read,
// and the default store 1 gives the database suffix _001.
TEST_F(Arquivos, SemArquivoValemOsPadroesESenhaVazia) {
    auto c = LerConfiguracao({(pasta / "nao_existe.conf").string()}, false, Ambiente());
    EXPECT_EQ(c.arquivo, "");
    EXPECT_EQ(c.StringConexao(),
              "DRIVER={PostGreSQL ANSI};Port=5432;SERVER=127.0.0.1;DATABASE=retaguarda_001;UID=retaguarda;PWD=;"
              "OPTION=3;CursorType=1");
}

TEST_F(Arquivos, PrimeiroArquivoExistenteValeEAmbienteTemPrecedencia) {
    // One file gathers the forms the reader tolerates: a comment, a blank line, a capitalised key
    // with spaces around key and value, a line ending in \r\n, and a password that itself contains
    // an equals sign, split only at the first one.
    auto primeiro = Escreve("a.conf",
                            "# comentário\n\n  Servidor = srv \nporta=6543\nbase=matriz\nloja=7\r\n"
                            "usuario=u\nsenha=s3gr3d0=x\n");
    Escreve("b.conf", "servidor=outro\n");
    // Overrides the file's store 7, so the database below is matriz_012 and not matriz_007.
    ambiente["RETAGUARDA_LOJA"] = "12";
    auto c = LerConfiguracao({(pasta / "ausente.conf").string(), primeiro, (pasta / "b.conf").string()}, false,
                             Ambiente());
    EXPECT_EQ(c.arquivo, primeiro);
    EXPECT_EQ(c.StringConexao(),
              "DRIVER={PostGreSQL ANSI};Port=6543;SERVER=srv;DATABASE=matriz_012;UID=u;PWD={s3gr3d0=x};OPTION=3;"
              "CursorType=1");
    // The masked form differs only in the password, and the mask does not follow its length: nine
    // characters become eight asterisks.
    EXPECT_EQ(c.StringConexaoOculta(),
              "DRIVER={PostGreSQL ANSI};Port=6543;SERVER=srv;DATABASE=matriz_012;UID=u;PWD=********;OPTION=3;"
              "CursorType=1");
}

TEST_F(Arquivos, ArquivoExplicitoAusenteEhErro) {
    EXPECT_THROW(LerConfiguracao({(pasta / "ausente.conf").string()}, true, Ambiente()), std::runtime_error);
}

// One bad settings line and what its error must contain.
struct CasoInvalido {
    const char* texto;
    const char* trecho;  // part of the message the user must see
};

// WithParamInterface is used instead of TestWithParam because Arquivos already derives from
// ::testing::Test, and TestWithParam would bring in that base a second time.
class ConfiguracaoInvalida : public Arquivos, public ::testing::WithParamInterface<CasoInvalido> {};

TEST_P(ConfiguracaoInvalida, MensagemDizOQueEstaErradoEOnde) {
    // A valid line goes first, so the bad one is the second and the message must say "linha 2"; a
    // fixed or zero-based line number would not pass.
    auto caminho = Escreve("x.conf", std::string("servidor=ok\n") + GetParam().texto + "\n");
    try {
        LerConfiguracao({caminho}, true, Ambiente());
        // Without this a reader that accepted the bad line would leave the test passing, since the
        // checks sit in the catch block.
        FAIL() << "aceitou: " << GetParam().texto;
    } catch (const std::runtime_error& e) {
        const std::string mensagem = e.what();
        EXPECT_NE(mensagem.find(GetParam().trecho), std::string::npos) << mensagem;
        EXPECT_NE(mensagem.find("linha 2"), std::string::npos) << mensagem;
    }
}

// Ports 0 and 70000 fall on either side of 1 to 65535, and store 40000 is above 32767, the largest
// int16_t. "1a" shows that digits followed by other characters are refused, not cut down to 1.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConfiguracaoInvalida,
    ::testing::Values(CasoInvalido{"porta=abc", "porta \"abc\""}, CasoInvalido{"porta=0", "entre 1 e 65535"},
                      CasoInvalido{"porta=70000", "entre 1 e 65535"}, CasoInvalido{"loja=-1", "loja \"-1\""},
                      CasoInvalido{"loja=40000", "entre 0 e 32767"}, CasoInvalido{"loja=1a", "loja \"1a\""},
                      CasoInvalido{"base=", "base não pode ficar vazia"},
                      CasoInvalido{"bancodados=x", "desconhecida"},
                      CasoInvalido{"só texto", "chave=valor"}));

// No files are given, so the error can come only from the variable, and there is no line number to
// report: the message has to name the variable instead.
TEST_F(Arquivos, VariavelInvalidaEhNomeadaNaMensagem) {
    ambiente["RETAGUARDA_PORTA"] = "54x";
    try {
        LerConfiguracao({}, false, Ambiente());
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("RETAGUARDA_PORTA"), std::string::npos) << e.what();
    }
}

// The semicolon in the password must stay data. Braces around the value keep it inside PWD, so the
// database remains retaguarda_003 and does not become the one named in the password.
TEST_F(Arquivos, DadosConexaoLevamCadaValorSemQueUmPontoEVirgulaAbraOutroAtributo) {
    auto caminho = Escreve("c.conf", "senha=abc;DATABASE=outra\nusuario=op\nloja=3\n");
    auto dados = LerConfiguracao({caminho}, true, Ambiente()).DadosConexao();
    EXPECT_EQ(dados->Senha, "abc;DATABASE=outra");
    EXPECT_EQ(dados->Loja, 3);
    EXPECT_EQ(dados->Usuario, "op");
    const auto texto = dados->StringConexao();
    EXPECT_NE(texto.find("DATABASE=retaguarda_003;"), std::string::npos) << texto;
    EXPECT_NE(texto.find(";PWD={abc;DATABASE=outra};"), std::string::npos) << texto;
}

// Three digits is a minimum width: 1 is padded to 001, while 1234 keeps its four digits.
TEST(NomeBancoDados, LojaComAoMenosTresDigitos) {
    ConfiguracaoConexao c;
    c.base = "b";
    for (auto [loja, nome] : {std::pair<int16_t, const char*>{0, "b_000"}, {1, "b_001"}, {123, "b_123"},
                              {1234, "b_1234"}}) {
        c.loja = loja;
        EXPECT_EQ(c.NomeBancoDados(), nome);
    }
}

// The order matters because LerConfiguracao takes the first file that exists: the explicit path,
// then the working directory, then the user's home, then /etc.
TEST(LocaisPadrao, ConfigExplicitaPrimeiroEtcPorUltimo) {
    std::map<std::string, std::string> env{{"RETAGUARDA_CONFIG", "/x/y.conf"}, {"HOME", "/home/z"}};
    auto locais = host::LocaisPadrao([&](const char* n) -> std::optional<std::string> {
        auto it = env.find(n);
        return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    EXPECT_EQ(locais, (std::vector<std::string>{"/x/y.conf", "retaguarda.conf",
                                                "/home/z/.config/retaguarda/retaguarda.conf",
                                                "/etc/retaguarda/retaguarda.conf"}));
}

TEST_F(Arquivos, AsConfiguracoesFiscaisDaInstalacaoNaoTemPadrao) {
    auto semNada = LerConfiguracao({Escreve("vazio.conf", "servidor=srv\n")}, false, Ambiente());
    // The joined text is empty only if each of the three values is, so one comparison covers them
    // all.
    EXPECT_EQ(semNada.instalacao.RTCNPJ + semNada.instalacao.RTContato + semNada.instalacao.HostVerificacaoNFSe, "");
    // Upper and lower case keys are mixed on purpose, and the contact's inner space must survive
    // the trimming.
    auto c = LerConfiguracao({Escreve("fiscal.conf", "resp_tecnico_cnpj=11222333000181\nRESP_TECNICO_CONTATO=Ana Lima\n"
                                                     "resp_tecnico_email=ana@software.com.br\n"
                                                     "resp_tecnico_telefone=6232120000\n"
                                                     "nfse_host_verificacao=nfse.exemplo.gov.br\n")},
                             false, Ambiente());
    EXPECT_EQ(c.instalacao.RTCNPJ, "11222333000181");
    EXPECT_EQ(c.instalacao.RTContato, "Ana Lima");
    EXPECT_EQ(c.instalacao.RTEmail, "ana@software.com.br");
    EXPECT_EQ(c.instalacao.RTTelefone, "6232120000");
    EXPECT_EQ(c.instalacao.HostVerificacaoNFSe, "nfse.exemplo.gov.br");
}
