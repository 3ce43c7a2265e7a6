// The commission file for spreadsheets, byte for byte: its name from the
// period, the header, a sale, a return, a line of quantity 0 and lines of
// 0, 1, 2 and 4 participants; no rows give the header alone; a second run
// replaces the file. On the real database the screen writes the February
// fixture's sales and return (the non-commissioned sales, asked for the
// report, add no line); its lines streamed over blocks of two write the
// file their collection wrote; lines cut mid-way, or refused by the server,
// report the error and leave the file written before.
#include "ComissaoFixture.h"

#include <reports/comissoes/ArquivoComissao.h>
#include <reports/comissoes/frm_relatorio_movimento_comissao.h>

#include <com/Registry.h>
#include <creators/cCrdMovimento.h>
#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/comissao/cDPMovimentoComissaoParticipante.h>
#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/comissao/dtoRelVendasComPartArquivo.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapMovimentoComissao.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <ui/Input.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <utility>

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
    // The screen with February's period and the file version checked.
    frm_relatorio_movimento_comissao* Abre() {
        display->ChamaTelaRelatorioComissaoParticipantes();
        auto* t = dynamic_cast<frm_relatorio_movimento_comissao*>(ui::FindOpenForm("Relatório Movimento Comissão"));
        if (!t) return nullptr;
        t->udpDataInicio.SetValue(rt::Variant(rt::DateSerial(2024, 2, 1)));
        t->udpDataFinal.SetValue(rt::Variant(rt::DateSerial(2024, 2, 29)));
        t->uchkVersaoParaEcxel.SetValue(ui::vbChecked);
        return t;
    }
    fs::path Arquivo() const { return raiz / "Relatorios" / "Relatorio Comissao de 01022024 até 29022024.csv"; }
    fs::path raiz;
    std::shared_ptr<cIDisplayRelatorios> display =
        com::CreateObjectAs<cIDisplayRelatorios>("Gastiq.cDisplaydeRelatorios");
};

TEST_F(TelaArquivoComissao, TheFebruarySalesAndReturnTheNonCommissionedRowsAddNothing) {
    auto* t = Abre();
    ASSERT_NE(t, nullptr);
    t->USchkVendaNaoComissionada.SetValue(ui::vbChecked);
    const size_t previas = Previas().size();
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubtImprimir);
    EXPECT_EQ(Previas().size(), previas);
    const fs::path arquivo = raiz / "Relatorios" / "Relatorio Comissao de 01022024 até 29022024.csv";
    EXPECT_EQ(caixas->LastBox().prompt,
              "Arquivo gerado com sucesso! Caminho: " + arquivo.string() + " com 5 registros.");
    const std::string bytes = LeBytes(arquivo);
    // The sales by date, group and product, then the return; the adjustment
    // has no item; sale 502, without commission, once with no participant
    // (the non-commissioned sales, asked for the report, add no line).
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

// The file's lines streamed from the mapper's cursor over blocks of two:
// the real mapper, its lines made first as a collection (the interface's
// default hands them by position), or its stream handed through envolve.
class ExportacaoObservada : public cIMapMovimentoComissao {
public:
    using Envolve = std::function<std::shared_ptr<LinhasRelatorio>(std::shared_ptr<LinhasRelatorio>)>;
    explicit ExportacaoObservada(std::shared_ptr<cIMapMovimentoComissao> real, Envolve envolve = {})
        : real_(std::move(real)), envolve_(std::move(envolve)) {}
    std::shared_ptr<rt::Collection> ObterDadosVendasComissaoParaArquivo(
        std::shared_ptr<dtoRelComissaoParticipante>& d) override {
        return real_->ObterDadosVendasComissaoParaArquivo(d);
    }
    std::shared_ptr<LinhasRelatorio> LinhasDadosVendasComissaoParaArquivo(
        std::shared_ptr<dtoRelComissaoParticipante>& d) override {
        if (!envolve_) return cIMapMovimentoComissao::LinhasDadosVendasComissaoParaArquivo(d);
        auto linhas = real_->LinhasDadosVendasComissaoParaArquivo(d);
        return linhas ? envolve_(std::move(linhas)) : nullptr;
    }

private:
    std::shared_ptr<cIMapMovimentoComissao> real_;
    Envolve envolve_;
};

