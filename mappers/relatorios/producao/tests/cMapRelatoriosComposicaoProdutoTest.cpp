/*
 * Runs the product composition report against database tables and checks the object tree it
 * returns. The tests that need stages insert rows into cadastro_etapas and composicao_produto
 * after the fixture has emptied them, then ask for product 50 as company 3. The result is read
 * from the top down: the stages collection, the costs and components inside each stage, and the
 * header data with company, product and day. Collections are addressed by text keys counted from
 * "1", so a key also states the expected position.
 */
#include "MapeadoresProducaoFixture.h"

#include <mappers/relatorios/producao/cMapRelatoriosComposicaoProduto.h>

#include <domain/producao/cDPComposicaoDados.h>
#include <domain/producao/cDPComposicaoProducao.h>
#include <domain/producao/cDPProducaoCustos.h>
#include <domain/producao/cDPProducaoEmpresa.h>
#include <domain/producao/cDPProducaoEtapas.h>
#include <domain/producao/cDPProducaoItens.h>
#include <domain/producao/cDPProducaoProduto.h>

#include <rt/Date.h>

namespace {

// Most tests go through one helper, which varies nothing but the product; company and day stay
// fixed, so differences in the result come from the rows inserted.
class ComposicaoProdutoTest : public MapeadoresProducaoTest {
protected:
    // Asks a temporary mapper for the report, so the result has to stand without the mapper that
    // built it. A null result is passed on as it is, and callers check it before reading.
    std::shared_ptr<cDPComposicaoProducao> Relatorio(int32_t produto) {
        auto filtro = std::make_shared<cDPComposicaoDados>();
        filtro->Produto()->CodigoProduto = produto;
        filtro->DataRelatorio = rt::DateSerial(2024, 5, 2);
        auto empresa = Empresa();
        // Shares the object handed to the mapper instead of copying it, so whatever the mapper
        // sets in the filter can be checked after the call.
        resultadoFiltro = filtro;
        return cMapRelatoriosComposicaoProduto().ObterRelatorioComposicaoProduto(filtro, empresa);
    }
    // Null until Relatorio runs, and replaced on each call.
    std::shared_ptr<cDPComposicaoDados> resultadoFiltro;
};

// Stages in their position whatever their codes; a stage with costs only,
// one with components only; cost total = quantity x unit cost, component
// cost as stored; a row whose codigo_custo is Null is neither.
TEST_F(ComposicaoProdutoTest, EtapasCustosEComponentes) {
    // Stage 9 sits at position 1 and stage 1 at position 2, so sorting by code would swap them.
    // LINHA has complete component data; only its Null codigo_custo keeps it out.
    Db().Exec(
        "INSERT INTO cadastro_etapas (codigo, descricao, observacoes) VALUES ('9', 'CORTE', 'usar luvas'), "
        "('1', 'COSTURA', NULL);"
        "INSERT INTO composicao_produto (empresa, codigo_produto, codigo_etapa, sequencia_etapa, qtd_maxima_perda, "
        "codigo_composicao, descricao_composicao, unidade_composicao, quantidade_composicao, qtd_perda, "
        "custo_composicao, codigo_custo, descricao_custo, unidade_custo, quantidade_custo, custo_custo) VALUES "
        "(3, '50', '9', 1, 5, '701', 'TECIDO', 'M', 2.5, 0.1, 30, '', NULL, NULL, 0, 0), "
        "(3, '50', '9', 1, 5, '702', 'LINHA', 'UN', 1, 0, 2, NULL, NULL, NULL, 0, 0), "
        "(3, '50', '1', 2, 3, NULL, NULL, NULL, 0, 0, 0, '11', 'MAO DE OBRA', 'H', 1.5, 20)");
    auto r = Relatorio(50);
    ASSERT_TRUE(r);
    auto etapas = r->Etapas();
    ASSERT_EQ(etapas->Count(), 2);
    auto corte = etapas->ItemAs<cDPProducaoEtapas>(rt::Variant("1"));
    EXPECT_EQ(corte->NomeEtapa, "9-CORTE");
    EXPECT_EQ(corte->Observacao, "usar luvas");
    EXPECT_DOUBLE_EQ(corte->PorcentagemPerdaMax, 5);
    EXPECT_EQ(corte->CustosProducao()->Count(), 0);
    // One, though the stage has two component rows: TECIDO counts, LINHA does not.
    ASSERT_EQ(corte->ItensProducao()->Count(), 1);
    auto tecido = corte->ItensProducao()->ItemAs<cDPProducaoItens>(rt::Variant("1"));
    EXPECT_EQ(tecido->CodigoProduto, 701);
    EXPECT_EQ(tecido->DescricaoProduto, "TECIDO");
    EXPECT_EQ(tecido->Unidade, "M");
    EXPECT_DOUBLE_EQ(tecido->Quantidade, 2.5);
    EXPECT_DOUBLE_EQ(tecido->QuantidadePerda, 0.1);
    // The stored 30 as it stands; multiplied by the quantity it would read 75 (2.5 x 30).
    EXPECT_DOUBLE_EQ(tecido->TotalCusto, 30);

    auto costura = etapas->ItemAs<cDPProducaoEtapas>(rt::Variant("2"));
    EXPECT_EQ(costura->NomeEtapa, "1-COSTURA");
    // Null observacoes reads as empty text.
    EXPECT_EQ(costura->Observacao, "");
    EXPECT_EQ(costura->ItensProducao()->Count(), 0);
    ASSERT_EQ(costura->CustosProducao()->Count(), 1);
    auto mao = costura->CustosProducao()->ItemAs<cDPProducaoCustos>(rt::Variant("1"));
    EXPECT_EQ(mao->CodigoCusto, 11);
    EXPECT_EQ(mao->DescricaoCusto, "MAO DE OBRA");
    EXPECT_EQ(mao->UnidadeCusto, "H");
    EXPECT_DOUBLE_EQ(mao->QuantidadeCusto, 1.5);
    EXPECT_DOUBLE_EQ(mao->Custo, 20);
    // 1.5 hours x 20 = 30, while Custo keeps the unit cost of 20.
    EXPECT_DOUBLE_EQ(mao->CustoTotal, 30);

    auto dados = r->DPComposicaoDados();
    EXPECT_EQ(dados->Empresa()->EnderecoEmpresa, "Rua XV - 10, Centro, Curitiba,PR");
    EXPECT_EQ(dados->Empresa()->CNPJ, "12345678000199");
    EXPECT_EQ(dados->Empresa()->CodigoEmpresa, 3);
    EXPECT_EQ(dados->CidadeEmpresa, "Curitiba");
    // Relatorio sets no company in the filter, so this 3 was put there by the mapper, from the
    // company passed beside it.
    EXPECT_EQ(resultadoFiltro->Empresa()->CodigoEmpresa, 3);
}

// A company without a street, a number, a district, a city or a state
// prints the parts it has, each separator only between two of them: never
// "Centro, ,PR" or a line opening with " - ".
TEST_F(ComposicaoProdutoTest, EnderecoDaEmpresaSoComAsPartesQueTem) {
    // The separator before the state depends on what precedes it: "," right after a city, ", "
    // when the city is missing and the state follows the district or the number.
    const struct {
        PartesDoEndereco partes;
        const char* impresso;
    } casos[] = {
        {{"Rua XV", "10", "Centro", "", "PR"}, "Rua XV - 10, Centro, PR"},
        {{"Rua XV", "10", "", "", "PR"}, "Rua XV - 10, PR"},
        {{"", "10", "Centro", "Curitiba", ""}, "10, Centro, Curitiba"},
        {{"Rua XV", "", "Centro", "Curitiba", "PR"}, "Rua XV, Centro, Curitiba,PR"},
        {{"", "", "", "", ""}, ""},
    };
    for (const auto& c : casos) {
        // Built here because Relatorio always passes the complete company.
        auto filtro = std::make_shared<cDPComposicaoDados>();
        filtro->Produto()->CodigoProduto = 50;
        filtro->DataRelatorio = rt::DateSerial(2024, 5, 2);
        auto empresa = Empresa(c.partes);
        auto r = cMapRelatoriosComposicaoProduto().ObterRelatorioComposicaoProduto(filtro, empresa);
        ASSERT_TRUE(r) << c.impresso;
        EXPECT_EQ(r->DPComposicaoDados()->Empresa()->EnderecoEmpresa, c.impresso);
    }
}

// A stage registered without a description is named by its code alone
// ("ETAPA:4" on the sheet, not "ETAPA:4-").
TEST_F(ComposicaoProdutoTest, EtapaSemDescricaoSoOCodigo) {
    Db().Exec("INSERT INTO cadastro_etapas (codigo, descricao) VALUES ('4', NULL); INSERT INTO composicao_produto "
              "(empresa, codigo_produto, codigo_etapa, sequencia_etapa, codigo_custo, codigo_composicao) VALUES "
              "(3, '50', '4', 1, '', '701')");
    const auto r = Relatorio(50);
    const auto etapas = r ? r->Etapas() : nullptr;
    // The null test comes first, so a failed report fails the assertion instead of being
    // dereferenced.
    ASSERT_TRUE(etapas && etapas->Count() == 1);
    EXPECT_EQ(etapas->ItemAs<cDPProducaoEtapas>(rt::Variant("1"))->NomeEtapa, "4");
}

// Composition rows of another company give no stage; the result still
// carries the header, the product and the day.
TEST_F(ComposicaoProdutoTest, SemComposicaoNaEmpresa) {
    // The stage is registered without a company; only the composition row belongs to company 4, so
    // it is that row's company that leaves the sheet empty.
    Db().Exec(
        "INSERT INTO cadastro_etapas (codigo, descricao) VALUES ('1', 'CORTE');"
        "INSERT INTO composicao_produto (empresa, codigo_produto, codigo_etapa, sequencia_etapa, codigo_custo, "
        "codigo_composicao) VALUES (4, '50', '1', 1, '', '701')");
    auto r = Relatorio(50);
    ASSERT_TRUE(r);
    // An empty collection, not a null one, so it can be counted without a check.
    EXPECT_EQ(r->Etapas()->Count(), 0);
    auto dados = r->DPComposicaoDados();
    EXPECT_EQ(dados->Empresa()->NomeEmpresa, "Loja Tres");
    EXPECT_EQ(dados->Produto()->CodigoProduto, 50);
    EXPECT_EQ(dados->DataRelatorio, rt::DateSerial(2024, 5, 2));
}

// Another company composes the same product in the same stage otherwise:
// its costs and components stay out of this company's sheet.
TEST_F(ComposicaoProdutoTest, CustosEComponentesDaPropriaEmpresa) {
    // Product, stage and position are the same for both companies, so only the company column
    // tells the rows apart. Codes 999 and 88 exist for company 4 alone and would reveal a mix-up.
    Db().Exec(
        "INSERT INTO cadastro_etapas (codigo, descricao) VALUES ('1', 'CORTE');"
        "INSERT INTO composicao_produto (empresa, codigo_produto, codigo_etapa, sequencia_etapa, codigo_composicao, "
        "descricao_composicao, quantidade_composicao, custo_composicao, codigo_custo, descricao_custo, "
        "quantidade_custo, custo_custo) VALUES "
        "(3, '50', '1', 1, '701', 'TECIDO', 2, 30, '', NULL, 0, 0), "
        "(4, '50', '1', 1, '999', 'OUTRO TECIDO', 9, 90, '', NULL, 0, 0), "
        "(4, '50', '1', 1, NULL, NULL, 0, 0, '88', 'FRETE', 1, 5)");
    auto r = Relatorio(50);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Etapas()->Count(), 1);
    auto corte = r->Etapas()->ItemAs<cDPProducaoEtapas>(rt::Variant("1"));
    // Read by product and stage alone, this would be 1 (FRETE) and the components 2.
    EXPECT_EQ(corte->CustosProducao()->Count(), 0);
    ASSERT_EQ(corte->ItensProducao()->Count(), 1);
    EXPECT_EQ(corte->ItensProducao()->ItemAs<cDPProducaoItens>(rt::Variant("1"))->CodigoProduto, 701);
}

}  // namespace
