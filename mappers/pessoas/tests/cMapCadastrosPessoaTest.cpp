/*
 * Runs the region, route, person group, country and document type mappers against the test
 * database and checks the objects they return, the rows they leave and the boxes they show. The
 * fixture empties the tables, the cases insert their own rows through Db(), call a mapper and
 * compare the table text read back by Linhas. Boxes are scripted on caixas before the call that
 * shows them, so an expectation has to stand ahead of its save or delete. One parameterised
 * scenario covers the delete of both regions and routes.
 */
#include "MapeadoresPessoaFixture.h"

#include <mappers/pessoas/cMapCadastroRegiao.h>
#include <mappers/pessoas/cMapCadastrosPessoa.h>
#include <mappers/pessoas/cMapCidades.h>

#include <domain/cadastros/cDPPais.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/pessoas/cDPCadastroRegiao.h>
#include <domain/pessoas/cDPCadastroRotas.h>
#include <domain/pessoas/cDPGrupoPessoa.h>
#include <domain/pessoas/dtoCadastroRegiao.h>
#include <domain/pessoas/dtoCadastroRotas.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <dlg/Dialogs.h>
#include <com/Registry.h>

namespace {

class CadastrosPessoaTest : public MapeadoresPessoaTest {
protected:
    void SetUp() override {
        MapeadoresPessoaTest::SetUp();
        // The expected codes depend on these tables starting empty: the new region is 5 only
        // because the case itself stored 3 and 4, and the first country is 1 only because none is
        // left from another case.
        Db().Exec("DELETE FROM cliente; DELETE FROM cadastro_regioes; DELETE FROM cadastro_rotas; "
                  "DELETE FROM grupo_clientes; DELETE FROM tb_pais; DELETE FROM tipo_documento;");
    }
    // Wraps one object in a collection under the key "1", the shape in which the region save takes
    // its input.
    static std::shared_ptr<rt::Collection> Uma(rt::ObjectPtr objeto) {
        auto c = std::make_shared<rt::Collection>();
        c->Add(rt::Variant(objeto), rt::Variant("1"));
        return c;
    }
};

// A changed region is copied into the clients that carry its name, because cliente keeps
// nome_regiao beside the code. The same mapper then inserts a new region, and a company without
// regions reads as False.
TEST_F(CadastrosPessoaTest, RegiaoAlteradaRenomeiaNosClientes) {
    // Two clients sit in region 3 and one in region 4, so the rename can be seen to reach the
    // first two and to leave the third alone.
    Db().Exec("INSERT INTO cadastro_regioes (codigo, descricao, empresa) VALUES (3, 'Norte', 3), (4, 'Sul', 3); "
              "INSERT INTO cliente (codigo, codigo_regiao, nome_regiao) VALUES (1, 3, 'Norte'), (2, 3, 'Norte'), "
              "(3, 4, 'Sul')");
    cMapCadastroRegiao mapa;
    auto lidas = std::make_shared<rt::Collection>();
    ASSERT_TRUE(mapa.ObtemDadosCadastroRegiao(3, lidas));
    // The key is the position in the list, not the region's code: region 3 is the first one read,
    // so it is found under "1" and its ChaveColecao is 1.
    auto norte = lidas->ItemAs<cDPCadastroRegiao>(rt::Variant("1"));
    EXPECT_EQ(norte->ChaveColecao, 1);
    // The apostrophe would end an SQL text early if it were not escaped; the clients' rows below
    // show that it arrives whole.
    norte->Descricao = "Norte d'Oeste";
    auto dto = std::make_shared<dtoCadastroRegiao>();
    // Alterar chooses the kind of save: True updates the stored region, and False further down
    // inserts a new one.
    dto->Alterar = true;
    caixas->ExpectMsgBox();
    ASSERT_TRUE(mapa.Salvar(lidas, dto));
    EXPECT_EQ(caixas->LastBox().prompt, "Dados Atualizados com sucesso!");
    EXPECT_EQ(Linhas("SELECT codigo, nome_regiao FROM cliente ORDER BY codigo"), "1,Norte d'Oeste|2,Norte d'Oeste|3,Sul");
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas"), "Alteração Cadastro Região Norte d'Oeste,Cadastro Região");

    auto nova = std::make_shared<cDPCadastroRegiao>();
    nova->Descricao = "Leste";
    nova->Empresa = 3;
    dto->Alterar = false;
    caixas->ExpectMsgBox();
    auto novas = Uma(nova);
    ASSERT_TRUE(mapa.Salvar(novas, dto));
    // The code after the highest stored one, 4 + 1 = 5, is written back into the caller's object.
    EXPECT_EQ(nova->Codigo, 5);
    auto vazia = std::make_shared<rt::Collection>();
    EXPECT_FALSE(mapa.ObtemDadosCadastroRegiao(9, vazia));
}

// The delete through the interface asks first, and the delete, its
// replication row and its audit row stand or fall together.
struct ExclusaoCaso {
    // Serves twice: as the table named in the SQL of the case and as the switch by which Excluir
    // picks the mapper.
    const char* tabela;
    const char* historico;
};

class ExcluirNumaUnidade : public CadastrosPessoaTest, public ::testing::WithParamInterface<ExclusaoCaso> {
protected:
    // Builds a new dto and a new mapper on each call, so the three attempts of the scenario share
    // nothing but the database. A table other than cadastro_regioes goes to the routes mapper.
    bool Excluir() {
        if (std::string(GetParam().tabela) == "cadastro_regioes") {
            auto dto = std::make_shared<dtoCadastroRegiao>();
            dto->DPCadastroRegiao()->Codigo = 7;
            dto->DPCadastroRegiao()->Descricao = "Oeste";
            dto->DPCadastroRegiao()->Empresa = 3;
            return cMapCadastroRegiao().Excluir(dto);
        }
        auto dto = std::make_shared<dtoCadastroRotas>();
        dto->DPCadastroRotas()->Codigo = 7;
        dto->DPCadastroRotas()->Descricao = "Oeste";
        dto->DPCadastroRotas()->Empresa = 3;
        return cMapCadastroRotas().Excluir(dto);
    }
};

// Three attempts on the same row: refused by the user, confirmed with a failing audit, and
// confirmed with everything working. Only the last may change the tables.
TEST_P(ExcluirNumaUnidade, NaoGuardaORegistroEAuditoriaQueFalhaDesfazTudo) {
    const std::string tabela = GetParam().tabela;
    prps.CompartilharItem("3", int32_t{1});
    // The replication table is emptied after the insert, so the counts below start from zero and
    // speak of the delete alone.
    Db().Exec("INSERT INTO " + tabela + " (codigo, descricao, empresa) VALUES (7, 'Oeste', 3); DELETE FROM replicacao");
    caixas->ExpectMsgBox(dlg::vbNo);
    EXPECT_FALSE(Excluir());
    EXPECT_EQ(caixas->LastBox().prompt, "Confirma exclusão do registro?");
    EXPECT_EQ(Linhas("SELECT codigo FROM " + tabela), "7");

    // With inserts into log_senhas made to fail, the confirmed delete breaks at its audit row. The
    // input box scripted next is the error report.
    Falha("log_senhas", "INSERT");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectInputBox("");
    EXPECT_FALSE(Excluir());
    EXPECT_EQ(Linhas("SELECT codigo FROM " + tabela), "7");
    // "0/0" shows that the replication row was undone along with the delete; a row left here would
    // repeat elsewhere a delete that never took place.
    EXPECT_EQ(Linhas("SELECT (SELECT count(*) FROM replicacao) || '/' || (SELECT count(*) FROM log_senhas)"), "0/0");

    SemFalha();
    caixas->ExpectMsgBox(dlg::vbYes);
    EXPECT_TRUE(Excluir());
    EXPECT_EQ(Linhas("SELECT count(*) FROM " + tabela), "0");
    // The replicated statement carries the code as quoted text, '7', and the comparison is exact,
    // so a change in how the mapper writes the delete shows up here.
    EXPECT_EQ(Linhas("SELECT descricao FROM replicacao WHERE descricao LIKE 'DELETE%'"),
              "DELETE FROM " + tabela + " WHERE codigo = '7'");
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas"), GetParam().historico);
}

// The table name becomes the suffix of the test name. GoogleTest takes only letters, digits and
// underscores there and wants each suffix unique, which a further table must respect.
INSTANTIATE_TEST_SUITE_P(RegioesERotas, ExcluirNumaUnidade,
                         ::testing::Values(ExclusaoCaso{"cadastro_regioes", "Exclusão Cadastro Região Oeste"},
                                           ExclusaoCaso{"cadastro_rotas", "Exclusão Cadastro Rotas Oeste"}),
                         [](const auto& info) { return std::string(info.param.tabela); });

// A route that a client still uses is kept, and the user is told which client holds it; an unused
// route is deleted by the same call.
TEST_F(CadastrosPessoaTest, RotaEmUsoNaoEExcluida) {
    Db().Exec("INSERT INTO cadastro_rotas (codigo, descricao, quilometro, empresa) VALUES (1, 'Centro', '12', 3), "
              "(2, 'Vale', '40', 3); INSERT INTO cliente (codigo, nome_fantasia, codigo_rota) VALUES (8, 'Bar do Zé', 1)");
    cMapCadastroRotas mapa;
    auto dto = std::make_shared<dtoCadastroRotas>();
    dto->DPCadastroRotas()->Codigo = 1;
    dto->DPCadastroRotas()->Descricao = "Centro";
    // Two boxes in order: the confirmation, answered Yes, and then the refusal. The use by a
    // client is therefore reported after the question, and LastBox is the refusal.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    EXPECT_FALSE(mapa.ChamaExclusaoRegistro(dto));
    EXPECT_EQ(caixas->LastBox().prompt, "Registro com movimentação no cliente: \n8 - Bar do Zé");
    EXPECT_EQ(Linhas("SELECT codigo FROM cadastro_rotas ORDER BY codigo"), "1|2");

    dto->DPCadastroRotas()->Codigo = 2;
    dto->DPCadastroRotas()->Descricao = "Vale";
    dto->DPCadastroRotas()->Empresa = 3;
    caixas->ExpectMsgBox(dlg::vbYes);
    EXPECT_TRUE(mapa.ChamaExclusaoRegistro(dto));
    EXPECT_EQ(Linhas("SELECT codigo FROM cadastro_rotas"), "1");
    // A single audit row, for Vale: the refused delete of Centro left none.
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas"), "Exclusão Cadastro Rotas Vale,Cadastro Rotas");
}

TEST_F(CadastrosPessoaTest, GruposPaisesETiposDeDocumento) {
    // Group 2 is inserted before group 1, so the order "1,2" expected below comes from the read
    // and not from the insertion.
    Db().Exec("INSERT INTO grupo_clientes (codigo, descricao, empresa, inativo) VALUES (2, 'Atacado', 3, 1), "
              "(1, 'Varejo', 3, 0); INSERT INTO tipo_documento (codigo, descricao, empresa, tipo) VALUES "
              "(1, '01-Dinheiro ', 3, 1), (2, '  Cheque  ', 3, 3), (3, 'A1-Outro', 3, 0), (4, '1-Cartão', 3, 2)");
    auto dto = std::make_shared<dtoTelasConsulta>();
    ASSERT_TRUE(cMapGrupoPessoa().ObtemDadosGrupoPessoa(dto));
    EXPECT_EQ(Codigos<cDPGrupoPessoa>(dto->colecao()), "1,2");  // no inactive filter

    auto tipos = std::make_shared<rt::Collection>();
    // With 0 as the second argument the types 0, 1, 2 and 3 stored above are all returned, keyed
    // by code.
    ASSERT_TRUE(cMapTipoDocumento().ObtenhaDados(tipos, 0));
    // Outer spaces go, and so does a prefix of two digits and a dash: "01-Dinheiro " gives
    // "Dinheiro". "A1-Outro" starts with a letter and "1-Cartão" has one digit only, so both stay
    // whole.
    struct Caso {
        const char* chave;
        const char* descricao;
    } casos[] = {{"1", "Dinheiro"}, {"2", "Cheque"}, {"3", "A1-Outro"}, {"4", "1-Cartão"}};
    for (const auto& c : casos)
        EXPECT_EQ(tipos->ItemAs<cDPTipoDocumento>(rt::Variant(c.chave))->Descricao(), c.descricao) << c.chave;
    EXPECT_EQ(tipos->ItemAs<cDPTipoDocumento>(rt::Variant("1"))->Empresa, "3");

    cMapPais paises;
    int32_t um = 1;
    // A country that does not exist is a null pointer, so callers have to test the pointer before
    // reading it.
    EXPECT_EQ(paises.ObterPais(um), nullptr);
    auto brasil = std::make_shared<cDPPais>();
    brasil->NomePais = "Brasil";
    brasil->CodigoBacen = 1058;
    auto r = paises.Salvar(brasil);
    EXPECT_TRUE(r->Resultado);
    // The object came without a key, so the save gives it the first free one, 1, and reports it
    // both in the result and in the object.
    EXPECT_EQ(r->CodigoRegistro, 1);
    EXPECT_EQ(brasil->Identificador, 1);
    EXPECT_EQ(paises.ObterPais(um)->CodigoBacen, 1058);
    auto repetido = std::make_shared<cDPPais>();
    repetido->Identificador = 1;
    r = paises.Salvar(repetido);  // refused before the insert: no error report
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "País já cadastrado com o código 1!");
    EXPECT_EQ(paises.ObterPais(um)->NomePais, "Brasil");
    EXPECT_EQ(repetido->Identificador, 1);  // a key of its own stays

