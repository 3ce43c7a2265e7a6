#include "MapeadoresCadastrosFixture.h"

#include <mappers/cadastros/cMapLacre.h>

#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/produtos/cDPAutorizacaoLacre.h>
#include <domain/produtos/cDPLacre.h>
#include <domain/produtos/dtoLacre.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <testsupport/TwoStores.h>

namespace {

class LacreTest : public MapeadoresCadastrosTest {
protected:
    static std::shared_ptr<cDPAutorizacaoLacre> Autorizacao(int32_t de, int32_t quantos) {
        auto a = std::make_shared<cDPAutorizacaoLacre>();
        a->CodigoAutorizacao = "AUT-" + std::to_string(de);
        a->DataCadastro = rt::DateSerial(2026, 12, 1);
        a->Quantidade = rt::Currency(quantos);
        a->NumeroInical = de;
        a->NumeroFinal = de + quantos - 1;
        for (int32_t i = 0; i < quantos; ++i) {
            auto l = std::make_shared<cDPLacre>();
            l->NumeroLacre = de + i;
            a->ColecaoLacre()->Add(rt::Variant(l));
        }
        return a;
    }
    static std::shared_ptr<rt::Collection> Lacres(std::initializer_list<int32_t> chaves, int32_t funcionario = 0,
                                                  int32_t os = 0) {
        auto c = std::make_shared<rt::Collection>();
        for (int32_t k : chaves) {
            auto d = std::make_shared<dtoLacre>();
            d->IdentificadorLacre = k;
            d->DPFuncionario()->Codigo = funcionario;
            d->NumeroOS = os;
            d->Observacao = "lacre " + std::to_string(k);
            c->Add(rt::Variant(d));
        }
        return c;
    }
    int32_t empresa = 3;
};

TEST_F(LacreTest, AutorizacaoComSeusLacres) {
    cMapLacre mapa;
    auto a = Autorizacao(100, 5);
    ASSERT_TRUE(mapa.Inserir(a, empresa));
    EXPECT_EQ(a->Identificador, 1);
    EXPECT_EQ(Linhas("SELECT pk_autorizacao, codigo_autorizacao, data_cadastro, quantidade, numero_inicial, numero_final "
                     "FROM tb_autorizacao_lacre"),
              "1,AUT-100,2026-12-01,5.0000,100,104");
    EXPECT_EQ(Linhas("SELECT string_agg(pk_lacre || ':' || numero_lacre, ' ' ORDER BY pk_lacre) FROM tb_lacre WHERE "
                     "fk_autorizacaolacre = 1"),
              "1:100 2:101 3:102 4:103 5:104");
    auto b = Autorizacao(200, 2);
    ASSERT_TRUE(mapa.Inserir(b, empresa));
    EXPECT_EQ(b->Identificador, 2);
    EXPECT_EQ(Linhas("SELECT string_agg(pk_lacre::text, ' ' ORDER BY pk_lacre) FROM tb_lacre WHERE fk_autorizacaolacre = 2"),
              "6 7");

    // Without seals nothing is stored.
    auto vazia = Autorizacao(300, 0);
    EXPECT_FALSE(mapa.Inserir(vazia, empresa));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_autorizacao_lacre"), "2");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(LacreTest, FalhaNoTerceiroLacreNaoDeixaNada) {
    Falha("tb_lacre", "INSERT");
    Db().Exec("DROP TRIGGER falha_injetada ON tb_lacre; CREATE TRIGGER falha_injetada BEFORE INSERT ON tb_lacre FOR "
              "EACH ROW WHEN (NEW.pk_lacre = 3) EXECUTE FUNCTION falha_injetada()");
    caixas->ExpectInputBox("");
    cMapLacre mapa;
    auto a = Autorizacao(100, 5);
    EXPECT_FALSE(mapa.Inserir(a, empresa));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_autorizacao_lacre"), "0");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_lacre"), "0");
    EXPECT_EQ(a->Identificador, 0);
}

