#include "MapeadoresProdutoFixture.h"

#include <mappers/produtos/cMapImportacaoRastLayout.h>

#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPLayoutImportacaoRast.h>
#include <domain/produtos/cDPLayoutImportacaoRastCampo.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>

namespace {

class LayoutTest : public MapeadoresProdutoTest {
protected:
    void SetUp() override {
        MapeadoresProdutoTest::SetUp();
        Db().Exec("DELETE FROM tb_layout_importacao_rastreabilidade_campos; "
                  "DELETE FROM tb_layout_importacao_rastreabilidade; DELETE FROM fornecedor; "
                  "INSERT INTO fornecedor (codigo, razao_social) VALUES (7, 'Química Sul'), (8, 'Sem Layout')");
    }
    static std::shared_ptr<cDPLayoutImportacaoRastCampo> Campo(int32_t id, int32_t tipo, int32_t ordem) {
        auto c = std::make_shared<cDPLayoutImportacaoRastCampo>();
        c->Identificador = id;
        c->CodigoCampo = tipo;
        c->NumeroOrdem = ordem;
        c->PosicaoInicial = ordem * 10;
        c->PosicaoFinal = ordem * 10 + 9;
        return c;
    }
    static std::shared_ptr<rt::Collection> Campos(std::initializer_list<std::shared_ptr<cDPLayoutImportacaoRastCampo>> l) {
        auto c = std::make_shared<rt::Collection>();
        for (auto& x : l) c->Add(rt::Variant(rt::ObjectPtr(x)));
        return c;
    }
    cMapImportacaoRastLayout mapa;
};

TEST_F(LayoutTest, LayoutECamposDesdeAChaveUmELidosPeloFornecedor) {
    auto layout = std::make_shared<cDPLayoutImportacaoRast>();
    layout->Fornecedor()->Codigo = 7;
    layout->TipoArquivo = 0;
    layout->SeparadorCampos = ";";
    layout->TamanhoLinhaValida = 80;
    auto r = mapa.SalvarLayoutImpRast(layout);
    ASSERT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 1);
    EXPECT_EQ(layout->Identificador, 1);

    int32_t id = r->CodigoRegistro;
    auto campos = Campos({Campo(0, 0, 1), Campo(0, 4, 2)});
    r = mapa.SalvarLayoutImpRastCampos(campos, id);
    ASSERT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 1);
    EXPECT_EQ(Linhas("SELECT pk_layout_importacao_rastreabilidade_campos, tipo_campo, posicao_final FROM "
                     "tb_layout_importacao_rastreabilidade_campos ORDER BY 1"),
              "1,0,19|2,4,29");

    int32_t fornecedor = 7;
    auto lido = mapa.ObterLayoutImpRastPeloFornecedor(fornecedor);
    EXPECT_EQ(lido->Identificador, 1);
    EXPECT_EQ(lido->Fornecedor()->DPPessoa()->RazaoSocial, "Química Sul");
    EXPECT_EQ(lido->SeparadorCampos, ";");
    ASSERT_EQ(lido->Campos()->Count(), 2);
    EXPECT_EQ(lido->Campos()->ItemAs<cDPLayoutImportacaoRastCampo>(rt::Variant("4"))->NumeroOrdem, 2);

    layout->SeparadorCampos = "|";
    EXPECT_TRUE(mapa.SalvarLayoutImpRast(layout)->Resultado);
    EXPECT_EQ(mapa.ObterLayoutImpRast(id)->SeparadorCampos, "|");

    int32_t semLayout = 8;
    auto vazio = mapa.ObterLayoutImpRastPeloFornecedor(semLayout);
    EXPECT_EQ(vazio->Identificador, 0);
    EXPECT_EQ(vazio->Campos()->Count(), 0);
}

TEST_F(LayoutTest, CampoQueFalhaDesfazTodosOsCamposDaGravacao) {
    Db().Exec("INSERT INTO tb_layout_importacao_rastreabilidade (pk_layout_rastreabilidade, fk_fornecedor) "
              "VALUES (3, 7)");
    int32_t id = 3;
    auto primeiro = Campo(0, 0, 1);
    auto terceiro = Campo(0, 2, 3);
    // The second field names a row that is not there: its change fails.
    auto campos = Campos({primeiro, Campo(99, 1, 2), terceiro});
    auto r = mapa.SalvarLayoutImpRastCampos(campos, id);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Houve um problema ao atualizar o campo do layout!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_layout_importacao_rastreabilidade_campos"), "0");
    EXPECT_EQ(primeiro->Identificador, 0);  // a retry inserts it again
    EXPECT_EQ(terceiro->Identificador, 0);

    auto nenhum = std::make_shared<rt::Collection>();
    r = mapa.SalvarLayoutImpRastCampos(nenhum, id);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "");
}

TEST_F(LayoutTest, InsercaoQueFalhaDizOMotivoEDevolveAChave) {
    Db().Exec("INSERT INTO tb_layout_importacao_rastreabilidade (pk_layout_rastreabilidade, fk_fornecedor) "
              "VALUES (1, 7)");
    auto layout = std::make_shared<cDPLayoutImportacaoRast>();
    layout->Fornecedor()->Codigo = 8;
    layout->SeparadorCampos = "muito longo";  // longer than the column
    caixas->ExpectInputBox("");
    auto r = mapa.SalvarLayoutImpRast(layout);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Houve um problema ao inserir o Layout de Importação!");
    EXPECT_EQ(layout->Identificador, 0);
}

TEST_F(LayoutTest, ExclusaoLevaOsCamposEServeSemCampos) {
    Db().Exec("INSERT INTO tb_layout_importacao_rastreabilidade (pk_layout_rastreabilidade, fk_fornecedor) "
              "VALUES (1, 7), (2, 8); INSERT INTO tb_layout_importacao_rastreabilidade_campos "
              "(pk_layout_importacao_rastreabilidade_campos, fk_layout_importacao_rastreabilidade, tipo_campo) "
              "VALUES (1, 1, 0), (2, 1, 1), (3, 2, 0)");
    int32_t um = 1, dois = 2;
    auto r = mapa.ExcluirLayoutImpRast(um);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 1);
    EXPECT_EQ(Linhas("SELECT fk_layout_importacao_rastreabilidade FROM tb_layout_importacao_rastreabilidade_campos"), "2");
    Db().Exec("DELETE FROM tb_layout_importacao_rastreabilidade_campos");
    EXPECT_TRUE(mapa.ExcluirLayoutImpRast(dois)->Resultado);
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_layout_importacao_rastreabilidade"), "0");

    // Two fields of one kind cannot be listed under their kind.
    Db().Exec("INSERT INTO tb_layout_importacao_rastreabilidade (pk_layout_rastreabilidade, fk_fornecedor) "
              "VALUES (4, 7); INSERT INTO tb_layout_importacao_rastreabilidade_campos "
              "(pk_layout_importacao_rastreabilidade_campos, fk_layout_importacao_rastreabilidade, tipo_campo) "
              "VALUES (5, 4, 1), (6, 4, 1)");
    int32_t quatro = 4;
    caixas->ExpectInputBox("");
    EXPECT_EQ(mapa.ObterColecaoCamposLayout(quatro), nullptr);
}

TEST_F(LayoutTest, CriadoPeloProgIdRespondePelaInterface) {
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapImportacaoRastLayout>("Jarnel.cMapImportacaoRastLayout"));
}

}  // namespace
