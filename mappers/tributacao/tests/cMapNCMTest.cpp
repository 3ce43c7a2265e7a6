/*
 * Tests cMapNCM and, in the last test, cMapTipoServico, whose audited writes and searches work
 * alike over different tables. Writes report through a cDPRetorno with result, message and key,
 * and the tests compare that answer with the rows in the table and in log_senhas. Failures are
 * provoked with Falha and lifted with SemFalha, to show that a row and its audit entry are saved
 * together or not at all. Searches are checked for case, limit, keys and unknown field names.
 */
#include <mappers/testing/MapeadoresTest.h>

#include <mappers/tributacao/cMapNCM.h>
#include <mappers/tributacao/cMapTipoServico.h>

#include <domain/faturamento/cDPNCM.h>
#include <domain/faturamento/cDPTipoServico.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>

namespace {

class NCMTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM tb_ncm; DELETE FROM tb_tipo_servico;");
    }
    // The three rates differ, so a value written to or read from the wrong column shows up. The
    // key is not set here; a test that needs one assigns it.
    static std::shared_ptr<cDPNCM> NCM(std::string ncm, std::string descricao) {
        auto n = std::make_shared<cDPNCM>();
        n->NCM = std::move(ncm);
        n->Descricao = std::move(descricao);
        n->AliquotaNacional = 13.45;
        n->AliquotaInternacional = 24.9;
        n->AliquotaEstadual = 18;
        return n;
    }
    // The highest key is that of the row just created only while nothing else inserts; the test
    // with the trigger relies on exactly that difference.
    std::string Ultimo() { return Valor("SELECT max(pk_ncm) FROM tb_ncm"); }
};

TEST_F(NCMTest, CriaEditaExcluiComAuditoria) {
    cMapNCM mapa;
    auto n = NCM("22021000", "AGUAS MINERAIS");
    auto criado = mapa.Criar(n);
    ASSERT_TRUE(criado);
    EXPECT_TRUE(criado->Resultado);
    EXPECT_EQ(criado->Mensagem, "Registro salvo com sucesso!");
    EXPECT_EQ(std::to_string(criado->CodigoRegistro), Ultimo());
    EXPECT_EQ(Linhas("SELECT ncm, descricao, aliquota_ibpt_nacional, aliquota_ibpt_internacional, "
                     "aliquota_ibpt_estadual FROM tb_ncm"),
              "22021000,AGUAS MINERAIS,13.45,24.9,18");

    int32_t chave = criado->CodigoRegistro;
    auto lido = mapa.ObterRegistro(chave);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Codigo, chave);
    EXPECT_EQ(lido->NCM, "22021000");
    EXPECT_DOUBLE_EQ(lido->AliquotaInternacional, 24.9);
    EXPECT_DOUBLE_EQ(lido->AliquotaEstadual, 18);

    lido->Descricao = "AGUAS";
    auto editado = mapa.Editar(lido);
    EXPECT_TRUE(editado->Resultado);
    EXPECT_EQ(editado->CodigoRegistro, chave);
    auto excluido = mapa.Excluir(lido);
    EXPECT_TRUE(excluido->Resultado);
    EXPECT_EQ(excluido->Mensagem, "Registro excluído com sucesso!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_ncm"), "0");
    // Sorting by text puts the entries in the order change, deletion, insertion, not the order
    // they happened. The texts differ in what they name: the insertion gives only the description,
    // the change the NCM code, and the deletion the row's key.
    EXPECT_EQ(Linhas("SELECT historico, tela, codigo_usuario FROM log_senhas ORDER BY historico"),
              "Alteração - Cadastro NCM: 22021000 - AGUAS,Cadastro NCM,5|"
              "Exclusão NCM:  " + std::to_string(chave) + " - AGUAS,Cadastro NCM,5|"
              "Inclusão - Cadastro NCM: AGUAS MINERAIS,Cadastro NCM,5");
    EXPECT_FALSE(mapa.ObterRegistro(chave));
    // Success is reported through the returned object alone, without a dialog box.
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Another station's row inserted at the same moment has the higher key:
// the answer is still the key of this row.
TEST_F(NCMTest, ChaveDevolvidaEhADaPropriaLinha) {
    // The trigger adds a second row right after the one under test, which therefore takes a later
    // key. Its WHEN clause lets only NCM 22021000 fire it, so the added row 99999999 does not set
    // it off again.
    Db().Exec("CREATE FUNCTION outra_estacao() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "INSERT INTO tb_ncm (ncm, descricao) VALUES ('99999999', 'OUTRA'); RETURN NULL; END $$; "
              "CREATE TRIGGER outra_estacao AFTER INSERT ON tb_ncm FOR EACH ROW WHEN (NEW.ncm = '22021000') "
              "EXECUTE FUNCTION outra_estacao()");
    cMapNCM mapa;
    auto n = NCM("22021000", "AGUAS MINERAIS");
    auto criado = mapa.Criar(n);
    // CASCADE removes the trigger along with the function. This comes before the assertions,
    // because a failed ASSERT leaves the test at once and would keep the trigger alive for the
    // tests that follow.
    Db().Exec("DROP FUNCTION outra_estacao() CASCADE");
    ASSERT_TRUE(criado && criado->Resultado);
    EXPECT_EQ(std::to_string(criado->CodigoRegistro), Valor("SELECT pk_ncm FROM tb_ncm WHERE ncm = '22021000'"));
    EXPECT_NE(std::to_string(criado->CodigoRegistro), Ultimo());
}

