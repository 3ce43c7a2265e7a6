// The purchase analysis keeps its three further filters with their text
// values in capitals.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>

#include <domain/compras/dtoTelaAnaliseCompras.h>

namespace {

using Cond = cCondicao;

std::shared_ptr<cCondicao> Fixa(const char* coluna, Cond::Operador op, Cond::Comparacao como, const char* valor,
                                const char* valor2 = "") {
    return cColecaoMetaDados::CondicaoFixa(coluna, op, como, valor, valor2);
}

struct CasoMaiusculas {
    const char* nome;
    std::function<std::shared_ptr<cCondicao>()> condicao;
    const char* sqlEsperado;  // Sql() followed by OrderBy() of what reads back
};

class CondicaoEmMaiusculas : public ::testing::TestWithParam<CasoMaiusculas> {};

}  // namespace

TEST_P(CondicaoEmMaiusculas, EachOfTheThreeSettersKeepsTheTextValuesInCapitals) {
    const CasoMaiusculas& caso = GetParam();
    dtoTelaAnaliseCompras analise;
    analise.CondicaoComplementar(caso.condicao());
    analise.CondicaoOutros(caso.condicao());
    analise.CondicaoAuxiliar(caso.condicao());
    for (const auto& lida : {analise.CondicaoComplementar(), analise.CondicaoOutros(), analise.CondicaoAuxiliar()}) {
        ASSERT_TRUE(lida);
        EXPECT_EQ(lida->Sql() + lida->OrderBy(), caso.sqlEsperado);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CondicaoEmMaiusculas,
    ::testing::Values(
        CasoMaiusculas{"TextoComAcentos", [] { return Fixa("PD.descricao", Cond::Operador::Contem, Cond::Comparacao::Texto, "ação"); },
             "cast(PD.descricao as character varying) LIKE '%AÇÃO%'"},
        CasoMaiusculas{"Igual", [] { return Fixa("PD.marca", Cond::Operador::Igual, Cond::Comparacao::Texto, "d'água"); },
             "PD.marca = 'D''ÁGUA'"},
        CasoMaiusculas{"SemCaixaFicaComoEstava",
             [] { return Fixa("PD.descricao", Cond::Operador::ComecaCom, Cond::Comparacao::TextoSemCaixa, "lápis"); },
             "maiusculas(PD.descricao) LIKE 'LÁPIS%'"},
        CasoMaiusculas{"NumeroFicaComoEstava", [] { return Fixa("PD.codigo", Cond::Operador::Maior, Cond::Comparacao::Numero, "10"); },
             "PD.codigo > 10"},
        CasoMaiusculas{"CombinacaoComOrdem",
             [] {
                 auto junta = Cond::E(Fixa("PD.descricao", Cond::Operador::TerminaCom, Cond::Comparacao::Texto, "ão"),
                                   Fixa("PD.codigo", Cond::Operador::Menor, Cond::Comparacao::Numero, "5"));
                 return cColecaoMetaDados::OrdenadaFixa(junta, "PD.descricao", true);
             },
             "(cast(PD.descricao as character varying) LIKE '%ÃO') AND (PD.codigo < 5) ORDER BY PD.descricao DESC"},
        CasoMaiusculas{"SoOrdem", [] { return cColecaoMetaDados::OrdenadaFixa(std::make_shared<cCondicao>(), "PD.codigo"); },
             " ORDER BY PD.codigo"}),
    [](const ::testing::TestParamInfo<CasoMaiusculas>& info) { return std::string(info.param.nome); });

TEST(CondicaoEmMaiusculas, NoFilterStaysNone) {
    dtoTelaAnaliseCompras analise;
    analise.CondicaoAuxiliar(nullptr);
    EXPECT_FALSE(analise.CondicaoAuxiliar());
    EXPECT_FALSE(analise.CondicaoOutros());
}
