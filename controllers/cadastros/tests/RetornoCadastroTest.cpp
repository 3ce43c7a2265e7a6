// The registration controllers that hand their outcome back for the screen
// to show (TEF managers, fixed assets, fiscal-document settings, and the
// brands and acquirers beside them), over the real tables: checks that run
// all or stop at the first, which code inserts, the key a new TEF manager
// gets, and each class's own delete failure text.
#include "CadastrosTest.h"

#include <controllers/cadastros/cCtrlBemImobilizado.h>
#include <controllers/cadastros/cCtrlCadConfiguracaoDocFiscal.h>
#include <controllers/cadastros/cCtrlCadastroCredenciadora.h>
#include <controllers/cadastros/cCtrlCadastroGerenciadorTEF.h>
#include <controllers/cadastros/cCtrlCadastroMarca.h>
#include <domain/cadastros/cDPBemImobilizado.h>
#include <domain/financeiro/cDPGerenciadorTEF.h>
#include <domain/fiscal/cDPConfiguracaoDocumentoFiscal.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class RetornoCadastroTest : public CadastrosTest {
protected:
    void SetUp() override {
        CadastrosTest::SetUp();
        // Each test starts from emptied tables, since the checks compare whole listings and a
        // leftover row would change the text they expect. P1 is removed before it is inserted, so
        // an earlier copy cannot collide with it; it is the product that Bem() points to.
        Db().Exec("DELETE FROM tb_gerenciador_tef; DELETE FROM tb_bem_imobilizado; DELETE FROM tb_marca; "
                  "DELETE FROM tb_credenciadora; DELETE FROM tb_configuracao_documento_fiscal_eletronico; "
                  "DELETE FROM tb_configuracao_nfe; DELETE FROM tb_configuracao_nfce; DELETE FROM tb_configuracao_mdfe; "
                  "DELETE FROM tb_configuracao_nfse; DELETE FROM tb_configuracao_proxy; DELETE FROM cad_servidoremail; "
                  "DELETE FROM produto WHERE codigo = 'P1'; "
                  "INSERT INTO produto (codigo, descricao) VALUES ('P1', 'CAMINHAO FROTA')");
    }

    // Builds a manager with Codigo left as constructed, which is what makes the first save an
    // insert. The four arguments are all strings, so two of them swapped would still compile:
    // description, folder, executable, CNPJ.
    static std::shared_ptr<cDPGerenciadorTEF> Gerenciador(std::string descricao, std::string pasta,
                                                          std::string executavel, std::string cnpj) {
        auto g = std::make_shared<cDPGerenciadorTEF>();
        g->Descricao = std::move(descricao);
        g->EnderecoPastaPrincipal = std::move(pasta);
        g->EnderecoExecutavel = std::move(executavel);
        g->CNPJ = std::move(cnpj);
        return g;
    }
    // Builds an asset that passes the checks except where an argument spoils it: P1 exists, the
    // account is filled and 12 instalments are above 0. A case can then break one rule and know
    // which message must come back, as Bem(0, 1, "", 0) does for the instalments.
    static std::shared_ptr<cDPBemImobilizado> Bem(int32_t codigo, int16_t tipo, std::string principal,
                                                  int16_t parcelas = 12) {
        auto b = std::make_shared<cDPBemImobilizado>();
        b->Codigo = codigo;
        b->CodigoProduto = "P1";
        b->Descricao = "CAMINHAO";
        b->CodigoConta = "11";
        b->TipoMercadoria = tipo;
        b->CodigoBemPrincipal = std::move(principal);
        b->NumeroParcelas = parcelas;
        return b;
    }

    // GoogleTest builds a new fixture for each test, so no controller state passes from one test
    // to the next. The case lambdas reach these two through the captured this.
    cCtrlCadastroGerenciadorTEF tef;
    cCtrlBemImobilizado bens;
};

