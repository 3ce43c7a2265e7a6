// The commission file for spreadsheets, byte for byte: its name from the
// period, the header, a sale, a return, a line of quantity 0 and lines of
// 0, 1, 2 and 4 participants; no rows give the header alone; a second run
// replaces the file. On the real database the screen writes the February
// fixture's sales and return; the non-commissioned rows it fetches beside
// them for the report add no line.
#include "ComissaoFixture.h"

#include <reports/comissoes/ArquivoComissao.h>
#include <reports/comissoes/frm_relatorio_movimento_comissao.h>

#include <com/Registry.h>
#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/comissao/cDPMovimentoComissaoParticipante.h>
#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/comissao/dtoRelVendasComPartArquivo.h>
#include <domain/interfaces/cIDisplayRelatorios.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <ui/Input.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

const std::string kCabecalho =
    "Data;Nota Fiscal;Vendedor;Grupo;Código Produto;Descrição Produto;Quantidade;Unidade;Vlr Unitário;"
    "Valor total;Preço Médio;Código Cliente; Nome Cliente;CNPJ/CPF;Município;Uf;País;Tipo Movimento;"
    "CodFuncComissao_1;NomeFuncComissao_1;Comissao_1;CodFuncComissao_2;NomeFuncComissao_2;Comissao_2;"
    "CodFuncComissao_3;NomeFuncComissao_3;Comissao_3;";

