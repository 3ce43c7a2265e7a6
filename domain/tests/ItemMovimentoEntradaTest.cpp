// The incoming-invoice calculation of one item, run as the order screen
// runs it (RecalculaTodosItens): apportionment, ICMS and substitution,
// final value and unit cost.

#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlg/testing/GTestDialogs.h>

#include "RelatoDeErro.h"
#include <domain/movimentacao/cDPMovimentacao.h>

namespace {

rt::Currency Moeda(const char* texto) { return rt::Currency::Parse(texto); }

constexpr const char* kCustoAnterior = "7.7777";

struct CalculoCaso {
    const char* nome;
    eTipoTela tela = eTipoTela::PedidoCompra;
    const char* subtotal = "1000";
    const char* outrosItens = "0";  // subtotal of the rest of the movement
    const char* quantidade = "10";
    const char* descontoItem = "0";  // typed on the item itself
    // The invoice: freight, freight bill, insurance, expenses, discount.
    const char* frete = "0";
    const char* conhecimento = "0";
    const char* seguro = "0";
    const char* despesas = "0";
    const char* desconto = "0";
    std::vector<std::pair<int, int>> ligados;  // switches on: group, switch
    // The item's rates (and its IPI amount).
    const char* icms = "0";
    const char* margem = "0";
    const char* reducao = "0";
    const char* st = "0";
    const char* reducaoSt = "0";
    const char* ipi = "0";
    const char* pis = "0";
    const char* cofins = "0";
    uint8_t metodo = 1;
    // What comes out.
    const char* freteItem = "0";
    const char* descontoNota = "0";
    const char* baseIcms = "0";
    const char* valorIcms = "0";
    const char* baseSt = "0";
    const char* valorSt = "0";
    const char* valorFinal = "1000";
    const char* custo = "100";
};

std::ostream& operator<<(std::ostream& os, const CalculoCaso& c) { return os << c.nome; }

class CalculoDaEntrada : public testing::TestWithParam<CalculoCaso> {};

std::shared_ptr<cDPItemMovimentacao> Item(const char* produto, const char* subtotal, const char* quantidade) {
    auto i = std::make_shared<cDPItemMovimentacao>();
    i->cDPProduto()->Codigo = produto;
    i->SubTotal = Moeda(subtotal);
    i->Quantidade = Moeda(quantidade);
    i->cDPProduto()->DadosProduto()->CustoNormal = Moeda(kCustoAnterior);
    return i;
}

rt::Currency F(cDPItemMovimentacao& i, eTipoTributo t) { return i.ObtenhaValorTributo(t, eTipoValor::Valor).ToCurrency(); }

}  // namespace

