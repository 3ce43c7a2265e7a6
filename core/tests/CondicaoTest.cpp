/*
 * Checks the SQL that cColecaoMetaDados and cCondicao build from the field, the comparison and the
 * text of a search, and runs part of it on PostgreSQL. The parameterised classes feed tables of
 * cases to CondicaoCriterio and CondicaoOpcao; the later tests join, sort and rewrite finished
 * conditions. A refusal is mostly a null result plus a report, so EsperaRelatorio stands before
 * the call that is to fail and ConfereRelatorio, where used, after it; date errors of
 * CondicaoOpcao are thrown instead. The tests that use the database make their own tables and drop
 * them at the end.
 */
#include "UtlApoio.h"

#include <core/ErroValorDigitado.h>
#include <core/cColecaoMetaDados.h>

#include <testsupport/TestDatabase.h>

#include <vector>

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;
using Regras = cColecaoMetaDados::RegrasCriterio;

// The fields cover number, text, value and date over two table aliases. CondicaoCriterio finds a
// field by its label, CondicaoOpcao by its position, so a field put in the middle of the list
// would shift the indices of the option tests: there 1 is the description and 3 the date.
class CondicaoTest : public UtlTest {
protected:
    CondicaoTest() {
        campos.Adicione("Código", "MC.codigo", "Marca", eTipodeDados::Numerico, 0);
        campos.Adicione("Descrição", "MC.descricao", "Marca", eTipodeDados::Alfanumerico, 1);
        campos.Adicione("Preço", "PD.preco", "Produto", eTipodeDados::Valor, 2);
        campos.Adicione("Cadastro", "MC.data_cadastro", "Marca", eTipodeDados::Data, 3);
        campos.Adicione("Referência", "PD.referencia", "Produto", eTipodeDados::Alfanumerico, 4);
    }

    // Null becomes "<refused>", so a refusal can stand in the same expected column as an SQL text
    // and stays apart from "", which is the empty condition.
    std::string Sql(const std::shared_ptr<cCondicao>& c) { return c ? c->Sql() : "<refused>"; }

    // GoogleTest makes a new fixture object for each test, so the list starts with the same five
    // fields whatever an earlier test did.
    cColecaoMetaDados campos;
};

// One search: the field's label, the criterion word and the typed text. In sql, "" means no
// restriction and "<refused>" a null result with a report.
struct CasoCriterio {
    const char* rotulo;
    const char* criterio;
    const char* filtro;
    const char* sql;
};

// These cases pass no rules, so the defaults hold: text is compared in capitals on both sides, the
// column through maiusculas and "mesa" as 'MESA'.
class CriterioSemCaixa : public CondicaoTest, public ::testing::WithParamInterface<CasoCriterio> {};

// The words as they read: "Inicia" begins, "Termina" ends, "Maior" greater.
TEST_P(CriterioSemCaixa, CadaPalavraSobreTextoENumero) {
    const auto& c = GetParam();
    const bool recusada = std::string(c.sql) == "<refused>";
    // Announced before the call, because the report comes up while CondicaoCriterio runs; its
    // origin can be checked only afterwards.
    if (recusada) EsperaRelatorio();
    EXPECT_EQ(Sql(campos.CondicaoCriterio(c.rotulo, c.criterio, c.filtro)), c.sql);
    if (recusada) ConfereRelatorio("cColecaoMetaDados - CondicaoCriterio");
}

