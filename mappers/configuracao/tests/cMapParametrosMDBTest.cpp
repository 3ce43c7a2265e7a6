/*
 * Checks the reading of the workstation's settings from a SQLite file, whose place
 * cMapParametrosMDB itself names. CriaArquivo writes that file through Executa with rows for
 * companies 3 and 4, and Le reads one company with a new mapper. The tests tell apart a full row,
 * a row with Nulls, a company without a row and a file that is absent, and check which of these
 * put a message box on the screen.
 */
#include "MapeadoresConfiguracaoFixture.h"

#include <mappers/configuracao/cMapParametrosMDB.h>

#include <domain/empresa/cDPParametrosMDB.h>

#include <com/Registry.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace {

// The settings file as the workstation's installer leaves it: the table
// tab_config with the columns the system reads, one row per company.
class ParametrosMDBTest : public MapeadoresConfiguracaoTest {
protected:
    // Runs a script of one or more statements on a connection of its own, closed before the mapper
    // reads. Opening creates the file when there is none, which is how CriaArquivo comes to make
    // it.
    void Executa(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(cMapParametrosMDB::ArquivoConfiguracao().c_str(), &db), SQLITE_OK);
        char* erro = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &erro);
        // The message is copied before its buffer is freed, and the result is checked only after
        // the close, so a failing statement does not leave the file open.
        const std::string texto = erro ? erro : "";
        sqlite3_free(erro);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << texto;
    }
    // The inserts name no columns, so their values must follow the order of the table's
    // definition. Company 3 carries the Nulls, company 4 the printers filled in.
    void CriaArquivo() {
        Executa(
            "CREATE TABLE tab_config (codigo INTEGER PRIMARY KEY, diretorio TEXT, Usuario TEXT, Senha TEXT, "
            "\"Banco de Dados\" TEXT, Bd_Config TEXT, impressora_pedido TEXT, impressora_notas TEXT, "
            "impressora_estoquista TEXT, impressora_fatura TEXT, impressora_orcamento TEXT, "
            "impressora_boleto_venda TEXT, conexao_filial INTEGER, tipo_bd INTEGER, Caixa INTEGER, "
            "tipo_tarvo INTEGER, tinta_pedido INTEGER, Porta INTEGER, master INTEGER, imp_codigo_barra TEXT, "
            "impressora_nota_servico TEXT, caixa_faturamento INTEGER, fundo_personalizado TEXT, "
            "tipo_conexao INTEGER, impressora_padrao TEXT, jato_tinta_padrao TEXT, impressao_pdf INTEGER, "
            "impressora_nfce_padrao TEXT, envia_direto_impressora_nfce BOOLEAN);"
            "INSERT INTO tab_config VALUES (3, '10.0.0.7', 'retaguarda', 'X{Z|', 'loja', 'cfg', 'Pedidos', "
            "'Notas', NULL, NULL, 'Orcamentos', NULL, 2, 1, 4, 0, 1, 5432, 0, 'Zebra', NULL, 7, '', 1, NULL, "
            "NULL, NULL, NULL, NULL);"
            "INSERT INTO tab_config VALUES (4, '10.0.0.8', 'retaguarda', 'X{Z|', 'loja', 'cfg', NULL, NULL, "
            "NULL, NULL, NULL, NULL, 3, 1, 1, 0, 1, 5433, 0, '', NULL, 1, '', 1, 'HP', 'Epson', 1, 'Bematech', 1);");
    }
    std::shared_ptr<cDPParametrosMDB> Le(int32_t empresa) {
        cMapParametrosMDB mapa;
        return mapa.ObterParametros(empresa);
    }
};

