// The common shape of the entities on a real database: literals through a
// round trip, the two copies, key numbering with the store prefix, and
// which failures of an insert may be tried again.
#include "EntidadesFixture.h"

#include <rules/EntidadeComum.h>

#include <ado/Connection.h>
#include <rt/Locale.h>

namespace {

using namespace entidade;

// A row of a small table, mapped as an entity maps its table.
struct Linha {
    int32_t codigo = 0;
    std::string nome;
    rt::Currency valor;
    double taxa = 0;
    rt::Date data;
    bool ativo = false;
    int16_t tipo = 0;

    Colunas Mapa() {
        return {{"codigo", &codigo}, {"nome", &nome}, {"valor", &valor}, {"taxa", &taxa},
                {"data", &data},     {"ativo", &ativo}, {"tipo", &tipo}};
    }
};

class EntidadeComum : public EntidadesTest {
protected:
    static void SetUpTestSuite() {
        Db().Exec(
            "CREATE TABLE IF NOT EXISTS tb_teste_literal (codigo integer, nome text, valor numeric(19,4), "
            "taxa double precision, data timestamp, ativo boolean, tipo smallint);"
            "CREATE SEQUENCE IF NOT EXISTS tb_teste_literal_codigo_seq;");
    }
    void SetUp() override {
        EntidadesTest::SetUp();
        Db().Exec("DELETE FROM tb_teste_literal");
    }

    // Inserts the row and reads it back by its code.
    Linha IdaEVolta(Linha l) {
        const std::string sql = SqlInsert("tb_teste_literal", l.Mapa());
        EXPECT_EQ(lorvan::Executa(lorvan::Conexao(), sql), 1) << sql;
        Linha lida;
        EXPECT_TRUE(LeLinha(lorvan::Conexao(), SqlSelect(lida.Mapa(), "tb_teste_literal", " WHERE codigo = " + std::to_string(l.codigo)),
                            lida.Mapa(), Copia::Estrita));
        return lida;
    }
};

TEST_F(EntidadeComum, StatementTexts) {
    Linha l;
    l.codigo = 7;
    l.nome = "d'agua";
    l.valor = rt::Currency::Parse("1234.5");
    l.data = rt::DateSerial(2024, 1, 31);
    l.ativo = true;
    l.tipo = -2;
    EXPECT_EQ(SqlInsert("t", l.Mapa()),
              "INSERT INTO t ( codigo, nome, valor, taxa, data, ativo, tipo ) VALUES ( 7, 'd''agua', 1234.5000000, "
              "0.0000000, '2024-01-31', True, -2 )");
    EXPECT_EQ(SqlUpdate("t", l.Mapa(), "codigo = 7", {{"nome", "Null"}}),
              "UPDATE t SET codigo = 7, nome = Null, valor = 1234.5000000, taxa = 0.0000000, data = '2024-01-31', "
              "ativo = True, tipo = -2 WHERE codigo = 7");
    EXPECT_EQ(SqlSelect(l.Mapa(), "t", " WHERE codigo = 7 "),
              "SELECT codigo, nome, valor, taxa, data, ativo, tipo FROM t  WHERE codigo = 7 LIMIT 1");
}

TEST_F(EntidadeComum, LiteralsSurviveARoundTripUnderEitherRegionalSetting) {
    for (const auto& regiao : {rt::Locale::PtBR(), rt::Locale::EnUS()}) {
        rt::ScopedLocale local(regiao);
        Db().Exec("DELETE FROM tb_teste_literal");
        Linha l;
        l.codigo = 1;
        l.nome = "d'agua";
        l.valor = rt::Currency::Parse("1234.5");
        l.taxa = 0.125;
        const Linha lida = IdaEVolta(l);
        EXPECT_EQ(lida.nome, "d'agua");
        EXPECT_EQ(lida.valor, l.valor) << regiao.decimalSeparator;
        EXPECT_EQ(lida.taxa, 0.125);
        EXPECT_TRUE(lida.data.IsZero());  // never set: stored as NULL, read as the zero date
        EXPECT_EQ(Valor("SELECT coalesce(data::text, 'nula') FROM tb_teste_literal"), "nula");
        EXPECT_EQ(Valor("SELECT valor FROM tb_teste_literal"), "1234.5000");
    }
    // The exact text Null stores SQL NULL; null in small letters is a text.
    Db().Exec("DELETE FROM tb_teste_literal");
    Linha nula;
    nula.codigo = 2;
    nula.nome = "Null";
    lorvan::Executa(lorvan::Conexao(), SqlInsert("tb_teste_literal", nula.Mapa()));
    Linha minuscula;
    minuscula.codigo = 3;
    minuscula.nome = "null";
    lorvan::Executa(lorvan::Conexao(), SqlInsert("tb_teste_literal", minuscula.Mapa()));
    EXPECT_EQ(Consulta("SELECT codigo, coalesce(nome, '<nulo>') FROM tb_teste_literal ORDER BY codigo"),
              (std::vector<std::string>{"2|<nulo>", "3|null"}));
}

TEST_F(EntidadeComum, StrictAndTolerantCopiesOfANullText) {
    Db().Exec("INSERT INTO tb_teste_literal (codigo, nome, valor) VALUES (4, NULL, 10)");
    const std::string sql = " WHERE codigo = 4";
    Linha tolerante;
    tolerante.nome = "antes";
    EXPECT_TRUE(LeLinha(lorvan::Conexao(), SqlSelect(tolerante.Mapa(), "tb_teste_literal", sql), tolerante.Mapa(),
                        Copia::Tolerante));
    EXPECT_EQ(tolerante.nome, "antes");
    EXPECT_EQ(tolerante.valor, rt::Currency::Parse("10"));  // the copy went on past it

    Linha estrita;
    estrita.nome = "antes";
    EXPECT_THROW(LeLinha(lorvan::Conexao(), SqlSelect(estrita.Mapa(), "tb_teste_literal", sql), estrita.Mapa(),
                         Copia::Estrita),
                 rt::Error);
    EXPECT_EQ(estrita.codigo, 4);  // copied before the failing column
}

TEST_F(EntidadeComum, KeyNumberingWithTheStorePrefix) {
    struct Caso {
        uint8_t central;
        int16_t prefixo;
        int64_t proximo;
        int32_t esperado;
    };
    for (const Caso& c : {Caso{0, 0, 1547, 1547}, Caso{1, 3, 1547, 31547}, Caso{0, 3, 1547, 1547},
                          Caso{2, 3, 1547, 1547}, Caso{1, 12, 7, 127}}) {
        Db().Exec("SELECT setval('tb_teste_literal_codigo_seq', " + std::to_string(c.proximo - 1) + ")");
        EXPECT_EQ(NumeroDaSequencia(lorvan::Conexao(), "tb_teste_literal_codigo_seq", c.central, c.prefixo), c.esperado)
            << int(c.central) << " " << c.prefixo;
    }
    // Beyond a 32-bit integer: an error, never a wrapped number.
    Db().Exec("SELECT setval('tb_teste_literal_codigo_seq', 123456788)");
    try {
        NumeroDaSequencia(lorvan::Conexao(), "tb_teste_literal_codigo_seq", 1, 25);
        ADD_FAILURE() << "sem erro";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), rt::errnum::Overflow);
    }
    EXPECT_EQ(NumeroPadraoPrefixado(0), 1);
    EXPECT_EQ(NumeroPadraoPrefixado(3), 31);
    EXPECT_EQ(NumeroPadraoPrefixado(25), 251);
}

