#include <mappers/testing/MapeadoresTest.h>

#include <core/SenhaEmail.h>
#include <mappers/servicos/cMapNFSe.h>

#include <domain/email/cDPTemplateEmail.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/fiscal/cDPEmailNFSe.h>
#include <domain/fiscal/cDPEmissaoNFSe.h>
#include <domain/fiscal/cDPLocalPrestacaoNFSe.h>
#include <domain/fiscal/cDPTemplateNFSe.h>
#include <domain/fiscal/cDPTomadorNfse.h>

#include <rt/Convert.h>

namespace {

class NFSeModelosTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM tb_template_nfse; DELETE FROM tb_template_mensagem_boleto; "
                  "DELETE FROM tb_template_email_nfse; DELETE FROM cliente; DELETE FROM cadastro_cidades; "
                  "DELETE FROM tb_email; DELETE FROM tb_email_cliente; DELETE FROM cliente_tipo_documento; "
                  "DELETE FROM tipo_documento; DELETE FROM tb_nfse; DELETE FROM tb_nfse_servico; "
                  "DELETE FROM tb_nfse_servico_valores; DELETE FROM tb_auditoria_nfse; DELETE FROM cad_servidoremail; "
                  "DELETE FROM tb_configuracao_documento_fiscal_eletronico; DELETE FROM empresas WHERE codigo IN (3, 4); "
                  "INSERT INTO cadastro_cidades (codigo, cidade, estado, codigo_municipio) VALUES (10, 'São Paulo', "
                  "'SP', 3550308); "
                  "INSERT INTO cliente (codigo, razao_social, nome_fantasia, endereco, bairro, codigo_cidade, cep, "
                  "inativo, cod_banco, valor_parcelas, vencimento_parcelas) VALUES "
                  "(7, 'Padaria Pão Quente', 'Pão Quente', 'AV. Paulista', 'Bela Vista', 10, '01310-100', 0, 341, "
                  "99.9, 10), (8, 'Oficina', 'Oficina', 'Rua Avelino', 'Centro', 10, '', 0, NULL, NULL, NULL), "
                  "(9, 'Antiga', 'Antiga', 'Rua A', 'Centro', 10, '', 1, 1, 1, 1)");
    }
    static std::shared_ptr<rt::Collection> Mensagens(std::initializer_list<const char*> linhas) {
        auto c = std::make_shared<rt::Collection>();
        for (const char* l : linhas) c->Add(rt::Variant(l));
        return c;
    }
    // An issued invoice of company empresa for client 7, number numero.
    int32_t Nota(int32_t empresa, int32_t numero) {
        return std::stoi(Valor(
            "WITH n AS (INSERT INTO tb_nfse (fk_empresa, fk_cliente, status_rps, data_emissao) VALUES (" +
            std::to_string(empresa) + ", 7, 1, current_date) RETURNING pk_nfse), s AS (INSERT INTO tb_nfse_servico "
            "(fk_nfse, descriminacao_servico) SELECT pk_nfse, 'Manutenção mensal' FROM n RETURNING pk_nfse_servico), "
            "v AS (INSERT INTO tb_nfse_servico_valores (fk_nfse_servico, valor_servico) SELECT pk_nfse_servico, "
            "1234.5 FROM s), a AS (INSERT INTO tb_auditoria_nfse (fk_nfse, numero, codigo_retorno) SELECT pk_nfse, " +
            std::to_string(numero) + ", '100' FROM n) SELECT pk_nfse FROM n"));
    }
    void Conta(int32_t empresa, const std::string& usuario, const std::string& senha) {
        const std::string chave = Valor("INSERT INTO tb_configuracao_documento_fiscal_eletronico (fk_empresa) VALUES (" +
                                        std::to_string(empresa) + ") RETURNING pk_codigo");
        Db().Exec("INSERT INTO cad_servidoremail (fk_configuracao_documento_fiscal_eletronico, servidor, porta, usuario, "
                  "senha, ssl, enviar_copia_oculta) VALUES (" + chave + ", 'smtp." + usuario + "', '587', '" + usuario +
                  "', '" + CriptografarSenhaEmail(senha, false) + "', 1, true)");
    }
    void Destinatarios() {
        Db().Exec("INSERT INTO tb_email (pk_email, email, tipo_email, recebe_documentos) VALUES "
                  "(1, 'compras@pao.com.br', 5, '1'), (2, 'dono@pao.com.br', 1, '1'), (3, 'fiscal@pao.com.br', 5, '0'), "
                  "(4, 'nfe@pao.com.br', 5, '1'); INSERT INTO tb_email_cliente (fk_email, fk_cliente) VALUES "
                  "(1, 7), (2, 7), (3, 7), (4, 7)");
    }
};

