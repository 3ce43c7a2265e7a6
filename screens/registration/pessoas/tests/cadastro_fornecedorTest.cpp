// The supplier screen driven as a user drives it, opened through the
// registration display over the real supplier, chart-of-accounts, city,
// group, parameter, replication and audit tables: what a save writes, what a
// refusal leaves, and which keys and buttons act in which state.
#include <screens/registration/tests/TelasCadastroTest.h>
#include "FornecedorDigitado.h"

#include <core/testing/OutraEstacao.h>
#include <domain/empresa/dtoTelaSenha.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <screens/registration/frame/Senha.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/pessoas/cadastro_fornecedor.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class cadastro_fornecedorTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        prps.CompartilharItem("3", int32_t{1});
        prps.CompartilharItem("9", true);
        // The movement tables belong to other areas; the screen reads one
        // column of each.
        Db().Exec("CREATE TABLE IF NOT EXISTS contas_apagar (codigo integer); "
                  "CREATE TABLE IF NOT EXISTS contas_pagas (codigo integer); "
                  "CREATE TABLE IF NOT EXISTS movimento_cabecalho_nota_fiscal_entrada (codigo_do_fornecedor integer); "
                  "CREATE TABLE IF NOT EXISTS movimento_cotacao (codigo_fornecedor integer); "
                  "CREATE TABLE IF NOT EXISTS tb_pedido_compra (fk_fornecedor integer); "
                  "DELETE FROM movimento_cotacao; DELETE FROM tb_pedido_compra; DELETE FROM fornecedor; DELETE FROM plano_conta; "
                  "DELETE FROM dados_impressora; DELETE FROM cadastro_cidades; DELETE FROM grupo_clientes; "
                  "DELETE FROM tb_email; DELETE FROM tb_email_fornecedor;");
        Db().Exec("INSERT INTO usuario (codigo, nome, senha, inativo, empresa) VALUES (5, 'OPERADOR', 'x', 0, 3)");
        Db().Exec("INSERT INTO dados_impressora (fk_empresa, formato_plano, conta_contabil_fornecedor, "
                  "replica_informacoes_cadastro) VALUES (3, '!@.@.@@.@@@', 2101, 1)");
        Db().Exec("INSERT INTO plano_conta (conta, digito, nome, natureza, conta_reduzida, tipo_conta, inativo, empresa) "
                  "VALUES ('2101', '0', 'FORNECEDORES', 'C', 100, 'S', 0, 3), "
                  "('2101001', '0', 'FORNECEDOR ANTIGO', 'C', 101, 'D', 0, 3)");
        Db().Exec("INSERT INTO cadastro_cidades (codigo, cidade, estado, cep, codigo_municipio, codigo_pais, ddd, inativo) "
                  "VALUES (10, 'SAO PAULO', 'SP', '01001000', 3550308, 1058, 11, 0), "
                  "(20, 'SEM CODIGO', 'SP', '', 0, 1058, 11, 0)");
        Db().Exec("INSERT INTO grupo_clientes (codigo, descricao, empresa, inativo) VALUES (1, 'DISTRIBUIDORES', 3, 0)");
    }
    void TearDown() override {
        ui::CloseForms("Fenrow");
        ui::ReleaseDefaultInstance<cadastro_fornecedor>();
        TelasCadastroTest::TearDown();
    }

    cadastro_fornecedor& Abre() {
        EXPECT_TRUE(cDisplayCadastros().CadastroFornecedor());
        return ui::DefaultInstance<cadastro_fornecedor>();
    }

    // A legal person that passes every check, typed from Inserir on.
    static void DigitaNovo(cadastro_fornecedor& t, const std::string& nome = "acme ltda",
                           const std::string& cnpj = "11222333000181") {
        fornecedor_digitado::AteOBairro(t, cnpj, nome);
        ui::user::Type(t.txt_codigo_cidade, "10");
        ui::user::Keystroke(t, ui::vbKeyReturn);
        ui::user::Type(t.txt_codigo_grupo, "1");
        ui::user::Keystroke(t, ui::vbKeyReturn);
    }

    // Salvar answered Yes: the question, then the success box.
    void SalvaComSim(cadastro_fornecedor& t) {
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
        ui::user::Click(t.ubSalvar);
    }

    // The supplier an incoming invoice's emitter makes, in São Paulo (code 10).
    static std::shared_ptr<cDPfornecedor> DaNota(const std::string& razao, const std::string& fantasia,
                                                 const std::string& telefone) {
        auto fornecedor = std::make_shared<cDPfornecedor>();
        auto p = fornecedor->DPPessoa();
        p->RazaoSocial = razao;
        p->NomeFantasia = fantasia;
        p->CNPJ("11444777000161");
        p->Endereco = "RUA DA NOTA, 1";
        p->Bairro = "CENTRO";
        p->Telefone(telefone);
        p->DPCidade()->CodigoMunicipio = 3550308;
        p->DPCidade()->Descricao = "SAO PAULO";
        p->DPCidade()->Estado = "SP";
        return fornecedor;
    }

    void Fornecedor(int codigo, const std::string& nome, const std::string& conta, const std::string& cgc) {
        Db().Exec("INSERT INTO fornecedor (codigo, empresa, razao_social, nome_fantasia, endereco, bairro, "
                  "codigo_cidade, cidade, uf, pais, cgc, pessoa, conta_contabil, codigo_grupo, juros, inativo) "
                  "VALUES (" + std::to_string(codigo) + ", 3, '" + nome + "', '" + nome +
                  "', 'RUA B', 'CENTRO', 10, 'SAO PAULO', 'SP', 'BRASIL', '" + cgc + "', 2, '" + conta +
                  "', 1, 0, 0)");
    }
};