std::string LeBytes(const fs::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file's bytes for lines given in UTF-8.
std::string Bytes(std::initializer_list<std::string> linhas) {
    std::string r;
    for (const std::string& l : linhas) r += cArquivoCSV::Cp1252(l) + "\r\n";
    return r;
}

std::shared_ptr<dtoRelVendasComPartArquivo> Linha(const char* nota, const char* tipo, double quantidade,
                                                  double unitario, double total, const char* cliente,
                                                  std::initializer_list<std::pair<int, double>> participantes) {
    auto l = std::make_shared<dtoRelVendasComPartArquivo>();
    l->Data = rt::DateSerial(2024, 2, 10);
    l->NumeroNF = nota;
    l->Vendedor = "CAIO";
    l->GrupoProduto = "01";
    l->CodigoProduto = "P1";
    l->DescricaoProduto = "PARAFUSO";
    l->Quantidade = quantidade;
    l->Unidade = "UN";
    l->ValorUnitario = unitario;
    l->ValorTotal = total;
    l->CodigoCliente = 7;
    l->Cliente = cliente;
    l->CNPJ = "01234567000189";
    l->Municipio = "SÃO PAULO";
    l->UF = "SP";
    l->Pais = "BRASIL";
    l->VendaDevolucao = tipo;
    for (const auto& [codigo, valor] : participantes) {
        auto c = std::make_shared<cDPMovimentoComissaoParticipante>();
        c->Participante()->Identificador = codigo;
        c->Participante()->NomeParticipante = "P" + std::to_string(codigo);
        c->ValorComissaoParticipante = rt::Currency::FromDouble(valor);
        l->colComissoes()->Add(rt::Variant(rt::ObjectPtr(c)));
    }
    return l;
}

class ArquivoComissao : public ::testing::Test {
protected:
    void SetUp() override {
        raiz = fs::temp_directory_path() / ("gastiq_comissao_csv_" + std::to_string(getpid()));
        fs::remove_all(raiz);
        fs::create_directories(raiz / "Relatorios");
        setenv("RETAGUARDA_RELATORIOS", (raiz / "Relatorios").c_str(), 1);
        pedido = std::make_shared<dtoRelComissaoParticipante>();
        pedido->DataInicio = rt::DateSerial(2024, 2, 1);
        pedido->DataFinal = rt::DateSerial(2024, 2, 29);
    }
    void TearDown() override {
        unsetenv("RETAGUARDA_RELATORIOS");
        fs::remove_all(raiz);
    }
    void Acrescenta(const std::shared_ptr<dtoRelVendasComPartArquivo>& l) {
        pedido->Itens()->Add(rt::Variant(rt::ObjectPtr(l)));
    }
    fs::path Arquivo() const { return raiz / "Relatorios" / "Relatorio Comissao de 01022024 até 29022024.csv"; }
    fs::path raiz;
    std::shared_ptr<dtoRelComissaoParticipante> pedido;
};

TEST_F(ArquivoComissao, EachLineOfTheSaleWithItsParticipantsPaddedToThree) {
    Acrescenta(Linha("501", "V", 2, 5.25, 10.5, "MERCADO SILVA", {{10, 0.2625}}));
    Acrescenta(Linha("900", "D", -1, 40, -40, "MERCADO SILVA", {{10, -1}, {20, -1}}));
    Acrescenta(Linha("502", "V", 0, 0, 3, "MERCADO; FILIAL", {}));  // quantity 0: the file goes on
    Acrescenta(Linha("503", "V", 3, 1, 3, "MERCADO SILVA", {{10, 1}, {20, 0.5}, {30, 0.25}, {40, 0.125}}));
    const auto gravado = arquivo_comissao::Grava(*pedido);
    EXPECT_EQ(gravado.caminho, Arquivo());
    EXPECT_EQ(gravado.linhas, 5u);
    EXPECT_EQ(gravado.Mensagem(),
              "Arquivo gerado com sucesso! Caminho: " + Arquivo().string() + " com 5 registros.");
    const std::string venda = "10/02/2024;501;CAIO;01;P1;PARAFUSO;";
    EXPECT_EQ(LeBytes(Arquivo()),
              Bytes({kCabecalho,
                     venda + "2;UN;5,25;10,5;5,25;7;MERCADO SILVA;\"01234567000189\";SÃO PAULO;SP;BRASIL;Venda;"
                             "10;P10;0,2625;;;;;;;",
                     "10/02/2024;900;CAIO;01;P1;PARAFUSO;-1;UN;40;-40;40;7;MERCADO SILVA;\"01234567000189\";"
                     "SÃO PAULO;SP;BRASIL;Devolução;10;P10;-1;20;P20;-1;;;;",
                     "10/02/2024;502;CAIO;01;P1;PARAFUSO;0;UN;0;3;0;7;\"MERCADO; FILIAL\";\"01234567000189\";"
                     "SÃO PAULO;SP;BRASIL;Venda;;;;;;;;;;",
                     "10/02/2024;503;CAIO;01;P1;PARAFUSO;3;UN;1;3;1;7;MERCADO SILVA;\"01234567000189\";"
                     "SÃO PAULO;SP;BRASIL;Venda;10;P10;1;20;P20;0,5;30;P30;0,25;40;P40;0,125;"}));
}

TEST_F(ArquivoComissao, NoRowsGiveTheHeaderAloneAndASecondRunReplacesTheFile) {
    Acrescenta(Linha("501", "V", 2, 5.25, 10.5, "MERCADO SILVA", {{10, 1}}));
    EXPECT_EQ(arquivo_comissao::Grava(*pedido).linhas, 2u);
    pedido->Itens(std::make_shared<rt::Collection>());
    const auto gravado = arquivo_comissao::Grava(*pedido);
    EXPECT_EQ(gravado.linhas, 1u);
    EXPECT_NE(gravado.Mensagem().find(" com 1 registros."), std::string::npos);
    EXPECT_EQ(LeBytes(Arquivo()), Bytes({kCabecalho}));
}

// --- from the screen, on the real database ---

class TelaArquivoComissao : public ComissaoFixture {
protected:
    void SetUp() override {
        ComissaoFixture::SetUp();
        // What the file adds to the fixture: the client's registration, its
        // city and country, the return's date.
        Db().Exec("INSERT INTO tb_pais (pk_pais, nome_pais) VALUES (1058, 'BRASIL');"
                  "INSERT INTO cadastro_cidades (codigo, cidade, estado, fk_pais) VALUES (1, 'CAMPINAS', 'SP', 1058);"
                  "INSERT INTO cliente (codigo, razao_social, cgc, codigo_cidade) VALUES "
                  "(7, 'MERCADO SILVA', '01234567000189', 1);"
                  "UPDATE movimento_cabecalho_nota_fiscal_saida SET codigo_cidade = 1;"
                  "UPDATE movimento_cabecalho_nota_fiscal_devolvida SET codigo_cidade = 1, "
                  "data_emissao_devolvida = '2024-02-20';"
                  "UPDATE movimento_nota_fiscal_saida SET fator_conversao = 1, unidade = 'UN';"
                  "UPDATE movimento_nota_fiscal_devolvida SET fator_conversao = 1, unidade = 'UN'");
        raiz = fs::temp_directory_path() / ("gastiq_comissao_tela_" + std::to_string(getpid()));
        fs::remove_all(raiz);
        fs::create_directories(raiz / "Relatorios");
        setenv("RETAGUARDA_RELATORIOS", (raiz / "Relatorios").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("RETAGUARDA_RELATORIOS");
        fs::remove_all(raiz);
        ComissaoFixture::TearDown();
    }
    fs::path raiz;
    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
};

TEST_F(TelaArquivoComissao, TheFebruarySalesAndReturnTheNonCommissionedRowsAddNothing) {
    display->ChamaTelaRelatorioComissaoParticipantes();
    auto* t = dynamic_cast<frm_relatorio_movimento_comissao*>(ui::FindOpenForm("Relatório Movimento Comissão"));
    ASSERT_NE(t, nullptr);
    t->udpDataInicio.SetValue(rt::Variant(rt::DateSerial(2024, 2, 1)));
    t->udpDataFinal.SetValue(rt::Variant(rt::DateSerial(2024, 2, 29)));
    t->uchkVersaoParaEcxel.SetValue(ui::vbChecked);
    t->USchkVendaNaoComissionada.SetValue(ui::vbChecked);
    const size_t previas = Previas().size();
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubtImprimir);
    EXPECT_EQ(Previas().size(), previas);
    const fs::path arquivo = raiz / "Relatorios" / "Relatorio Comissao de 01022024 até 29022024.csv";
    EXPECT_EQ(caixas->LastBox().prompt,
              "Arquivo gerado com sucesso! Caminho: " + arquivo.string() + " com 5 registros.");
    EXPECT_EQ(t->UltimoPedido()->VendasNaoComissionadas()->Count(), 1);
    const std::string bytes = LeBytes(arquivo);
    // The sales by date, group and product, then the return; the adjustment
    // has no item; sale 502, without commission, once with no participant
    // (the non-commissioned rows fetched for the report add no line).
    EXPECT_EQ(bytes, Bytes({kCabecalho,
                            "10/02/2024;501;CAIO;01;P1;PARAFUSO;2;UN;0;200;100;7;MERCADO SILVA;\"01234567000189\";"
                            "CAMPINAS;SP;BRASIL;Venda;10;ANA;5;20;BIA;5;;;;",
                            "10/02/2024;501;CAIO;02;00015;PORCA;1;UN;0;100;100;7;MERCADO SILVA;\"01234567000189\";"
                            "CAMPINAS;SP;BRASIL;Venda;10;ANA;4;;;;;;;",
                            "15/02/2024;502;CAIO;01;P1;PARAFUSO;1;UN;0;50;50;7;MERCADO SILVA;\"01234567000189\";"
                            "CAMPINAS;SP;BRASIL;Venda;;;;;;;;;;",
                            "20/02/2024;900;CAIO;01;P1;PARAFUSO;-1;UN;0;-40;40;7;MERCADO SILVA;\"01234567000189\";"
                            "CAMPINAS;SP;BRASIL;Devolução;10;ANA;-2;;;;;;;"}));
}

} // namespace