TEST(ErroPassageiro, OnlyFailuresThatMayPassAreTriedAgain) {
    struct Caso {
        const char* descricao;
        bool emTransacao;
        bool numeroDaSequencia;
        bool esperado;
    };
    const Caso casos[] = {
        {"[40P01] deadlock detected", true, false, true},
        {"[55P03] could not obtain lock on row", true, false, true},
        {"[40001] could not serialize access", false, false, true},
        {"[40001] could not serialize access", true, false, false},
        {"[23505] duplicate key value", false, true, true},
        {"[23505] duplicate key value", false, false, false},
        {"[08006] Could not send Query(connection dead)", false, true, false},
        {"Could not send Query(connection dead)", false, true, false},
        {"[22001] value too long for type character varying(60)", false, true, false},
        {"[22P02] invalid input syntax for type integer", false, true, false},
        {"Tipos incompatíveis", false, true, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(entidade::ErroPassageiro(rt::Error(-2147467259, c.descricao), c.emTransacao, c.numeroDaSequencia),
                  c.esperado)
            << c.descricao << " " << c.emTransacao << c.numeroDaSequencia;
}

TEST(ValorHistorico, RegionalAmountOrTheTextAsItIs) {
    rt::ScopedLocale br(rt::Locale::PtBR());
    EXPECT_EQ(entidade::ValorHistorico(rt::Currency::Parse("1234.5")), "1.234,50");
    EXPECT_EQ(entidade::ValorHistorico("1234,5"), "1.234,50");
    EXPECT_EQ(entidade::ValorHistorico("vinte"), "vinte");
    rt::ScopedLocale us(rt::Locale::EnUS());
    EXPECT_EQ(entidade::ValorHistorico(rt::Currency::Parse("1234.5")), "1,234.50");
}

} // namespace