TEST_F(NCMTest, FalhasDesfazemTudo) {
    cMapNCM mapa;
    auto n = NCM("22021000", "AGUAS MINERAIS");
    Falha("tb_ncm", "INSERT");
    caixas->ExpectInputBox("");
    auto r = mapa.Criar(n);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Falha ao salvar o registro!");
    SemFalha();

    // Now the row itself goes in and only its audit entry fails. The count of 0 below shows that
    // the insert was undone with it.
    Falha("log_senhas", "INSERT");
    caixas->ExpectInputBox("");
    r = mapa.Criar(n);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Falha ao inserir o log de senhas!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_ncm"), "0");
    SemFalha();

    // A key that is gone changes no row.
    n->Codigo = 4711;
    // No box is queued here: an update that finds no row is not a database error, but it gives the
    // same message as a failed insert and writes no audit entry.
    r = mapa.Editar(n);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Falha ao salvar o registro!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "0");
}

// The search text is turned into capitals while the column is compared as stored: "cerVeja" finds
// the twelve "CERVEJA" rows and misses "cerveja artesanal". With a limit of 10, the rows 10 to 19
// come back and 20 and 21 are cut.
TEST_F(NCMTest, BuscaEmMaiusculasComLimite) {
    for (int i = 0; i < 12; ++i)
        Db().Exec("INSERT INTO tb_ncm (ncm, descricao, aliquota_ibpt_nacional) VALUES ('" + std::to_string(1000 + i) +
                  "', 'CERVEJA " + std::to_string(10 + i) + "', 5)");
    Db().Exec("INSERT INTO tb_ncm (ncm, descricao) VALUES ('2000', 'cerveja artesanal'), ('3000', NULL)");
    cMapNCM mapa;
    std::string campo = "Descrição", texto = "cerVeja";
    int32_t limite = 10;
    auto achados = mapa.ObtenhaNCM(campo, texto, limite);
    ASSERT_TRUE(achados);
    ASSERT_EQ(achados->Count(), 10);
    for (int i = 0; i < 10; ++i) {
        // The keys of this collection start at "0", not at "1".
        auto n = achados->ItemAs<cDPNCM>(rt::Variant(std::to_string(i)));
        EXPECT_EQ(n->Descricao, "CERVEJA " + std::to_string(10 + i));  // ordered by the column, capitals only
        EXPECT_EQ(n->AliquotaNacional, 0);                             // no rates
        EXPECT_GT(n->Codigo, 0);
    }
    // A limit of 0 means no rows, not an unlimited search; the answer is an empty collection, not
    // null.
    limite = 0;
    EXPECT_EQ(mapa.ObtenhaNCM(campo, texto, limite)->Count(), 0);

    // Only 3000 contains "300". Its description is NULL in the table and is read as a fixed text.
    campo = "NCM", texto = "300", limite = 5;
    achados = mapa.ObtenhaNCM(campo, texto, limite);
    ASSERT_EQ(achados->Count(), 1);
    EXPECT_EQ(achados->ItemAs<cDPNCM>(rt::Variant("0"))->Descricao, "Sem Descrição");

    // A field name outside the known labels is refused with an error report and a null answer. The
    // 14 rows, twelve plus two, show that the text never ran as SQL.
    campo = "ncm; DROP TABLE tb_ncm";
    caixas->ExpectInputBox("");
    EXPECT_FALSE(mapa.ObtenhaNCM(campo, texto, limite));
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_ncm"), "14");
}

