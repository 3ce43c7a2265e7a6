// Bar-code layouts: reading a layout and its fields, and taking a scaled
// value out of a decoded code exactly under Brazilian settings.
#include "EntidadesFixture.h"

#include <rules/ModuloDeTipos.h>

#include <rt/Locale.h>

namespace {

using namespace ModuloDeTipos;

// Seeds one scale layout in the bar-code tables and checks it from both ends: first that the
// loaders return the layout with its fields, then that a run of digits cut from a code becomes a
// decimal text. The loading test depends on the seeded rows, while the extraction test builds its
// field lists by hand. Both follow one convention, that a field list ends in an extra blank entry
// which holds no field.
class CodigoBarras : public EntidadesTest {
protected:
    void SetUp() override {
        EntidadesTest::SetUp();
        // Layout 5 takes positions 2 to 6 as the product code. Weight and total price share
        // positions 7 to 12 and differ in the column they feed and in their decimals, 3 and 2.
        Db().Exec(
            "DELETE FROM informacao_codigo_barras; DELETE FROM config_codigo_barras; DELETE FROM tipo_codigo_barras;"
            "INSERT INTO tipo_codigo_barras VALUES (1, 'EAN-13', '13');"
            "INSERT INTO config_codigo_barras VALUES (5, 'Balança peso', 1, '2');"
            "INSERT INTO informacao_codigo_barras VALUES "
            "(1, 'Código do Produto', 2, 6, 'produto', 'codigo', 5, 0),"
            "(2, 'Peso Líquido', 7, 12, 'produto', 'quantidade', 5, 3),"
            "(3, 'Valor Total', 7, 12, 'produto', 'preco_varejo', 5, 2)");
    }
    // Held as a member so that the decimal comma is in force for the whole test; the expected
    // texts such as "1,25" rely on it.
    rt::ScopedLocale brasil{rt::Locale::PtBR()};
};

TEST_F(CodigoBarras, ALayoutAndItsFieldsWithTheSpareLastEntry) {
    CarregaCamposCodigoBarras();
    ASSERT_EQ(CamposCodigoBarras().size(), 3u);
    EXPECT_EQ(CamposCodigoBarras()[2].rotulo, "Valor Total");

    std::string codigo = "5";
    CarregaConfiguracaoCodigoBarras(codigo);
    EXPECT_EQ(ConfiguracaoAtual().descricao, "Balança peso");
    EXPECT_EQ(ConfiguracaoAtual().identificadores, "2");
    EXPECT_EQ(ConfiguracaoAtual().TipoCodigo.numero_digitos, "13");
    codigo = "6";
    CarregaConfiguracaoCodigoBarras(codigo);
    EXPECT_EQ(ConfiguracaoAtual().codigo, 5);  // no such layout: kept

    int16_t layout = 5;
    std::vector<TInformacaoCodigoBarras> campos;
    CarregaInformacoesCodigoBarras(layout, campos);
    // Three seeded rows plus the blank entry.
    ASSERT_EQ(campos.size(), 4u);
    EXPECT_EQ(campos[0].descricao, "Código do Produto");  // by description
    EXPECT_EQ(campos[0].IndicadorValorTotal, 0);
    EXPECT_EQ(campos[1].descricao, "Peso Líquido");
    EXPECT_EQ(campos[1].IndicadorValorTotal, 0);
    // Of the three fields, only the one that feeds preco_varejo carries the flag.
    EXPECT_EQ(campos[2].IndicadorValorTotal, 1);
    EXPECT_EQ(campos[1].posicao_final, 12);
    EXPECT_TRUE(campos[3].descricao.empty());
}

TEST_F(CodigoBarras, ExtractedValuesAreScaledExactly) {
    struct Caso {
        const char* lido;
        int16_t casas;
        const char* esperado;
    };
    // The last casas digits become the fraction, and zeros that add nothing are dropped at both
    // ends: "001250" with 3 places is 1.250, giving "1,25". A text shorter than its decimals gets
    // a leading zero, so "7" gives "0,7". In "12ab" only the leading digits 12 count.
    for (const Caso& c : {Caso{"001250", 3, "1,25"}, Caso{"000123", 0, "123"}, Caso{"7", 1, "0,7"},
                          Caso{"000070", 2, "0,7"}, Caso{"123456789", 4, "12345,6789"}, Caso{"000000", 3, "0"},
                          Caso{"12ab", 1, "1,2"}}) {
        // One real field and the blank entry; with a single element there would be nothing to
        // search.
        std::vector<TInformacaoCodigoBarras> campos(2);
        campos[0].tabela_referencia = "produto";
        campos[0].campo_referencia = "quantidade";
        campos[0].casas_decimais = c.casas;
        campos[0].ValorLido = c.lido;
        // The fallback "x" can't be mistaken for a number, so an unmatched field would show at
        // once.
        std::string padrao = "x", tabela = "produto", campo = "quantidade";
        EXPECT_EQ(ExtraiValorCodigoBarras(padrao, campos, tabela, campo), c.esperado) << c.lido;
    }
    std::vector<TInformacaoCodigoBarras> campos(2);
    campos[0].tabela_referencia = "produto";
    campos[0].campo_referencia = "quantidade";
    std::string padrao = "1", tabela = "produto", campo = "quantidade";
    EXPECT_EQ(ExtraiValorCodigoBarras(padrao, campos, tabela, campo), "1");  // no digits read
    campo = "preco_varejo";
    campos[0].ValorLido = "5";
    EXPECT_EQ(ExtraiValorCodigoBarras(padrao, campos, tabela, campo), "1");  // no field feeds it
    // The spare last entry is never searched.
    campos[1] = campos[0];
    // This entry now matches the table and column asked for and holds the digit 5, yet the
    // fallback "1" still comes back.
    campos[1].campo_referencia = "preco_varejo";
    EXPECT_EQ(ExtraiValorCodigoBarras(padrao, campos, tabela, campo), "1");
}

} // namespace