TEST_F(ParametrosMDBTest, LinhaDaEmpresa) {
    CriaArquivo();
    auto p = Le(3);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Codigo, "3");
    EXPECT_EQ(p->Ip, "10.0.0.7");
    EXPECT_EQ(p->Usuario, "retaguarda");
    EXPECT_EQ(p->Senha, "X{Z|");  // as stored: the caller deciphers it
    EXPECT_EQ(p->BancoDados, "loja");
    EXPECT_EQ(p->BDConfig, "cfg");
    EXPECT_EQ(p->ConexaoFilial, "2");
    EXPECT_EQ(p->Caixa, "4");
    // Numeric columns arrive as text: the integer 5432 becomes "5432".
    EXPECT_EQ(p->Porta, "5432");
    EXPECT_EQ(p->ImpCodigo, "Zebra");
    EXPECT_EQ(p->CaixaFatura, "7");
    EXPECT_EQ(p->ImpressoraPedido, "Pedidos");
    EXPECT_EQ(p->ImpressoraOrcamento, "Orcamentos");
    // Null printers are no printer; the PDF and NFC-e printer settings read
    // 0; the direct NFC-e printing is off.
    EXPECT_EQ(p->ImpressoraEstoquista, "");
    EXPECT_EQ(p->ImpressoraFatura, "");
    EXPECT_EQ(p->ImpressoraBoletoVenda, "");
    EXPECT_EQ(p->ImpressoraNotaServico, "");
    EXPECT_EQ(p->ImpressoraPadrao, "");
    EXPECT_EQ(p->JatoTintaPadrao, "");
    EXPECT_EQ(p->ImpressaoPDF, "0");
    EXPECT_EQ(p->ImpressoraNFCePadrao, "0");
    EXPECT_FALSE(p->EnviarDiretoNFCe);
    EXPECT_EQ(p->Empresa, "");

    auto q = Le(4);
    EXPECT_EQ(q->ImpressoraPadrao, "HP");
    EXPECT_EQ(q->ImpressaoPDF, "1");
    EXPECT_EQ(q->ImpressoraNFCePadrao, "Bematech");
    EXPECT_TRUE(q->EnviarDiretoNFCe);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// No row is not an error: the object comes back empty and no box appears. Callers recognise it by
// the empty Codigo, not by a null pointer.
TEST_F(ParametrosMDBTest, EmpresaSemLinhaDaObjetoVazio) {
    CriaArquivo();
    auto p = Le(9);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Codigo, "");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Unlike a missing row, a missing file is reported. The read must also not create it, as a plain
// SQLite open would.
TEST_F(ParametrosMDBTest, ArquivoAusenteRelatadoENaoCriado) {
    const auto arquivo = cMapParametrosMDB::ArquivoConfiguracao();
    ASSERT_FALSE(std::filesystem::exists(arquivo));
    caixas->ExpectInputBox("");
    auto p = Le(3);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Codigo, "");
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_NE(caixas->LastBox().prompt.find("cMapParametrosMDB - ObterParametros"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(arquivo));
}

// Porta, unlike the printers, may not be Null. The row does have an address, so the empty Ip shows
// that a half-filled object is not handed out.
TEST_F(ParametrosMDBTest, NuloOndeOValorEhExigidoDaObjetoVazio) {
    CriaArquivo();
    Executa("UPDATE tab_config SET Porta = NULL WHERE codigo = 3");
    caixas->ExpectInputBox("");
    auto p = Le(3);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Codigo, "");
    EXPECT_EQ(p->Ip, "");
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    // The origin named here is the step that fills the object; with the file absent it is
    // ObterParametros.
    EXPECT_NE(caixas->LastBox().prompt.find("cMapParametrosMDB - ObterDPPreenchido"), std::string::npos);
}

// One mapper is kept for both reads, so the second would still give "Pedidos" if it held on to the
// first result.
TEST_F(ParametrosMDBTest, CadaChamadaLeOArquivoComoEstá) {
    CriaArquivo();
    cMapParametrosMDB mapa;
    int32_t empresa = 3;
    EXPECT_EQ(mapa.ObterParametros(empresa)->ImpressoraPedido, "Pedidos");
    Executa("UPDATE tab_config SET impressora_pedido = 'Balcao' WHERE codigo = 3");
    EXPECT_EQ(mapa.ObterParametros(empresa)->ImpressoraPedido, "Balcao");
}

TEST_F(ParametrosMDBTest, CriadoPeloProgID) {
    CriaArquivo();
    auto mapa = com::CreateObjectAs<cIMapParametrosMDB>("Jarnel.cMapParametrosMDB");
    int32_t empresa = 3;
    EXPECT_EQ(mapa->ObterParametros(empresa)->Codigo, "3");
}

}  // namespace