TEST_P(CalculoDaEntrada, GivesTheItemsSharesTaxesFinalValueAndCost) {
    const auto& c = GetParam();
    auto m = std::make_shared<cDPMovimentacao>();
    m->TelaOrigem = c.tela;
    auto notas = m->DPNotas();
    notas->TotalFreteNota = Moeda(c.frete);
    notas->TotalValorConhecimento = Moeda(c.conhecimento);
    notas->TotalSeguro = Moeda(c.seguro);
    notas->TotalDespesasAcessorias = Moeda(c.despesas);
    notas->TotalDesconto = Moeda(c.desconto);
    for (auto [grupo, tipo] : c.ligados) {
        auto p = std::make_shared<cDPParametrosCalculo>();
        p->DPTributo()->tipoTributo = EnumDe<eTipoTributo>(grupo);
        p->TipoParametroCalculo = EnumDe<eTipoParametroCalculo>(tipo);
        p->Valor = 1;
        m->AdicioneParametrosCalculo(p);
    }
    auto item = Item("A", c.subtotal, c.quantidade);
    item->DescontoPeNota = Moeda(c.descontoItem);
    m->AdicioneItemMovimentacao(item);
    const std::pair<eTipoTributo, const char*> taxas[] = {
        {eTipoTributo::ICMS, c.icms},         {eTipoTributo::IVA, c.margem},
        {eTipoTributo::ReducaoIcms, c.reducao}, {eTipoTributo::IcmsSubstituicao, c.st},
        {eTipoTributo::ReducaoIcmsSubstituicao, c.reducaoSt}, {eTipoTributo::PIS, c.pis},
        {eTipoTributo::COFINS, c.cofins}};
    for (auto [tipo, valor] : taxas) item->PreencheValorTributacao(tipo, eTipoValor::Percentual, Moeda(valor));
    item->PreencheValorTributacao(eTipoTributo::IPI, eTipoValor::Valor, Moeda(c.ipi));
    m->AdicioneItemMovimentacao(Item("Z", c.outrosItens, "1"));

    m->RecalculaTodosItens(c.metodo);

    EXPECT_EQ(item->DPTransportes()->ValorFrete, Moeda(c.freteItem));
    EXPECT_EQ(item->DescontoPeNota, Moeda(c.descontoNota));
    EXPECT_EQ(F(*item, eTipoTributo::BaseCalculoIcms), Moeda(c.baseIcms));
    EXPECT_EQ(F(*item, eTipoTributo::ICMS), Moeda(c.valorIcms));
    EXPECT_EQ(F(*item, eTipoTributo::BaseCalculoSubstituicao), Moeda(c.baseSt));
    EXPECT_EQ(F(*item, eTipoTributo::IcmsSubstituicao), Moeda(c.valorSt));
    EXPECT_EQ(item->ValorFinal, Moeda(c.valorFinal));
    EXPECT_EQ(item->cDPProduto()->DadosProduto()->CustoNormal, Moeda(c.custo));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CalculoDaEntrada,
    testing::Values(
        // Shares are amount / base x subtotal: 30 / 300 x 100.
        CalculoCaso{.nome = "rateio", .subtotal = "100", .outrosItens = "200", .quantidade = "1", .frete = "30",
                    .seguro = "60", .despesas = "15", .desconto = "3", .freteItem = "10", .descontoNota = "1",
                    .valorFinal = "100", .custo = "99"},
        CalculoCaso{.nome = "rateio_em_quatro_casas", .subtotal = "1", .outrosItens = "2", .quantidade = "1",
                    .frete = "10", .freteItem = "3.3333", .valorFinal = "1", .custo = "1"},
        // An invoice entry takes the amounts the total switches add out of the base: 330 - 30.
        CalculoCaso{.nome = "base_da_entrada_sem_frete_da_nota", .tela = eTipoTela::Entrada, .subtotal = "100",
                    .outrosItens = "230", .quantidade = "1", .frete = "30", .ligados = {{15, 1}},
                    .freteItem = "10", .valorFinal = "110", .custo = "100"},
        // A base of 0 leaves the shares typed on the item; a subtotal of 0 leaves the cost.
        CalculoCaso{.nome = "base_zero", .tela = eTipoTela::Entrada, .subtotal = "0", .quantidade = "1",
                    .descontoItem = "4", .frete = "30", .desconto = "10", .descontoNota = "4", .valorFinal = "0",
                    .custo = kCustoAnterior},
        CalculoCaso{.nome = "icms", .icms = "18", .baseIcms = "1000", .valorIcms = "180"},
        CalculoCaso{.nome = "icms_reduzido", .icms = "18", .reducao = "61.11", .baseIcms = "611.1", .valorIcms = "110"},
        CalculoCaso{.nome = "frete_na_base", .frete = "100", .ligados = {{10, 1}}, .icms = "18", .metodo = 2,
                    .freteItem = "100", .baseIcms = "1100", .valorIcms = "198", .custo = "110"},
        CalculoCaso{.nome = "frete_fora_da_base", .frete = "100", .icms = "18", .metodo = 2, .freteItem = "100",
                    .baseIcms = "1000", .valorIcms = "180", .custo = "110"},
        CalculoCaso{.nome = "desconto_na_base", .subtotal = "100", .quantidade = "1", .descontoItem = "10",
                    .ligados = {{10, 4}}, .icms = "18", .descontoNota = "10", .baseIcms = "90", .valorIcms = "16.2",
                    .valorFinal = "100", .custo = "90"},
        // Group 10 takes the discount only off a base above 0; group 7 always.
        CalculoCaso{.nome = "desconto_sobre_base_zero", .subtotal = "0", .quantidade = "1", .descontoItem = "10",
                    .ligados = {{10, 4}}, .icms = "18", .descontoNota = "10", .valorFinal = "0",
                    .custo = kCustoAnterior},
        CalculoCaso{.nome = "desconto_com_reducao", .subtotal = "0", .quantidade = "1", .descontoItem = "10",
                    .ligados = {{7, 4}}, .icms = "18", .reducao = "50", .descontoNota = "10", .baseIcms = "-5",
                    .valorIcms = "-0.9", .valorFinal = "0", .custo = kCustoAnterior},
        // Substitution: 1000 + 40% = 1400; 18% of it less the own 120.
        CalculoCaso{.nome = "st_com_margem", .ligados = {{9, 9}, {15, 8}}, .icms = "12", .margem = "40", .st = "18",
                    .metodo = 0, .baseIcms = "1000", .valorIcms = "120", .baseSt = "1400", .valorSt = "132",
                    .valorFinal = "1132", .custo = "113.2"},
        CalculoCaso{.nome = "st_reduzida", .ligados = {{9, 9}, {9, 7}}, .icms = "12", .margem = "40", .st = "18",
                    .reducaoSt = "80", .metodo = 2, .baseIcms = "1000", .valorIcms = "120", .baseSt = "1120",
                    .valorSt = "81.6", .custo = "120.16"},
        CalculoCaso{.nome = "st_desligada", .icms = "12", .margem = "40", .st = "18", .baseIcms = "1000",
                    .valorIcms = "120"},
        CalculoCaso{.nome = "st_sem_aliquota", .ligados = {{9, 9}}, .margem = "40", .baseIcms = "1000"},
        // The amount is not limited at 0.
        CalculoCaso{.nome = "st_negativa", .ligados = {{9, 9}}, .icms = "20", .st = "18", .baseIcms = "1000",
                    .valorIcms = "200", .baseSt = "1000", .valorSt = "-20"},
        // Method 0 takes the credits off: (50 + 1000 - 16.50 - 76 - 180) / 10.
        CalculoCaso{.nome = "custo_com_creditos", .ligados = {{15, 3}}, .icms = "18", .ipi = "50", .pis = "1.65",
                    .cofins = "7.6", .metodo = 0, .baseIcms = "1000", .valorIcms = "180", .valorFinal = "1050",
                    .custo = "77.75"},
        CalculoCaso{.nome = "custo_sem_creditos", .icms = "18", .ipi = "50", .pis = "1.65", .cofins = "7.6",
                    .metodo = 2, .baseIcms = "1000", .valorIcms = "180", .custo = "105"},
        // 1.0001 / 2 = 0.50005: the cost rounds half away from zero.
        CalculoCaso{.nome = "custo_meio_para_cima", .subtotal = "1.0001", .quantidade = "2", .valorFinal = "1.0001",
                    .custo = "0.5001"}),
    [](const testing::TestParamInfo<CalculoCaso>& info) { return std::string(info.param.nome); });

