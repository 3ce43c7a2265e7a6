#include "MapeadoresCadastrosFixture.h"

#include <mappers/cadastros/cMapBemImobilizado.h>
#include <mappers/cadastros/cMapCadFaixaPeriodoInadimplencia.h>

#include <domain/cadastros/cDPBemImobilizado.h>
#include <domain/financeiro/cDPFaixaPeriodoInadimplencia.h>

namespace {

class BemImobilizadoTest : public MapeadoresCadastrosTest {};

TEST_F(BemImobilizadoTest, BemPrincipalGravadoELimpo) {
    cMapBemImobilizado mapa;
    auto b = std::make_shared<cDPBemImobilizado>();
    b->CodigoProduto = "P1";
    b->TipoMercadoria = 2;
    b->Descricao = "CAMINHAO";
    b->CodigoConta = "1.2.3";
    b->NumeroParcelas = 48;
    b->CodigoBemPrincipal = "0";
    ASSERT_TRUE(mapa.InserirRegistro(b));
    const int32_t principal = std::stoi(Valor("SELECT pk_bem_imobilizado FROM tb_bem_imobilizado"));
    b->Descricao = "CARROCERIA";
    b->CodigoBemPrincipal = std::to_string(principal);
    ASSERT_TRUE(mapa.InserirRegistro(b));
    int32_t parte = std::stoi(Valor("SELECT pk_bem_imobilizado FROM tb_bem_imobilizado WHERE descricao_bem = 'CARROCERIA'"));
    auto lido = mapa.ObterRegistro(parte);
    EXPECT_EQ(lido->Codigo, parte);
    EXPECT_EQ(lido->CodigoBemPrincipal, std::to_string(principal));
    EXPECT_EQ(lido->NumeroParcelas, 48);
    EXPECT_EQ(lido->CodigoConta, "1.2.3");

    // Clearing the main asset on the screen stores no main asset.
    lido->CodigoBemPrincipal = "0";
    ASSERT_TRUE(mapa.AlterarRegistro(lido));
    EXPECT_EQ(Valor("SELECT fk_bem_principal FROM tb_bem_imobilizado WHERE pk_bem_imobilizado = " + std::to_string(parte)),
              "<NULL>");
    EXPECT_EQ(mapa.ObterRegistro(parte)->CodigoBemPrincipal, "0");  // the null-safe read of no code
    lido->Codigo = 9999;
    EXPECT_FALSE(mapa.AlterarRegistro(lido));
    int32_t nenhum = 9999;
    auto vazio = mapa.ObterRegistro(nenhum);
    EXPECT_EQ(vazio->Codigo, 0);
    EXPECT_EQ(vazio->Descricao, "");
    EXPECT_TRUE(mapa.ExcluirRegistro(parte));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_bem_imobilizado"), "1");
}

TEST_F(BemImobilizadoTest, PesquisaPelasPalavras) {
    Db().Exec("INSERT INTO tb_bem_imobilizado (descricao_bem, fk_produto) VALUES ('CAMINHAO CA', 'P1'), "
              "('CADEIRA', 'P2'), ('MESA ca', 'P3')");
    cMapBemImobilizado mapa;
    auto busca = [&](std::string campo, std::string criterio, std::string filtro) {
        auto c = mapa.ObterRegistros(campo, criterio, filtro);
        if (!c) return std::string("<nada>");
        std::vector<std::string> d;
        for (int32_t i = 1; i <= c->Count(); ++i)
            d.push_back(c->ItemAs<cDPBemImobilizado>(rt::Variant(std::to_string(i)))->Descricao);
        std::sort(d.begin(), d.end());
        std::string r;
        for (auto& x : d) r += (r.empty() ? "" : "|") + x;
        return r;
    };
    EXPECT_EQ(busca("Descrição", "Inicia", "CA"), "CADEIRA|CAMINHAO CA");
    EXPECT_EQ(busca("Descrição", "Termina", "CA"), "CAMINHAO CA");
    EXPECT_EQ(busca("Código Produto", "Igual", "P3"), "MESA ca");
    EXPECT_EQ(busca("Descrição", "Contém", ""), "CADEIRA|CAMINHAO CA|MESA ca");
    caixas->ExpectInputBox("");
    EXPECT_EQ(busca("descricao_bem", "Contém", "CA"), "<nada>");
}

TEST_F(BemImobilizadoTest, FaixasComChaveEAuditoria) {
    cMapCadFaixaPeriodoInadimplencia mapa;
    EXPECT_FALSE(mapa.retornaColecaoFaixaPeriodo());
    auto f = std::make_shared<cDPFaixaPeriodoInadimplencia>();
    f->Descricao = "Mensal";
    f->QtdeInicial = 1;
    f->QtdeFaixas = 4;
    f->QtdeDiasFaixa = 30;
    f->Empresa = 3;
    ASSERT_TRUE(mapa.Incluir(f));
    EXPECT_EQ(f->Identificador, 1);
    Db().Exec("INSERT INTO tb_cadastro_faixa_periodo (pk_cadastro_faixa_periodo, descricao_faixa) VALUES (2, 'B'), (5, 'C')");
    auto g = std::make_shared<cDPFaixaPeriodoInadimplencia>(*f);
    g->Descricao = "Semanal";
    ASSERT_TRUE(mapa.Incluir(g));
    EXPECT_EQ(g->Identificador, 6);

    auto todas = mapa.retornaColecaoFaixaPeriodo();
    ASSERT_TRUE(todas);
    EXPECT_EQ(todas->Count(), 4);
    EXPECT_EQ(todas->ItemAs<cDPFaixaPeriodoInadimplencia>(rt::Variant("6"))->Descricao, "Semanal");

    auto pedido = std::make_shared<cDPFaixaPeriodoInadimplencia>();
    pedido->Identificador = 1;
    auto lida = mapa.retornaDPFaixaPeriodo(pedido);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->QtdeDiasFaixa, 30);
    lida->QtdeDiasFaixa = 15;
    ASSERT_TRUE(mapa.Alterar(lida));
    EXPECT_TRUE(mapa.Excluir(g));
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas ORDER BY historico"),
              "Alteração de Cadastro Faixa Periodo Mensal,Cadastro Faixa Periodo|"
              "Exclusão Cadastro Faixa Periodo Semanal,Cadastro Faixa Periodo|"
              "Inclusão de Cadastro Faixa Periodo Mensal,Cadastro Faixa Periodo|"
              "Inclusão de Cadastro Faixa Periodo Semanal,Cadastro Faixa Periodo");
    pedido->Identificador = 6;
    EXPECT_FALSE(mapa.retornaDPFaixaPeriodo(pedido));

    // A range whose audit row fails is not kept.
    Falha("log_senhas", "INSERT");
    caixas->ExpectInputBox("");
    auto h = std::make_shared<cDPFaixaPeriodoInadimplencia>(*f);
    h->Descricao = "Falha";
    EXPECT_FALSE(mapa.Incluir(h));
    EXPECT_EQ(h->Identificador, 0);
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cadastro_faixa_periodo WHERE descricao_faixa = 'Falha'"), "0");
}

}  // namespace