TEST_F(RetornoCadastroTest, ChecksSavesAndDeletesAnswerForTheScreen) {
    const char* kGerenciadores = "SELECT descricao FROM tb_gerenciador_tef ORDER BY 1";
    const char* kBens = "SELECT descricao_bem || ':' || fk_produto FROM tb_bem_imobilizado ORDER BY 1";
    // The operation is held as a function and runs only when the loop reaches its row. The query
    // in consulta runs after it, so linhas is the table as that operation left it.
    struct Caso {
        const char* nome;
        std::function<std::shared_ptr<cDPRetorno>()> opera;
        bool resultado;
        const char* mensagem;
        eTipoRetorno tipo;
        const char* consulta;
        const char* linhas;
    };
    // The order of the rows matters, because they share the tables. The refused saves come first
    // and expect an empty listing; the insert with code -1 then leaves CAMINHAO:P1, and the failed
    // update of code 9999 must still find just that row. In the folder case a single space counts
    // as not filled.
    const Caso casos[] = {
        {"TEF with every field empty: every check runs, the last text wins",
         [&] { return tef.InserirAlterarGerenciador(Gerenciador("", "", "", "")); }, false, "CNPJ Não preenchido!",
         eTipoRetorno::Alerta, kGerenciadores, ""},
        {"TEF without the folder only", [&] { return tef.ValidarCampos(Gerenciador("TEF", " ", "gp.exe", "1")); },
         false, "Endereço da Pasta Principal não preenchido!", eTipoRetorno::Alerta, kGerenciadores, ""},
        {"TEF inserted", [&] { return tef.InserirAlterarGerenciador(Gerenciador("TEF", "C:\\TEF", "gp.exe", "1")); },
         true, "Registro inserido com Sucesso!", eTipoRetorno::Sucesso, kGerenciadores, "TEF"},
        {"asset check stops at the first: no product",
         [&] { return bens.InserirAlterar(std::make_shared<cDPBemImobilizado>()); }, false,
         "Código do Produto não preenchido!", eTipoRetorno::Alerta, kBens, ""},
        {"a product code that names no product",
         [&] {
             // The code -1 is not empty, so it gets past the "não preenchido" check and reaches
             // the lookup in the product table, which gives the other message.
             auto b = Bem(0, 1, "");
             b->CodigoProduto = "-1";
             return bens.InserirAlterar(b);
         },
         false, "Código do Produto não cadastrado!", eTipoRetorno::Alerta, kBens, ""},
        {"a component (kind 2) without its main asset",
         [&] { return bens.InserirAlterar(Bem(0, 2, "")); }, false, "Código do Bem Principal não preenchida!",
         eTipoRetorno::Alerta, kBens, ""},
        {"no instalments", [&] { return bens.InserirAlterar(Bem(0, 1, "", 0)); }, false,
         "Número de parcelas deve ser maior que 0!", eTipoRetorno::Alerta, kBens, ""},
        {"an asset (kind 1) needs no main asset; code -1 inserts",
         [&] { return bens.InserirAlterar(Bem(-1, 1, "")); }, true, "Registro inserido com Sucesso!",
         eTipoRetorno::Sucesso, kBens, "CAMINHAO:P1"},
        {"an asset of a code that is not stored: the update fails",
         [&] { return bens.InserirAlterar(Bem(9999, 1, "")); }, false, "Não foi possível alterar o registro!",
         eTipoRetorno::Erro, kBens, "CAMINHAO:P1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto r = c.opera();
        // A null answer ends the test here, before the lines below read through the pointer.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Resultado, c.resultado);
        EXPECT_EQ(r->Mensagem, c.mensagem);
        EXPECT_EQ(r->tipo, c.tipo);
        EXPECT_EQ(Linhas(c.consulta), c.linhas);
    }
    // Covers all the cases at once: neither the refusals nor the successes may open a box, as the
    // text travels in the returned object.
    EXPECT_TRUE(caixas->Boxes().empty());  // the screen shows what it got
}

TEST_F(RetornoCadastroTest, ANewTefManagersKeyComesBackAndTheNextSaveUpdatesIt) {
    // A second manager is stored beforehand, so that an update touching more than its own row
    // would show in the final listing.
    Db().Exec("INSERT INTO tb_gerenciador_tef (descricao) VALUES ('OUTRO')");
    auto g = Gerenciador("TEF DIAL", "C:\\TEF", "gp.exe", "11222333000181");
    auto r = tef.InserirAlterarGerenciador(g);
    ASSERT_TRUE(r && r->Resultado);
    EXPECT_GT(r->CodigoRegistro, 0);
    // The new key comes back in two places, the answer and the object that was passed in. The next
    // save depends on the second one.
    EXPECT_EQ(g->Codigo, r->CodigoRegistro);
    EXPECT_EQ(Valor("SELECT pk_gerenciadortef FROM tb_gerenciador_tef WHERE descricao = 'TEF DIAL'"),
              std::to_string(r->CodigoRegistro));

    // The same object now carries its key, so this save takes the update road. The listing must
    // end with two rows, OUTRO and TEF DISCADO; a third would mean that it had inserted again.
    g->Descricao = "TEF DISCADO";
    r = tef.InserirAlterarGerenciador(g);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, "Registro alterado com Sucesso!");
    EXPECT_EQ(r->CodigoRegistro, g->Codigo);
    EXPECT_EQ(Linhas("SELECT descricao FROM tb_gerenciador_tef ORDER BY 1"), "OUTRO|TEF DISCADO");
}