TEST_F(cadastro_fornecedorTest, NewSupplierIsSavedWithItsAccountReplicationAndAuditInOneGo) {
    auto& t = Abre();
    EXPECT_EQ(t.Caption(), "Cadastro de Fornecedores");
    DigitaNovo(t);
    EXPECT_EQ(t.msk_cgc.Text(), "11.222.333/0001-81");
    EXPECT_EQ(t.txt_fantasia.Text(), "ACME LTDA");
    EXPECT_EQ(t.txt_cidade.Text(), "SAO PAULO");
    EXPECT_EQ(t.cbo_uf.Text(), "SP");
    EXPECT_EQ(t.lbl_grupo.Caption(), "DISTRIBUIDORES");
    SalvaComSim(t);

    auto boxes = caixas->Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].prompt, "Confirma inclusão do registro?");
    EXPECT_EQ(boxes[0].title, "Alerta!");
    EXPECT_EQ(boxes[1].prompt, "Registro atualizado com sucesso!");
    EXPECT_EQ(boxes[1].title, "Atenção!");
    EXPECT_EQ(Linhas("SELECT codigo, razao_social, nome_fantasia, cgc, pessoa, uf, codigo_cidade, cidade, "
                     "conta_contabil, codigo_grupo, nome_grupo, empresa, pais FROM fornecedor"),
              "1,ACME LTDA,ACME LTDA,11222333000181,2,SP,10,SAO PAULO,2101002,1,DISTRIBUIDORES,3,BRASIL");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM fornecedor WHERE data_cadastro IS NOT NULL"), "1");
    // The new account under the parameterised group, with the next reduced number.
    EXPECT_EQ(Linhas("SELECT conta, nome, natureza, conta_reduzida, tipo_conta, inativo, empresa FROM plano_conta "
                     "WHERE conta = '2101002'"),
              "2101002,ACME LTDA,C,102,D,0,3");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM replicacao WHERE descricao LIKE '%INSERT INTO fornecedor%'"), "1");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM replicacao WHERE descricao LIKE '%INSERT INTO plano_conta%'"), "1");
    EXPECT_GE(Db().CountRows("replicacao_cadastros"), 2);
    EXPECT_EQ(Linhas("SELECT codigo_usuario, nome_usuario, historico, tela, observacoes FROM log_senhas"),
              "5,OPERADOR,Inclusão no Cadastro de Fornecedor ACME LTDA,Cadastro de Fornecedor,TELA PRINCIPAL");
    // Cleared for the next one, back in browse.
    EXPECT_EQ(t.ModoRegistro(), 1);
    EXPECT_EQ(t.txt_codigo.Text(), "");
    EXPECT_FALSE(t.ubSalvar.Enabled());
    EXPECT_TRUE(t.ubInserir.Enabled());

    // The next one takes the next code and the next account.
    caixas->Clear();
    DigitaNovo(t, "beta sa", "11444777000161");
    SalvaComSim(t);
    EXPECT_EQ(Linhas("SELECT codigo, conta_contabil FROM fornecedor ORDER BY codigo"), "1,2101002|2,2101003");
}

TEST_F(cadastro_fornecedorTest, NoAtTheQuestionWritesNothing) {
    auto& t = Abre();
    DigitaNovo(t);
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::Click(t.ubSalvar);
    EXPECT_EQ(Db().CountRows("fornecedor"), 0);
    EXPECT_EQ(Db().CountRows("plano_conta"), 2);
    EXPECT_EQ(Db().CountRows("log_senhas"), 0);
    EXPECT_EQ(Db().CountRows("replicacao"), 0);
    EXPECT_EQ(t.txt_razao_social.Text(), "ACME LTDA");
    EXPECT_EQ(t.txt_conta_contabil.Text(), "0");
    EXPECT_TRUE(t.ubSalvar.Enabled());
}