TEST(CalculoDaEntrada, PisAndCofinsAmountsAndTheFormulaTextOfEachMethod) {
    auto item = Item("A", "333.33", "3");
    item->PreencheValorTributacao(eTipoTributo::PIS, eTipoValor::Percentual, Moeda("1.65"));
    item->PreencheValorTributacao(eTipoTributo::COFINS, eTipoValor::Percentual, Moeda("7.6"));
    auto calculo = item->DPItemMovEntrada();
    calculo->CalculaCustos(1);
    EXPECT_EQ(item->DescFormulaCusto, "(IPI + SubTotal - Desconto da Nota) / Quantidade");
    EXPECT_EQ(F(*item, eTipoTributo::PIS), Moeda("5.5"));     // 5.499945
    EXPECT_EQ(F(*item, eTipoTributo::COFINS), Moeda("25.33")); // 25.333080
    calculo->CalculaCustos(0);
    EXPECT_EQ(item->DescFormulaCusto,
              "(IPI + SubTotal + Despesas Acessorias + Valor Seguro + Valor Frete + Valor Conhecimento Frete - Pis - "
              "Cofins + Substituicao Custo - Credito Icms - Valor ICMS Conhecimento Frete - Desconto da Nota) / "
              "Quantidade");
    calculo->CalculaCustos(7);
    EXPECT_EQ(item->DescFormulaCusto,
              "(IPI + SubTotal + Despesas Acessorias + Valor Seguro + Valor Frete + Valor Conhecimento Frete + "
              "Substituicao Custo - Desconto da Nota) / Quantidade");
}