// The field's kind decides the form. Text uses LIKE even for "Igual", a number is written bare,
// and a value gets seven decimals: "1.234,5" loses its thousands point and becomes 1234.5000000.
// "Contém" on a number casts the column to text first, and 31/01/2024 turns into '2024-01-31'. A
// doubled backslash in the expected texts is C++ escaping; the SQL holds a single one.
INSTANTIATE_TEST_SUITE_P(
    Palavras, CriterioSemCaixa,
    ::testing::Values(
        CasoCriterio{"Descrição", "Contém", "mesa", "maiusculas(MC.descricao) LIKE '%MESA%'"},
        CasoCriterio{"Descrição", "Inicia", "me", "maiusculas(MC.descricao) LIKE 'ME%'"},
        CasoCriterio{"Descrição", "Inicia com", "me", "maiusculas(MC.descricao) LIKE 'ME%'"},
        CasoCriterio{"Descrição", "Começa com", "me", "maiusculas(MC.descricao) LIKE 'ME%'"},
        CasoCriterio{"Descrição", "Termina", "sa", "maiusculas(MC.descricao) LIKE '%SA'"},
        CasoCriterio{"Descrição", "Termina com", "sa", "maiusculas(MC.descricao) LIKE '%SA'"},
        CasoCriterio{"Descrição", "Igual", "Mesa", "maiusculas(MC.descricao) LIKE 'MESA'"},
        CasoCriterio{"Descrição", "Diferente", "Mesa", "maiusculas(MC.descricao) NOT LIKE 'MESA'"},
        CasoCriterio{"Código", "Igual", "12", "MC.codigo = 12"},
        CasoCriterio{"Código", "Diferente", "12", "MC.codigo <> 12"},
        CasoCriterio{"Código", "Maior", "12", "MC.codigo > 12"},
        CasoCriterio{"Código", "Menor", "12", "MC.codigo < 12"},
        CasoCriterio{"Preço", "Maior", "1.234,5", "PD.preco > 1234.5000000"},
        CasoCriterio{"Código", "Contém", "12", "maiusculas(cast(MC.codigo as character varying)) LIKE '%12%'"},
        CasoCriterio{"Cadastro", "Maior", "31/01/2024", "MC.data_cadastro > '2024-01-31'"},
        CasoCriterio{"Cadastro", "Igual", "31/01/2024", "MC.data_cadastro = '2024-01-31'"},
        // The value is a literal, and a typed wildcard matches only itself.
        CasoCriterio{"Descrição", "Contém", "d'agua", "maiusculas(MC.descricao) LIKE '%D''AGUA%'"},
        CasoCriterio{"Descrição", "Contém", "50%", "maiusculas(MC.descricao) LIKE '%50\\%%'"},
        CasoCriterio{"Descrição", "Igual", "a_b", "maiusculas(MC.descricao) LIKE 'A\\_B'"},
        CasoCriterio{"Descrição", "Inicia", "x' OR 1=1 --", "maiusculas(MC.descricao) LIKE 'X'' OR 1=1 --%'"},
        CasoCriterio{"Descrição", "Igual", "Null", "maiusculas(MC.descricao) LIKE 'NULL'"},
        // Nothing typed: no restriction, whatever field or word.
        CasoCriterio{"Descrição", "Contém", "", ""},
        CasoCriterio{"qualquer", "qualquer", "", ""},
        // Refused, never pasted: an unknown label, an unknown word, a
        // number that is none.
        CasoCriterio{"descricao; DROP TABLE x", "Igual", "1", "<refused>"},
        CasoCriterio{"Descrição", "Parecido", "mesa", "<refused>"},
        CasoCriterio{"Código", "Maior", "12 OR 1=1", "<refused>"},
        CasoCriterio{"Código", "Igual", "abc", "<refused>"},
        CasoCriterio{"Cadastro", "Maior", "ontem", "<refused>"}));

// No field is labelled "Nome", and the box must repeat that label, so that whoever reads it learns
// which field was not found and not just where the error arose.
TEST_F(CondicaoTest, RecusaRelataComOrigem) {
    EsperaRelatorio();
    EXPECT_EQ(campos.CondicaoCriterio("Nome", "Contém", "x"), nullptr);
    ConfereRelatorio("cColecaoMetaDados - CondicaoCriterio");
    EXPECT_NE(dialogs->LastBox().prompt.find("Campo de pesquisa desconhecido: Nome"), std::string::npos);
}

// As CasoCriterio, with the rules that replace the defaults given for each case.
struct CasoRegras {
    const char* rotulo;
    const char* criterio;
    const char* filtro;
    Regras regras;
    const char* sql;
};

class CriterioVariantes : public CondicaoTest, public ::testing::WithParamInterface<CasoRegras> {};

TEST_P(CriterioVariantes, RegrasDoMapeador) {
    const auto& c = GetParam();
    EXPECT_EQ(Sql(campos.CondicaoCriterio(c.rotulo, c.criterio, c.filtro, c.regras)), c.sql);
}

// The first member set to true compares the text as typed: no maiusculas, 'Mesa' keeps its small
// letters, and "Igual" becomes = instead of LIKE. With Nunca even the numeric code is compared
// with a quoted '7'.
constexpr Regras kSensivel{true, Regras::IgualNumerico::Nunca, false};
// Here the field matters as well as the text. "7" on the code gives the bare number, while on the
// reference it stays a text comparison; "sete" on the code falls back to text, where the default
// rules refuse a word such as "abc".
constexpr Regras kSoCodigo{false, Regras::IgualNumerico::SoCodigo, false};
// The typed text alone decides: the reference is an alphanumeric field and still gets the bare 7.
constexpr Regras kSeNumerico{false, Regras::IgualNumerico::SeNumerico, false};
// With the last member true "Maior" on a text field compares with a quoted literal, 'M'.
constexpr Regras kComoTexto{true, Regras::IgualNumerico::Nunca, true};

