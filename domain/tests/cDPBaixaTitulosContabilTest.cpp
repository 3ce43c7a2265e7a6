#include <gtest/gtest.h>

#include <dlg/testing/GTestDialogs.h>

#include <domain/contabil/cDPBaixaTitulosContabil.h>
#include <domain/contabil/cDPBaixaTitulosContabilItem.h>

namespace {
double ValorDe(const rt::Collection& totais, const char* codigo) {
    return totais.ItemAs<cDPBaixaTitulosContabilItem>(codigo)->Valor;
}
}  // namespace

TEST(cDPBaixaTitulosContabil, OnlyBearersAddToTheTotalAndEachCodeKeepsOneRunningItem) {
    cDPBaixaTitulosContabil baixa;
    baixa.InserirPortador(5, 10);
    baixa.InserirPortador(5, 2.5);
    baixa.InserirPortador(8, 1);
    baixa.InserirCliente(5, 10);
    baixa.InserirFornecedor(5, 4);
    baixa.InserirFornecedor(5, 4);

    ASSERT_EQ(baixa.Portadores->Count(), 2);
    EXPECT_DOUBLE_EQ(ValorDe(*baixa.Portadores, "5"), 12.5);
    EXPECT_EQ(baixa.Portadores->ItemAs<cDPBaixaTitulosContabilItem>(rt::Variant(1))->Codigo, 5);
    EXPECT_DOUBLE_EQ(baixa.ValorTotal, 13.5);
    ASSERT_EQ(baixa.Clientes->Count(), 1);
    EXPECT_DOUBLE_EQ(ValorDe(*baixa.Clientes, "5"), 10);
    ASSERT_EQ(baixa.Fornecedores->Count(), 1);
    EXPECT_DOUBLE_EQ(ValorDe(*baixa.Fornecedores, "5"), 8);
}

TEST(cDPBaixaTitulosContabil, LimparColecoesEmptiesTheFourCollectionsAndKeepsTheTotals) {
    cDPBaixaTitulosContabil baixa;
    EXPECT_TRUE(baixa.Clientes && baixa.Fornecedores && baixa.Portadores && baixa.MovimentacoesCaixa);
    baixa.InserirPortador(5, 10);
    baixa.InserirCliente(1, 3);
    baixa.MovimentacoesCaixa->Add(rt::Variant(1));
    baixa.Juros = 1;
    baixa.Multas = 2;
    baixa.Descontos = 3;

    baixa.LimparColecoes();

    EXPECT_EQ(baixa.Clientes->Count() + baixa.Fornecedores->Count() + baixa.Portadores->Count() +
                  baixa.MovimentacoesCaixa->Count(),
              0);
    EXPECT_DOUBLE_EQ(baixa.ValorTotal, 10);
    EXPECT_DOUBLE_EQ(baixa.Juros + baixa.Multas + baixa.Descontos, 6);
}

TEST(cDPBaixaTitulosContabil, ACollectionSetToNoneIsReportedAndLeavesTheTotalAlone) {
    dlg::test::ScriptedDialogsGuard caixas;
    cDPBaixaTitulosContabil baixa;
    baixa.Portadores = nullptr;

    caixas->ExpectInputBoxCancel();
    baixa.InserirPortador(5, 10);

    EXPECT_NE(caixas->LastBox().prompt.find("Origem: cDPBaixaTitulosContabil - InserirPortador"), std::string::npos);
    EXPECT_DOUBLE_EQ(baixa.ValorTotal, 0);
}