class ArquivoEmFluxo : public TelaArquivoComissao {
protected:
    void SetUp() override {
        TelaArquivoComissao::SetUp();
        LinhasPorBloco(2);
        // Beside February's four lines, three more items of sale 1 (seven
        // lines over four blocks), and participants that test how they
        // travel with their line: ANA's name with an accent, a quote and a
        // semicolon; four on item 100 (the file keeps the first three).
        Db().Exec("UPDATE funcionario SET nome = 'ANA \"SÃO\"; JOÃO' WHERE codigo = 10;"
                  "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, numero_da_nota, "
                  "codigo_do_produto, codigo_do_vendedor, quantidade, valor_total, data_de_emissao, "
                  "fator_conversao, unidade) VALUES "
                  "(110, 3, 1, 501, 'P1', 30, 3, 30, '2024-02-10', 1, 'UN'), "
                  "(111, 3, 1, 501, '00015', 30, 4, 40, '2024-02-10', 1, 'UN'), "
                  "(112, 3, 1, 501, 'P1', 20, 5, 50, '2024-02-10', 1, 'UN');"
                  "INSERT INTO tb_movimento_comissao (pk_movimento_comissao, fk_empresa, fk_grupo_participante, "
                  "fk_item_venda, percentual_comissao, valor_comissao, tipo_movimento) VALUES "
                  "(5, 3, 1, 111, 10, 4, 0), (6, 3, 1, 112, 2, 1, 0);"
                  "INSERT INTO tb_movimento_comissao_participante (pk_movimento_comissao_participante, "
                  "fk_movimento_comissao, fk_participante, percentual_participacao, valor_comissao_participante) "
                  "VALUES (6, 1, 30, 0, 0.1234), (7, 1, 10, 0, 1), (8, 5, 20, 100, 4), (9, 6, 30, 60, 0.6), "
                  "(10, 6, 10, 40, 0.4)");
    }
    void TearDown() override {
        LinhasPorBloco(0);
        TelaArquivoComissao::TearDown();
    }
    // Imprimir with the mapper made by mapa: the message shown (an error
    // report when erro), the file's bytes after it (empty when there is none).
    std::pair<std::string, std::string> Grava(frm_relatorio_movimento_comissao& t,
                                              std::function<rt::ObjectPtr()> mapa, bool erro = false) {
        com::ScopedClassRegistration registro("Jarnel.cMapMovimentoComissao", std::move(mapa));
        caixas->Clear();
        if (erro)
            caixas->ExpectInputBox("");  // the error report's request for what the user was doing
        else
            caixas->ExpectMsgBox();
        ui::user::Click(t.ubtImprimir);
        return {caixas->Boxes().empty() ? std::string() : caixas->LastBox().prompt,
                fs::exists(Arquivo()) ? LeBytes(Arquivo()) : std::string()};
    }
    std::shared_ptr<cIMapMovimentoComissao> real = cCrdMovimento().CrieMapMovimentoComissao();
};

// The streamed file is the one its collection wrote, byte for byte.
TEST_F(ArquivoEmFluxo, TheStreamedFileIsTheOneItsCollectionWrote) {
    auto* t = Abre();
    ASSERT_NE(t, nullptr);
    const auto [mensagem, fluxo] = Grava(*t, [&] { return rt::ObjectPtr(std::make_shared<ExportacaoObservada>(
                                                     real, [](std::shared_ptr<LinhasRelatorio> l) { return l; })); });
    EXPECT_EQ(mensagem, "Arquivo gerado com sucesso! Caminho: " + Arquivo().string() + " com 8 registros.");
    EXPECT_NE(fluxo.find(cArquivoCSV::Cp1252(
                  "Venda;10;\"ANA \"\"SÃO\"\"; JOÃO\";5;20;BIA;5;30;CAIO;0,1234;\r\n")),
              std::string::npos)
        << fluxo;
    fs::remove(Arquivo());
    const auto [mensagemColecao, colecao] =
        Grava(*t, [&] { return rt::ObjectPtr(std::make_shared<ExportacaoObservada>(real)); });
    EXPECT_EQ(mensagemColecao, mensagem);
    EXPECT_EQ(fluxo, colecao);
}

// Lines that stop coming mid-way (the cursor's server session ended), or
// a statement the server refuses: the error is reported, no success is
// told, and the file written before stays as it was.
TEST_F(ArquivoEmFluxo, LinesThatCannotBeReadLeaveTheEarlierFile) {
    auto* t = Abre();
    ASSERT_NE(t, nullptr);
    const auto [mensagem, antes] = Grava(*t, [&] { return rt::ObjectPtr(std::make_shared<ExportacaoObservada>(
                                                      real, [](std::shared_ptr<LinhasRelatorio> l) { return l; })); });
    ASSERT_NE(mensagem.find("com 8 registros."), std::string::npos);

    const auto [corte, depoisDoCorte] = Grava(
        *t,
        [&] {
            return rt::ObjectPtr(std::make_shared<ExportacaoObservada>(real, [&](std::shared_ptr<LinhasRelatorio> l) {
                return std::make_shared<LinhasCortadas>(std::move(l), 3, [&] { EncerraCursores(); });
            }));
        },
        true);
    EXPECT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_NE(corte.find("CriarArquivoCSV"), std::string::npos) << corte;
    EXPECT_TRUE(std::regex_search(corte, std::regex("A leitura do relatório foi interrompida na linha [35] de 7: a "
                                                    "conexão com o banco de dados foi perdida\\.")))
        << corte;
    EXPECT_EQ(depoisDoCorte, antes);

    Db().Exec("ALTER TABLE tb_pais RENAME COLUMN nome_pais TO nome_pais_antigo");
    const auto [recusa, depoisDaRecusa] = Grava(*t, [&] { return rt::ObjectPtr(real); }, true);
    Db().Exec("ALTER TABLE tb_pais RENAME COLUMN nome_pais_antigo TO nome_pais");
    EXPECT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_NE(recusa.find("ObterDadosVendasComissaoParaArquivo"), std::string::npos) << recusa;
    EXPECT_EQ(depoisDaRecusa, antes);
    for (const auto& entrada : fs::directory_iterator(raiz / "Relatorios"))
        EXPECT_EQ(entrada.path(), Arquivo()) << "no temporary file left";
}

} // namespace
