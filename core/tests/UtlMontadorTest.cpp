/*
 * Checks the builder that turns item lists into one UPDATE with a CASE per pair of columns, along
 * with small helpers for text, dynamic attributes, tax descriptions and help calls. AdicioneItem
 * collects values under a pair, and MontaQuery later converts them to SQL literals and writes the
 * statement. Column names are therefore refused on adding, while a bad table name or value
 * surfaces only when the query is built. The expected SQL is compared character by character,
 * double blanks included.
 */
#include "UtlApoio.h"

#include <core/cDPTipoTributacao.h>
#include <core/cMontadorUpdate.h>
#include <core/cObjetoDinamico.h>
#include <core/cStringBuilder.h>
#include <core/cUtlvbhelp.h>

#include <htmlhelp/Ajuda.h>
#include <rt/Collection.h>
#include <rt/Convert.h>

namespace {

using MontadorTest = UtlTest;

TEST_F(MontadorTest, UmParDuasLinhas) {
    cMontadorUpdate m;
    m.Tabela = "produto";
    // The arguments are key column, new value, target column and key value, followed by the type
    // of the value and the type of the key. So "1,5" becomes 1.5000000, with a point and seven
    // places, and key 10 is quoted because it is alphanumeric.
    m.AdicioneItem("codigo", "1,5", "preco", "10", eTipodeDados::Valor, eTipodeDados::Alfanumerico);
    m.AdicioneItem("codigo", "2", "preco", "11", eTipodeDados::Valor, eTipodeDados::Alfanumerico);
    EXPECT_EQ(m.MontaQuery(),
              " UPDATE  produto SET  preco = CASE codigo WHEN '10' THEN 1.5000000 WHEN '11' THEN 2.0000000 END "
              " WHERE  codigo IN ('10','11') ");
}

TEST_F(MontadorTest, DoisParesETiposDeValor) {
    cMontadorUpdate m;
    m.Tabela = "produto";
    m.AdicioneItem("codigo", "31/01/2024", "validade", "7", eTipodeDados::Data, eTipodeDados::Numerico);
    m.AdicioneItem("codigo", "O'Neil", "fabricante", "7", eTipodeDados::Alfanumerico, eTipodeDados::Numerico);
    // The time 00:00:00 in a date column means no date and is written as Null. It joins the
    // earlier validade item in the same CASE, although another pair was added in between.
    m.AdicioneItem("codigo", "00:00:00", "validade", "8", eTipodeDados::Data, eTipodeDados::Numerico);
    EXPECT_EQ(m.MontaQuery(),
              " UPDATE  produto SET  validade = CASE codigo WHEN 7 THEN '2024-01-31' WHEN 8 THEN Null END, "
              "  fabricante = CASE codigo WHEN 7 THEN 'O''Neil' END  WHERE  codigo IN (7,8)  AND  codigo IN (7) ");
}

// Each kind of value through the one literal of its kind; a value the kind
// cannot hold is reported, never written as 0.
TEST_F(MontadorTest, CadaTipoDeValorPeloSeuLiteral) {
    // One row is a value, its type and the literal it must become. A null literal marks a value
    // that has to be refused, with erro as the number the report must show.
    struct Caso {
        const char* valor;
        eTipodeDados tipo;
        const char* literal;  // nullptr: MontaQuery reports the error and returns ""
        int erro = 0;
    };
    // Error 13 goes with text that is not a number, and 6 with a number too large to hold. For
    // text, only the exact spelling "Null" becomes the SQL keyword; "null" is quoted like other
    // text.
    const Caso casos[] = {
        {"1,5", eTipodeDados::Valor, "1.5000000"},
        {"-0,25", eTipodeDados::Valor, "-0.2500000"},
        {"abc", eTipodeDados::Valor, nullptr, 13},
        {"", eTipodeDados::Valor, nullptr, 13},
        {"1; DROP TABLE produto", eTipodeDados::Valor, nullptr, 13},
        {"12", eTipodeDados::Numerico, "12"},
        {"1e999", eTipodeDados::Numerico, nullptr, 6},
        {"31/01/2024", eTipodeDados::Data, "'2024-01-31'"},
        {"00:00:00", eTipodeDados::Data, "Null"},
        {"O'Neil", eTipodeDados::Alfanumerico, "'O''Neil'"},
        {"Null", eTipodeDados::Alfanumerico, "Null"},
        {"null", eTipodeDados::Alfanumerico, "'null'"},
    };
    for (const Caso& c : casos) {
        cMontadorUpdate m;
        m.Tabela = "produto";
        m.AdicioneItem("codigo", c.valor, "campo", "1", c.tipo, eTipodeDados::Numerico);
        // The report is expected around MontaQuery and not around AdicioneItem, because a value is
        // stored as given and converted only when the statement is built.
        if (!c.literal) EsperaRelatorio();
        const std::string sql = m.MontaQuery();
        if (!c.literal) {
            EXPECT_EQ(sql, "") << c.valor;
            ConfereRelatorio("cMontadorUpdate - MontaQuery");
            // Searching backwards from position 0 can match only at the start, so this tests that
            // the message begins with the error number.
            EXPECT_EQ(dialogs->LastBox().prompt.rfind("Alerta: " + std::to_string(c.erro) + "\r\n", 0), 0u)
                << c.valor;
            continue;
        }
        EXPECT_EQ(sql, " UPDATE  produto SET  campo = CASE codigo WHEN 1 THEN " + std::string(c.literal) +
                           " END  WHERE  codigo IN (1) ")
            << c.valor;
    }
}

TEST_F(MontadorTest, ChaveDoParEAConcatenacaoDosNomes) {
    cMontadorUpdate m;
    m.Tabela = "t";
    m.AdicioneItem("ab", "1", "c", "x", eTipodeDados::Numerico, eTipodeDados::Alfanumerico);
    m.AdicioneItem("a", "2", "bc", "y", eTipodeDados::Numerico, eTipodeDados::Alfanumerico);
    // "ab" + "c" and "a" + "bc" give the same key, so the second item joins the first pair and its
    // own column names are ignored. ASSERT stops here on a mismatch, before Valores(0) is read.
    ASSERT_EQ(m.Pares().size(), 1u);  // both under "abc": the first pair's columns
    EXPECT_EQ(m.Valores(0).size(), 2u);
    EXPECT_EQ(m.MontaQuery(), " UPDATE  t SET  c = CASE ab WHEN 'x' THEN 1 WHEN 'y' THEN 2 END  WHERE  ab IN ('x','y') ");
    m.AdicioneItem("AB", "3", "C", "z", eTipodeDados::Numerico, eTipodeDados::Alfanumerico);  // keys ignore case
    EXPECT_EQ(m.Pares().size(), 1u);
}

TEST_F(MontadorTest, SemParesELimpar) {
    cMontadorUpdate m;
    m.Tabela = "produto";
    // With no pairs the text ends after SET and is not a complete statement, so a caller needs at
    // least one item before running it. Limpar returns to this state but keeps Tabela.
    EXPECT_EQ(m.MontaQuery(), " UPDATE  produto SET ");
    m.AdicioneItem("codigo", "1", "preco", "1", eTipodeDados::Numerico, eTipodeDados::Numerico);
    m.Limpar();
    EXPECT_EQ(m.MontaQuery(), " UPDATE  produto SET ");
}

TEST_F(MontadorTest, NomesQueNaoSaoIdentificadoresSaoRecusados) {
    cMontadorUpdate m;
    m.Tabela = "produto";
    EsperaRelatorio();
    // The column name is checked as the item is added, and a refused item leaves no pair behind.
    // Tabela is a plain field that accepts any text, so its check waits for MontaQuery.
    m.AdicioneItem("codigo", "1", "preco = 0 --", "1", eTipodeDados::Numerico, eTipodeDados::Numerico);
    ConfereRelatorio("cMontadorUpdate - AdicioneItem");
    EXPECT_TRUE(m.Pares().empty());
    m.Tabela = "produto; DELETE FROM produto";
    EsperaRelatorio();
    EXPECT_EQ(m.MontaQuery(), "");
    ConfereRelatorio("cMontadorUpdate - MontaQuery");
}

TEST_F(MontadorTest, StringBuilder) {
    cStringBuilder sb;
    sb.AppEnd("a");
    sb.AppEnd("b");
    EXPECT_EQ(sb.ToString(false), "ab");
    // The true argument ends each piece with a line break, the last one included; it is not a
    // separator between pieces. An empty builder gives empty text either way.
    EXPECT_EQ(sb.ToString(true), "a\r\nb\r\n");
    sb.Clear();
    EXPECT_EQ(sb.ToString(false), "");
    EXPECT_EQ(sb.ToString(true), "");
}

TEST_F(MontadorTest, AtributosDinamicos) {
    auto obj = std::make_shared<cObjetoDinamico>();
    EXPECT_EQ(obj->Propriedades()->Count(), 0);
    utl.AdicionaAtributosDinamicamente("Total", rt::Variant(rt::Currency(10)), obj);
    utl.AdicionaAtributosDinamicamente("Cliente", rt::Variant("Ana"), obj);
    ASSERT_EQ(obj->Propriedades()->Count(), 2);
    // Attributes are found by name without regard to case, or by position counting from 1, so
    // Item(2) is the second one added.
    EXPECT_EQ(obj->Propriedades()->Item("total")->Valor, rt::Variant(rt::Currency(10)));
    EXPECT_EQ(obj->Propriedades()->Item(2)->Nome, "Cliente");

    EsperaRelatorio();
    // "TOTAL" collides with "Total" because names ignore case. The addition is reported and does
    // not replace the value already stored.
    utl.AdicionaAtributosDinamicamente("TOTAL", rt::Variant(int32_t{99}), obj);
    ConfereRelatorio("cUtlGeral - AdicionaAtributosDinamicamente");
    EXPECT_EQ(obj->Propriedades()->Item("Total")->Valor, rt::Variant(rt::Currency(10)));  // the first value stays
}

TEST_F(MontadorTest, DescricoesDosTiposDeTributacao) {
    auto tipos = std::make_shared<cDPTipoTributacao>();
    utl.CarregaDescricaoTipoTributacao(tipos);
    const auto& d = tipos->DescricaoTrib();
    ASSERT_EQ(d->Count(), 4);
    // Descriptions are keyed by the enum's number written as text, so a lookup has to convert the
    // number to a string first, as the next check does with ValorEnum.
    EXPECT_EQ(d->Item(rt::Variant("1")), rt::Variant("Isento"));
    EXPECT_EQ(d->Item(rt::Variant(std::to_string(ValorEnum(eTipoTributacao::SubstituicaoTrib)))),
              rt::Variant("Substituição Tributária"));
    EXPECT_EQ(d->Item(rt::Variant("3")), rt::Variant("Não Incidência"));
    EXPECT_EQ(d->Item(rt::Variant("4")), rt::Variant("Tributado"));
    EsperaRelatorio();
    // Loading is meant to happen once per object. A second load fails on the existing keys and is
    // reported, and the count stays at four.
    utl.CarregaDescricaoTipoTributacao(tipos);  // the keys are there already
    ConfereRelatorio("cUtlGeral - CarregaDescricaoTipoTributacao");
    EXPECT_EQ(d->Count(), 4);
}

TEST_F(MontadorTest, AjudaPorTopicoOuContexto) {
    auto ajuda = std::make_shared<htmlhelp::AjudaGravadora>();
    htmlhelp::DefineServico(ajuda);
    cUtlvbhelp help;
    // An empty topic and no context open the file by itself. With a topic, the trimmed file and
    // topic are joined by ">", and passing a context switches the command to the context one.
    help.Show("C:\\tarvo\\Ajuda.chm", "");
    help.Show(" C:\\tarvo\\Ajuda.chm ", " Principal ", rt::Variant(int32_t{120}));
    // The global service is cleared before the assertions because a failing ASSERT_EQ leaves the
    // test at once and would skip it. The recorder is still held by ajuda, so its calls can be
    // read afterwards.
    htmlhelp::DefineServico(nullptr);
    ASSERT_EQ(ajuda->chamadas.size(), 2u);
    EXPECT_EQ(ajuda->chamadas[0].arquivo, "C:\\tarvo\\Ajuda.chm");
    EXPECT_EQ(ajuda->chamadas[0].comando, htmlhelp::kExibeTopico);
    EXPECT_FALSE(ajuda->chamadas[0].contexto.has_value());
    EXPECT_EQ(ajuda->chamadas[1].arquivo, "C:\\tarvo\\Ajuda.chm>Principal");
    EXPECT_EQ(ajuda->chamadas[1].comando, htmlhelp::kAjudaContexto);
    EXPECT_EQ(ajuda->chamadas[1].contexto, 120);
}

}  // namespace