TEST_F(NFSeModelosTest, ModeloPadraoUmaLinhaEMensagensDaUltimaVez) {
    cMapNFSe mapa;
    auto t = std::make_shared<cDPTemplateNFSe>();
    t->CodigoServico = "S1";
    t->CodigoPortador = 341;
    t->CodigoTipoDocumento = 2;
    t->DiaVencimento = 10;
    t->MensagensBoleto = Mensagens({"Não receber após o vencimento", "Multa de 2%", "Juros de 1% ao mês"});
    ASSERT_TRUE(mapa.InserirAlterarTemplatePadrao(t));
    t->DiaVencimento = 15;
    t->MensagensBoleto = Mensagens({"Pagável em qualquer banco", "Multa de 2%"});
    ASSERT_TRUE(mapa.InserirAlterarTemplatePadrao(t));
    EXPECT_EQ(Linhas("SELECT codigo_servico, codigo_portador, codigo_tipo_documento, dia_vencimento, template_padrao "
                     "FROM tb_template_nfse"),
              "S1,341,2,15,1");
    auto lido = mapa.ObterTemplatePadrao();
    EXPECT_EQ(lido->DiaVencimento, 15);
    ASSERT_EQ(lido->MensagensBoleto->Count(), 2);
    EXPECT_EQ(rt::CStr(lido->MensagensBoleto->Item(rt::Variant("1"))), "Pagável em qualquer banco");
    EXPECT_EQ(rt::CStr(lido->MensagensBoleto->Item(rt::Variant("2"))), "Multa de 2%");

    // The template row failing leaves the messages as they were.
    Falha("tb_template_nfse", "UPDATE");
    caixas->ExpectInputBox("");
    t->MensagensBoleto = Mensagens({"Outra"});
    EXPECT_FALSE(mapa.InserirAlterarTemplatePadrao(t));
    EXPECT_EQ(Linhas("SELECT mensagem FROM tb_template_mensagem_boleto ORDER BY sequencia"),
              "Pagável em qualquer banco|Multa de 2%");
    SemFalha();

    // No default row and a Null due day: the object with its empty values.
    Db().Exec("UPDATE tb_template_nfse SET dia_vencimento = NULL, codigo_portador = NULL");
    EXPECT_EQ(mapa.ObterTemplatePadrao()->DiaVencimento, 0);
    Db().Exec("DELETE FROM tb_template_nfse");
    EXPECT_EQ(mapa.ObterTemplatePadrao()->CodigoServico, "");
}

TEST_F(NFSeModelosTest, ModeloDoClienteEmUmaTransacao) {
    cMapNFSe mapa;
    auto t = std::make_shared<cDPTemplateNFSe>();
    t->CodigoCliente = 8;
    t->CodigoServico = "S1";
    t->CodigoTipoDocumento = 3;
    t->CodigoPortador = 1;
    t->DiaVencimento = 5;
    t->Valor = 150.75;
    ASSERT_TRUE(mapa.InserirAlterarTemplateCliente(t));
    t->CodigoServico = "S2";
    ASSERT_TRUE(mapa.InserirAlterarTemplateCliente(t));
    EXPECT_EQ(Linhas("SELECT codigo_cliente, codigo_servico, codigo_tipo_documento, template_padrao FROM tb_template_nfse"),
              "8,S2,3,0");
    EXPECT_EQ(Linhas("SELECT cod_banco, vencimento_parcelas, valor_parcelas FROM cliente WHERE codigo = 8"), "1,5,150.7500");

    // The template row failing undoes the client's billing data too.
    Falha("tb_template_nfse", "UPDATE");
    caixas->ExpectInputBox("");
    t->Valor = 1;
    EXPECT_FALSE(mapa.InserirAlterarTemplateCliente(t));
    EXPECT_EQ(Valor("SELECT valor_parcelas FROM cliente WHERE codigo = 8"), "150.7500");
    SemFalha();
    t->CodigoCliente = 99;  // no such client
    EXPECT_FALSE(mapa.InserirAlterarTemplateCliente(t));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_template_nfse"), "1");
}

