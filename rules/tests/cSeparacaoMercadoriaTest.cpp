// Goods separation on a real database: its moments stored as the regional
// texts given and cut to their day on a change, the store of a line from
// the argument, the stage registry and the numbering of the three tables.
#include "EntidadesFixture.h"

#include <rules/cCadastroEtapasSepMercadoria.h>
#include <rules/cSeparacaoMercadoria.h>
#include <rules/cSeparacaoMercadoriaCabecalho.h>
#include <rules/cSeparacaoMercadoriaEtapas.h>

#include <rt/Error.h>
#include <rt/Locale.h>

namespace {

class Separacao : public EntidadesTest {
protected:
    // Deleting rows does not turn a sequence back, so the three are restarted as well; the tests
    // count on the first number being 1.
    void SetUp() override {
        EntidadesTest::SetUp();
        Db().Exec("DELETE FROM cadastro_etapas_separacao_mercadoria; DELETE FROM separacao_mercadoria_cabecalho; "
                  "DELETE FROM separacao_mercadoria; DELETE FROM separacao_mercadoria_etapas; "
                  "ALTER SEQUENCE separacao_mercadoria_cabecalho_pk_codigo_seq RESTART; "
                  "ALTER SEQUENCE separacao_mercadoria_pk_codigo_seq RESTART; "
                  "ALTER SEQUENCE separacao_mercadoria_etapas_pk_codigo_seq RESTART");
    }
    // The entities take their moments as day/month/year texts, which need this locale to be read.
    rt::ScopedLocale brasil{rt::Locale::PtBR()};
};

TEST_F(Separacao, AStagesTimesAreKeptAsGivenAndCutToTheirDayOnAChange) {
    cSeparacaoMercadoriaEtapas e;
    // The caller fetches the number and stores it in the object before Incluir, which writes it as
    // given.
    e.PkCodigo = e.ProximaSequencia();
    e.PkEmpresa = 3;
    e.FkCadetapasseparacaomercadoria = 2;
    e.DataInicio = "15/12/2026 10:30:00";
    // The word "Null" as text is the mark for no date; the row below shows a real NULL for it.
    e.DataTermino = "Null";
    int32_t empresa = 3;
    ASSERT_TRUE(e.Incluir(empresa));
    EXPECT_EQ(Consulta("SELECT pk_codigo, data_inicio, data_termino FROM separacao_mercadoria_etapas"),
              std::vector<std::string>{"1|2026-12-15 10:30:00|<NULL>"});

    cSeparacaoMercadoriaEtapas lida;
    lida.DataTermino = "antes";
    ASSERT_TRUE(lida.LocalizarCodigo(3, 1));
    EXPECT_EQ(lida.DataInicio, "15/12/2026 10:30:00");
    EXPECT_EQ(lida.DataTermino, "antes");  // a NULL leaves the property as it was

    // Alterar takes the store, the stage and the code, and all three must match the row: code 1
    // exists, but under stage 2.
    EXPECT_FALSE(e.Alterar(3, 7, 1));  // the record is of stage 2
    e.DataTermino = "15/12/2026 11:45:00";
    ASSERT_TRUE(e.Alterar(3, 2, 1));
    // The insert had kept 10:30:00. The change cuts both moments to midnight, so 11:45:00 is lost
    // too, and a start that nobody edited loses its time.
    EXPECT_EQ(Consulta("SELECT data_inicio, data_termino FROM separacao_mercadoria_etapas"),
              std::vector<std::string>{"2026-12-15 00:00:00|2026-12-15 00:00:00"});
    // The insert's mark of no date means no date in a change as well; a text
    // that is no date goes to the handler.
    e.DataTermino = "Null";
    ASSERT_TRUE(e.Alterar(3, 2, 1));
    EXPECT_EQ(Valor("SELECT data_termino FROM separacao_mercadoria_etapas"), "<NULL>");
    e.DataTermino = "amanhã";
    caixas->ExpectInputBox("");
    EXPECT_FALSE(e.Alterar(3, 2, 1));
    // The origin is compared to the letter, including the missing space before the hyphen.
    EXPECT_EQ(Valor("SELECT logi_origem FROM loginconsistencia"), "cSeparacaoMercadoriaEtapas- Alterar");
    ASSERT_TRUE(e.Excluir(3, 1));
    // The first delete removed the row, so the second finds nothing and answers false without a
    // box.
    EXPECT_FALSE(e.Excluir(3, 1));
}

TEST_F(Separacao, AHeadersStoreFitsIn16BitsAndItsEndMayBeLeftOpen) {
    LigaReplicacao(3);
    // After setval the next value is 1547, and prefix 3 in front of it makes 31547.
    Db().Exec("SELECT setval('separacao_mercadoria_cabecalho_pk_codigo_seq', 1546)");
    cSeparacaoMercadoriaCabecalho c;
    // The store is held in 16 bits, whose highest value is 32767, so 40000 raises an error instead
    // of wrapping round.
    EXPECT_THROW(c.PkEmpresa(40000), rt::Error);
    c.PkEmpresa(3);
    c.PkCodigo = c.ProximaSequencia();
    EXPECT_EQ(c.PkCodigo, 31547);
    c.FkCabecalhoorcamento = 70;
    c.DataEntrada = "31/01/2024 14:05:09";
    c.DataFinalizacao = "Null";
    c.Status = "A";
    int16_t empresa = 3;
    ASSERT_TRUE(c.Incluir(empresa));
    // In a change a bare midnight also stands for no date, and the column stays NULL.
    c.DataFinalizacao = "00:00:00";
    c.Status = "F";
    ASSERT_TRUE(c.Alterar(3, 31547));
    // The entry moment was given as 14:05:09 and shows midnight after the change.
    EXPECT_EQ(Consulta("SELECT pk_empresa, pk_codigo, fk_cabecalhoorcamento, data_entrada, data_finalizacao, status "
                       "FROM separacao_mercadoria_cabecalho"),
              std::vector<std::string>{"3|31547|70|2024-01-31 00:00:00|<NULL>|F"});
    // The replicated statement carries the dates as plain days and the missing one as an unquoted
    // Null, so the receiving side gets the same cut values.
    EXPECT_EQ(Descricoes("replicacao").back(),
              "UPDATE separacao_mercadoria_cabecalho SET pk_codigo = 31547, pk_empresa = 3, fk_cabecalhoorcamento = 70, "
              "data_entrada = '2024-01-31', data_finalizacao = Null, status = 'F' WHERE pk_empresa = 3 AND pk_codigo = "
              "31547");
    // The code exists but not under store 4, so nothing is changed.
    EXPECT_FALSE(c.Alterar(4, 31547));
    ASSERT_TRUE(c.Excluir(3, 31547));
    EXPECT_EQ(Linhas("separacao_mercadoria_cabecalho"), 0);
    // One row each for the insert, the change and the delete; the refused change for store 4 added
    // none.
    EXPECT_EQ(Linhas("replicacao"), 3);

    // With the connection closed the number is 1, after the handler.
    conexao->FechaConexaoGeral();
    caixas->ExpectInputBox("");
    // A caller cannot tell this 1 from a real first number by the value alone; only the handler's
    // box and its log row show the failure.
    EXPECT_EQ(c.ProximaSequencia(), 1);
    EXPECT_EQ(Valor("SELECT logi_origem FROM loginconsistencia"), "cSeparacaoMercadoriaCabecalho - ProximaSequencia");
}

TEST_F(Separacao, ALineTakesTheStoreOfTheArgumentAndAChangeThatOfItsProperty) {
    cSeparacaoMercadoria l;
    // The property says 9 and the argument 3; the stored row shows that the argument wins on an
    // insert.
    l.Empresa = 9;
    l.CodigoProduto = "100";
    l.Quantidade = rt::Currency::Parse("2.5");
    l.PkCodigo = l.ProximaSequencia();
    l.FkSepmercadoriacabecalho = 1;
    int16_t empresa = 3;
    ASSERT_TRUE(l.Incluir(empresa));
    EXPECT_EQ(Consulta("SELECT empresa, pk_codigo, quantidade FROM separacao_mercadoria"),
              std::vector<std::string>{"3|1|2.5000"});
    cSeparacaoMercadoria lida;
    ASSERT_TRUE(lida.LocalizarCodigo(3, 1));
    EXPECT_EQ(lida.Empresa, 3);
    EXPECT_EQ(lida.Quantidade, rt::Currency::Parse("2.5"));
    lida.QuantidadeCortada = rt::Currency::Parse("0.5");
    // The change is made through the object just read, whose Empresa is 3, and not through l,
    // which still carries 9.
    ASSERT_TRUE(lida.Alterar(3, 1));
    EXPECT_EQ(Valor("SELECT quantidade_cortada FROM separacao_mercadoria"), "0.5000");
    // No line was ever stored under store 9, the value of the ignored property.
    EXPECT_FALSE(lida.LocalizarCodigo(9, 1));
    EXPECT_TRUE(lida.Excluir(3, 1));
}

TEST_F(Separacao, TheStageRegistryReadsNameAndCodeOnly) {
    cCadastroEtapasSepMercadoria s;
    s.PkCodigo = 2;
    s.descricao = "Conferência";
    s.Sequencia = 1;
    ASSERT_TRUE(s.Incluir(3));
    s.Sequencia = 5;
    ASSERT_TRUE(s.Alterar(3, 2));
    cCadastroEtapasSepMercadoria lida;
    // The column holds 5 by now, but the read does not fetch it, so the 9 set here must survive.
    lida.Sequencia = 9;
    // The lookup takes the code alone, without a store.
    ASSERT_TRUE(lida.LocalizarCodigo(2));
    EXPECT_EQ(lida.descricao, "Conferência");
    EXPECT_EQ(lida.Sequencia, 9);
    EXPECT_EQ(Valor("SELECT sequencia FROM cadastro_etapas_separacao_mercadoria"), "5");
    ASSERT_TRUE(s.Excluir(3, 2));
    EXPECT_FALSE(lida.LocalizarCodigo(2));
    // The same object can be inserted again because its row was just deleted; only the repeat
    // after it meets a code in use.
    ASSERT_TRUE(s.Incluir(3));
    caixas->ExpectInputBox("");
    EXPECT_FALSE(s.Incluir(3));  // its code is taken
    // The logged origin is not spelled like the class, so a search of the log by class name would
    // miss it.
    EXPECT_EQ(Valor("SELECT logi_origem FROM loginconsistencia"), "cCadastroEtapasSeparacaomercadoria - Incluir");
}

} // namespace