TEST_F(cadastro_fornecedorTest, ValidationStopsAtTheFirstFailingCheck) {
    struct Caso {
        const char* nome;
        std::function<void(cadastro_fornecedorTest&, cadastro_fornecedor&)> muda;
        const char* mensagem;
        int icone;
        const char* foco;  // the control with the focus afterwards, "" when not checked
        int caixas = 1;
    };
    const Caso casos[] = {
        {"no name", [](auto&, cadastro_fornecedor& t) { t.txt_razao_social.SetText(""); },
         "Informe a razão social do cliente.", 64, "txt_razao_social"},
        {"no address", [](auto&, cadastro_fornecedor& t) { t.txt_endereco.SetText(""); }, "Informe o endereço.", 64,
         "txt_endereco"},
        {"no district", [](auto&, cadastro_fornecedor& t) { t.txt_bairro.SetText(""); }, "Informe o bairro.", 64,
         "txt_bairro"},
        {"no country", [](auto&, cadastro_fornecedor& t) { t.txt_pais.SetText(""); }, "Informe o País.", 64,
         "txt_pais"},
        {"city not a number", [](auto&, cadastro_fornecedor& t) { t.txt_codigo_cidade.SetText("X"); },
         "Informe a Cidade.", 64, "txt_codigo_cidade"},
        {"group not a number", [](auto&, cadastro_fornecedor& t) { t.txt_codigo_grupo.SetText(""); },
         "Informe o Código do Grupo", 64, "txt_codigo_grupo"},
        {"interest not a number", [](auto&, cadastro_fornecedor& t) { t.txt_juros.SetText("abc"); },
         "Informe o Valor dos Juros", 64, "txt_juros"},
        // Rates as no Brazilian writes them: never 125 % or 25 %.
        {"interest with a dot", [](auto&, cadastro_fornecedor& t) { t.txt_juros.SetText("12.5"); },
         "% Juros: \"12.5\" não é um número válido (use a vírgula para os decimais e o ponto só para separar os "
         "milhares: 1.234,56).",
         48, "txt_juros"},
        {"ICMS reduction above 100", [](auto&, cadastro_fornecedor& t) { t.txt_ICMS.SetText("101"); },
         "Red.ICMS %: valor maior que o permitido (máximo 100).", 48, ""},
        {"no state", [](auto&, cadastro_fornecedor& t) { t.cbo_uf.SetText(""); }, "Informe a sígla do estado.", 64,
         ""},
        {"store closed for new suppliers",
         [](cadastro_fornecedorTest& f, cadastro_fornecedor&) {
             f.Db().Exec("INSERT INTO replicacao_libera_cadastro (nome) VALUES ('Fornecedor')");
         },
         "Cadastro Não Liberado para Inclusão por Motivo de Replicação", 64, ""},
        {"city without its municipality code",
         [](auto&, cadastro_fornecedor& t) { t.txt_codigo_cidade.SetText("20"); },
         " Verifique Cadastro de Cidades Campo Código Municipío!", 64, ""},
        {"wrong CNPJ digits",
         [](auto&, cadastro_fornecedor& t) {
             t.msk_cgc.SetText("11222333000182");
         },
         "CGC Inválido.", 64, "msk_cgc", 2},
        {"masked CPF with wrong digits",
         [](auto&, cadastro_fornecedor& t) {
             t.cbo_tipo_cliente.SetListIndex(1);
             t.msk_cgc.SetMask("###.###.###-##");
             t.msk_cgc.SetText("52998224724");
         },
         nullptr, 0, "msk_cgc"},
        {"account that does not exist", [](auto&, cadastro_fornecedor& t) { t.txt_conta_contabil.SetText("2.1.01.999"); },
         "Conta Contábil não encontrada!", 64, ""},
        {"account field empty", [](auto&, cadastro_fornecedor& t) { t.txt_conta_contabil.SetText(""); },
         "Conta Contábil não informada!", 64, ""},
    };
    auto& t = Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Db().Exec("DELETE FROM replicacao_libera_cadastro");
        DigitaNovo(t);
        c.muda(*this, t);
        caixas->Clear();
        for (int i = 0; i < c.caixas; ++i) caixas->ExpectMsgBox();
        EXPECT_FALSE(t.Salvar());
        auto boxes = caixas->Boxes();
        ASSERT_EQ(boxes.size(), static_cast<size_t>(c.caixas));
        if (c.mensagem) {
            EXPECT_EQ(boxes.back().prompt, c.mensagem);
            EXPECT_EQ(boxes.back().Icon(), c.icone);
        } else {
            EXPECT_EQ(boxes.back().title, "Dígito de CPF Inválido!");
        }
        if (*c.foco) {
            ASSERT_NE(t.ActiveControl(), nullptr);
            EXPECT_EQ(t.ActiveControl()->Name(), c.foco);
        }
        caixas->Clear();
        EXPECT_EQ(Db().CountRows("fornecedor"), 0);
        t.txt_juros.SetText("0");  // a rate that is no number keeps the focus
        t.msk_cgc.SetText("");     // wrong digits would be told again on leaving
        ui::user::Click(t.ubCancelar);
    }
}

TEST_F(cadastro_fornecedorTest, RefusedAccountStepRollsBackAndRestoresTheFields) {
    // A group whose last account is already the widest number leaves no room.
    Db().Exec("UPDATE plano_conta SET conta = '2101999' WHERE conta = '2101001'");
    auto& t = Abre();
    DigitaNovo(t);
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::Click(t.ubSalvar);
    ASSERT_EQ(caixas->Boxes().size(), 2u);
    EXPECT_EQ(caixas->LastBox().prompt, "Plano de Contas fora do Formato da Máscara ou limite de caracteres atingido");
    EXPECT_EQ(Db().CountRows("fornecedor"), 0);
    EXPECT_EQ(Db().CountRows("plano_conta"), 2);
    EXPECT_EQ(Db().CountRows("replicacao"), 0);
    EXPECT_EQ(t.txt_codigo.Text(), "");
    EXPECT_EQ(t.txt_conta_contabil.Text(), "0");

    // Without the supplier group parameter the save says so and writes nothing.
    Db().Exec("UPDATE dados_impressora SET conta_contabil_fornecedor = 0");
    ui::user::Click(t.ubSair);
    auto& u = Abre();
    DigitaNovo(u);
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::Click(u.ubSalvar);
    EXPECT_EQ(caixas->LastBox().prompt, "Informe o Grupo da Conta de Fornecedores - Verifique suas Configurações!");
    EXPECT_EQ(caixas->LastBox().Icon(), 16);
    EXPECT_EQ(Db().CountRows("fornecedor"), 0);
}