INSTANTIATE_TEST_SUITE_P(
    Variantes, CriterioVariantes,
    ::testing::Values(CasoRegras{"Descrição", "Contém", "Mesa", kSensivel, "MC.descricao LIKE '%Mesa%'"},
                      CasoRegras{"Descrição", "Igual", "Mesa", kSensivel, "MC.descricao = 'Mesa'"},
                      CasoRegras{"Código", "Igual", "7", kSensivel, "MC.codigo = '7'"},
                      CasoRegras{"Código", "Igual", "7", kSoCodigo, "MC.codigo = 7"},
                      CasoRegras{"Código", "Igual", "sete", kSoCodigo, "maiusculas(MC.codigo) LIKE 'SETE'"},
                      CasoRegras{"Referência", "Igual", "7", kSoCodigo, "maiusculas(PD.referencia) LIKE '7'"},
                      CasoRegras{"Referência", "Igual", "7", kSeNumerico, "PD.referencia = 7"},
                      CasoRegras{"Descrição", "Maior", "M", kComoTexto, "MC.descricao > 'M'"}));

// The second value follows the rules argument, so {} stands in for the default rules. Both ends
// are formatted by the field's kind: 3 and 9 bare, dates in year-month-day order, texts quoted
// with their case kept, c' becoming 'c'''.
TEST_F(CondicaoTest, EntreTomaDoisValores) {
    EXPECT_EQ(Sql(campos.CondicaoCriterio("Código", "Entre", "3", {}, "9")), "MC.codigo BETWEEN 3 AND 9");
    EXPECT_EQ(Sql(campos.CondicaoCriterio("Cadastro", "Entre", "01/01/2024", {}, "31/01/2024")),
              "MC.data_cadastro BETWEEN '2024-01-01' AND '2024-01-31'");
    EXPECT_EQ(Sql(campos.CondicaoCriterio("Descrição", "Entre", "a", {}, "c'")),
              "MC.descricao BETWEEN 'a' AND 'c'''");
    // A range with one end missing is refused, not read as open-ended or as no restriction,
    // although an empty first text elsewhere means just that.
    EsperaRelatorio();
    EXPECT_EQ(campos.CondicaoCriterio("Código", "Entre", "3", {}, ""), nullptr);
}

// indice is the field's position in the list. opcao picks the comparison: 0 contains, 1 begins
// with, 2 greater, 3 less, 4 equal, 5 different.
struct CasoOpcao {
    int32_t indice;
    int16_t opcao;
    const char* valor;
    const char* sql;
};

class Opcoes : public CondicaoTest, public ::testing::WithParamInterface<CasoOpcao> {};

// Options 0..5 of the lookup screens: the value formatted by the field's
// kind, in capitals, quoted; the column from the list by position.
TEST_P(Opcoes, PelaPosicaoDoCampo) {
    const auto& c = GetParam();
    EXPECT_EQ(Sql(campos.CondicaoOpcao(c.indice, c.opcao, c.valor)), c.sql);
}

// Unlike the criterion words, the options quote numbers too and put only the value in capitals,
// leaving the column as stored. A numeric field takes the number the text starts with, so "12abc"
// becomes '12' and blanks become '0'; a value is then written with seven decimals, "12,5" as
// '12.5000000'.
INSTANTIATE_TEST_SUITE_P(
    Opcoes, Opcoes,
    ::testing::Values(CasoOpcao{1, 0, "mesa", "cast(MC.descricao as character varying) LIKE '%MESA%'"},
                      CasoOpcao{1, 1, "mesa", "cast(MC.descricao as character varying) LIKE 'MESA%'"},
                      CasoOpcao{0, 2, "10", "MC.codigo > '10'"}, CasoOpcao{0, 3, "10", "MC.codigo < '10'"},
                      CasoOpcao{1, 4, "d'agua", "MC.descricao = 'D''AGUA'"},
                      CasoOpcao{1, 5, "ação", "MC.descricao <> 'AÇÃO'"},
                      CasoOpcao{0, 4, "12abc", "MC.codigo = '12'"},
                      CasoOpcao{2, 2, "12,5", "PD.preco > '12.5000000'"},
                      CasoOpcao{3, 4, "31/01/2024", "MC.data_cadastro = '2024-01-31'"},
                      CasoOpcao{1, 0, "50%", "cast(MC.descricao as character varying) LIKE '%50\\%%'"},
                      // nothing typed: "contém" and "começa com" are no condition, the comparisons read 0
                      CasoOpcao{0, 0, "", ""}, CasoOpcao{3, 1, " ", ""},
                      CasoOpcao{0, 4, "  ", "MC.codigo = '0'"}, CasoOpcao{2, 2, "", "PD.preco > '0.0000000'"},
                      CasoOpcao{1, 0, "", ""}));