TEST(CalculoDaEntrada, AQuantityOfZeroIsReportedAndLeavesCostAndFormula) {
    dlg::test::ScriptedDialogsGuard caixas;
    auto item = Item("A", "100", "0");
    item->DescFormulaCusto = "anterior";
    EsperaRelato(*caixas);
    item->DPItemMovEntrada()->CalculaCustos(1);
    ConfereRelato(*caixas, rt::errnum::DivisionByZero, "cDPItemMovimentoEntrada - CalculaCustos");
    EXPECT_EQ(item->cDPProduto()->DadosProduto()->CustoNormal, Moeda(kCustoAnterior));
    EXPECT_EQ(item->DescFormulaCusto, "anterior");
}

TEST(CalculoDaEntrada, AnItemAloneCalculatesAgainstAnEmptyMovement) {
    auto item = Item("A", "200", "4");
    item->PreencheValorTributacao(eTipoTributo::ICMS, eTipoValor::Percentual, 12);
    auto calculo = item->DPItemMovEntrada();
    EXPECT_FALSE(calculo->CalculaRateio());
    EXPECT_FALSE(calculo->CalculaTributacao());
    EXPECT_EQ(calculo->SomaTotalporItem(), rt::Currency());
    EXPECT_EQ(F(*item, eTipoTributo::ICMS), rt::Currency(24));
    EXPECT_EQ(item->ValorFinal, rt::Currency(200));
    EXPECT_EQ(calculo->SomaValorTotalLancadoParaRateio(), rt::Currency());
}

TEST(RecalculaTodosItens, EveryItemSharesAgainstTheSameBaseAndAFailureStopsAtTheItemItHits) {
    dlg::test::ScriptedDialogsGuard caixas;
    auto m = std::make_shared<cDPMovimentacao>();
    m->TelaOrigem = eTipoTela::PedidoCompra;
    m->DPNotas()->TotalFreteNota = 30;
    auto primeiro = Item("A", "100", "1");
    auto segundo = Item("B", "200", "1");
    auto depois = Item("C", "0", "1");
    m->AdicioneItemMovimentacao(primeiro);
    m->AdicioneItemMovimentacao(segundo);
    m->ItemMovimentacao()->Add(rt::Variant(rt::ObjectPtr()), rt::Variant("vazio"));
    m->AdicioneItemMovimentacao(depois);
    depois->DPTransportes()->ValorFrete = 5;

    // The products total of each item's apportionment meets the empty entry
    // too: it is reported and answers what it summed before it (300).
    for (int i = 0; i < 3; ++i) EsperaRelato(*caixas);
    EXPECT_TRUE(m->RecalculaTodosItens(1).IsEmpty());

    const auto caixasMostradas = caixas->Boxes();
    ASSERT_EQ(caixasMostradas.size(), 3u);
    EXPECT_NE(caixasMostradas[0].prompt.find("Origem: cDPMovimentacao  - ObtemTotalProdutos"), std::string::npos);
    ConfereRelato(*caixas, rt::errnum::ObjectNotSet, "cDPMovimentacao  - RecalculaTodosItens");
    EXPECT_EQ(primeiro->DPTransportes()->ValorFrete, rt::Currency(10));
    EXPECT_EQ(segundo->DPTransportes()->ValorFrete, rt::Currency(20));
    EXPECT_EQ(primeiro->cDPProduto()->DadosProduto()->CustoNormal, rt::Currency(100));
    EXPECT_EQ(depois->DPTransportes()->ValorFrete, rt::Currency(5));  // never reached
}