TEST_F(cadastro_fornecedorTest, StoredSupplierIsUpdatedAndItsIdentityChangeNeedsTheSupervisorWhenItHasMovements) {
    Fornecedor(7, "VELHO NOME LTDA", "2101001", "11222333000181");
    auto& t = Abre();
    // A known code opens that supplier in editing.
    ui::user::Type(t.txt_codigo, "7");
    ui::user::Keystroke(t, ui::vbKeyReturn);
    ASSERT_EQ(t.ModoRegistro(), 2);
    EXPECT_EQ(t.txt_conta_contabil.Text(), "2.1.01.001");
    EXPECT_EQ(t.txt_razao_social.Text(), "VELHO NOME LTDA");
    EXPECT_FALSE(t.txt_codigo.Enabled());
    EXPECT_TRUE(t.ubSalvar.Enabled());
    ui::user::Type(t.txt_razao_social, "novo nome ltda");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::Click(t.ubSalvar);
    EXPECT_EQ(caixas->Boxes().front().prompt, "Confirma Alteração? ");
    EXPECT_EQ(Linhas("SELECT codigo, razao_social, conta_contabil FROM fornecedor"), "7,NOVO NOME LTDA,2101001");
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas"), "Alteração do Cadastro de Fornecedor NOVO NOME LTDA");
    EXPECT_EQ(t.ModoRegistro(), 2);

    // With a quotation on file, renaming asks a supervisor; refused, nothing changes.
    Db().Exec("INSERT INTO movimento_cotacao (codigo_fornecedor) VALUES (7)");
    caixas->Clear();
    ui::user::Click(t.ubAlterar);
    ui::user::Type(t.txt_razao_social, "outro nome");
    telas->ExpectModal<Senha>("Senha", [](Senha& s) {
        EXPECT_EQ(s.lbl_titulo.Caption(), "Altera Fornecedor CNPJ/Insc./Ident./Nome");
        EXPECT_EQ(s.TelaSenha->Tela, "Cadastro de Fornecedor");
        EXPECT_EQ(s.TelaSenha->Historico, "Liberação Fornecedor CNPJ/Insc./Ident./Nome OUTRO NOME");
        ui::user::Click(s.ubtCancelar);
    });
    ui::user::Click(t.ubSalvar);
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(Linhas("SELECT razao_social FROM fornecedor"), "NOVO NOME LTDA");
    EXPECT_EQ(t.txt_razao_social.Text(), "OUTRO NOME");
}

TEST_F(cadastro_fornecedorTest, StoredSupplierWithoutAccountIsUpdatedAndTheChartLeftAloneWhenNoAccountCanBeMade) {
    // No supplier group in the parameters, and another store's chart holding
    // the greatest account of all: nothing may be taken from it.
    Db().Exec("UPDATE dados_impressora SET conta_contabil_fornecedor = 0");
    Db().Exec("INSERT INTO plano_conta (conta, digito, nome, natureza, conta_reduzida, tipo_conta, inativo, empresa) "
              "VALUES ('9901999', '0', 'CAIXA OUTRA LOJA', 'D', 500, 'D', 0, 4)");
    Fornecedor(7, "SEM CONTA LTDA", "0", "11222333000181");
    const std::string plano =
        "SELECT conta, nome, conta_reduzida, empresa FROM plano_conta ORDER BY conta";
    const std::string antes = Linhas(plano);
    auto& t = Abre();
    ui::user::Type(t.txt_codigo, "7");
    ui::user::Keystroke(t, ui::vbKeyReturn);
    ASSERT_EQ(t.ModoRegistro(), 2);
    ui::user::Type(t.txt_razao_social, "sem conta nova ltda");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbYes).ExpectMsgBox().ExpectMsgBox();
    ui::user::Click(t.ubSalvar);

    auto boxes = caixas->Boxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[1].prompt, "Fornecedor Não Cadastrado no Plano de Contas Deseja Cadastrar? ");
    EXPECT_EQ(boxes[2].prompt, "Informe o Grupo da Conta de Fornecedores - Verifique suas Configurações!");
    EXPECT_EQ(boxes[3].prompt, "Registro atualizado com sucesso!");
    EXPECT_EQ(Linhas(plano), antes);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM replicacao WHERE descricao LIKE '%plano_conta%'"), "0");
    EXPECT_EQ(Linhas("SELECT codigo, razao_social, conta_contabil FROM fornecedor"), "7,SEM CONTA NOVA LTDA,0");
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas"), "Alteração do Cadastro de Fornecedor SEM CONTA NOVA LTDA");
    EXPECT_EQ(t.txt_conta_contabil.Text(), "0");
}

// The group typed is looked up, and another workstation deletes it before
// the save (its delete holds the group and has not committed yet): the save
// waits for it, finds the group gone and refuses as the group's lookup does;
// the supplier keeps its group.
TEST_F(cadastro_fornecedorTest, AGroupDeletedByAnotherWorkstationBeforeTheSaveIsNotStored) {
    Db().Exec("INSERT INTO grupo_clientes (codigo, descricao, empresa, inativo) VALUES (2, 'VAREJO', 3, 0)");
    Fornecedor(7, "LOJA LTDA", "2101001", "11222333000181");
    auto& t = Abre();
    ui::user::Type(t.txt_codigo, "7");
    ui::user::Keystroke(t, ui::vbKeyReturn);
    ASSERT_EQ(t.ModoRegistro(), 2);
    t.txt_codigo_grupo.SetFocus();
    ui::user::Type(t.txt_codigo_grupo, "2");
    ui::user::Keystroke(t, ui::vbKeyReturn);
    ASSERT_EQ(t.lbl_grupo.Caption(), "VAREJO");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    outra_estacao::ComTransacaoAberta(Db().OdbcConnectionString(),
                                      {"SELECT 1 FROM grupo_clientes WHERE codigo = 2 AND empresa = 3 FOR UPDATE",
                                       "SELECT 1 FROM fornecedor WHERE codigo_grupo = 2 LIMIT 1",
                                       "DELETE FROM grupo_clientes WHERE codigo = 2 AND empresa = 3"},
                                      [&] {
                                          ui::user::Click(t.ubSalvar);
                                          return true;
                                      });
    ASSERT_EQ(caixas->Boxes().size(), 2u);
    EXPECT_EQ(caixas->LastBox().prompt, "Grupo de pessoa não localizado ou inativo no sistema!");
    EXPECT_EQ(Linhas("SELECT codigo, codigo_grupo FROM fornecedor"), "7,1");
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "0");
}

