#include "MapeadoresProdutoFixture.h"

#include <mappers/produtos/cMapGrupoProd.h>
#include <mappers/produtos/cMapLinhaProduto.h>

#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPLinhaProduto.h>

#include <com/Registry.h>

namespace {

class LinhaProdutoTest : public MapeadoresProdutoTest {
protected:
    void SetUp() override {
        MapeadoresProdutoTest::SetUp();
        Db().Exec("INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('001000', 'Móveis', 3, 1), "
                  "('002000', 'Louças', 3, 1), ('002001', 'Pratos', 3, 2), ('10', 'Dez', 1, 1)");
    }

    static std::shared_ptr<cDPLinhaProduto> Linha(int32_t chave, const std::string& descricao,
                                                  const std::string& grupo, int32_t codigo = 0) {
        auto l = std::make_shared<cDPLinhaProduto>();
        l->ChaveColecao = chave;
        l->Codigo = codigo;
        l->Descricao = descricao;
        l->IDGrupo = grupo;
        l->Empresa = 3;
        return l;
    }
    static std::shared_ptr<dtoTelaLinhaProduto> Tela(std::vector<std::shared_ptr<cDPLinhaProduto>> linhas,
                                                     bool alterar = false) {
        auto dto = std::make_shared<dtoTelaLinhaProduto>();
        dto->Alterar = alterar;
        for (auto& l : linhas)
            dto->colecao()->Add(rt::Variant(rt::ObjectPtr(l)), rt::Variant(std::to_string(l->ChaveColecao)));
        return dto;
    }
};

TEST_F(LinhaProdutoTest, CriarELiberarDeixaONivelComoEstava) {
    const auto antes = Nivel();
    {
        cMapLinhaProduto linhas;
        EXPECT_EQ(Nivel(), antes + 1);
        {
            cMapGrupoProd grupos;
            EXPECT_EQ(Nivel(), antes + 2);
        }
        EXPECT_EQ(Nivel(), antes + 1);
    }
    EXPECT_EQ(Nivel(), antes);
}

TEST_F(LinhaProdutoTest, SalvarColecaoConfirmaComAuditoriaPorLinha) {
    cMapLinhaProduto mapa;
    auto dto = Tela({Linha(1, "Cozinha", "001000"), Linha(2, "Sala d'estar", "001000")});
    caixas->ExpectMsgBox();
    ASSERT_TRUE(mapa.Salvar(dto));
    EXPECT_EQ(caixas->LastBox().prompt, "Dados Atualizados com sucesso!");
    EXPECT_EQ(Linhas("SELECT pk_codigo, descricao, fk_grupo, inativo FROM tb_cad_linha_produto ORDER BY pk_codigo"),
              "1,Cozinha,001000,0|2,Sala d'estar,001000,0");
    EXPECT_EQ(dto->colecao()->ItemAs<cDPLinhaProduto>(rt::Variant("2"))->Codigo, 2);
    EXPECT_EQ(Linhas("SELECT historico, tela, codigo_usuario FROM log_senhas ORDER BY historico"),
              "Inserido Cadastro Linha de Produto Cozinha,Cadastro Linhda Produto,5|"
              "Inserido Cadastro Linha de Produto Sala d'estar,Cadastro Linhda Produto,5");

    auto altera = Tela({Linha(1, "Cozinha Nova", "002000", 1)}, true);
    caixas->ExpectMsgBox();
    ASSERT_TRUE(mapa.Salvar(altera));
    EXPECT_EQ(Linhas("SELECT descricao, fk_grupo FROM tb_cad_linha_produto WHERE pk_codigo = 1"), "Cozinha Nova,002000");

    caixas->ExpectMsgBox();
    auto vazia = Tela({});
    EXPECT_TRUE(mapa.Salvar(vazia));  // nothing to save is a success
    EXPECT_EQ(caixas->LastBox().prompt, "Dados Atualizados com sucesso!");
}

TEST_F(LinhaProdutoTest, ElementoQueFalhaNaoDeixaLinhaNemAuditoria) {
    cMapLinhaProduto mapa;
    auto dto = Tela({Linha(1, "Boa", "001000"), Linha(2, std::string(80, 'x'), "001000"), Linha(3, "Outra", "001000")});
    caixas->ExpectInputBox("");  // the failed insert is reported
    caixas->ExpectMsgBox();
    EXPECT_FALSE(mapa.Salvar(dto));
    EXPECT_EQ(caixas->LastBox().prompt, "Inconsistência na atualização dos dados");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cad_linha_produto"), "0");
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "0");
}