TEST_F(NCMTest, PercentualDoNCM) {
    Db().Exec("INSERT INTO tb_ncm (ncm, descricao, aliquota_ibpt_nacional, aliquota_ibpt_internacional, "
              "aliquota_ibpt_estadual) VALUES ('22021000', 'AGUAS', 13.45, 24.9, 18)");
    cMapNCM mapa;
    std::string ncm = "22021000", tipo;
    // Origin 0 takes the national rate and origin 1 the international one.
    int16_t origem = 0;
    EXPECT_DOUBLE_EQ(mapa.ObtenhaValorImposto(ncm, origem, tipo), 13.45);
    origem = 1;
    EXPECT_DOUBLE_EQ(mapa.ObtenhaValorImposto(ncm, origem, tipo), 24.9);
    ncm = "01";
    // An NCM without a row gives 999 instead of a rate, so callers must recognise that value
    // before calculating with it. The search for the record answers an object with key 0, not
    // null.
    EXPECT_DOUBLE_EQ(mapa.ObtenhaValorImposto(ncm, origem, tipo), 999);
    EXPECT_EQ(mapa.BuscaRegistroPorNCM(ncm)->Codigo, 0);
    // The quotes are part of the value searched for; if they ended the string, the condition would
    // match the existing row and its key would not be 0.
    ncm = "22021000' OR '1' = '1";
    EXPECT_EQ(mapa.BuscaRegistroPorNCM(ncm)->Codigo, 0);
}

TEST_F(NCMTest, TiposDeServicoComSeusTextos) {
    // Creating the object by its registered name tests the class registration along with the
    // mapper.
    auto mapa = com::CreateObjectAs<cIMapTipoServico>("Jarnel.cMapTipoServico");
    auto t = std::make_shared<cDPTipoServico>();
    t->CodigoListaServico = "01.07";
    t->Descricao = "SUPORTE TECNICO";
    t->AliquotaMunicipal = 2;
    auto criado = mapa->Criar(t);
    ASSERT_TRUE(criado && criado->Resultado);
    EXPECT_EQ(std::to_string(criado->CodigoRegistro), Valor("SELECT pk_tipo_servico FROM tb_tipo_servico"));
    EXPECT_EQ(Valor("SELECT aliquota_ibpt_municipal FROM tb_tipo_servico"), "2");
    // The creation does not put the key into the object, and both the change and the deletion
    // below need it to find the row.
    t->Codigo = criado->CodigoRegistro;
    EXPECT_TRUE(mapa->Editar(t)->Resultado);
    std::string codigo = "01.07";
    EXPECT_EQ(mapa->BuscaRegistroPorCodigoListaServico(codigo)->Codigo, t->Codigo);
    std::string campo = "Código", texto = "01";
    int32_t limite = 3;
    EXPECT_EQ(mapa->ObtenhaCodigoListaServico(campo, texto, limite)->Count(), 1);
    EXPECT_TRUE(mapa->Excluir(t)->Resultado);
    // Unlike the NCM texts, all three entries name the code and the description, even the
    // deletion.
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas ORDER BY historico"),
              "Alteração - Cadastro Tipo de Serviço: 01.07 - SUPORTE TECNICO,Cadastro Tipo de Serviço|"
              "Exclusão Tipo de Serviço:  01.07 - SUPORTE TECNICO,Cadastro Tipo de Serviço|"
              "Inclusão - Cadastro Tipo de Serviço: 01.07 - SUPORTE TECNICO,Cadastro Tipo de Serviço");
}

}  // namespace