// The supplier's inactive account reactivated on save: another store's
// inactive account under the same reduced number stays inactive.
TEST_F(cadastro_fornecedorTest, ReactivatingTheAccountLeavesAnotherStoresAccountOfTheSameReducedNumber) {
    Db().Exec("INSERT INTO plano_conta (conta, nome, conta_reduzida, inativo, empresa) VALUES "
              "('2101070', 'SETE LTDA', 170, 1, 3), ('2101999', 'OUTRA LOJA', 170, 1, 4)");
    Fornecedor(7, "SETE LTDA", "2101070", "11222333000181");
    auto& t = Abre();
    ui::user::Type(t.txt_codigo, "7");
    ui::user::Keystroke(t, ui::vbKeyReturn);
    ASSERT_EQ(t.ModoRegistro(), 2);
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::Click(t.ubSalvar);
    auto boxes = caixas->Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].prompt, "Fornecedor Inativado no Plano de Contas Deseja Reativá-lo? ");
    EXPECT_EQ(boxes[2].prompt, "Registro atualizado com sucesso!");
    EXPECT_EQ(Linhas("SELECT conta, inativo, empresa FROM plano_conta WHERE conta_reduzida = 170 ORDER BY conta"),
              "2101070,0,3|2101999,1,4");
}

// Another workstation is saving an order of the supplier (its save reads
// the supplier FOR SHARE) and has not committed when the clerk deletes it:
// the delete waits, then finds the order and keeps the supplier.
TEST_F(cadastro_fornecedorTest, DeleteWaitsForAnOrderBeingSavedAndKeepsTheSupplier) {
    Fornecedor(7, "SETE LTDA", "2101001", "11222333000181");
    auto& t = Abre();
    ui::user::Type(t.txt_codigo, "7");
    ui::user::Keystroke(t, ui::vbKeyReturn);
    ui::user::PressKey(t, ui::vbKeyF5);
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    outra_estacao::ComTransacaoAberta(Db().OdbcConnectionString(),
                                      {"SELECT 1 FROM fornecedor WHERE codigo = 7 FOR SHARE",
                                       "INSERT INTO tb_pedido_compra (fk_movimentacao, fk_empresa, fk_fornecedor) "
                                       "VALUES (1, 3, 7)"},
                                      [&] {
                                          ui::user::Click(t.ubExcluir);
                                          return true;
                                      });
    ASSERT_EQ(caixas->Boxes().size(), 2u);
    EXPECT_EQ(caixas->LastBox().prompt, "Existe Movimento de Títulos deste Fornecedor.");
    EXPECT_EQ(Linhas("SELECT codigo FROM fornecedor"), "7");
    EXPECT_EQ(Linhas("SELECT conta FROM plano_conta ORDER BY conta"), "2101|2101001");
}

TEST_F(cadastro_fornecedorTest, DeleteGuardsAndTheAccountOfTheCompanyOnly) {
    Fornecedor(7, "SETE LTDA", "2101001", "11222333000181");
    Fornecedor(8, "OITO LTDA", "2101001", "11444777000161");
    Db().Exec("INSERT INTO plano_conta (conta, nome, conta_reduzida, inativo, empresa) VALUES "
              "('2101050', 'NOVE LTDA', 150, 0, 3)");
    Fornecedor(9, "NOVE LTDA", "2101050", "");
    Fornecedor(10, "DEZ LTDA", "2101060", "");
    Db().Exec("INSERT INTO plano_conta (conta, nome, conta_reduzida, inativo, empresa) VALUES "
              "('2101060', 'DEZ OUTRA LOJA', 160, 0, 4)");
    Db().Exec("INSERT INTO movimento_cotacao (codigo_fornecedor) VALUES (8)");
    auto& t = Abre();
    // The code typed opens the supplier in editing; F5 goes back to browse.
    auto mostra = [&](const char* codigo) {
        t.txt_codigo.SetText("");
        ui::user::Type(t.txt_codigo, codigo);
        ui::user::Keystroke(t, ui::vbKeyReturn);
        ui::user::PressKey(t, ui::vbKeyF5);
        ASSERT_EQ(t.txt_codigo.Text(), codigo);
    };

    mostra("8");  // has a quotation
    caixas->ExpectMsgBox();
    ui::user::PressKey(t, ui::vbKeyF4);
    EXPECT_EQ(caixas->LastBox().prompt, "Existe Movimento de Títulos deste Fornecedor.");

    caixas->Clear();
    mostra("9");
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::Click(t.ubExcluir);
    EXPECT_EQ(caixas->LastBox().prompt, "Deseja excluir este Fornecedor ?");
    EXPECT_EQ(Db().CountRows("fornecedor"), 4);

    struct Caso {
        const char* codigo;
        const char* contasQueFicam;
    };
    // 9: its own account goes; 7: the account 8 still uses stays; 10: the
    // account of another company stays.
    const Caso casos[] = {{"9", "2101,2101001,2101060"}, {"7", "2101,2101001,2101060"}, {"10", "2101,2101001,2101060"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        caixas->Clear();
        mostra(c.codigo);
        caixas->ExpectMsgBox(dlg::vbYes);
        ui::user::Click(t.ubExcluir);
        EXPECT_EQ(Linhas(std::string("SELECT COUNT(*) FROM fornecedor WHERE codigo = ") + c.codigo), "0");
        EXPECT_EQ(Linhas("SELECT string_agg(conta, ',' ORDER BY conta) FROM plano_conta"), c.contasQueFicam);
        EXPECT_EQ(t.txt_codigo.Text(), "");
    }
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM log_senhas WHERE historico LIKE 'Exclusão do Cadastro de Fornecedor %'"),
              "3");
}