TEST_F(NFSeModelosTest, DadosDoTomador) {
    Db().Exec("INSERT INTO tipo_documento (codigo, descricao) VALUES (1, '01-BOLETO'), (2, '02-CARTEIRA'), "
              "(3, '03-DEPOSITO'); INSERT INTO cliente_tipo_documento VALUES (7, 1), (7, 2), (7, 3); "
              "INSERT INTO tb_template_mensagem_boleto (mensagem) VALUES ('Linha 1')");
    cMapNFSe mapa;
    int32_t cliente = 7;
    auto n = mapa.ObterDPTomador(cliente);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->Tomador->NomeFantasia, "Padaria Pao Quente");
    EXPECT_EQ(n->LocalPrestacao->TipoLogradouro, "Avenida");
    EXPECT_EQ(n->LocalPrestacao->Cidade, "Sao Paulo");
    EXPECT_EQ(n->LocalPrestacao->CodigoCidade, "10");
    EXPECT_EQ(n->LocalPrestacao->Numero, "0");
    EXPECT_EQ(n->Template->CodigoPortador, 341);
    EXPECT_EQ(n->Template->DiaVencimento, 10);
    EXPECT_DOUBLE_EQ(n->Template->Valor, 99.9);
    EXPECT_EQ(n->Template->MensagensBoleto->Count(), 1);
    ASSERT_EQ(n->Tomador->TiposDocumentos->Count(), 3);
    EXPECT_EQ(n->Tomador->TiposDocumentos->ItemAs<cDPTipoDocumento>(rt::Variant("3"))->Codigo, 3);

    // "Avelino" is no avenue; a client never billed reads 0.
    cliente = 8;
    n = mapa.ObterDPTomador(cliente);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->LocalPrestacao->TipoLogradouro, "Rua");
    EXPECT_EQ(n->Template->CodigoPortador, 0);
    EXPECT_EQ(n->Template->DiaVencimento, 0);
    cliente = 9;  // inactive
    EXPECT_FALSE(mapa.ObterDPTomador(cliente));
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(NFSeModelosTest, EmailComOsCamposDaNota) {
    Db().Exec("INSERT INTO empresas (codigo, nome, telefone) VALUES (3, 'Loja Modelo', '1133334444'), "
              "(4, 'Filial Norte', '9232325555')");
    Conta(3, "loja@modelo.com.br", "Senha3");
    Conta(4, "norte@modelo.com.br", "Senha4");
    Destinatarios();
    cMapNFSe mapa;
    auto modelo = std::make_shared<cDPTemplateEmail>();
    modelo->Assunto = "NFS-e {[numero_nf]} de {[nome_empresa]} - {[numero_nf]} {[NUMERO_NF]}";
    modelo->Titulo = "Olá {[nome_cliente]}";
    modelo->Mensagem = "{[descricao_servico]}: R$ {[valor_total]}. Dúvidas: {[telefone_empresa]} ou {[email_remetente]}";
    modelo->EnderecoImagem = "http://loja/logo.png";
    ASSERT_TRUE(mapa.InserirAlterarTemplateEmail(modelo));
    ASSERT_TRUE(mapa.InserirAlterarTemplateEmail(modelo));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_template_email_nfse"), "1");

    int32_t daLoja = Nota(3, 501), daFilial = Nota(4, 77), cliente = 7;
    auto email = mapa.ObterConfiguracaoEmail(daLoja, cliente);
    ASSERT_TRUE(email);
    EXPECT_EQ(email->Usuario, "loja@modelo.com.br");
    EXPECT_EQ(email->ServidorSmtp, "smtp.loja@modelo.com.br");
    EXPECT_EQ(email->Senha, "Senha3");
    EXPECT_EQ(email->SSL, "1");
    EXPECT_TRUE(email->EnviarCopiaOculta);
    ASSERT_EQ(email->Emaildestinatario->Count(), 2);
    EXPECT_EQ(rt::CStr(email->Emaildestinatario->Item(rt::Variant("1"))), "compras@pao.com.br");
    EXPECT_EQ(rt::CStr(email->Emaildestinatario->Item(rt::Variant("2"))), "nfe@pao.com.br");
    // Every occurrence, letter case as written.
    EXPECT_EQ(email->Assunto, "NFS-e 501 de Loja Modelo - 501 {[NUMERO_NF]}");
    const std::string& corpo = email->Mensagem;
    EXPECT_NE(corpo.find("Olá Pão Quente"), std::string::npos) << corpo;
    EXPECT_NE(corpo.find("Manutenção mensal: R$ 1.234,50. Dúvidas: (11)3333-4444 ou loja@modelo.com.br"),
              std::string::npos)
        << corpo;
    EXPECT_NE(corpo.find("http://loja/logo.png"), std::string::npos);
    EXPECT_EQ(corpo.find("{["), std::string::npos) << corpo;

    // The other company's invoice goes out from its own account.
    auto outro = mapa.ObterConfiguracaoEmail(daFilial, cliente);
    ASSERT_TRUE(outro);
    EXPECT_EQ(outro->Usuario, "norte@modelo.com.br");
    EXPECT_EQ(outro->Senha, "Senha4");
    EXPECT_EQ(outro->Assunto, "NFS-e 77 de Filial Norte - 77 {[NUMERO_NF]}");

    // No recipient: the account, no subject, no body.
    int32_t semEmails = 8;
    auto sem = mapa.ObterConfiguracaoEmail(daLoja, semEmails);
    ASSERT_TRUE(sem);
    EXPECT_EQ(sem->Emaildestinatario->Count(), 0);
    EXPECT_EQ(sem->Assunto, "");
    EXPECT_EQ(sem->Mensagem, "");
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace
