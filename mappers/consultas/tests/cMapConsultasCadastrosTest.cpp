#include <core/tests/PersistenciaFixture.h>

#include <mappers/consultas/cMapConsultasCadastros.h>

#include <domain/cadastros/cDPBemImobilizado.h>
#include <domain/comissao/cDPComissaoDefinicao.h>
#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/faturamento/cDPCadastroTributacao.h>
#include <domain/pessoas/cDPGrupoPersonalizado.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPGrupoApresentacao.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPMarca.h>

namespace {

using K = eConsultaCadastro;

class ConsultasTest : public PersistenciaTest {
protected:
    void SetUp() override {
        PersistenciaTest::SetUp();
        Db().Exec("DELETE FROM cliente; DELETE FROM tb_marca; DELETE FROM grupo; DELETE FROM tb_bem_imobilizado; "
                  "DELETE FROM cadastro_unidades; DELETE FROM tb_grupo_apresentacao;");
        Db().Exec("INSERT INTO tb_bem_imobilizado (pk_bem_imobilizado, descricao_bem, inativo) VALUES "
                  "(3, 'Balcão', 0), (4, 'Balança', 1)");
        Db().Exec("INSERT INTO cadastro_unidades VALUES (1, 'Unidade', 'UN', 0), (2, 'Caixa', 'CX', 1), "
                  "(3, 'Quilo', 'KG', 0)");
        Db().Exec("INSERT INTO tb_grupo_apresentacao VALUES (7, 'Kit Festa', 1), (8, 'Kit Praia', 1)");
        Db().Exec("DELETE FROM tb_grupo_personalizado; DELETE FROM tb_grupo_personalizado_tipo; "
                  "DELETE FROM tb_endereco_estoque; DELETE FROM tb_cadastro_tributacao;");
        Db().Exec("INSERT INTO tb_grupo_personalizado_tipo VALUES (1, 'Perfil'), (2, 'Origem')");
        Db().Exec("INSERT INTO tb_grupo_personalizado VALUES (4, 1, 'Atacado'), (5, 2, 'Indicação')");
        Db().Exec("INSERT INTO tb_endereco_estoque (pk_endereco_estoque, fk_empresa, descricao, inativo) VALUES "
                  "(1, 3, 'Prateleira A', 0), (2, 3, 'Prateleira B', 1)");
        Db().Exec("INSERT INTO tb_cadastro_tributacao VALUES (1, 'Tributado', 0), (2, 'Isento', 0), (3, 'Antigo', 1)");
        Db().Exec("DELETE FROM tb_cadastro_comissao_definicao; DELETE FROM tb_cadastro_comissao_participante; "
                  "DELETE FROM tb_cadastro_comissao_grupo_participantes;");
        Db().Exec("INSERT INTO tb_cadastro_comissao_participante (pk_participante, nome_participante, inativo) VALUES "
                  "(1, 'Ana', 0), (2, 'Bia', 1)");
        Db().Exec("INSERT INTO tb_cadastro_comissao_grupo_participantes VALUES (5, 10, 'Equipe Norte'), "
                  "(6, 11, 'Equipe Sul')");
        Db().Exec("INSERT INTO tb_cadastro_comissao_definicao VALUES (1, 5, 1, 60.5, 0), (2, 5, 2, 39.5, 0), "
                  "(3, 6, 1, 100, 0)");
        Db().Exec("INSERT INTO cliente (codigo, razao_social, nome_fantasia, cgc, bairro, telefone, cidade, uf, inativo) "
                  "VALUES (15, 'Mercado Silva', 'Silva', '12345678000195', 'Centro', '4133334444', 'Curitiba', 'PR', 0), "
                  "(16, 'Padaria da Silva', 'Pão Bom', NULL, NULL, NULL, NULL, NULL, 0), "
                  "(17, 'Silva Inativo', 'Velho', NULL, NULL, NULL, NULL, NULL, 1), "
                  "(18, 'Loja 100%', 'Cem', NULL, NULL, NULL, NULL, NULL, 0)");
        Db().Exec("INSERT INTO usuario (codigo, nome, inativo) VALUES (1, 'ANA', 0), (2, 'BRUNO', 1)");
        Db().Exec("INSERT INTO tb_marca (pk_marca, descricao, inativo) VALUES (1, 'Tramontina', 0), (2, 'Tigre', 1)");
        Db().Exec("INSERT INTO grupo (codigo, nome, status) VALUES ('2', 'Dois', 1), ('10', 'Dez', 2)");
    }