TEST_F(cadastro_fornecedorTest, IncomingInvoiceSupplierIsPrefilledSavedAndTheScreenCloses) {
    auto fornecedor = DaNota("EMITENTE DA NOTA LTDA", "EMITENTE", "1133334444");
    telas->ExpectModal<cadastro_fornecedor>("cadastro_fornecedor", [this](cadastro_fornecedor& t) {
        EXPECT_EQ(t.txt_razao_social.Text(), "EMITENTE DA NOTA LTDA");
        EXPECT_EQ(t.txt_codigo_cidade.Text(), "10");
        EXPECT_EQ(t.msk_cgc.Text(), "11.444.777/0001-61");
        EXPECT_EQ(t.msk_fax.Text(), "(000)0000-0000");
        EXPECT_EQ(t.msk_telefone.Text(), "(011)3333-4444");
        EXPECT_EQ(t.cbo_tipo_cliente.Text(), "0 - Não Cadastrado");
        ui::user::Click(t.ubInserir);
        EXPECT_EQ(t.txt_razao_social.Text(), "EMITENTE DA NOTA LTDA");  // Inserir clears into the pre-fill
        SalvaComSim(t);
        EXPECT_FALSE(t.IsLoaded());
    });
    bool pelaNota = true;
    EXPECT_TRUE(cDisplayCadastros().chamaTelaCadastroFornecedorPeloXMLEntrada(pelaNota, fornecedor));
    EXPECT_EQ(caixas->LastBox().prompt, "Registro atualizado com sucesso!");
    // The invoice's phone reaches the box in the person's display form, so
    // it is stored as one typed in the box is: the trunk zero before the area
    // code, no digit lost.
    EXPECT_EQ(Linhas("SELECT razao_social, cgc, codigo_cidade, conta_contabil, telefone FROM fornecedor"),
              "EMITENTE DA NOTA LTDA,11444777000161,10,2101002,01133334444");
}

// A foreign supplier's invoice brings a phone longer than any phone mask
// (country and area codes): the prefilled supplier opens with every digit in
// the box and is stored whole; shown again, typed over and saved, it stays so.
TEST_F(cadastro_fornecedorTest, AForeignPhoneLongerThanTheMasksIsShownAndStoredWhole) {
    const std::string fone = "5411987654321";
    auto fornecedor = DaNota("EXPORTADORA DO PRATA SA", "PRATA", fone);
    telas->ExpectModal<cadastro_fornecedor>("cadastro_fornecedor", [&](cadastro_fornecedor& t) {
        EXPECT_EQ(t.msk_telefone.ClipText(), fone);
        ui::user::Click(t.ubInserir);
        SalvaComSim(t);
    });
    bool pelaNota = true;
    EXPECT_TRUE(cDisplayCadastros().chamaTelaCadastroFornecedorPeloXMLEntrada(pelaNota, fornecedor));
    EXPECT_EQ(caixas->LastBox().prompt, "Registro atualizado com sucesso!");
    EXPECT_EQ(Linhas("SELECT telefone FROM fornecedor"), fone);

    caixas->Clear();
    auto& t = Abre();
    ui::user::Type(t.txt_codigo, Linhas("SELECT codigo FROM fornecedor"));
    ui::user::Keystroke(t, ui::vbKeyReturn);
    ASSERT_EQ(t.ModoRegistro(), 2);
    EXPECT_TRUE(caixas->Boxes().empty()) << caixas->LastBox().prompt;
    EXPECT_EQ(t.msk_telefone.ClipText(), fone);
    ui::user::Focus(t.msk_telefone);
    EXPECT_EQ(t.msk_telefone.ClipText(), fone);
    ui::user::Focus(t.msk_fax);
    EXPECT_EQ(t.msk_telefone.ClipText(), fone);
    ui::user::Type(t.txt_razao_social, "exportadora do prata ltda");
    SalvaComSim(t);
    EXPECT_EQ(Linhas("SELECT razao_social, telefone FROM fornecedor"), "EXPORTADORA DO PRATA LTDA," + fone);
}