TEST_F(LacreTest, VinculosEUsoNaConsulta) {
    cMapLacre mapa;
    auto a = Autorizacao(100, 3);
    ASSERT_TRUE(mapa.Inserir(a, empresa));
    Db().Exec("INSERT INTO funcionario (codigo, nome) VALUES (41, 'Carlos') ON CONFLICT DO NOTHING; "
              "DELETE FROM cliente WHERE codigo = 7; INSERT INTO cliente (codigo, razao_social) VALUES (7, 'Mercado Sol'); "
              "INSERT INTO movimento_cabecalho_servicos (empresa, numero_servico, codigo_cliente) VALUES (3, 900, 7)");
    auto entregues = Lacres({1, 2}, 41);
    ASSERT_TRUE(mapa.VincularLacreFuncionario(entregues, empresa));
    auto usados = Lacres({1}, 0, 900);
    ASSERT_TRUE(mapa.InserirLacreServico(usados, empresa));
    auto semCabecalho = Lacres({3}, 0, 901);
    ASSERT_TRUE(mapa.InserirLacreServico(semCabecalho, empresa));

    auto dto = std::make_shared<dtoTelasConsulta>();
    auto todos = mapa.obtemDadosDtoLacre(dto);
    ASSERT_TRUE(todos);
    ASSERT_EQ(todos->Count(), 3);
    auto l1 = todos->ItemAs<dtoLacre>(rt::Variant("1"));
    EXPECT_EQ(l1->NumeroLacre, 100);
    EXPECT_EQ(l1->Vinculado, 1);
    EXPECT_EQ(l1->DPFuncionario()->DPPessoa()->RazaoSocial, "Carlos");
    EXPECT_EQ(l1->Utilizado, 1);
    EXPECT_EQ(l1->DPCliente()->DPPessoa()->RazaoSocial, "Mercado Sol");
    EXPECT_EQ(l1->NumeroOS, 900);
    EXPECT_EQ(l1->Observacao, "lacre 1");
    auto l2 = todos->ItemAs<dtoLacre>(rt::Variant("2"));
    EXPECT_EQ(l2->Vinculado, 1);
    EXPECT_EQ(l2->Utilizado, 0);
    // Used on an order whose header is missing: no client, not used.
    auto l3 = todos->ItemAs<dtoLacre>(rt::Variant("3"));
    EXPECT_EQ(l3->Vinculado, 0);
    EXPECT_EQ(l3->Utilizado, 0);
    EXPECT_EQ(l3->NumeroOS, 0);

    // The seals of one order; a condition on a column the seals do not offer is refused.
    dto->Condicao = cMapeador::Igual("LCS.fk_servico", 900);
    EXPECT_EQ(mapa.obtemDadosDtoLacre(dto)->Count(), 1);
    dto->Condicao = cMapeador::Igual("LCS.fk_servico", 555);
    EXPECT_FALSE(mapa.obtemDadosDtoLacre(dto));
    dto->Condicao = cMapeador::Igual("CL.codigo", 7);
    caixas->ExpectInputBox("");
    EXPECT_FALSE(mapa.obtemDadosDtoLacre(dto));

    int32_t chave = 2;
    auto dona = mapa.ObtenhaDPAutorizacaoPeloIdentificadorLacre(chave);
    ASSERT_TRUE(dona);
    EXPECT_EQ(dona->CodigoAutorizacao, "AUT-100");
    EXPECT_EQ(dona->NumeroFinal, 102);
    chave = 99;
    EXPECT_FALSE(mapa.ObtenhaDPAutorizacaoPeloIdentificadorLacre(chave));

    auto devolvidos = Lacres({2}, 41);
    ASSERT_TRUE(mapa.DesvincularLacreFuncionario(devolvidos, empresa));
    EXPECT_EQ(Linhas("SELECT fk_lacre FROM tb_lacre_funcionario"), "1");
    auto nenhum = std::make_shared<rt::Collection>();
    EXPECT_FALSE(mapa.VincularLacreFuncionario(nenhum, empresa));
    EXPECT_FALSE(mapa.InserirLacreServico(nenhum, empresa));
    std::shared_ptr<rt::Collection> ausente;
    EXPECT_TRUE(mapa.InserirLacreServico(ausente, empresa));
}

TEST_F(LacreTest, LacresDaOrdemSubstituidos) {
    cMapLacre mapa;
    auto a = Autorizacao(100, 3);
    ASSERT_TRUE(mapa.Inserir(a, empresa));
    auto usados = Lacres({1, 2}, 0, 900);
    ASSERT_TRUE(mapa.InserirLacreServico(usados, empresa));
    int32_t os = 900;
    auto outros = Lacres({3}, 0, 900);
    ASSERT_TRUE(mapa.AlterarLacreServico(os, outros, empresa));
    EXPECT_EQ(Linhas("SELECT fk_lacre FROM tb_lacre_servico"), "3");
    // An empty collection is no request to clear the order.
    auto vazia = std::make_shared<rt::Collection>();
    EXPECT_FALSE(mapa.AlterarLacreServico(os, vazia, empresa));
    EXPECT_EQ(Linhas("SELECT fk_lacre FROM tb_lacre_servico"), "3");
    // An absent one is.
    std::shared_ptr<rt::Collection> ausente;
    EXPECT_TRUE(mapa.AlterarLacreServico(os, ausente, empresa));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_lacre_servico"), "0");
}