    static std::shared_ptr<cDPConsultasCadastros> Pedido(K kind, const char* campo, const char* criterio,
                                                         const char* filtro, bool texto, bool inativos = false) {
        auto p = std::make_shared<cDPConsultasCadastros>();
        p->Consulta = kind;
        p->Campo = campo;
        p->Criterio = criterio;
        p->Filtro = filtro;
        p->TipoString = texto;
        p->MostrarInativo = inativos;
        return p;
    }

    // The codes of the answer in key order "1", "2", ..., read by the kind's data object.
    static std::string Codigos(K kind, const std::shared_ptr<rt::Collection>& col) {
        if (!col) return "<nothing>";
        std::string r;
        for (int32_t i = 1; i <= col->Count(); ++i) {
            const rt::Variant& v = col->Item(rt::Variant(std::to_string(i)));
            std::string c;
            switch (kind) {
                case K::ConsultaCliente: c = std::to_string(v.AsObject<cDPCliente>()->Codigo); break;
                case K::ConsultaUsuario: c = std::to_string(v.AsObject<cDPUsuario>()->Codigo); break;
                case K::ConsultaMarca: c = std::to_string(v.AsObject<cDPMarca>()->Codigo); break;
                case K::ConsultaGrupoProduto: c = v.AsObject<cDPGrupo>()->Codigo; break;
                case K::ConsultaBemImobilizado: c = std::to_string(v.AsObject<cDPBemImobilizado>()->Codigo); break;
                case K::ConsultaUnidade: c = v.AsObject<cDPUnidadeMedida>()->Unidade; break;
                case K::ConsultaCadastroComissaoParticipante:
                    c = std::to_string(v.AsObject<cDPComissaoParticipante>()->Identificador);
                    break;
                case K::ConsultaCadastroComissaoDefinicao:
                    c = std::to_string(v.AsObject<cDPComissaoDefinicao>()->DPParticipante()->Identificador);
                    break;
                case K::ConsultaGrupoPersonalizado:
                    c = std::to_string(v.AsObject<cDPGrupoPersonalizado>()->Identificador);
                    break;
                case K::ConsultaTipoGrupoPersonalizado:
                    c = v.AsObject<cDPTipoGrupoPersonalizado>()->NomeTipoGrupoPersonalizado;
                    break;
                case K::ConsultaEnderecoEstoque: c = v.AsObject<cDPEnderecoEstoque>()->Descricao; break;
                case K::ConsultaGrupoTributacao: c = v.AsObject<cDPCadastroTributacao>()->Nome; break;
                case K::ConsultaGrupoApresentacao:
                    c = std::to_string(v.AsObject<cDPGrupoApresentacao>()->Identificador);
                    break;
                default: c = "?";
            }
            r += (r.empty() ? "" : ",") + c;
        }
        return r;
    }

    // The interface takes the kind by reference.
    std::shared_ptr<rt::Collection> Obter(K kind, std::shared_ptr<cDPConsultasCadastros>& pedido) {
        return engine.ObterCadastros(kind, pedido);
    }

