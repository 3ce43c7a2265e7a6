// The spreadsheet file writer: field forms, the bytes on disk and what a
// failure leaves behind.

#include <reports/cArquivoCSV.h>

#include <rt/Error.h>
#include <rt/Locale.h>

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Checks the CSV writer on two levels: rows built in memory by cLinhaCSV and whole files written
// through cArquivoCSV::Grava. The fixture points the writer's output root, through an environment
// variable, at a folder named after the process id, so that parallel runs stay apart. The writing
// itself happens in a callback handed to Grava, and the result is read back in binary, since line
// ends and single-byte characters are compared as they lie on disk. Two tests also count the
// folder's entries, which shows up leftovers of a run.
std::string LeBytes(const fs::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class cArquivoCSVTest : public ::testing::Test {
protected:
    // Removes what an earlier process with the same id may have left. The Relatorios folder itself
    // is not created here, so the writer has to make it on its first Grava.
    void SetUp() override {
        raiz = fs::temp_directory_path() / ("gastiq_csv_" + std::to_string(getpid()));
        fs::remove_all(raiz);
        setenv("RETAGUARDA_RELATORIOS", (raiz / "Relatorios").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("RETAGUARDA_RELATORIOS");
        fs::remove_all(raiz);
    }
    fs::path Pasta() const { return raiz / "Relatorios"; }
    fs::path raiz;
};

struct CasoCampo {
    std::string valor;
    std::string escrito;
};

// A separator, a quote, a CR or an LF brings the quotes on; outer spaces alone do not. A quote
// inside is doubled, and an empty text still writes its separator, so the column count holds.
TEST(cLinhaCSV, TextsAreQuotedOnlyWhenTheyWouldShiftTheColumns) {
    const CasoCampo casos[] = {
        {"MERCADO BOM", "MERCADO BOM;"},
        {"", ";"},
        {"SILVA; FILHOS", "\"SILVA; FILHOS\";"},
        {"PARAFUSO 1/2\" ZINCADO", "\"PARAFUSO 1/2\"\" ZINCADO\";"},
        {"LINHA 1\r\nLINHA 2", "\"LINHA 1\r\nLINHA 2\";"},
        {"LINHA 1\nLINHA 2", "\"LINHA 1\nLINHA 2\";"},
        {"SO\rCR", "\"SO\rCR\";"},
        {"  ESPACOS  ", "  ESPACOS  ;"},
    };
    for (const auto& c : casos) EXPECT_EQ(cLinhaCSV().Texto(c.valor).Conteudo(), c.escrito) << c.valor;
}

TEST(cLinhaCSV, NumbersAreTheBrazilianGeneralTextWhateverTheSettings) {
    // Fifteen significant digits are kept, as 1/3 shows, and a million is written without
    // thousands separators.
    const std::pair<double, const char*> casos[] = {
        {0.1, "0,1"},         {1234.5, "1234,5"}, {0, "0"},       {-2, "-2"},
        {1000000, "1000000"}, {-10.25, "-10,25"}, {5.25, "5,25"}, {1.0 / 3.0, "0,333333333333333"},
    };
    // Run under both regions because a conversion that read the current locale would give 0.1
    // instead of 0,1 under EnUS.
    for (const rt::Locale& regiao : {rt::Locale::PtBR(), rt::Locale::EnUS()}) {
        rt::ScopedLocale escopo(regiao);
        for (const auto& [valor, escrito] : casos)
            EXPECT_EQ(cLinhaCSV::NumeroCampo(valor), escrito) << valor << " " << regiao.decimalSeparator;
    }
}

TEST(cLinhaCSV, EachFieldIsFollowedByTheSeparator) {
    // EntreAspas quotes even a text that needs no quoting, here digits with a leading zero. Five
    // fields give five separators, so the empty last one shows as the second of the two closing
    // semicolons.
    auto linha = cLinhaCSV().Texto("A").Inteiro(-15).Numero(10.5).EntreAspas("01234567000189").Texto("");
    EXPECT_EQ(linha.Conteudo(), "A;-15;10,5;\"01234567000189\";;");
    EXPECT_EQ(cLinhaCSV().EntreAspas("A\"B").Conteudo(), "\"A\"\"B\";");
}

TEST(cArquivoCSV, TextBecomesWindows1252BytesAndUnknownCharactersQuestionMarks) {
    EXPECT_EQ(cArquivoCSV::Cp1252("Sequência"), "Sequ\xEAncia");
    EXPECT_EQ(cArquivoCSV::Cp1252("Emissão Município"), "Emiss\xE3o Munic\xEDpio");
    EXPECT_EQ(cArquivoCSV::Cp1252("€ – “x”"), "\x80 \x96 \x93x\x94");
    EXPECT_EQ(cArquivoCSV::Cp1252("a日b"), "a?b");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    EXPECT_EQ(cArquivoCSV::Cp1252("a\xFF"
                                  "b"),
              "a?b");  // no UTF-8
}

TEST_F(cArquivoCSVTest, WritesTheLinesWithCrLfIntoTheReportsFolder) {
    auto gravado = cArquivoCSV::Grava("Relatorio Teste até 31032024.csv", [](cArquivoCSV& arquivo) {
        // The heading is passed as a plain string and gets no closing separator, but it counts as
        // a line: one heading and two rows make the 3 in linhas and in the message.
        arquivo.Escreve("Código;Descrição");
        arquivo.Escreve(cLinhaCSV().Inteiro(7).Texto("PÃO; QUEIJO"));
        arquivo.Escreve(cLinhaCSV().Inteiro(8).Numero(0.1));
    });
    EXPECT_EQ(gravado.caminho, Pasta() / "Relatorio Teste até 31032024.csv");
    EXPECT_EQ(gravado.linhas, 3u);
    EXPECT_EQ(LeBytes(gravado.caminho),
              "C\xF3"
              "digo;Descri\xE7\xE3o\r\n7;\"P\xC3O; QUEIJO\";\r\n8;0,1;\r\n");
    EXPECT_EQ(gravado.Mensagem(), "Arquivo gerado com sucesso! Caminho: " +
                                      (Pasta() / "Relatorio Teste até 31032024.csv").string() + " com 3 registros.");
    EXPECT_EQ(std::distance(fs::directory_iterator(Pasta()), fs::directory_iterator()), 1) << "no temporary file left";
}

TEST_F(cArquivoCSVTest, ARerunReplacesTheFileAndAFailureLeavesTheEarlierOne) {
    cArquivoCSV::Grava("r.csv", [](cArquivoCSV& a) {
        a.Escreve("H");
        a.Escreve("1;");
        a.Escreve("2;");
    });
    // One line over an earlier three: a writer that appended, or wrote over the old bytes without
    // shortening the file, would still show "1;" here.
    auto segunda = cArquivoCSV::Grava("r.csv", [](cArquivoCSV& a) { a.Escreve("H"); });
    EXPECT_EQ(LeBytes(segunda.caminho), "H\r\n");
    EXPECT_EQ(segunda.linhas, 1u);

    // The callback fails after two lines were already handed over. Its exception reaches the
    // caller with its type unchanged.
    EXPECT_THROW(cArquivoCSV::Grava("r.csv",
                                    [](cArquivoCSV& a) {
                                        a.Escreve("H");
                                        a.Escreve("3;");
                                        throw std::runtime_error("falha do mapeador");
                                    }),
                 std::runtime_error);
    EXPECT_EQ(LeBytes(Pasta() / "r.csv"), "H\r\n");
    EXPECT_THROW(cArquivoCSV::Grava("novo.csv", [](cArquivoCSV& a) { rt::Raise(5); }), rt::Error);
    EXPECT_FALSE(fs::exists(Pasta() / "novo.csv"));
    EXPECT_EQ(std::distance(fs::directory_iterator(Pasta()), fs::directory_iterator()), 1);
}

TEST_F(cArquivoCSVTest, AFileThatCannotBeWrittenRaises75AndTheNameStaysInTheFolder) {
    fs::create_directories(Pasta() / "ocupado.csv");  // a folder where the file should go
    try {
        cArquivoCSV::Grava("ocupado.csv", [](cArquivoCSV& a) { a.Escreve("H"); });
        ADD_FAILURE() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), 75);
    }
    // Slashes in the name become hyphens while the dots stay, so the name can no longer climb to
    // the parent folder.
    auto gravado = cArquivoCSV::Grava("../fora/x.csv", [](cArquivoCSV& a) { a.Escreve("H"); });
    EXPECT_EQ(gravado.caminho, Pasta() / "..-fora-x.csv");
    EXPECT_FALSE(fs::exists(raiz / "fora"));
}

}  // namespace