    // A new country whose insert fails gives its key back: saved again,
    // after another workstation took that key, it takes the next free one.
    auto argentina = std::make_shared<cDPPais>();
    argentina->NomePais = "Argentina";
    Falha("tb_pais", "INSERT");
    caixas->ExpectInputBox("");
    EXPECT_FALSE(paises.Salvar(argentina)->Resultado);
    EXPECT_EQ(argentina->Identificador, 0);
    SemFalha();
    // Key 2 is the one the failed save had reached for. Had the object kept it, the next save
    // would be refused as already registered instead of taking 3.
    Db().Exec("INSERT INTO tb_pais (pk_pais, nome_pais) VALUES (2, 'Chile')");
    EXPECT_TRUE(paises.Salvar(argentina)->Resultado);
    EXPECT_EQ(Linhas("SELECT pk_pais, nome_pais FROM tb_pais ORDER BY 1"), "1,Brasil|2,Chile|3,Argentina");
}

TEST_F(CadastrosPessoaTest, CriadosPeloProgIdRespondemPelaInterface) {
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapCidades>("Jarnel.cMapCidades"));
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapCadastroRegiao>("Jarnel.cMapCadastroRegiao"));
    EXPECT_NO_THROW(com::CreateObjectAs<cImapCadastroRotas>("Jarnel.cMapCadastroRotas"));
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapGrupoPessoa>("Jarnel.cMapGrupoPessoa"));
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapPais>("Jarnel.cMapPais"));
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapTipoDocumento>("Jarnel.cMapTipoDocumento"));
    // Each object created above is released at the end of its own statement, so a level other than
    // 0 here means that some mapper did not give its level back.
    EXPECT_EQ(Nivel(), 0);
}

}  // namespace