    cMapConsultasCadastros engine;
};

struct CasoConsulta {
    K kind;
    const char* campo;
    const char* criterio;
    const char* filtro;
    bool texto;
    bool inativos;
    const char* codigos;
};

class ConsultaPorTipo : public ConsultasTest, public ::testing::WithParamInterface<CasoConsulta> {};

TEST_P(ConsultaPorTipo, TabelaRotuloAtivosEOrdem) {
    const auto& c = GetParam();
    auto pedido = Pedido(c.kind, c.campo, c.criterio, c.filtro, c.texto, c.inativos);
    EXPECT_EQ(Codigos(c.kind, Obter(c.kind, pedido)), c.codigos);
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, ConsultaPorTipo,
    ::testing::Values(
        CasoConsulta{K::ConsultaCliente, "Código", "Igual", "15", false, false, "15"},
        CasoConsulta{K::ConsultaCliente, "Código", "Igual", "17", false, false, ""},      // inactive
        CasoConsulta{K::ConsultaCliente, "Código", "Igual", "17", false, true, "17"},
        CasoConsulta{K::ConsultaCliente, "Razão Social", "Termina", "SILVA", true, false, "15,16"},  // ordered by the column
        CasoConsulta{K::ConsultaCliente, "Razão Social", "Inicia", "silva", true, true, "17"},
        CasoConsulta{K::ConsultaCliente, "Razão Social", "Contém", "silva", true, false, "15,16"},
        CasoConsulta{K::ConsultaCliente, "Razão Social", "Contém", "100%", true, false, "18"},
        CasoConsulta{K::ConsultaCliente, "Nome Fantasia", "Igual", "pão bom", true, false, "16"},
        CasoConsulta{K::ConsultaCliente, "Código", "Maior", "15", false, false, "16,18"},
        CasoConsulta{K::ConsultaCliente, "Código", "Contém", "1", false, false, "15,16,18"},
        CasoConsulta{K::ConsultaCliente, "", "", "", false, false, "15,16,18"},           // no filter: active only
        CasoConsulta{K::ConsultaUsuario, "nome", "Contém", "", true, false, "1,2"},       // users: never active-only
        CasoConsulta{K::ConsultaMarca, "Descrição", "Inicia", "t", true, false, "1"},
        CasoConsulta{K::ConsultaMarca, "Descrição", "Inicia", "t", true, true, "2,1"},
        CasoConsulta{K::ConsultaGrupoProduto, "Código", "Igual", "10", true, false, "10"},  // no inactive column
        CasoConsulta{K::ConsultaGrupoProduto, "Nome", "Contém", "", true, false, "2,10"},
        CasoConsulta{K::ConsultaBemImobilizado, "Descrição", "Inicia", "bal", true, false, "3"},
        CasoConsulta{K::ConsultaBemImobilizado, "Descrição", "Inicia", "bal", true, true, "4,3"},
        CasoConsulta{K::ConsultaUnidade, "Unidade", "Diferente", "kg", true, false, "UN"},
        CasoConsulta{K::ConsultaUnidade, "Código", "Menor", "3", false, true, "UN,CX"},
        CasoConsulta{K::ConsultaGrupoApresentacao, "Descrição", "Termina", "festa", true, false, "7"},
        CasoConsulta{K::ConsultaGrupoApresentacao, "Identificador", "Maior", "0", false, false, "7,8"},
        CasoConsulta{K::ConsultaCadastroComissaoParticipante, "Participante", "Contém", "", true, false, "1"},
        CasoConsulta{K::ConsultaGrupoPersonalizado, "Descrição", "Contém", "a", true, false, "4,5"},
        CasoConsulta{K::ConsultaTipoGrupoPersonalizado, "Identificador", "Igual", "2", false, false, "Origem"},
        CasoConsulta{K::ConsultaEnderecoEstoque, "Descrição", "Inicia", "prat", true, false, "Prateleira A"},
        CasoConsulta{K::ConsultaGrupoTributacao, "Código", "Maior", "0", false, false, "Tributado,Isento"},
        CasoConsulta{K::ConsultaGrupoTributacao, "Descrição", "Termina", "O", true, true, "Antigo,Isento,Tributado"},
        CasoConsulta{K::ConsultaCadastroComissaoDefinicao, "Nome Grupo", "Igual", "equipe sul", true, false, "1"},
        CasoConsulta{K::ConsultaCadastroComissaoDefinicao, "Nome Participante", "Inicia", "bi", true, false, "2"}));

TEST_F(ConsultasTest, DefinicaoDeComissaoTrazGrupoParticipanteEPercentual) {
    auto pedido = Pedido(K::ConsultaCadastroComissaoDefinicao, "Nome Participante", "Igual", "bia", true);
    auto col = Obter(K::ConsultaCadastroComissaoDefinicao, pedido);
    ASSERT_NE(col, nullptr);
    ASSERT_EQ(col->Count(), 1);  // the definitions have no active-only rule
    auto d = col->ItemAs<cDPComissaoDefinicao>(rt::Variant("1"));
    EXPECT_EQ(d->DPGrupoParticipante()->Identificador, 5);
    EXPECT_EQ(d->DPGrupoParticipante()->NomeGrupoParticipante, "Equipe Norte");
    EXPECT_EQ(d->DPParticipante()->Identificador, 2);
    EXPECT_EQ(d->DPParticipante()->NomeParticipante, "Bia");
    EXPECT_EQ(d->PercentualParticipacao, rt::Currency::FromDouble(39.5));
}

TEST_F(ConsultasTest, ObjetoDoClientePreenchido) {
    auto pedido = Pedido(K::ConsultaCliente, "Código", "Igual", "15", false);
    auto col = Obter(K::ConsultaCliente, pedido);
    ASSERT_NE(col, nullptr);
    ASSERT_EQ(col->Count(), 1);
    auto c = col->ItemAs<cDPCliente>(rt::Variant("1"));
    EXPECT_EQ(c->DPPessoa()->RazaoSocial, "Mercado Silva");
    EXPECT_EQ(c->DPPessoa()->NomeFantasia, "Silva");
    EXPECT_EQ(c->DPPessoa()->Bairro, "Centro");
    EXPECT_EQ(c->DPPessoa()->DPCidade()->Descricao, "Curitiba");
    EXPECT_EQ(c->DPPessoa()->DPCidade()->Estado, "PR");

    pedido = Pedido(K::ConsultaCliente, "Código", "Igual", "16", false);
    c = Obter(K::ConsultaCliente, pedido)->ItemAs<cDPCliente>(rt::Variant("1"));
    EXPECT_EQ(c->DPPessoa()->Bairro, "");  // a Null text reads empty
}

TEST_F(ConsultasTest, TiposSemRespostaNaoConsultam) {
    for (K kind : {K::ConsultaConveniado, K::ConsultaPortador, K::ConsultaObservacao, K::ConsultaNota, K::ConsultaValor,
                   K::ConsultaCentroCusto, K::ConsultaEstado, K::ConsultaFuncionario}) {
        // Their tables need not even exist: no statement is sent.
        auto pedido = Pedido(kind, "Código", "Igual", "1", false);
        EXPECT_EQ(Obter(kind, pedido), nullptr) << static_cast<int>(kind);
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(ConsultasTest, RotuloOuCriterioDesconhecidoRecusado) {
    struct Caso {
        const char* campo;
        const char* criterio;
        const char* filtro;
    };
    for (auto c : {Caso{"razao_social", "Contém", "x"}, Caso{"Código", "Contém' OR 1=1 --", "x"},
                   Caso{"Código", "Igual", "1 OR 1=1"}}) {
        caixas->ExpectInputBox("");
        auto pedido = Pedido(K::ConsultaCliente, c.campo, c.criterio, c.filtro, false);
        EXPECT_EQ(Obter(K::ConsultaCliente, pedido), nullptr) << c.campo << " " << c.criterio;
        EXPECT_EQ(caixas->LastBox().title, "Suporte Técnico");
    }
    caixas->ExpectInputBox("");
    auto pedido = Pedido(K::ConsultaCliente, "Cidade dos clientes", "Igual", "x", true);
    EXPECT_EQ(Obter(K::ConsultaCliente, pedido), nullptr);
    EXPECT_NE(caixas->LastBox().prompt.find("cMapConsultaCadastros - ObterRegistros"), std::string::npos);
}

TEST_F(ConsultasTest, FinanceiroSemFiltroDeAtivosESemOrdem) {
    auto f = std::make_shared<cDPConsultasFinanceiro>();
    auto pede = [&](K kind, const char* campo, const char* criterio, const char* filtro, bool texto) {
        f->Consulta = kind;
        f->Campo = campo;
        f->Criterio = criterio;
        f->Filtro = filtro;
        f->TipoString = texto;
        return engine.ObterCadastrosFinanceiro(kind, f);
    };
    auto col = pede(K::ConsultaCliente, "Razão Social", "Contém", "silva", true);
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->Count(), 3);  // the inactive client too
    col = pede(K::ConsultaCliente, "Razão Social", "Contém", "", true);
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->Count(), 4);
    col = pede(K::ConsultaGrupoProduto, "Nome", "Igual", "nada", true);
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->Count(), 0);  // nothing matched: empty, no message
    EXPECT_EQ(pede(K::ConsultaGrupoCliente, "Código", "Igual", "1", false), nullptr);
    EXPECT_TRUE(caixas->Boxes().empty());
}

} // namespace
