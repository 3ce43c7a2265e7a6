// The DIFAL spreadsheet file, read back as bytes.

#include <reports/entradas/cArquivoEntradasDIFAL.h>

#include <domain/fiscal/cDPAgrupadorEntradasDIFAL.h>
#include <domain/fiscal/cDPNotaEntradaDIFAL.h>

#include <rt/Locale.h>
#include <rt/Strings.h>

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string BytesDIFAL(const fs::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::shared_ptr<cDPNotaEntradaDIFAL> LinhaDIFAL(const std::string& produto) {
    auto n = std::make_shared<cDPNotaEntradaDIFAL>();
    n->Empresa = "LOJA TESTE LTDA";
    n->Sequencia = 41;
    n->Numero = 1520;
    n->DataEmissao = "28/02/2024";
    n->DataEntrada = "01/03/2024";
    n->ValorOperacao = 1234.5;
    n->CFOP = 2102;
    n->CodFornecedor = 15;
    n->Fornecedor = "DISTRIBUIDORA SUL";
    n->CNPJ = "01234567000189";
    n->UF = "SP";
    n->CodigoProduto = "00077";
    n->NomeProduto = produto;
    n->CodigoFaturamento = 3;
    n->NomeFaturamento = "BOLETO 30 DIAS";
    n->NCM = "84713012";
    n->CST = "000";
    n->CSTIPI = "50";
    n->CSTPIS = "01";
    n->Quantidade = "2,5";
    n->BasePis = 0.1;
    n->ValorPis = 0;
    n->BaseCofins = 1000;
    n->ValorCofins = 76;
    n->BaseSubstituicao = 0;
    n->ValorSubstituicao = 0;
    n->BaseICMS = 1000;
    n->AliqICMSOri = 12;
    n->ValorICMS = 120;
    n->BaseIpi = 1000;
    n->ValorIPI = 52.75;
    n->Outras = -3.5;
    n->ChaveAcesso = "35240201234567000189550010000015201000015203";
    return n;
}

std::shared_ptr<cDPAgrupadorEntradasDIFAL> GrupoDIFAL(
    std::initializer_list<std::shared_ptr<cDPNotaEntradaDIFAL>> linhas) {
    auto g = std::make_shared<cDPAgrupadorEntradasDIFAL>();
    for (const auto& l : linhas) g->Itens->Add(rt::Variant(l));
    return g;
}

class ArquivoEntradasDIFALTest : public ::testing::Test {
protected:
    void SetUp() override {
        raiz = fs::temp_directory_path() / ("gastiq_difal_" + std::to_string(getpid()));
        fs::remove_all(raiz);
        setenv("RETAGUARDA_RELATORIOS", (raiz / "Relatorios").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("RETAGUARDA_RELATORIOS");
        fs::remove_all(raiz);
    }
    fs::path raiz;
};

// The header in the file's own bytes (Windows-1252).
const std::string kCabecalho =
    "Empresa;Sequ\xEAncia;Nota Fiscal;Data de Emiss\xE3o;Data de Entrada;Valor Total;CFOP;Codigo;Fornecedor;CNPJ;UF;"
    "C\xF3"
    "digo;Produto; Codigo;Forma de Faturamento;CFOP;NCM;CST; CST IPI; CST PIS; Quantidade; Base PIS; Valor "
    "PIS; Base COFINS; Valor COFINS; Base Substr; Valor Substr; Base ICMS; Al\xEDquota; Valor ICMS; Base IPI; Valor "
    "IPI; Outras Despesas; Chave de Acesso \r\n";

TEST_F(ArquivoEntradasDIFALTest, NameHeaderAndOneLinePerProductInTheTablesOrder) {
    rt::ScopedLocale americano(rt::Locale::EnUS());  // the numbers stay Brazilian
    rt::Collection grupos;
    grupos.Add(rt::Variant(GrupoDIFAL({LinhaDIFAL("TECLADO USB"), LinhaDIFAL("MOUSE; SEM FIO")})));
    grupos.Add(rt::Variant(GrupoDIFAL({})));  // a supplier without lines writes nothing
    grupos.Add(rt::Variant(GrupoDIFAL({LinhaDIFAL("CABO 2\" HDMI")})));

    auto gravado = cArquivoEntradasDIFAL::Grava("01/03/2024", "31/03/2024", grupos);

    EXPECT_EQ(gravado.caminho.filename().string(), "Relatorio Entradas DIFAL de 01032024 até 31032024.csv");
    EXPECT_EQ(gravado.linhas, 4u) << "the lines written, the header included";
    const std::string valores =
        "LOJA TESTE LTDA;41;1520;28/02/2024;01/03/2024;1234,5;2102;15;DISTRIBUIDORA SUL;01234567000189;SP;00077;%s;3;"
        "BOLETO 30 DIAS;2102;84713012;000;50;01;2,5;0,1;0;1000;76;0;0;1000;12;120;1000;52,75;-3,5;"
        "35240201234567000189550010000015201000015203;\r\n";
    auto linha = [&](const std::string& produto) { return rt::Replace(valores, "%s", produto); };
    EXPECT_EQ(BytesDIFAL(gravado.caminho),
              kCabecalho + linha("TECLADO USB") + linha("\"MOUSE; SEM FIO\"") + linha("\"CABO 2\"\" HDMI\""));

    // 34 names in the header, 34 values and the empty field after the last one.
    EXPECT_EQ(rt::Split(cArquivoEntradasDIFAL::Cabecalho(), ";").size(), 34u);
    EXPECT_EQ(rt::Split(linha("TECLADO USB"), ";").size(), 35u);
}

TEST_F(ArquivoEntradasDIFALTest, NoDataGivesTheHeaderAloneAndARerunReplacesTheFile) {
    rt::Collection grupos;
    grupos.Add(rt::Variant(GrupoDIFAL({LinhaDIFAL("TECLADO USB")})));
    auto primeira = cArquivoEntradasDIFAL::Grava("01/03/2024", "31/03/2024", grupos);
    EXPECT_EQ(primeira.linhas, 2u);

    auto segunda = cArquivoEntradasDIFAL::Grava("01/03/2024", "31/03/2024", rt::Collection());
    EXPECT_EQ(segunda.caminho, primeira.caminho);
    EXPECT_EQ(BytesDIFAL(segunda.caminho), kCabecalho);
    EXPECT_EQ(segunda.linhas, 1u);
    EXPECT_EQ(segunda.Mensagem(),
              "Arquivo gerado com sucesso! Caminho: " + segunda.caminho.string() + " com 1 registros.");
}

TEST_F(ArquivoEntradasDIFALTest, AGroupOfTheWrongKindStopsTheFileAndLeavesNone) {
    rt::Collection grupos;
    grupos.Add(rt::Variant(GrupoDIFAL({LinhaDIFAL("TECLADO USB")})));
    grupos.Add(rt::Variant(std::make_shared<cDPNotaEntradaDIFAL>()));
    EXPECT_ANY_THROW(cArquivoEntradasDIFAL::Grava("01/03/2024", "31/03/2024", grupos));
    EXPECT_FALSE(fs::exists(raiz / "Relatorios" / "Relatorio Entradas DIFAL de 01032024 até 31032024.csv"));
}

}  // namespace
