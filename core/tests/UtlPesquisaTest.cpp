/*
 * Checks the metadata collection behind a search: how it places its entries, how it builds one SQL
 * condition from a field, an operator code and a typed value, and how it converts a value by its
 * type code. Entries are stored by position, while the conditions and conversions tested here need
 * no entry to be added first.
 */
#include "UtlApoio.h"

#include <core/cColecaoMetaDados.h>

namespace {

class PesquisaTest : public UtlTest {
protected:
    // The framework builds a new fixture for every test, so each one starts with an empty
    // collection.
    cColecaoMetaDados col;
};

TEST_F(PesquisaTest, AdicioneRedimensionaNaPosicao) {
    // The position is an index and the list is resized to position + 1: position 2 gives three
    // slots, and the two skipped ones hold null pointers that a reader must expect.
    col.Adicione("Fantasia", "EM.fantasia", "empresas", eTipodeDados::Alfanumerico, 2);
    auto m = col.MetaDados();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0], nullptr);
    EXPECT_EQ(m[1], nullptr);
    ASSERT_NE(m[2], nullptr);
    EXPECT_EQ(m[2]->ValorVisao, "Fantasia");
    EXPECT_EQ(m[2]->ValorPersistencia, "EM.fantasia");
    EXPECT_EQ(m[2]->Entidade, "empresas");
    EXPECT_EQ(m[2]->TipodeDados, eTipodeDados::Alfanumerico);

    col.Adicione("Nome", "EM.nome", "empresas", eTipodeDados::Alfanumerico, 0);  // a smaller position cuts
    // The list is fetched again because the earlier copy still has its three slots.
    m = col.MetaDados();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0]->ValorVisao, "Nome");
    // The copy shares the objects.
    m[0]->ValorVisao = "Razão social";
    EXPECT_EQ(col.MetaDados()[0]->ValorVisao, "Razão social");
}

TEST_F(PesquisaTest, AdicioneEmPosicaoNegativaRelata) {
    EsperaRelatorio();
    col.Adicione("x", "x", "x", eTipodeDados::Numerico, -1);
    ConfereRelatorio("cColecaoMetaDados - Adicione");
    // The refused position leaves the list as it was, with no slot added.
    EXPECT_TRUE(col.MetaDados().empty());
}

struct Criterio {
    const char* campo;
    int16_t opcao;
    const char* valor;
    const char* condicao;
};

class Criterios : public PesquisaTest, public ::testing::WithParamInterface<Criterio> {};

TEST_P(Criterios, UmaCondicaoSql) {
    const auto& c = GetParam();
    EXPECT_EQ(col.ValidaCriteriosTelaPesquisa(c.campo, c.opcao, c.valor), c.condicao);
}

// Codes 0 to 5 mean contains, starts with, greater, less, equal and different; the codes outside
// that range tried here give an empty condition. Values are put in capitals, accents included, and
// quotes are doubled. Under LIKE a typed % is escaped, so it matches itself.
INSTANTIATE_TEST_SUITE_P(
    Operadores, Criterios,
    ::testing::Values(Criterio{"EM.nome", 0, "mesa", "cast(EM.nome as character varying) LIKE '%MESA%'"},
                      Criterio{"EM.nome", 1, "mesa", "cast(EM.nome as character varying) LIKE 'MESA%'"},
                      Criterio{"valor", 2, "10", "valor > '10'"}, Criterio{"valor", 3, "10", "valor < '10'"},
                      Criterio{"codigo", 4, "d'agua", "codigo = 'D''AGUA'"},
                      Criterio{"codigo", 5, "ação", "codigo <> 'AÇÃO'"}, Criterio{"codigo", 6, "x", ""},
                      Criterio{"codigo", -1, "x", ""},
                      Criterio{"EM.nome", 0, "x%' OR 1=1 --", "cast(EM.nome as character varying) LIKE '%X\\%'' OR 1=1 --%'"},
                      Criterio{"EM.nome", 4, "null", "EM.nome = 'NULL'"}));

TEST_F(PesquisaTest, FormataCamposDaPesquisaPorTipo) {
    std::string tipo = "4", valor = "31/01/2024";
    EXPECT_EQ(col.FormataCamposdaPesquisa(tipo, valor), "2024-01-31");
    valor = "abc";
    EXPECT_EQ(col.FormataCamposdaPesquisa(tipo, valor), "Null");
    // The value is passed by reference: an unreadable date also resets the caller's text to the
    // zero time.
    EXPECT_EQ(valor, "00:00:00");

    tipo = "5";
    valor = "12,5";
    EXPECT_EQ(col.FormataCamposdaPesquisa(tipo, valor), "12.5000000");
    valor = "1.234,5";
    EXPECT_EQ(col.FormataCamposdaPesquisa(tipo, valor), "1234.5000000");
    valor = "abc";
    EXPECT_EQ(col.FormataCamposdaPesquisa(tipo, valor), "0.0000000");

    tipo = "2";
    valor = "42";
    EXPECT_EQ(col.FormataCamposdaPesquisa(tipo, valor), "42");
    // A whole number keeps its leading digits, so "4a" gives 4, and a text with none gives 0.
    valor = "4a";
    EXPECT_EQ(col.FormataCamposdaPesquisa(tipo, valor), "4");
    valor = "x";
    EXPECT_EQ(col.FormataCamposdaPesquisa(tipo, valor), "0");

    tipo = "1";
    valor = "O'Neil";
    EXPECT_EQ(col.FormataCamposdaPesquisa(tipo, valor), "O'Neil");
}

}  // namespace