TEST_F(cadastro_fornecedorTest, PersonDispatchersReachTheSupplierAndTheEmployee) {
    Fornecedor(7, "SETE LTDA", "2101001", "11222333000181");
    cDisplayCadastros display;
    auto pessoa = std::make_shared<cDPPessoa>();
    pessoa->TipoDefPessoa = eTipoDefinicaoPessoa::Fornecedor;
    pessoa->Codigo = 7;
    EXPECT_FALSE(display.ObtemDadosPorDefinicaoPessoa(false, pessoa, false));  // the outcome is in the person
    EXPECT_EQ(pessoa->RazaoSocial, "SETE LTDA");

    auto completa = std::make_shared<cDPPessoa>();
    completa->TipoDefPessoa = eTipoDefinicaoPessoa::Fornecedor;
    completa->Codigo = 7;
    display.ObtemDadosCompletoPorDefinicaoPessoa(false, completa, false);
    EXPECT_EQ(completa->CNPJ(), "11.222.333/0001-81");  // stored as digits, read in its mask
    EXPECT_EQ(completa->Endereco, "RUA B");
    EXPECT_EQ(completa->DPCidade()->Descricao, "SAO PAULO");

    // An employee that does not exist: told, and the person stays as it was.
    auto funcionario = std::make_shared<cDPPessoa>();
    funcionario->TipoDefPessoa = eTipoDefinicaoPessoa::Funcionario;
    funcionario->Codigo = 99;
    funcionario->RazaoSocial = "ANTES";
    caixas->ExpectMsgBox();
    EXPECT_FALSE(display.ObtemDadosPorDefinicaoPessoa(false, funcionario, false));
    EXPECT_EQ(caixas->LastBox().prompt, "Funcionário não localizado ou inativo no sistema!");
    EXPECT_EQ(funcionario->RazaoSocial, "ANTES");
}

// Enter and Esc pass over the boxes that cannot take the focus (those of a
// tab page not shown): no error, the focus on the first box along the chain
// that takes it, or where it was when none does.
TEST_F(cadastro_fornecedorTest, EnterAndEscPassOverBoxesThatCannotTakeTheFocus) {
    auto& t = Abre();
    ui::user::PressKey(t, ui::vbKeyF2);
    struct Caso {
        const char* nome;
        int pagina;
        ui::Control* caixa;
        const char* digitado;
        int tecla;
        ui::Control* foco;
    } casos[] = {
        // The rate and the rest of the chain are on the first page.
        {"site, Enter", 2, &t.txt_site, "123", ui::vbKeyReturn, &t.txt_site},
        // The tax rates of the second page are passed over.
        {"delivery days, Enter", 0, &t.txt_prazoentrega, "5", ui::vbKeyReturn, &t.cbo_tipo_cliente},
        {"interest, Enter", 0, &t.txt_juros, "2", ui::vbKeyReturn, &t.txt_prazoentrega},
        // Back from the interest: the site's page is not shown, its previous box is.
        {"interest, Esc", 0, &t.txt_juros, "2", ui::vbKeyEscape, &t.txt_codigo_grupo},
        {"ICMS, Esc", 1, &t.txt_ICMS, "1", ui::vbKeyEscape, &t.txt_ICMS},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ui::user::SelectTab(t.SSTab1, c.pagina);
        ui::user::Focus(*c.caixa);
        ui::user::Type(*dynamic_cast<ui::TextBox*>(c.caixa), c.digitado);
        caixas->Clear();
        ui::user::Keystroke(t, c.tecla);
        EXPECT_TRUE(caixas->Boxes().empty());
        ASSERT_NE(t.ActiveControl(), nullptr);
        EXPECT_EQ(t.ActiveControl()->Name(), c.foco->Name());
    }
}

// A refused field, and Inserir, bring the field's page forward: from the
// e-mail page the message is the only box and the focus reaches the field.
TEST_F(cadastro_fornecedorTest, RefusalsAndInserirShowTheFieldsPageFromAnyPage) {
    auto& t = Abre();
    DigitaNovo(t);
    t.txt_razao_social.SetText("");
    ui::user::SelectTab(t.SSTab1, 2);
    caixas->ExpectMsgBox();
    ui::user::Click(t.ubSalvar);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Informe a razão social do cliente.");
    EXPECT_EQ(t.SSTab1.Tab(), 0);
    ASSERT_NE(t.ActiveControl(), nullptr);
    EXPECT_EQ(t.ActiveControl()->Name(), "txt_razao_social");
    EXPECT_EQ(Db().CountRows("fornecedor"), 0);

    ui::user::Click(t.ubCancelar);
    ui::user::SelectTab(t.SSTab1, 1);
    caixas->Clear();
    ui::user::Click(t.ubInserir);
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(t.SSTab1.Tab(), 0);
    ASSERT_NE(t.ActiveControl(), nullptr);
    EXPECT_EQ(t.ActiveControl()->Name(), "cbo_tipo_cliente");
}