// A pattern with nothing typed is the empty condition, however it was built
// (the lookups' options, the criterion words, a mapper's fixed column): no
// column, no SQL, and inside E / Ou it drops out as an empty condition does.
TEST_F(CondicaoTest, PadraoSemTextoEhCondicaoVazia) {
    // The neighbour for the joins below: E or Ou with an empty condition must give back exactly
    // this text, without added parentheses.
    auto marca = cColecaoMetaDados::CondicaoFixa("PD.marca", Op::Igual, Como::Texto, "X");
    struct Caso {
        const char* nome;
        std::shared_ptr<cCondicao> vazia;
    };
    // Blanks count as nothing typed for the options, so three of them give an empty condition
    // here, whereas the criterion word at the end of this test keeps a single blank as the pattern
    // '% %'.
    const Caso casos[] = {
        {"opção contém", campos.CondicaoOpcao(1, 0, "")},
        {"opção começa com, brancos", campos.CondicaoOpcao(4, 1, "   ")},
        {"opção contém, campo numérico", campos.CondicaoOpcao(0, 0, "")},
        {"palavra Contém", campos.CondicaoCriterio("Descrição", "Contém", "")},
        {"palavra Termina", campos.CondicaoCriterio("Referência", "Termina", "")},
        {"fixa contém", cColecaoMetaDados::CondicaoFixa("PD.marca", Op::Contem, Como::TextoMaiusculas, "")},
        {"fixa começa com", cColecaoMetaDados::CondicaoFixa("GP.codigo", Op::ComecaCom, Como::Texto, "")},
        {"fixa termina com", cColecaoMetaDados::CondicaoFixa("GP.nome", Op::TerminaCom, Como::TextoSemCaixa, "")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Null would mean a refusal, not an empty condition, and the checks below dereference the
        // pointer; ASSERT stops the test before they do.
        ASSERT_TRUE(c.vazia);
        EXPECT_EQ(c.vazia->Forma(), cCondicao::Tipo::Vazia);
        EXPECT_TRUE(c.vazia->Vazia());
        EXPECT_EQ(c.vazia->Sql(), "");
        // The column a pattern was meant for must be gone along with its text, otherwise UsaColuna
        // would answer for a comparison that is not in the SQL.
        EXPECT_FALSE(c.vazia->UsaColuna("GP.codigo") || c.vazia->UsaColuna("PD.marca") ||
                     c.vazia->UsaColuna("MC.descricao"));
        // An empty part kept in the join would leave an operator with nothing on one side, which
        // PostgreSQL rejects.
        EXPECT_EQ(cCondicao::E(c.vazia, marca)->Sql(), "PD.marca = 'X'");
        EXPECT_EQ(cCondicao::Ou(marca, c.vazia)->Sql(), "PD.marca = 'X'");
        // Null is taken as empty too: E(nullptr, empty) is empty, and Ou over two empty parts
        // stays empty instead of becoming a condition that is false.
        EXPECT_TRUE(cCondicao::Ou(c.vazia, cCondicao::E(nullptr, c.vazia))->Vazia());
    }
    // Something typed is still a pattern, a typed blank included.
    EXPECT_EQ(Sql(campos.CondicaoCriterio("Descrição", "Contém", " ")), "maiusculas(MC.descricao) LIKE '% %'");
    EXPECT_EQ(Sql(cColecaoMetaDados::CondicaoFixa("GP.codigo", Op::ComecaCom, Como::Texto, "01")),
              "GP.codigo LIKE '01%'");
}

TEST_F(CondicaoTest, OpcaoOuPosicaoDesconhecidaRelata) {
    // Pairs of position and option: first a valid field with the options just outside 0 to 5, then
    // positions outside 0 to 4 with a valid option, so each case has one wrong part only.
    for (auto [indice, opcao] : std::vector<std::pair<int32_t, int16_t>>{{1, 6}, {1, -1}, {9, 0}, {-1, 0}}) {
        EsperaRelatorio();
        EXPECT_EQ(campos.CondicaoOpcao(indice, opcao, "x"), nullptr) << indice << "/" << opcao;
        ConfereRelatorio("cColecaoMetaDados - CondicaoOpcao");
    }
}

// A date field with a text that is no date: the user's condition would
// become Null ("= 'NULL'" fails in the database, "LIKE '%NULL%'" lists
// nothing), so the caller gets the error, unreported here, and searches
// nothing.
TEST_F(CondicaoTest, DataQueNaoEhDataVaiAoChamador) {
    // The field is position 3, the date, in every case; mensagem is the whole text expected, not a
    // part of it.
    struct Caso {
        int16_t opcao;
        const char* valor;
        const char* mensagem;
    };
    // The message shows the value without the blanks around it: " 31/02/2024 " is quoted as
    // 31/02/2024. The day has the right form but is not in the calendar, so a check of the form
    // alone would let it through.
    const char* naoEhData = "O valor informado para a pesquisa por \"Cadastro\" não é uma data: 31/02/2024"
                            "\r\n\r\nInforme a data como dd/mm/aaaa.";
    // A wrong date is an error even for option 0, a pattern. Nothing typed is an error with the
    // comparisons 4 and 5, which need a date, while the option table above shows that "begins
    // with" on the same field is then no condition.
    for (const Caso& c : {Caso{4, " 31/02/2024 ", naoEhData}, Caso{0, "31/02/2024", naoEhData},
                          Caso{2, "31/02/2024", naoEhData},
                          Caso{4, "", "Informe a data para a pesquisa por \"Cadastro\" (dd/mm/aaaa)."},
                          Caso{5, "  ", "Informe a data para a pesquisa por \"Cadastro\" (dd/mm/aaaa)."}}) {
        // The explicit try gives access to the error's number and text. ADD_FAILURE records a call
        // that returned normally and lets the remaining cases run.
        try {
            campos.CondicaoOpcao(3, c.opcao, c.valor);
            ADD_FAILURE() << "no error for option " << c.opcao << " '" << c.valor << "'";
        } catch (const rt::Error& e) {
            // The number lets a caller tell a mistyped value from other failures without comparing
            // message texts.
            EXPECT_EQ(e.Number(), kErroValorDigitado) << c.opcao;
            EXPECT_EQ(e.Description(), c.mensagem) << c.opcao;
        }
    }
    // a real date still searches, and a text field takes any text
    EXPECT_EQ(Sql(campos.CondicaoOpcao(3, 3, "1/2/2024")), "MC.data_cadastro < '2024-02-01'");
    EXPECT_EQ(Sql(campos.CondicaoOpcao(1, 4, "31/02/2024")), "MC.descricao = '31/02/2024'");
}

TEST_F(CondicaoTest, CombinaEOrdena) {
    auto nome = campos.CondicaoCriterio("Descrição", "Inicia", "me");
    auto codigo = cColecaoMetaDados::CondicaoFixa("MC.codigo", Op::Maior, Como::Numero, "0");
    auto ativo = cColecaoMetaDados::CondicaoFixa("MC.inativo", Op::Igual, Como::Numero, "0");
    // The conditions are joined two at a time, so the parentheses nest to the left: the first pair
    // is wrapped as a whole before the third term is added.
    auto e = cCondicao::E(cCondicao::E(nome, codigo), ativo);
    EXPECT_EQ(e->Sql(), "((maiusculas(MC.descricao) LIKE 'ME%') AND (MC.codigo > 0)) AND (MC.inativo = 0)");
    // With one side empty the other comes back as it was, with neither OR nor parentheses.
    auto ou = cCondicao::Ou(nome, std::make_shared<cCondicao>());
    EXPECT_EQ(ou->Sql(), "maiusculas(MC.descricao) LIKE 'ME%'");
    EXPECT_TRUE(cCondicao::E(std::make_shared<cCondicao>(), nullptr)->Vazia());

    // Sort keys add up in the order of the calls: the inner one makes the description the leading
    // key, and the outer one appends the code, descending because of the true.
    auto ordenada = campos.Ordenada(campos.Ordenada(e, "Descrição"), "Código", true);
    EXPECT_EQ(ordenada->OrderBy(), " ORDER BY MC.descricao, MC.codigo DESC");
    // The sort is kept apart from the restriction: Sql() has no ORDER BY, so it can be placed in a
    // WHERE clause, and e itself stays unsorted.
    EXPECT_EQ(ordenada->Sql(), e->Sql());
    EXPECT_EQ(e->OrderBy(), "");
    // Null stands for no restriction, so a sort can exist without a condition.
    EXPECT_EQ(cColecaoMetaDados::OrdenadaFixa(nullptr, "MC.codigo")->OrderBy(), " ORDER BY MC.codigo");

    // MC.inativo is not among the five fields, so the answer is false until that column is passed
    // as an extra one.
    EXPECT_FALSE(e->UsaSomente(campos));
    EXPECT_TRUE(e->UsaSomente(campos, {"MC.inativo"}));
}

TEST_F(CondicaoTest, ColunaFixaSoIdentificadorENumeroSoNumero) {
    // A column name is written into the SQL without quotes, so only an identifier may pass, with
    // or without a table alias. The empty name is refused as well, since it would leave a
    // comparison with no left side.
    for (const char* coluna : {"codigo; DROP TABLE x", "a b", "1=1 OR x", ""}) {
        EsperaRelatorio();
        EXPECT_EQ(cColecaoMetaDados::CondicaoFixa(coluna, Op::Igual, Como::Numero, "1"), nullptr) << coluna;
        ConfereRelatorio("cColecaoMetaDados - CondicaoFixa");
    }
    EsperaRelatorio();
    // A number is written bare, so the whole text has to be a number. The same text is accepted
    // further down as Como::Texto, where the quotes make it one literal.
    EXPECT_EQ(cColecaoMetaDados::CondicaoFixa("codigo", Op::Igual, Como::Numero, "1 OR 1=1"), nullptr);
    EsperaRelatorio();
    // An unknown label is refused even where there is no condition to sort, so the result is null
    // and not an unsorted condition.
    EXPECT_EQ(campos.Ordenada(nullptr, "Desconhecido"), nullptr);
    EXPECT_EQ(Sql(cColecaoMetaDados::CondicaoFixa("codigo", Op::Igual, Como::Texto, "1 OR 1=1")),
              "codigo = '1 OR 1=1'");
}

TEST_F(CondicaoTest, ValidaCriteriosRecusaColunaForaDaListaQueNaoSejaNome) {
    // This method takes the column instead of a label or position and returns the SQL text itself,
    // here for option 0 of the lookup screens.
    EXPECT_EQ(campos.ValidaCriteriosTelaPesquisa("MC.descricao", 0, "x"),
              "cast(MC.descricao as character varying) LIKE '%X%'");
    EXPECT_EQ(campos.ValidaCriteriosTelaPesquisa("MC.descricao", 1, ""), "");
    EsperaRelatorio();
    // The refusal returns "", the same text as for a search with nothing typed, so the report
    // checked next is the only thing that tells the two apart.
    EXPECT_EQ(campos.ValidaCriteriosTelaPesquisa("1=1) OR (1", 4, "x"), "");
    ConfereRelatorio("cColecaoMetaDados - ValidaCriteriosTelaPesquisa");
}

// The text the builder writes runs on PostgreSQL and finds what the words
// say: a typed % or _ or quote matches only itself.
TEST_F(CondicaoTest, NoBancoOsCuringasDigitadosValemPorSiMesmos) {
    auto& db = testsupport::TestDatabase::Suite();
    // The DROP in front clears a table left behind by a run that stopped before its end.
    db.Exec("DROP TABLE IF EXISTS tmp_condicao; CREATE TABLE tmp_condicao (codigo integer, descricao varchar(40))");
    // Each wildcard has a row that only a live one would match: 'Desconto 500' for "50%" and 'axb'
    // for "a_b". Rows 6 and 7 differ in case, and row 8 has no description, which separates no
    // restriction from a pattern that matches any text.
    db.Exec("INSERT INTO tmp_condicao VALUES (1, 'Desconto 50%'), (2, 'Desconto 500'), (3, 'a_b'), (4, 'axb'), "
            "(5, 'Caixa d''agua'), (6, 'MESA'), (7, 'mesa posta'), (8, NULL)");
    cColecaoMetaDados t;
    t.Adicione("Código", "codigo", "Teste", eTipodeDados::Numerico, 0);
    t.Adicione("Descrição", "descricao", "Teste", eTipodeDados::Alfanumerico, 1);
    // An empty condition has no text, so WHERE is left out with it; the keyword alone would be a
    // syntax error. The fixed order makes the list of codes comparable as one string.
    auto codigos = [&](const std::shared_ptr<cCondicao>& c) {
        std::string r;
        const std::string onde = c->Vazia() ? std::string() : " WHERE " + c->Sql();
        for (auto& linha : db.Query("SELECT codigo FROM tmp_condicao" + onde + " ORDER BY codigo"))
            r += (r.empty() ? "" : ",") + linha[0].value_or("");
        return r;
    };
    EXPECT_EQ(codigos(t.CondicaoCriterio("Descrição", "Contém", "50%")), "1");
    EXPECT_EQ(codigos(t.CondicaoCriterio("Descrição", "Igual", "a_b")), "3");
    EXPECT_EQ(codigos(t.CondicaoCriterio("Descrição", "Termina", "d'agua")), "5");
    // Finds both 'MESA' and 'mesa posta', since the criterion words put column and value in
    // capitals.
    EXPECT_EQ(codigos(t.CondicaoCriterio("Descrição", "Inicia", "mesa")), "6,7");
    EXPECT_EQ(codigos(t.CondicaoCriterio("Descrição", "Termina", "posta")), "7");
    EXPECT_EQ(codigos(t.CondicaoCriterio("Código", "Maior", "5")), "6,7,8");
    // The code is compared as text here; of 1 to 8 only 7 ends in "7".
    EXPECT_EQ(codigos(t.CondicaoCriterio("Código", "Termina", "7")), "7");
    EXPECT_EQ(codigos(t.CondicaoOpcao(1, 0, "mesa")), "6");  // case-sensitive against capitals
    EXPECT_EQ(codigos(t.CondicaoOpcao(1, 0, "50%")), "1");
    // a first search with nothing typed lists the row with no description too
    EXPECT_EQ(codigos(t.CondicaoOpcao(0, 0, "")), "1,2,3,4,5,6,7,8");
    // A pattern of '%' would not do instead: NULL LIKE '%' is not true, and row 8 would be
    // missing.
    EXPECT_EQ(codigos(t.CondicaoOpcao(1, 1, "")), "1,2,3,4,5,6,7,8");
    // The empty part drops out and codigo > 6 remains. Row 8 shows it: with a pattern on its null
    // description left in the AND it would not be listed.
    EXPECT_EQ(codigos(cCondicao::E(t.CondicaoCriterio("Descrição", "Contém", ""),
                                   t.CondicaoCriterio("Código", "Maior", "6"))),
              "7,8");
    db.Exec("DROP TABLE tmp_condicao");
}

// A statement writes a condition's text beside its own terms ("WHERE
// TPC.fk_empresa = 3 AND " + condition): whatever the shape, the text is one
// term, so FALSE beside it leaves no row, although each shape alone holds
// for some row of the fixture. The listing filter's "Omitir" and "Por
// Seleção" are built here as it builds them (screens/registration/frame).
TEST_F(CondicaoTest, NoBancoCadaFormaEhUmTermoAoLadoDeAnd) {
    auto& db = testsupport::TestDatabase::Suite();
    db.Exec("DROP TABLE IF EXISTS tmp_forma, tmp_forma_ligacao; "
            "CREATE TABLE tmp_forma (codigo integer, grupo varchar(6), preco numeric(12,2)); "
            "CREATE TABLE tmp_forma_ligacao (codigo integer, fornecedor integer); "
            "INSERT INTO tmp_forma VALUES (1, '01', 5), (2, '02', 10), (3, NULL, 0), (4, '03', 20); "
            "INSERT INTO tmp_forma_ligacao VALUES (1, 7), (2, 8), (4, 9)");
    auto fixa = [](const char* coluna, Op op, Como como, const char* valor) {
        return cColecaoMetaDados::CondicaoFixa(coluna, op, como, valor);
    };
    auto grupo = [&](const char* g) { return fixa("grupo", Op::Igual, Como::Texto, g); };
    auto naoGrupo = [&](const char* g) { return fixa("grupo", Op::Diferente, Como::Texto, g); };
    const auto umOu = cCondicao::Ou(grupo("01"), grupo("02"));
    const auto vazia = std::make_shared<cCondicao>();
    // In SQL NULL <> '01' is not true, so leaving out groups would also lose the rows without a
    // group. The added IS NULL brings row 3 back: 1 and 2 are omitted, 3 and 4 remain.
    const auto omitir = cCondicao::Ou(cCondicao::E(cCondicao::E(nullptr, naoGrupo("01")), naoGrupo("02")),
                                      fixa("grupo", Op::Nulo, Como::Texto, ""));
    // Starting from null lets the choices be added one after another with no special case for the
    // first; groups 01 and 03 give rows 1 and 4.
    const auto selecao = cCondicao::Ou(cCondicao::Ou(nullptr, grupo("01")), grupo("03"));
    struct Caso {
        const char* forma;
        std::shared_ptr<cCondicao> condicao;
        const char* sozinha;  // the rows the shape alone finds
    };
    // The rows follow from the data above. Of umOu's rows 1 and 2, priced 5 and 10, only 2 is
    // above 6; group 03, priced 20, adds row 4 to the Ou with an E. The EXISTS finds suppliers 7
    // and 9, linked to rows 1 and 4. Taking preco out of the last case leaves the Ou alone, which
    // must still be a single term.
    const Caso casos[] = {
        {"um Ou", umOu, "1,2"},
        {"um E de um Ou", cCondicao::E(umOu, vazia), "1,2"},
        {"um E de um E de um Ou", cCondicao::E(vazia, cCondicao::E(umOu, nullptr)), "1,2"},
        {"Omitir", omitir, "3,4"},
        {"Por Seleção", selecao, "1,4"},
        {"um E de um Ou e uma comparação",
         cCondicao::E(umOu, fixa("preco", Op::Maior, Como::Numero, "6")), "2"},
        {"um Ou de um Ou e de um E",
         cCondicao::Ou(umOu, cCondicao::E(grupo("03"), fixa("preco", Op::Maior, Como::Numero, "6"))), "1,2,4"},
        {"um Existe com um Ou",
         cColecaoMetaDados::CondicaoExiste(
             "tmp_forma_ligacao", "L", {{"L.codigo", "tmp_forma.codigo"}},
             cCondicao::Ou(fixa("L.fornecedor", Op::Igual, Como::Numero, "7"),
                           fixa("L.fornecedor", Op::Igual, Como::Numero, "9"))),
         "1,4"},
        {"um Ou de um Ou e de uma parte tirada",
         cCondicao::Ou(umOu, fixa("preco", Op::Maior, Como::Numero, "15"))->SemColuna("preco"), "1,2"},
    };
    // Takes plain text, so that terms can be written on either side of a condition.
    auto codigos = [&](const std::string& onde) {
        std::string r;
        for (auto& linha : db.Query("SELECT codigo FROM tmp_forma WHERE " + onde + " ORDER BY codigo"))
            r += (r.empty() ? "" : ",") + linha[0].value_or("");
        return r;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        ASSERT_TRUE(c.condicao);
        const std::string sql = c.condicao->Sql();
        SCOPED_TRACE(sql);
        EXPECT_EQ(codigos(sql), c.sozinha);
        // AND binds tighter than OR: for umOu without outer parentheses this would read as (FALSE
        // AND group 01) OR group 02 and still find row 2.
        EXPECT_EQ(codigos("FALSE AND " + sql), "");
        // The mirrored order catches the other half: without the parentheses the first alternative
        // would escape the FALSE, and umOu would find row 1.
        EXPECT_EQ(codigos(sql + " AND FALSE"), "");
        // A term of the statement's own beside it keeps its meaning too.
        EXPECT_EQ(codigos("codigo > 3 AND " + sql), std::string(c.sozinha).find('4') != std::string::npos ? "4" : "");
    }
    db.Exec("DROP TABLE tmp_forma, tmp_forma_ligacao");
}

// A condition read over other tables is adapted by the builder: a
// comparison dropped or moved to another column, the original kept; an
// EXISTS tied by column pairs; a test for no value.
TEST_F(CondicaoTest, OperacoesSobreACondicaoPronta) {
    auto c = cCondicao::E(cColecaoMetaDados::CondicaoFixa("MCNFS.numero_nf", Op::Maior, Como::Numero, "0"),
                          cCondicao::Ou(cColecaoMetaDados::CondicaoFixa("tnfe.numero_nf", Op::Maior, Como::Numero, "0"),
                                        cColecaoMetaDados::CondicaoFixa("CL.ie", Op::Nulo, Como::Texto, "")));
    // Column names are compared without regard to case: the condition was built with tnfe and is
    // asked for TNFE.
    EXPECT_TRUE(c->UsaColuna("TNFE.numero_nf"));
    // The dropped comparison does not count as true. The Ou shrinks to its other side, so CL.ie IS
    // NULL is now required where it was one of two alternatives.
    EXPECT_EQ(c->SemColuna("tnfe.numero_nf")->Sql(), "(MCNFS.numero_nf > 0) AND (CL.ie IS NULL)");
    // Only the column is exchanged; the operator and the value 0 stay, as does the comparison on
    // MCNFS.numero_nf, whose alias differs.
    EXPECT_EQ(c->ComColuna("tnfe.numero_nf", "MCNFS.numero_do_cupom")->Sql(),
              "(MCNFS.numero_nf > 0) AND ((MCNFS.numero_do_cupom > 0) OR (CL.ie IS NULL))");
    EXPECT_EQ(c->Sql(), "(MCNFS.numero_nf > 0) AND ((tnfe.numero_nf > 0) OR (CL.ie IS NULL))");
    // Once the last comparison is dropped the text is "", with no AND or parentheses left over.
    EXPECT_FALSE(c->SemColuna("MCNFS.numero_nf")->SemColuna("tnfe.numero_nf")->SemColuna("CL.ie")->Sql().size());
    // The new column is written unquoted and must be an identifier. Here the refusal is thrown to
    // the caller, unlike CondicaoFixa, which reports it and returns null.
    EXPECT_THROW(c->ComColuna("CL.ie", "1=1 OR x"), rt::Error);
    // The pair ties the inner table to MCNFS, an alias the EXISTS does not define itself, so the
    // statement around it has to. The further condition is added in parentheses, which keeps an Ou
    // inside it from loosening that tie.
    auto existe = cColecaoMetaDados::CondicaoExiste("movimento_nota_fiscal_saida", "MNR",
                                                    {{"MNR.sequencia", "MCNFS.sequencia"}},
                                                    cColecaoMetaDados::CondicaoFixa("MNR.perc_red_icms", Op::Maior,
                                                                                    Como::Numero, "0"));
    ASSERT_TRUE(existe);
    EXPECT_EQ(existe->Sql(), "EXISTS (SELECT 1 FROM movimento_nota_fiscal_saida MNR WHERE MNR.sequencia = "
                             "MCNFS.sequencia AND (MNR.perc_red_icms > 0))");
    EsperaRelatorio();
    // The alias and the column pair are well formed, which leaves the table name as the part to be
    // refused.
    EXPECT_EQ(cColecaoMetaDados::CondicaoExiste("t; DROP TABLE x", "a", {{"a.b", "c.d"}}, nullptr), nullptr);
    ConfereRelatorio("cColecaoMetaDados - CondicaoExiste");
}

} // namespace