TEST_F(LinhaProdutoTest, ExclusaoPerguntaAntesEMensagemDeUso) {
    Db().Exec("INSERT INTO tb_cad_linha_produto VALUES (1, 'Usada', '001000', 0), (2, 'Livre', '001000', 0)");
    Db().Exec("INSERT INTO tb_rel_cadlinha_produto VALUES ('000123', 1)");
    cMapLinhaProduto mapa;
    auto dto = std::make_shared<dtoTelaLinhaProduto>();
    dto->DPLinhaProduto(Linha(0, "Livre", "001000", 2));

    caixas->ExpectMsgBox(dlg::vbNo);
    EXPECT_FALSE(mapa.ChamaExclusaoRegistro(dto));
    EXPECT_EQ(caixas->LastBox().prompt, "Confirma exclusão do registro?");

    dto->DPLinhaProduto(Linha(0, "Usada", "001000", 1));
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    EXPECT_FALSE(mapa.ChamaExclusaoRegistro(dto));
    EXPECT_EQ(caixas->LastBox().prompt, "Registro com movimentação no código do produto 000123");

    dto->DPLinhaProduto(Linha(0, "Livre", "001000", 2));
    caixas->ExpectMsgBox(dlg::vbYes);
    EXPECT_TRUE(mapa.ChamaExclusaoRegistro(dto));
    EXPECT_EQ(Linhas("SELECT pk_codigo FROM tb_cad_linha_produto"), "1");
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas"), "Exclusão Cadastro Linha de Produto Livre");
}

// Excluir asks as well, and its delete goes with its audit row or not at all.
TEST_F(LinhaProdutoTest, ExcluirComAuditoriaQueFalhaNaoApaga) {
    Db().Exec("INSERT INTO tb_cad_linha_produto VALUES (2, 'Livre', '001000', 0)");
    cMapLinhaProduto mapa;
    auto dto = std::make_shared<dtoTelaLinhaProduto>();
    dto->DPLinhaProduto(Linha(0, "Livre", "001000", 2));
    caixas->ExpectMsgBox(dlg::vbNo);
    EXPECT_FALSE(mapa.Excluir(dto));
    EXPECT_EQ(caixas->LastBox().prompt, "Confirma exclusão do registro?");

    Falha("log_senhas", "INSERT");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectInputBox("");
    EXPECT_FALSE(mapa.Excluir(dto));
    EXPECT_EQ(Linhas("SELECT pk_codigo FROM tb_cad_linha_produto"), "2");

    SemFalha();
    caixas->ExpectMsgBox(dlg::vbYes);
    EXPECT_TRUE(mapa.Excluir(dto));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cad_linha_produto"), "0");
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas"), "Exclusão Cadastro Linha de Produto Livre");
}

TEST_F(LinhaProdutoTest, ConsultaPorCodigoGrupoECondicao) {
    Db().Exec("INSERT INTO tb_cad_linha_produto VALUES (1, 'Cozinha', '001000', 0), (2, 'Mesa posta', '002000', 1), "
              "(3, 'Jantar', '002000', 0)");
    cMapLinhaProduto mapa;
    auto dto = std::make_shared<dtoTelasConsulta>();
    dto->Codigo = "2";
    ASSERT_TRUE(mapa.ObtemDadosLinhaProduto(dto));
    auto l = dto->colecao()->ItemAs<cDPLinhaProduto>(rt::Variant("1"));
    EXPECT_EQ(l->Codigo, 2);
    EXPECT_EQ(l->NomeGrupo, "Louças");
    EXPECT_EQ(l->Inativo, 1);
    EXPECT_EQ(l->ChaveColecao, 1);

    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> lista;
    mapa.PreencheComboPesquisa(campos, lista);
    ASSERT_EQ(lista.size(), 3u);
    dto = std::make_shared<dtoTelasConsulta>();
    dto->Condicao = campos->CondicaoOpcao(1, 0, "louç");  // the screen's option over "SubGrupo"
    ASSERT_FALSE(mapa.ObtemDadosLinhaProduto(dto));      // capitals against stored "Louças": nothing
    dto->Condicao = campos->CondicaoCriterio("SubGrupo", "Contém", "louç");
    dto->IDGrupo = "002000";
    ASSERT_TRUE(mapa.ObtemDadosLinhaProduto(dto));
    EXPECT_EQ(dto->colecao()->Count(), 2);
    EXPECT_EQ(dto->Condicao->Sql(), "(maiusculas(GP.nome) LIKE '%LOUÇ%') AND (TLP.fk_grupo = '002000')");

    // A condition over a column this lookup does not offer is refused.
    cColecaoMetaDados outra;
    outra.Adicione("Razão", "CL.razao_social", "cliente", eTipodeDados::Alfanumerico, 0);
    dto = std::make_shared<dtoTelasConsulta>();
    dto->Condicao = outra.CondicaoCriterio("Razão", "Contém", "x");
    caixas->ExpectInputBox("");
    EXPECT_FALSE(mapa.ObtemDadosLinhaProduto(dto));
    EXPECT_NE(caixas->LastBox().prompt.find("A condição de pesquisa usa um campo que esta consulta não oferece."),
              std::string::npos);
}