// The city lookup writes its area code into the three phone boxes of a new
// supplier. A box the user left holding that alone has no phone in it and
// stores none (the fax and data phone were stored '011', and the order
// printout showed them as a phone); a box typed over stores what was typed.
TEST_F(cadastro_fornecedorTest, APhoneBoxLeftWithTheCitysAreaCodeStoresNoPhone) {
    using T = cadastro_fornecedor;
    const struct {
        const char* nome;
        std::vector<std::pair<ui::MaskEdBox T::*, const char*>> digitados;  // none typed: visited only
        const char* guardado;  // telefone, fax, telefone_dados
    } casos[] = {
        {"nenhum tocado", {}, ",,"},
        {"visitados e deixados", {{&T::msk_telefone, ""}, {&T::msk_fax, ""}, {&T::msk_Fone1, ""}}, ",,"},
        {"só o telefone digitado", {{&T::msk_telefone, "01133334444"}}, "01133334444,,"},
        {"o telefone e o fax digitados", {{&T::msk_telefone, "01133334444"}, {&T::msk_fax, "01155556666"}},
         "01133334444,01155556666,"},
    };
    auto& t = Abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Db().Exec("DELETE FROM fornecedor; DELETE FROM plano_conta WHERE conta NOT IN ('2101', '2101001')");
        caixas->Clear();
        DigitaNovo(t);
        for (ui::MaskEdBox* m : {&t.msk_telefone, &t.msk_fax, &t.msk_Fone1}) EXPECT_EQ(m->ClipText(), "011");
        for (const auto& [caixa, texto] : c.digitados) {
            ui::user::Focus(t.*caixa);
            if (*texto) ui::user::Type(t.*caixa, texto);
        }
        ui::user::Focus(t.txt_ponto_referencia);
        SalvaComSim(t);
        EXPECT_EQ(caixas->LastBox().prompt, "Registro atualizado com sucesso!");
        EXPECT_EQ(Linhas("SELECT coalesce(telefone, ''), coalesce(fax, ''), coalesce(telefone_dados, '') "
                         "FROM fornecedor"),
                  c.guardado);
    }
}

TEST_F(cadastro_fornecedorTest, StatesKeysAndFieldHelpers) {
    auto& t = Abre();
    // Browse: only the search, new, change and delete buttons and the code.
    EXPECT_FALSE(t.frm_dados.Enabled());
    EXPECT_FALSE(t.ubSalvar.Enabled());
    EXPECT_TRUE(t.txt_codigo.Enabled());
    caixas->ExpectMsgBox();
    ui::user::PressKey(t, ui::vbKeyF3);
    EXPECT_EQ(caixas->LastBox().prompt, "Primeiro busque um fornecedor para alterar!");

    ui::user::PressKey(t, ui::vbKeyF2);
    EXPECT_TRUE(t.frm_dados.Enabled());
    EXPECT_EQ(t.ActiveControl(), &t.cbo_tipo_cliente);
    EXPECT_EQ(t.txt_pais.Text(), "BRASIL");
    EXPECT_EQ(t.txt_juros.Text(), "0,00");
    // F6 on a new supplier does nothing: the Salvar button saves it.
    DigitaNovo(t);
    ui::user::PressKey(t, ui::vbKeyF6);
    EXPECT_EQ(Db().CountRows("fornecedor"), 0);
    EXPECT_TRUE(t.ubSalvar.Enabled());
    // F5 leaves what was typed; Cancelar clears it.
    ui::user::PressKey(t, ui::vbKeyF5);
    EXPECT_FALSE(t.ubSalvar.Enabled());
    EXPECT_EQ(t.txt_razao_social.Text(), "ACME LTDA");
    ui::user::PressKey(t, ui::vbKeyF2);
    ui::user::Click(t.ubCancelar);
    EXPECT_EQ(t.txt_razao_social.Text(), "");

    // Person kind re-masks the document; a physical person's CPF keeps its digits.
    ui::user::PressKey(t, ui::vbKeyF2);
    ui::user::ChooseItem(t.cbo_tipo_cliente, "2 - Jurídica");
    ui::user::Type(t.msk_cgc, "52998224725");
    ui::user::ChooseItem(t.cbo_tipo_cliente, "1 - Física");
    ui::user::Focus(t.txt_identidade);
    EXPECT_EQ(t.msk_cgc.Text(), "529.982.247-25");
    // A 14-digit CNPJ with right digits shows the registry lookup.
    ui::user::ChooseItem(t.cbo_tipo_cliente, "2 - Jurídica");
    ui::user::Focus(t.msk_cgc);
    ui::user::Type(t.msk_cgc, "11222333000181");
    ui::user::Focus(t.cboTipoIE);
    EXPECT_TRUE(t.usbConsultaCNPJReceita.Visible());
    // An empty phone becomes eleven zeros with the 11-digit mask.
    ui::user::Focus(t.msk_telefone);
    ui::user::Focus(t.msk_fax);
    EXPECT_EQ(t.msk_telefone.Text(), "(000)0000-0000");
    // FunRural: 1,50 proposed, 0,00 and locked when unchecked.
    ui::user::ChooseItem(t.cbo_tipo_cliente, "4 - Produtor Rural");
    ui::user::SelectTab(t.SSTab1, 1);
    ui::user::Click(t.uchkRetemFunRural);
    EXPECT_TRUE(t.utxtAliqFunRural.Enabled());
    EXPECT_EQ(t.utxtAliqFunRural.Text(), "1,50");
    ui::user::Click(t.uchkRetemFunRural);
    EXPECT_FALSE(t.utxtAliqFunRural.Enabled());
    EXPECT_EQ(t.utxtAliqFunRural.Text(), "0,00");
    // "Contribuinte Isento" empties and locks the state registration.
    ui::user::SelectTab(t.SSTab1, 0);
    ui::user::Type(t.txt_inscricao_estadual, "123");
    ui::user::ChooseItem(t.cboTipoIE, "2 - Contribuinte Isento");
    EXPECT_FALSE(t.txt_inscricao_estadual.Enabled());
    EXPECT_EQ(t.txt_inscricao_estadual.Text(), "");
    // The city code takes digits only.
    ui::user::Type(t.txt_codigo_cidade, "1a");
    EXPECT_EQ(t.txt_codigo_cidade.Text(), "1");
    // F7 closes.
    ui::user::PressKey(t, ui::vbKeyF5);
    ui::user::PressKey(t, ui::vbKeyF7);
    EXPECT_FALSE(t.IsLoaded());
}

} // namespace