TEST_F(RetornoCadastroTest, EachClassKeepsItsOwnDeleteFailureText) {
    // The four tables get a row under the same key, 7, so one loop can run the same two deletes on
    // each controller.
    Db().Exec("INSERT INTO tb_gerenciador_tef (pk_gerenciadortef, descricao) VALUES (7, 'TEF'); "
              "INSERT INTO tb_bem_imobilizado (pk_bem_imobilizado, descricao_bem) VALUES (7, 'MESA'); "
              "INSERT INTO tb_marca (pk_marca, descricao) VALUES (7, 'ACME'); "
              "INSERT INTO tb_credenciadora (pk_codigo, razao_social) VALUES (7, 'REDE')");
    // The lambdas below hold these by reference, so they must be declared before the table and
    // live as long as it does.
    cCtrlCadastroMarca marcas;
    cCtrlCadastroCredenciadora credenciadoras;
    struct Caso {
        const char* tabela;
        std::function<std::shared_ptr<cDPRetorno>(int32_t)> exclui;
        const char* falha;
    };
    const Caso casos[] = {
        {"tb_gerenciador_tef", [&](int32_t c) { return tef.ExcluirGerenciador(c); },
         "Não foi possível excluiro o registro!"},
        {"tb_bem_imobilizado", [&](int32_t c) { return bens.Excluir(c); }, "Não foi possível excluiro o registro!"},
        {"tb_marca", [&](int32_t c) { return marcas.ExcluirMarca(c); }, "Não foi possível excluir o registro!"},
        {"tb_credenciadora", [&](int32_t c) { return credenciadoras.ExcluirCredenciadora(c); },
         "Não foi possível excluir o registro!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        // The same delete runs twice. While Falha is in force for this table it must answer Erro
        // with the class's own text; after SemFalha it must succeed and bring the count to 0.
        // Without SemFalha the second call would fail too.
        Falha(c.tabela, "DELETE");
        caixas->ExpectInputBox("");  // the mapper reports the failure
        auto r = c.exclui(7);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->Resultado);
        EXPECT_EQ(r->Mensagem, c.falha);
        EXPECT_EQ(r->tipo, eTipoRetorno::Erro);
        SemFalha();
        r = c.exclui(7);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->Resultado);
        EXPECT_EQ(r->Mensagem, "Registro excluido com Sucesso!");
        EXPECT_EQ(Linhas(std::string("SELECT count(*) FROM ") + c.tabela), "0");
    }
}

TEST_F(RetornoCadastroTest, AssetCodeBoxesFindByExactCode) {
    // The codes are chosen so that one begins another: 000123 begins 0001234, and 12 begins 120. A
    // search by prefix would confuse them, while an exact one finds CADEIRA and GALPAO, and finds
    // nothing for 0001.
    Db().Exec("DELETE FROM produto; DELETE FROM plano_conta; "
              "INSERT INTO produto (codigo, descricao) VALUES ('000123', 'CADEIRA'), ('0001234', 'MESA'); "
              "INSERT INTO tb_bem_imobilizado (pk_bem_imobilizado, descricao_bem) VALUES (12, 'GALPAO'), (120, 'PISO')");
    struct Caso {
        const char* nome;
        std::function<std::shared_ptr<cDPRetornoConsulta>(const std::string&)> busca;
        const char* codigo;
        const char* achado;
    };
    const Caso casos[] = {
        {"a product by its whole code", [&](const std::string& c) { return bens.BuscarProduto(c); }, "000123",
         "000123:CADEIRA"},
        {"a product code that is only a start", [&](const std::string& c) { return bens.BuscarProduto(c); }, "0001",
         ":"},
        {"the main asset", [&](const std::string& c) { return bens.BuscarBemPrincipal(c); }, "12", "12:GALPAO"},
        {"no such asset", [&](const std::string& c) { return bens.BuscarBemPrincipal(c); }, "13", ":"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto r = c.busca(c.codigo);
        ASSERT_TRUE(r);
        // A miss is not a null pointer but an answer with both fields empty, so the joined text is
        // just ":".
        EXPECT_EQ(r->Codigo + ":" + r->Descricao, c.achado);
    }
}

TEST_F(RetornoCadastroTest, FiscalDocumentSettingsOfTheLoggedInCompany) {
    cCtrlCadConfiguracaoDocFiscal ctrl;
    // Set-up has emptied the settings table, so there is nothing to read yet and the answer is
    // null, unlike the code boxes, which return an empty object.
    EXPECT_FALSE(ctrl.ObterConfiguracao());
    auto c = std::make_shared<cDPConfiguracaoDocumentoFiscal>();
    // ObterConfiguracao takes no company, so the record has to be stored under the logged-in one,
    // 3, for the read below to find it.
    c->FKEmpresa = 3;
    c->CodigoUF = 35;
    c->ChaveParceiro = "PARCEIRO";
    auto r = ctrl.InserirAlterarConfiguracao(c);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, "Registro inserido com Sucesso!");
    auto lida = ctrl.ObterConfiguracao();
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->ChaveParceiro, "PARCEIRO");
    // The record read back must carry its key, because that is what turns the next save into an
    // update. The listing then holds the one row, OUTRO, and not PARCEIRO beside it.
    ASSERT_GT(lida->PKCodigo, 0);
    lida->ChaveParceiro = "OUTRO";
    r = ctrl.InserirAlterarConfiguracao(lida);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, "Registro alterado com Sucesso!");
    EXPECT_EQ(Linhas("SELECT chave_parceiro FROM tb_configuracao_documento_fiscal_eletronico"), "OUTRO");
    EXPECT_FALSE(ctrl.ExisteDocumentosPendentesEmContingenciaOffLine());
}

} // namespace