TEST_F(LinhaProdutoTest, VinculoDeProdutoUmPorProduto) {
    Db().Exec("INSERT INTO tb_cad_linha_produto VALUES (1, 'A', '001000', 0), (2, 'B', '001000', 0)");
    cMapLinhaProduto mapa;
    int32_t linha = 1;
    EXPECT_TRUE(mapa.PersistiDadosRelLinhaProduto("000123", linha, 3));
    linha = 2;
    EXPECT_TRUE(mapa.PersistiDadosRelLinhaProduto("000123", linha, 3));
    EXPECT_EQ(Linhas("SELECT fk_produto, fk_linhaproduto FROM tb_rel_cadlinha_produto"), "000123,2");
    EXPECT_TRUE(mapa.ApagaRelLinhaProduto("000123", 3));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_rel_cadlinha_produto"), "0");
}

TEST_F(LinhaProdutoTest, GruposPorCodigoStatusETodos) {
    cMapGrupoProd mapa;
    auto dto = std::make_shared<dtoTelasConsulta>();
    dto->Codigo = "0";
    ASSERT_TRUE(mapa.ObtemDadosGrupo(dto));
    std::string codigos;
    for (const auto& v : *dto->colecao()) codigos += v.AsObject<cDPGrupo>()->Codigo + " ";
    EXPECT_EQ(codigos, "001000 002000 002001 10 ");  // codes compare as text

    dto = std::make_shared<dtoTelasConsulta>();
    ASSERT_TRUE(mapa.ObtemDadosGrupo(dto, 2));
    EXPECT_EQ(dto->colecao()->Count(), 1);
    EXPECT_EQ(dto->colecao()->ItemAs<cDPGrupo>(rt::Variant("002001"))->Nome, "Pratos");

    dto = std::make_shared<dtoTelasConsulta>();
    dto->Codigo = "2000";
    EXPECT_FALSE(mapa.ObtemDadosGrupo(dto));  // "2000" is not the code "002000"
    std::string codigo = "002000";
    EXPECT_TRUE(mapa.VerificarExistenciaGrupo(codigo));
    codigo = "x' OR '1'='1";
    EXPECT_FALSE(mapa.VerificarExistenciaGrupo(codigo));
}

} // namespace

namespace {

// The frame's fill by code, over the group lookup.
class LeitorDeGrupo : public cMapeador {
public:
    LeitorDeGrupo() : cMapeador("LeitorDeGrupo", Nivel::Nenhum) {}
    std::shared_ptr<cDPGrupo> Obter(const std::string& codigo) {
        return ObtemPorCodigo<cDPGrupo>(codigo, false, [&](std::shared_ptr<dtoTelasConsulta>& dto) {
            return grupos_.ObtemDadosGrupo(dto);
        });
    }

private:
    cMapGrupoProd grupos_;
};

TEST_F(LinhaProdutoTest, PreenchePorCodigoTomaOObjetoDaChave) {
    LeitorDeGrupo leitor;
    auto g = leitor.Obter("002000");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Nome, "Louças");
    EXPECT_EQ(leitor.Obter("999"), nullptr);
}

TEST_F(LinhaProdutoTest, CriadosPeloProgId) {
    for (const char* progId : {"Jarnel.cMapMarca", "Jarnel.cMapGrupoProd", "Jarnel.cMapLinhaProduto",
                               "Jarnel.cMapConsultasCadastros"}) {
        auto objeto = com::CreateObject(progId);
        EXPECT_NE(std::dynamic_pointer_cast<cMapeador>(objeto), nullptr) << progId;
    }
}

} // namespace
