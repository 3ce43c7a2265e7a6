#include "MapeadoresProdutoFixture.h"

#include <mappers/produtos/cMapConfiguracaoBalanca.h>
#include <mappers/produtos/cMapLicencaProdutoPF.h>

#include <domain/cadastros/cDPLicencaProdutoPF.h>
#include <domain/fiscal/cDPConfiguracaoBalanca.h>

#include <com/Registry.h>

namespace {

class LicencaTest : public MapeadoresProdutoTest {
protected:
    void SetUp() override {
        MapeadoresProdutoTest::SetUp();
        Db().Exec("DELETE FROM tb_cliente_licenca_pf_produtos; DELETE FROM tb_cliente_licenca_pf; "
                  "DELETE FROM tb_produto_controlado_pf; DELETE FROM produto; DELETE FROM log_senhas; "
                  "INSERT INTO produto (codigo, descricao) VALUES ('10', 'Ácido'), ('11', 'Solvente'), ('12', 'Sal'); "
                  "INSERT INTO tb_produto_controlado_pf (pk_codigo, fk_produto) VALUES (1, '10'), (2, '11'); "
                  "INSERT INTO tb_cliente_licenca_pf (pk_codigo, fk_cliente) VALUES (20, 5), (21, 6); "
                  "INSERT INTO tb_cliente_licenca_pf_produtos VALUES (20, 1), (20, 2)");
    }
    static std::shared_ptr<cDPLicencaProdutoPF> DoCliente(int32_t cliente) {
        auto l = std::make_shared<cDPLicencaProdutoPF>();
        l->DPCliente()->Codigo = cliente;
        l->DPCliente()->DPPessoa()->Empresa = 3;
        return l;
    }
    cMapLicencaProdutoPF mapa;
};

TEST_F(LicencaTest, ProdutosDaLicencaEALicencaSemProdutos) {
    auto comProdutos = DoCliente(5);
    ASSERT_TRUE(mapa.obtemProdutosControladosPorLicenca(comProdutos));
    EXPECT_EQ(comProdutos->IDLicencaCliente, 20);
    ASSERT_EQ(comProdutos->colProdutos()->Count(), 2);
    auto acido = comProdutos->colProdutos()->ItemAs<cDPLicencaProdutoPF>(rt::Variant("10"));
    EXPECT_EQ(acido->IDProdutoControlado, 1);
    EXPECT_EQ(acido->DescricaoProduto, "Ácido");

    auto semProdutos = DoCliente(6);
    EXPECT_FALSE(mapa.obtemProdutosControladosPorLicenca(semProdutos));
    EXPECT_EQ(semProdutos->IDLicencaCliente, 21);
    auto semLicenca = DoCliente(7);
    semLicenca->IDLicencaCliente = 99;
    EXPECT_FALSE(mapa.obtemProdutosControladosPorLicenca(semLicenca));
    EXPECT_EQ(semLicenca->IDLicencaCliente, 0);
}

TEST_F(LicencaTest, ProdutoControladoIncluidoVerificadoEExcluido) {
    auto sal = std::make_shared<cDPLicencaProdutoPF>();
    sal->CodigoProduto = "12";
    sal->DescricaoProduto = "antes";
    auto original = sal;
    EXPECT_FALSE(mapa.buscaProdutoControladoPF(sal));  // not controlled
    EXPECT_EQ(sal, original);
    EXPECT_EQ(sal->DescricaoProduto, "antes");

    auto p = std::make_shared<cDPLicencaProdutoPF>();
    p->CodigoProduto = "11";
    ASSERT_TRUE(mapa.buscaProdutoControladoPF(p));
    EXPECT_EQ(p->Identificador, 1);
    EXPECT_EQ(p->IDProdutoControlado, 2);
    EXPECT_EQ(p->DescricaoProduto, "Solvente");

    p->IDLicencaCliente = 21;
    p->DPCliente()->DPPessoa()->Empresa = 3;
    EXPECT_FALSE(mapa.verificaExistenciaRegistro(p));
    EXPECT_TRUE(mapa.Salvar(p));
    EXPECT_TRUE(mapa.verificaExistenciaRegistro(p));
    EXPECT_TRUE(mapa.Excluir(p));
    EXPECT_FALSE(mapa.verificaExistenciaRegistro(p));
    // Removing a product that is not on the licence still writes its audit row.
    EXPECT_TRUE(mapa.Excluir(p));
    EXPECT_EQ(Linhas("SELECT historico, tela, codigo_usuario FROM log_senhas"),
              "Exclusão do vínculo do produto 11 do cliente 21,Cadastro Cliente,5|"
              "Exclusão do vínculo do produto 11 do cliente 21,Cadastro Cliente,5");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cliente_licenca_pf_produtos"), "2");

    // A link whose audit row fails stays.
    EXPECT_TRUE(mapa.Salvar(p));
    Db().Exec("DELETE FROM log_senhas");
    Falha("log_senhas", "INSERT");
    caixas->ExpectInputBox("");
    EXPECT_FALSE(mapa.Excluir(p));
    EXPECT_TRUE(mapa.verificaExistenciaRegistro(p));
    SemFalha();
}

class BalancaTest : public MapeadoresProdutoTest {
protected:
    void SetUp() override {
        MapeadoresProdutoTest::SetUp();
        Db().Exec("TRUNCATE tb_configuracao_balanca RESTART IDENTITY");
    }
    static std::shared_ptr<cDPConfiguracaoBalanca> Balanca(const std::string& descricao, int32_t modelo) {
        auto b = std::make_shared<cDPConfiguracaoBalanca>();
        b->Descricao = descricao;
        b->Modelo = modelo;
        b->Porta = "COM1";
        b->TaxaBps = 9600;
        return b;
    }
    std::string Busca(std::string campo, std::string criterio, std::string filtro) {
        auto c = mapa.ObterConfiguracao(campo, criterio, filtro);
        if (!c) return "<nada>";
        std::string r;
        for (int32_t i = 1; i <= c->Count(); ++i)
            r += (i > 1 ? "," : "") + c->ItemAs<cDPConfiguracaoBalanca>(rt::Variant(std::to_string(i)))->Descricao;
        return r;
    }
    cMapConfiguracaoBalanca mapa;
};

TEST_F(BalancaTest, GravacaoAlteracaoExclusaoEBuscaSensivelACaixa) {
    for (auto b : {Balanca("BALCAO", 1), Balanca("Caixa balcao", 2), Balanca("Deposito", 2)})
        ASSERT_TRUE(mapa.InserirConfiguracao(b));
    EXPECT_EQ(Linhas("SELECT pk_configuracao_balanca, descricao, porta, taxabps FROM tb_configuracao_balanca "
                     "ORDER BY 1"),
              "1,BALCAO,COM1,9600|2,Caixa balcao,COM1,9600|3,Deposito,COM1,9600");
    struct Caso {
        const char* campo;
        const char* criterio;
        const char* filtro;
        const char* resultado;
    } casos[] = {
        {"Descrição", "Contém", "", "BALCAO,Caixa balcao,Deposito"},  // no filter: every configuration
        {"Descrição", "Contém", "balcao", "Caixa balcao"},           // case-sensitive
        {"Descrição", "Inicia", "Ca", "Caixa balcao"},                // begins, as the word says
        {"Descrição", "Termina", "O", "BALCAO"},
        {"Descrição", "Igual", "Deposito", "Deposito"},
        {"Modelo", "Igual", "2", "Caixa balcao,Deposito"},
        {"Código", "Maior", "1", "Caixa balcao,Deposito"},
        {"Código", "Menor", "2", "BALCAO"},
        {"porta", "Contém", "COM", "<nada>"},                         // not a field of the search
        {"Descrição", "Parecido", "x", "<nada>"},                     // not a criterion word
        {"Código", "Igual", "1 OR 1=1", "<nada>"},
    };
    for (const auto& c : casos) {
        const bool recusa = std::string(c.resultado) == "<nada>";
        if (recusa) caixas->ExpectInputBox("");
        EXPECT_EQ(Busca(c.campo, c.criterio, c.filtro), c.resultado) << c.campo << " " << c.criterio << " " << c.filtro;
    }

    auto b = Balanca("Novo nome", 3);
    b->Codigo = 2;
    EXPECT_TRUE(mapa.AlterarConfiguracao(b));
    int32_t dois = 2, noventa = 90;
    EXPECT_TRUE(mapa.ExcluirConfiguracao(dois));
    EXPECT_FALSE(mapa.AlterarConfiguracao(b));  // deleted
    EXPECT_TRUE(mapa.ExcluirConfiguracao(noventa));  // a missing key is no failure
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_configuracao_balanca"), "2");
}

TEST_F(BalancaTest, CriadosPeloProgIdRespondemPelaInterface) {
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapConfiguracaoBalanca>("Jarnel.cMapConfiguracaoBalanca"));
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapLicencaProdutoPF>("Jarnel.cMapLicencaProdutoPF"));
}

}  // namespace
