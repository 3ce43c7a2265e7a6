/*
 * Tests the reading of collector files for a stock count, and the success notice of the stock
 * reprocessings. The collector tests write small files, let VerificaTamanhoArquivo find the line
 * count and separator, and let VerificaSeparadorArquivo ask for the quantity's width when no
 * separator was found. Both methods pass their results on in the same cDPBalanco object, so the
 * first has to run before the second. The reprocessing tests use the database and one controller
 * for all runs. Boxes are scripted before the call that shows them.
 */
#include <controllers/estoque/cCtrlBalanco.h>
#include <controllers/estoque/cCtrlProcessamentoEstoque.h>

#include <mappers/estoque/tests/MapeadoresEstoqueFixture.h>

#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/estoque/cDPBalanco.h>

#include <dlg/Dialogs.h>
#include <dlg/testing/GTestDialogs.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Collector files written into a folder of the test's own.
class ArquivoColetorTest : public ::testing::Test {
protected:
    // The process id and the test name together keep the folders of tests running side by side
    // apart.
    void SetUp() override {
        pasta = std::filesystem::temp_directory_path() /
                ("coletor-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(pasta);
    }
    void TearDown() override { std::filesystem::remove_all(pasta); }

    // Binary mode keeps the bytes as given, so the LF and CR LF cases reach the reader unchanged.
    std::string Arquivo(const std::string& nome, const std::string& conteudo) {
        const auto caminho = pasta / nome;
        std::ofstream(caminho, std::ios::binary) << conteudo;
        return caminho.string();
    }
    // The sub-code switch and its separator setting are turned on and off together.
    static std::shared_ptr<cDPParametrosSistema> Parametros(bool subCodigo) {
        auto p = std::make_shared<cDPParametrosSistema>();
        p->TrabalhaComSubCodigo = subCodigo ? 1 : 0;
        p->SeparadorCodigoProduto = subCodigo ? 1 : 0;
        return p;
    }

    std::filesystem::path pasta;
    dlg::test::ScriptedDialogsGuard caixas;
};

TEST_F(ArquivoColetorTest, LinhasESeparador) {
    struct Caso {
        const char* nome;
        std::string conteudo;
        bool subCodigo;
        int32_t linhas;
        const char* separador;
    };
    const Caso casos[] = {
        {"ponto e vírgula depois da vírgula", "0001;5,00\n", false, 1, ";"},
        {"vírgula na segunda linha", "000100005\n0002,3\n0003;4\n", false, 3, ","},
        {"a primeira linha com um fixa", "0001|2\n0002;3\n", false, 2, "|"},
        {"ordem dos testes, não da linha", "7:0001-2\n", false, 1, ":"},
        {"só pontos sem subcódigo", "0001.5\n", false, 1, "."},
        {"só pontos com subcódigo", "0001.1 5\n0002.3 7\n", true, 2, ""},
        {"ponto do subcódigo e vírgula", "0001.1,5\n", true, 1, ","},
        {"vazio", "", false, 0, ""},
        {"sem separador", "000100005\n000200003\n", false, 2, ""},
        {"LF", "0001;1\n0002;2\n0003;3", false, 3, ";"},
        {"CR LF", "0001;1\r\n0002;2\r\n0003;3", false, 3, ";"},
        {"CR LF no fim", "0001;1\r\n0002;2\r\n0003;3\r\n", false, 3, ";"},
        {"linha em branco conta", "0001;1\n\n0003;3\n", false, 3, ";"},
        {"bytes fora do ASCII", std::string("\xff\xfe\0" "1-2\n", 7), false, 1, "-"},
    };
    cCtrlBalanco ctrl;
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto balanco = std::make_shared<cDPBalanco>();
        // The "x" proves that the call writes the separator even when it finds none.
        balanco->SeparadorColetor = "x";
        balanco->Diretorio = Arquivo("coletor" + std::to_string(++n) + ".txt", c.conteudo);
        ASSERT_TRUE(ctrl.VerificaTamanhoArquivo(balanco, Parametros(c.subCodigo)));
        EXPECT_EQ(balanco->TamanhoArquivo, c.linhas);
        EXPECT_EQ(balanco->SeparadorColetor, c.separador);
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// A path that names no readable file ends in the error report; the count
// keeps no separator of an earlier file.
TEST_F(ArquivoColetorTest, CaminhoQueNaoEArquivo) {
    cCtrlBalanco ctrl;
    // The three paths are a name that does not exist, a folder, and an empty path.
    for (const std::string& caminho : {(pasta / "nao-existe.txt").string(), pasta.string(), std::string()}) {
        SCOPED_TRACE(caminho);
        auto balanco = std::make_shared<cDPBalanco>();
        balanco->SeparadorColetor = ";";
        balanco->TamanhoArquivo = 9;
        balanco->Diretorio = caminho;
        // The error report comes as an input box, so an answer has to be scripted before the call.
        caixas->ExpectInputBox("");
        EXPECT_FALSE(ctrl.VerificaTamanhoArquivo(balanco, Parametros(false)));
        EXPECT_NE(caixas->LastBox().prompt.find("cCtrlBalanco - VerificaTamanhoArquivo"), std::string::npos);
        EXPECT_EQ(balanco->SeparadorColetor, "");
        // The old count of 9 survives the failure, although the separator has already been cleared
        // by then.
        EXPECT_EQ(balanco->TamanhoArquivo, 9);
    }
}

TEST_F(ArquivoColetorTest, LarguraDaQuantidadeSemSeparador) {
    struct Caso {
        const char* resposta;
        bool aceita;
        int16_t largura;
    };
    // Spaces around the number are accepted, so " 12 " gives 12. Empty, zero and negative answers
    // are refused.
    const Caso casos[] = {{"5", true, 5}, {" 12 ", true, 12}, {"0", false, 0}, {"", false, 0},
                          {"00", false, 0}, {"-3", false, 0}};
    cCtrlBalanco ctrl;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("\"") + c.resposta + "\"");
        caixas->Clear();
        auto balanco = std::make_shared<cDPBalanco>();
        // The 7 shows that a refused answer resets the width to 0 instead of keeping the earlier
        // one.
        balanco->QuantidadeCaracter = 7;
        caixas->ExpectInputBox(c.resposta);
        // A refusal shows a second box, so it needs a second scripted answer.
        if (!c.aceita) caixas->ExpectMsgBox();
        EXPECT_EQ(ctrl.VerificaSeparadorArquivo(balanco), c.aceita);
        EXPECT_EQ(balanco->QuantidadeCaracter, c.largura);
        const auto vistas = caixas->Boxes();
        ASSERT_EQ(vistas.size(), c.aceita ? 1u : 2u);
        EXPECT_EQ(vistas[0].title, "Configuração - Arquivo coletor estoque.");
        EXPECT_EQ(vistas[0].prompt, "Informe o número de caracter do campo quantidade, \r\nconfigurado no arquivo do coletor!");
        if (!c.aceita) {
            EXPECT_EQ(vistas[1].prompt, "Valor informado inválido para configuração do arquivo!");
        }
    }