// Service-order numbers repeat per store: store 4's order 900 keeps its
// seal when store 3 replaces or clears the seals of its own order 900, and
// the lookup names store 3's client for store 3's seal.
TEST_F(LacreTest, OrdemDeMesmoNumeroDeOutraLojaFicaIntacta) {
    cMapLacre mapa;
    auto a = Autorizacao(100, 3);
    ASSERT_TRUE(mapa.Inserir(a, empresa));
    Db().Exec("DELETE FROM cliente WHERE codigo IN (7, 8); INSERT INTO cliente (codigo, razao_social) VALUES "
              "(7, 'Mercado Sol'), (8, 'Outra Loja'); DELETE FROM movimento_cabecalho_servicos; "
              "INSERT INTO movimento_cabecalho_servicos (empresa, numero_servico, codigo_cliente) VALUES "
              "(3, 900, 7), (4, 900, 8); INSERT INTO tb_lacre_servico (fk_lacre, fk_servico, fk_empresa) "
              "VALUES (2, 900, 4)");
    auto usados = Lacres({1}, 0, 900);
    ASSERT_TRUE(mapa.InserirLacreServico(usados, empresa));
    testsupport::StoreChangeRecorder loja4(Db(), {"tb_lacre_servico"}, 4);

    auto dto = std::make_shared<dtoTelasConsulta>();
    dto->Condicao = cMapeador::Igual("LC.pk_lacre", 1);
    auto achados = mapa.obtemDadosDtoLacre(dto);
    ASSERT_TRUE(achados);
    ASSERT_EQ(achados->Count(), 1);
    EXPECT_EQ(achados->ItemAs<dtoLacre>(rt::Variant("1"))->DPCliente()->DPPessoa()->RazaoSocial, "Mercado Sol");

    int32_t os = 900;
    auto outros = Lacres({3}, 0, 900);
    ASSERT_TRUE(mapa.AlterarLacreServico(os, outros, empresa));
    std::shared_ptr<rt::Collection> ausente;
    ASSERT_TRUE(mapa.AlterarLacreServico(os, ausente, empresa));
    EXPECT_TRUE(loja4.Changes().empty()) << loja4.Describe();
    EXPECT_EQ(Linhas("SELECT fk_empresa, fk_lacre FROM tb_lacre_servico"), "4,2");
}

TEST_F(LacreTest, ExclusaoJunta) {
    cMapLacre mapa;
    auto a = Autorizacao(100, 3);
    ASSERT_TRUE(mapa.Inserir(a, empresa));
    Falha("tb_autorizacao_lacre", "DELETE");
    caixas->ExpectInputBox("");
    EXPECT_FALSE(mapa.Excluir(a, empresa));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_lacre"), "3");
    SemFalha();
    // A seal on an order, then with an employee, keeps the authorization
    // whole; the delete tells which.
    Db().Exec("INSERT INTO tb_lacre_servico (fk_lacre, fk_servico, fk_empresa) VALUES (2, 900, 3); "
              "INSERT INTO tb_lacre_funcionario VALUES (3, 41)");
    caixas->ExpectMsgBox();
    EXPECT_FALSE(mapa.Excluir(a, empresa));
    EXPECT_EQ(caixas->LastBox().prompt, "Não é possível excluir esta autorização pois exitem lacres utilizados!");
    Db().Exec("DELETE FROM tb_lacre_servico");
    caixas->ExpectMsgBox();
    EXPECT_FALSE(mapa.Excluir(a, empresa));
    EXPECT_EQ(caixas->LastBox().prompt, "Não é possível excluir esta autorização pois exitem lacres vinculados!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_lacre"), "3");
    Db().Exec("DELETE FROM tb_lacre_funcionario");
    EXPECT_TRUE(mapa.Excluir(a, empresa));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_lacre"), "0");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_autorizacao_lacre"), "0");
}

}  // namespace
