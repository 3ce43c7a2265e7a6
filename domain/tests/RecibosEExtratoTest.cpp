// Grouping paid titles into receipts, and the statement's wrapping of the
// titles found.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include <dlg/testing/GTestDialogs.h>
#include <rt/Currency.h>

#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/financeiro/dtoExtratoFinanceiro.h>
#include <domain/financeiro/dtoRelFinanceiro.h>
#include <domain/financeiro/dtoTelaEmissaoRecibo.h>

namespace {

struct Titulo {
    int32_t pessoa;
    const char* numero;
    const char* pago;
    const char* observacoes = "";
    bool receber = true;
};

std::shared_ptr<cDPFinanceiro> Novo(const Titulo& t, int32_t id) {
    auto titulo = std::make_shared<cDPFinanceiro>();
    titulo->DPPessoa()->Codigo = t.pessoa;
    titulo->NumeroDuplicata = t.numero;
    titulo->ValorPago = rt::Currency::Parse(t.pago);
    titulo->Observacoes = t.observacoes;
    titulo->Receber = t.receber;
    titulo->IDFinanceiro = id;
    return titulo;
}

// The request with the titles chosen, their IDFinanceiro 1, 2, 3 ...
dtoTelaEmissaoRecibo Pedido(std::initializer_list<Titulo> titulos) {
    dtoTelaEmissaoRecibo pedido;
    int32_t id = 0;
    for (const Titulo& t : titulos) pedido.colRecibos()->Add(rt::Variant(Novo(t, ++id)));
    return pedido;
}

std::shared_ptr<cDPFinanceiro> Recibo(dtoTelaEmissaoRecibo& pedido, int32_t posicao) {
    return pedido.colRecibos()->ItemAs<cDPFinanceiro>(rt::Variant(posicao));
}

struct CasoObservacao {
    const char* nome;
    const char* primeira;
    const char* segunda;
    bool receber;
    const char* esperado;
};

class ObservacoesDoRecibo : public ::testing::TestWithParam<CasoObservacao> {};

}  // namespace

TEST(GerarRecibos, ThreeTitlesOfOneClientMakeOneReceiptWithTheSumAndTheNumbersJoined) {
    auto pedido = Pedido({{7, "1001", "10.00"}, {7, "1002", "20.00"}, {7, "1003", "30.50"}});
    auto empresa = pedido.DPEmpresa();
    ASSERT_TRUE(pedido.GerarRecibos());
    ASSERT_EQ(pedido.colRecibos()->Count(), 1);
    auto recibo = Recibo(pedido, 1);
    EXPECT_EQ(recibo->ValorPago, rt::Currency::Parse("60.50"));
    EXPECT_EQ(recibo->Observacoes, "Receb. dos Titulos 1001/1002/1003");
    EXPECT_EQ(recibo->IDFinanceiro, 3);
    EXPECT_EQ(recibo->DPEmpresa(), empresa);
    EXPECT_EQ(pedido.colRecibos()->ItemAs<cDPFinanceiro>("7"), recibo);
}

TEST_P(ObservacoesDoRecibo, ATitlesOwnObservationIsUsedOnlyWhenItStartsTheReceipt) {
    const CasoObservacao& caso = GetParam();
    auto pedido = Pedido({{7, "1001", "1", caso.primeira, caso.receber},
                          {7, "1002", "1", caso.segunda, caso.receber},
                          {7, "1003", "1", "", caso.receber}});
    ASSERT_TRUE(pedido.GerarRecibos());
    EXPECT_EQ(Recibo(pedido, 1)->Observacoes, caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ObservacoesDoRecibo,
    ::testing::Values(CasoObservacao{"NenhumaObservacao", "", "", true, "Receb. dos Titulos 1001/1002/1003"},
                      CasoObservacao{"PrimeiraComObservacao", "Acerto de março", "", true, "Acerto de março/1002/1003"},
                      CasoObservacao{"SegundaComObservacao", "", "Parcial", true, "Receb. dos Titulos 1001/1003"},
                      CasoObservacao{"SoBrancos", "   ", "", true, "Receb. dos Titulos 1001/1002/1003"},
                      CasoObservacao{"Pagar", "", "", false, "Pagto. dos Títulos 1001/1002/1003"}),
    [](const ::testing::TestParamInfo<CasoObservacao>& info) { return std::string(info.param.nome); });

TEST(GerarRecibos, InterleavedPersonsGetOneReceiptEachInTheOrderOfTheirFirstTitle) {
    auto pedido = Pedido({{7, "1", "1.00"}, {9, "2", "2.00"}, {7, "3", "4.00"}});
    ASSERT_TRUE(pedido.GerarReciboCompleto());
    ASSERT_EQ(pedido.colRecibos()->Count(), 2);
    EXPECT_EQ(Recibo(pedido, 1)->DPPessoa()->Codigo, 7);
    EXPECT_EQ(Recibo(pedido, 1)->ValorPago, rt::Currency::Parse("5.00"));
    EXPECT_EQ(Recibo(pedido, 2)->DPPessoa()->Codigo, 9);
    EXPECT_EQ(Recibo(pedido, 2)->Observacoes, "Receb. dos Titulos 2");
}

TEST(GerarRecibos, NoChosenTitleGivesAnEmptyReceiptCollection) {
    dtoTelaEmissaoRecibo pedido;
    EXPECT_TRUE(pedido.GerarRecibos());
    EXPECT_EQ(pedido.colRecibos()->Count(), 0);
}

TEST(GerarRecibos, AFailureHalfwayIsReportedAndLeavesTheChosenTitlesAsTheyWere) {
    dlg::test::ScriptedDialogsGuard caixas;
    auto pedido = Pedido({{7, "1", "1.00"}, {9, "2", "2.00"}});
    auto escolhidos = pedido.colRecibos();
    escolhidos->Add(rt::Variant("não é um título"));

    caixas->ExpectInputBoxCancel();
    EXPECT_FALSE(pedido.GerarRecibos());
    EXPECT_NE(caixas->LastBox().prompt.find("Origem: dtoTelaEmissaoRecibo - GerarRecibos"), std::string::npos);
    EXPECT_EQ(pedido.colRecibos(), escolhidos);
    ASSERT_EQ(escolhidos->Count(), 3);
    EXPECT_EQ(escolhidos->ItemAs<cDPFinanceiro>(rt::Variant(1))->NumeroDuplicata, "1");
}

TEST(PreencheColecaodaPesquisa, WrapsEachTitleUnderItsIdAndStopsAtARepeatedId) {
    dlg::test::ScriptedDialogsGuard caixas;
    auto encontrados = std::make_shared<rt::Collection>();
    for (int32_t id : {31, 32, 31, 33}) encontrados->Add(rt::Variant(Novo({1, "x", "0"}, id)));

    dtoExtratoFinanceiro extrato;
    caixas->ExpectInputBoxCancel();
    extrato.PreencheColecaodaPesquisa(encontrados, false);

    EXPECT_NE(caixas->LastBox().prompt.find("Origem: dtoExtratoFinanceiro - PreencheColecaodaPesquisa"), std::string::npos);
    auto linhas = extrato.colTitulos();
    ASSERT_EQ(linhas->Count(), 2);
    EXPECT_EQ(linhas->ItemAs<dtoRelFinanceiro>("31")->DPFinanceiro(), encontrados->ItemAs<cDPFinanceiro>(rt::Variant(1)));
    EXPECT_TRUE(linhas->Exists("32"));
    EXPECT_FALSE(linhas->Exists("33"));
}