    // With a separator nothing is asked.
    auto comSeparador = std::make_shared<cDPBalanco>();
    comSeparador->SeparadorColetor = ";";
    comSeparador->QuantidadeCaracter = 7;
    caixas->Clear();
    EXPECT_TRUE(ctrl.VerificaSeparadorArquivo(comSeparador));
    // A separator makes the width meaningless, so the old 7 is reset to 0 as well.
    EXPECT_EQ(comSeparador->QuantidadeCaracter, 0);
    EXPECT_TRUE(caixas->Boxes().empty());

    // Sub-code mode with points only: no separator, so the width is asked.
    auto balanco = std::make_shared<cDPBalanco>();
    // Runs both steps on the same object: the first leaves the separator empty, which makes the
    // second ask.
    balanco->Diretorio = Arquivo("subcodigo.txt", "0001.1 5\n");
    ASSERT_TRUE(ctrl.VerificaTamanhoArquivo(balanco, Parametros(true)));
    caixas->ExpectInputBox("4");
    EXPECT_TRUE(ctrl.VerificaSeparadorArquivo(balanco));
    EXPECT_EQ(balanco->QuantidadeCaracter, 4);
    EXPECT_EQ(caixas->Boxes().size(), 1u);
}

class ProcessamentoEstoqueTest : public MapeadoresEstoqueTest {};

// The success notice follows only a processing the mapper finished; the
// progress read afterwards is that of the kept mapper's run.
TEST_F(ProcessamentoEstoqueTest, AvisoSoDoQueProcessou) {
    Produto("P1", 1, "7");
    Produto("P2", 2, "3");
    cCtrlProcessamentoEstoque ctrl;
    using Processa = bool (cCtrlProcessamentoEstoque::*)(std::shared_ptr<dtoTelaProcessamentoEstoque>&);
    // Pointers to members let one body check the three methods on the same controller.
    const std::pair<const char*, Processa> processos[] = {
        {"normal", &cCtrlProcessamentoEstoque::ProcessaEstoqueNormal},
        {"trânsito", &cCtrlProcessamentoEstoque::ProcessaEstoqueTransito},
        {"indústria", &cCtrlProcessamentoEstoque::ProcessaEstoqueIndustria},
    };
    for (const auto& [nome, processa] : processos) {
        SCOPED_TRACE(nome);
        // Clearing the recorded boxes lets each pass expect exactly one.
        caixas->Clear();
        caixas->ExpectMsgBox();
        auto pedido = Pedido();
        EXPECT_TRUE((ctrl.*processa)(pedido));
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt, "Estoque Processado com Sucesso!");
        int32_t total = 0, feitos = 0;
        std::string fase;
        ctrl.RetornaDadosProgressBar(total, feitos, fase);
        // A total above zero shows that the counters come from the mapper that did the run and can
        // still be read after it.
        EXPECT_GT(total, 0);
    }

    // A processing the mapper refuses: its own report, no success notice.
    Falha("estoque", "UPDATE");
    // Replaces the injected trigger with one whose WHEN clause passes over product '0'. Updates of
    // that row still succeed, and the failure strikes at the first real product.
    Db().Exec("DROP TRIGGER falha_injetada ON estoque; CREATE TRIGGER falha_injetada BEFORE UPDATE ON estoque FOR "
              "EACH ROW WHEN (NEW.codigo_do_produto <> '0') EXECUTE FUNCTION falha_injetada()");
    caixas->Clear();
    caixas->ExpectInputBox("");
    auto pedido = Pedido();
    EXPECT_FALSE(ctrl.ProcessaEstoqueNormal(pedido));
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    // The one box is the error report, an input box; a success notice would have been a message
    // box.
    EXPECT_EQ(caixas->LastBox().kind, dlg::ScriptedDialogs::Kind::Input);
}

} // namespace
