// The movement aggregate and its items: keyed adds, totals rounded once,
// tax figures and switches, the tax-rule lookup of an item, and which side
// of each pair is weak.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlg/testing/GTestDialogs.h>

#include "RelatoDeErro.h"
#include <domain/faturamento/cDPPropTributacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pedidos/cDPItemPedidoPorEmpresa.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/pessoas/cDPPessoa.h>

namespace {

// Amounts are written as text so that no expected value starts as a double literal.
rt::Currency MoedaDoTexto(const char* texto) {
    return rt::Currency::Parse(texto);
}

// Product code and grid line are set before the item is added, because the movement builds its
// collection keys from them. Tests that key by product alone leave the line at 0.
std::shared_ptr<cDPItemMovimentacao> Item(const std::string& produto, int16_t ordem = 0) {
    auto i = std::make_shared<cDPItemMovimentacao>();
    i->cDPProduto()->Codigo = produto;
    i->Ordem = ordem;
    return i;
}

// Tribute group and parameter kind together form the key of the switch in the movement, so both
// must be set before it is added.
std::shared_ptr<cDPParametrosCalculo> Parametro(eTipoTributo grupo, eTipoParametroCalculo tipo, uint8_t valor) {
    auto p = std::make_shared<cDPParametrosCalculo>();
    p->DPTributo()->tipoTributo = grupo;
    p->TipoParametroCalculo = tipo;
    p->Valor = valor;
    return p;
}

}  // namespace

// --- Totals ---

struct TotalCaso {
    // Each value becomes one item of the movement; the total is what the rounded sum must be.
    std::vector<const char*> valores;
    const char* total;
};

// Lets a failing case print its amounts and expected total in readable form.
std::ostream& operator<<(std::ostream& os, const TotalCaso& c) {
    for (const char* v : c.valores) os << v << " ";
    return os << "-> " << c.total;
}

class TotaisDaMovimentacao : public testing::TestWithParam<TotalCaso> {};

// One list of amounts feeds eight totals at once, so each of them is held to the same rule: add
// the four-decimal values first, then round the sum to two decimals.
TEST_P(TotaisDaMovimentacao, SumExactlyAndRoundOnceHalfToEven) {
    auto m = std::make_shared<cDPMovimentacao>();
    int n = 0;
    for (const char* v : GetParam().valores) {
        // Every item gets its own product code, P1, P2 and so on, since a repeated code would be
        // refused as a duplicate key.
        auto i = Item("P" + std::to_string(++n));
        i->SubTotal = MoedaDoTexto(v);
        i->DespesasAcessorias = MoedaDoTexto(v);
        i->cDPProduto()->PesoLiquido = MoedaDoTexto(v);
        // The weight total multiplies by quantity; with 1 it equals the plain sum and can share
        // the expected value.
        i->Quantidade = 1;
        for (auto tipo : {eTipoTributo::ICMS, eTipoTributo::BaseCalculoIcms, eTipoTributo::IcmsSubstituicao,
                          eTipoTributo::BaseCalculoSubstituicao, eTipoTributo::IPI})
            i->PreencheValorTributacao(tipo, eTipoValor::Valor, MoedaDoTexto(v));
        m->AdicioneItemMovimentacao(i);
    }
    const rt::Currency esperado = MoedaDoTexto(GetParam().total);
    EXPECT_EQ(m->ObtemTotalProdutos(), esperado);
    EXPECT_EQ(m->ObtemTotalDespesasAcessorias(), esperado);
    EXPECT_EQ(m->ObtemTotalPeso(), esperado);
    EXPECT_EQ(m->ObtemTotalICMS(), esperado);
    EXPECT_EQ(m->ObtemTotalBCICMS(), esperado);
    EXPECT_EQ(m->ObtemTotalICMSSubst(), esperado);
    EXPECT_EQ(m->ObtemTotalBCICMSSubst(), esperado);
    EXPECT_EQ(m->ObtemTotalIPI(), esperado);
}

// Two amounts of 0.0049 tell the order of steps: their sum 0.0098 rounds to 0.01, while rounding
// each one first would give 0.00. The halves 0.125 and 0.135 go to the even neighbours 0.12 and
// 0.14, and the negative half does likewise. No items at all gives zero.
INSTANTIATE_TEST_SUITE_P(Casos, TotaisDaMovimentacao,
                         testing::Values(TotalCaso{{"0.3333", "0.3333", "0.3334"}, "1.00"},
                                         TotalCaso{{"0.125", "0.000"}, "0.12"},
                                         TotalCaso{{"0.135"}, "0.14"},
                                         TotalCaso{{"0.0049", "0.0049"}, "0.01"},
                                         TotalCaso{{"-0.125"}, "-0.12"},
                                         TotalCaso{{}, "0"}));

// Item A weighs 2.5 x 1.333 = 3.3325 in total; B has no weight and adds nothing. The quantities
// give 2.5 + 1.005 = 3.505, whose half goes down to the even 3.50.
TEST(TotaisDaMovimentacao, QuantityAndWeightUseTheItemsQuantity) {
    auto m = std::make_shared<cDPMovimentacao>();
    auto a = Item("A");
    a->Quantidade = MoedaDoTexto("2.5");
    a->cDPProduto()->PesoLiquido = MoedaDoTexto("1.333");
    auto b = Item("B");
    b->Quantidade = MoedaDoTexto("1.005");
    m->AdicioneItemMovimentacao(a);
    m->AdicioneItemMovimentacao(b);
    EXPECT_EQ(m->ObtemTotalQuantidade(), MoedaDoTexto("3.5"));  // 3.505 to even
    EXPECT_EQ(m->ObtemTotalPeso(), MoedaDoTexto("3.33"));       // 3.3325
}

TEST(TotaisDaMovimentacao, AnEmptyMovementHasZeroTotalsNoBatchesAndNoItem) {
    cDPMovimentacao m;
    EXPECT_EQ(m.ObtemTotalProdutos(), rt::Currency());
    EXPECT_EQ(m.ObtemTotalICMS(), rt::Currency());
    EXPECT_FALSE(m.VerificaProdutosTemControleLote());
    EXPECT_FALSE(m.VerificaseHouveLancLotes());
    // An unknown product answers null and raises no error, so callers must check the result.
    EXPECT_EQ(m.ObtenhaItemPeloCodigoDoProduto("A"), nullptr);
}

// Rounding is the last step of the total, so a failure in the loop skips it. The sum had reached
// 1.005 when the text entry stopped it; a rounded result would have been 1.00.
TEST(TotaisDaMovimentacao, ANonItemInTheCollectionIsReportedAndTheUnroundedPartialSumReturned) {
    dlg::test::ScriptedDialogsGuard caixas;
    auto m = std::make_shared<cDPMovimentacao>();
    auto a = Item("A");
    a->SubTotal = MoedaDoTexto("1.005");
    m->AdicioneItemMovimentacao(a);
    // The collection accepts any value when it is filled directly, without the movement's own add
    // methods.
    m->ItemMovimentacao()->Add(rt::Variant("não é um item"), rt::Variant("X"));
    EsperaRelato(*caixas);
    EXPECT_EQ(m->ObtemTotalProdutos(), MoedaDoTexto("1.005"));
    ConfereRelato(*caixas, rt::errnum::ObjectRequired, "cDPMovimentacao  - ObtemTotalProdutos");
}

// --- Keyed adds ---

TEST(ItensDaMovimentacao, ASecondItemOfTheSameProductFailsUnlessKeyedByGridLine) {
    // The plain add keys by product code and lets the duplicate error reach the caller, unlike the
    // terms and switches, whose adds report it in a dialog.
    auto m = std::make_shared<cDPMovimentacao>();
    m->AdicioneItemMovimentacao(Item("00123"));
    try {
        m->AdicioneItemMovimentacao(Item("00123"));
        FAIL() << "a duplicate product was accepted";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), rt::errnum::KeyAlreadyAssociated);
    }
    // The refused add left the first item in place and put nothing beside it.
    EXPECT_EQ(m->ItemMovimentacao()->Count(), 1);

    auto grade = std::make_shared<cDPMovimentacao>();
    grade->AdicioneItemMovimentacaoDuplicidadeGrade(Item("00123", 1));
    grade->AdicioneItemMovimentacaoDuplicidadeGrade(Item("00123", 2));
    EXPECT_EQ(grade->ItemMovimentacao()->Count(), 2);
    EXPECT_TRUE(grade->ItemMovimentacao()->Exists("00123_2"));

    // The third way of adding keys by the item's identifier as text. It links the item back to the
    // movement just as the plain add does.
    auto porId = std::make_shared<cDPMovimentacao>();
    auto i = Item("00123");
    i->Identificador = 77;
    porId->AdicioneItemMovimentacaoPeloIdentificador(i);
    EXPECT_TRUE(porId->ItemMovimentacao()->Exists("77"));
    EXPECT_EQ(i->Movimentacao(), porId);
}

// Removal looks up the bare product code. Item B went in as "B_2", so the key "B" does not exist
// and the call raises an error, leaving the item in the collection.
TEST(ItensDaMovimentacao, RemoveFindsOnlyTheProductKeyAndUnlinksTheItem) {
    auto m = std::make_shared<cDPMovimentacao>();
    auto a = Item("A");
    m->AdicioneItemMovimentacao(a);
    ASSERT_EQ(a->Movimentacao(), m);
    m->RemoveItemMovimentacao(a);
    EXPECT_EQ(m->ItemMovimentacao()->Count(), 0);
    // Compared with m and not with null, because an item without a movement answers a new empty
    // one.
    EXPECT_NE(a->Movimentacao(), m);

    auto grade = Item("B", 2);
    m->AdicioneItemMovimentacaoDuplicidadeGrade(grade);
    try {
        m->RemoveItemMovimentacao(grade);
        FAIL() << "an item keyed by its grid line was found by its product code";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), rt::errnum::InvalidProcedureCall);
    }
    EXPECT_EQ(m->ItemMovimentacao()->Count(), 1);
}

// A term is keyed by its number of days as text, here "30". The second one fails inside the add,
// which shows the report and returns normally, so the caller gets no exception.
TEST(ItensDaMovimentacao, ARepeatedTermIsReportedAndOnlyTheFirstKept) {
    dlg::test::ScriptedDialogsGuard caixas;
    auto m = std::make_shared<cDPMovimentacao>();
    auto trinta = std::make_shared<cDPPrazos>();
    trinta->Prazo = 30;
    auto outroTrinta = std::make_shared<cDPPrazos>();
    outroTrinta->Prazo = 30;
    m->AdicioneItemPrazos(trinta);
    EsperaRelato(*caixas);
    m->AdicioneItemPrazos(outroTrinta);
    ConfereRelato(*caixas, rt::errnum::KeyAlreadyAssociated, "cDPMovimentacao - AdicioneItemPrazos");
    ASSERT_EQ(m->ColecaoPrazos()->Count(), 1);
    // Comparing the object itself proves that the first term stayed and was not replaced by an
    // equal one.
    EXPECT_EQ(m->ColecaoPrazos()->ItemAs<cDPPrazos>(rt::Variant("30")), trinta);
    EXPECT_EQ(trinta->Movimentacao(), m);

    // One report is queued for both adds: the first succeeds silently and the second opens the
    // box.
    EsperaRelato(*caixas);
    m->AdicioneParametrosCalculo(Parametro(eTipoTributo::ValorTotal, eTipoParametroCalculo::FreteNota, 1));
    m->AdicioneParametrosCalculo(Parametro(eTipoTributo::ValorTotal, eTipoParametroCalculo::FreteNota, 0));
    ConfereRelato(*caixas, rt::errnum::KeyAlreadyAssociated, "cDPMovimentacao - AdicioneParametrosCalculo");
    // The key joins the two enum numbers without a separator: 15 for ValorTotal, then 1 for
    // FreteNota.
    EXPECT_TRUE(m->PararametrosCalculo()->Exists("151"));
}

// The lookup compares the product code of each item, not the collection key. That is why it finds
// "ABC" although the item is stored under its grid key, and why case and a trailing blank make a
// difference.
TEST(ItensDaMovimentacao, TheProductLookupComparesCodesExactly) {
    auto m = std::make_shared<cDPMovimentacao>();
    auto minusculo = Item("abc");
    auto maiusculo = Item("ABC", 1);
    m->AdicioneItemMovimentacao(minusculo);
    // The collection folds case, so the second product goes in by its grid key.
    m->AdicioneItemMovimentacaoDuplicidadeGrade(maiusculo);
    EXPECT_EQ(m->ObtenhaItemPeloCodigoDoProduto("ABC"), maiusculo);
    EXPECT_EQ(m->ObtenhaItemPeloCodigoDoProduto("abc"), minusculo);
    EXPECT_EQ(m->ObtenhaItemPeloCodigoDoProduto("Abc"), nullptr);
    EXPECT_EQ(m->ObtenhaItemPeloCodigoDoProduto("abc "), nullptr);
}

TEST(ItensDaMovimentacao, BatchChecksLookAtTheProducts) {
    auto m = std::make_shared<cDPMovimentacao>();
    auto a = Item("A");
    m->AdicioneItemMovimentacao(a);
    EXPECT_FALSE(m->VerificaProdutosTemControleLote());
    // Only the value 1 counts as batch control here: with 2 the check still answers false.
    a->cDPProduto()->ControleLote = 2;
    EXPECT_FALSE(m->VerificaProdutosTemControleLote());
    a->cDPProduto()->ControleLote = 1;
    EXPECT_TRUE(m->VerificaProdutosTemControleLote());
    EXPECT_FALSE(m->VerificaseHouveLancLotes());
    // The second check depends on the product's batch collection: one entry is enough to turn it
    // true, while the control flag alone was not.
    a->cDPProduto()->colLotes()->Add(rt::Variant(1));
    EXPECT_TRUE(m->VerificaseHouveLancLotes());
}

// --- Switches and figures ---

TEST(ParametrosCalculo, ASwitchAnswersItsByteAndAMissingOneTheIntegerZero) {
    // Group 10 with kind 3 gives key "103", and group 9 with kind 9 gives "99". A switch whose
    // value is 0 is stored like any other.
    auto m = std::make_shared<cDPMovimentacao>();
    m->AdicioneParametrosCalculo(Parametro(eTipoTributo::BaseCalculoIcms, eTipoParametroCalculo::IPI, 1));
    m->AdicioneParametrosCalculo(Parametro(eTipoTributo::BaseCalculoSubstituicao, eTipoParametroCalculo::CalculaSustituicao, 0));
    EXPECT_TRUE(m->PararametrosCalculo()->Exists("103"));
    EXPECT_TRUE(m->PararametrosCalculo()->Exists("99"));

    const rt::Variant ligado = m->ObtenhaValorParamCalculo(eTipoTributo::BaseCalculoIcms, eTipoParametroCalculo::IPI);
    EXPECT_EQ(ligado.Type(), rt::VarType::Byte);
    EXPECT_EQ(ligado.ToLong(), 1);
    // A switch that was never added reads as off and raises no error. The type tells the cases
    // apart: a stored value comes back as Byte, the missing one as Integer.
    const rt::Variant ausente = m->ObtenhaValorParamCalculo(eTipoTributo::ValorTotal, eTipoParametroCalculo::IPI);
    EXPECT_EQ(ausente.Type(), rt::VarType::Integer);
    EXPECT_EQ(ausente.ToLong(), 0);
}

TEST(ParametrosCalculo, CaptionsAreFilledOnceInOrderAndARepeatedKeyStopsTheFilling) {
    dlg::test::ScriptedDialogsGuard caixas;
    cDPParametrosCalculo p;
    auto col = std::make_shared<rt::Collection>();
    // The captions arrive in the collection passed in; the return value carries nothing.
    EXPECT_TRUE(p.CarregaColecaoParametros(col).IsEmpty());
    const std::vector<std::string> esperadas = {"Frete Nota", "Despesas Acessórias", "IPI",
                                                "Desconto", "Seguro", "Frete Conhecimento",
                                                "Redução na Substituição", "Soma ICMS Sub", "CalCula Substituição"};
    ASSERT_EQ(col->Count(), 9);
    // The number is passed as text, so this reads by key and not by position. The keys agree with
    // the enum numbers used in the switch keys, such as 3 for IPI and 9 for CalculaSustituicao.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(col->Item(rt::Variant(std::to_string(i + 1))).ToString(), esperadas[i]);

    auto parcial = std::make_shared<rt::Collection>();
    // With key "3" taken, captions 1 and 2 go in, the third fails and the rest are not tried. What
    // was added before the failure stays.
    parcial->Add(rt::Variant("já"), rt::Variant("3"));
    EsperaRelato(*caixas);
    p.CarregaColecaoParametros(parcial);
    ConfereRelato(*caixas, rt::errnum::KeyAlreadyAssociated, "cDPParametrosCalculo - CarregaColecaoParametros");
    EXPECT_EQ(parcial->Count(), 3);  // the old entry, then 1 and 2
}

// A figure is keyed by tribute kind and value kind: ICMS with Percentual is "11", and with Valor
// "12". Writing the same pair again puts 12 in place of 18, so three calls leave two figures.
TEST(TributosDoItem, AbsentFiguresAnswerTheIntegerZeroAndAFigureReplacesOneOfTheSameKinds) {
    auto m = std::make_shared<cDPMovimentacao>();
    // The company code is set and the item attached before any figure is written, because each
    // figure takes its company from the item's movement, as checked below.
    m->Empresa()->Codigo = 4;
    auto i = Item("A");
    m->AdicioneItemMovimentacao(i);

    const rt::Variant vazio = i->ObtenhaValorTributo(eTipoTributo::ICMS, eTipoValor::Percentual);
    EXPECT_EQ(vazio.Type(), rt::VarType::Integer);
    EXPECT_EQ(vazio.ToLong(), 0);

    i->PreencheValorTributacao(eTipoTributo::ICMS, eTipoValor::Percentual, 18);
    i->PreencheValorTributacao(eTipoTributo::ICMS, eTipoValor::Valor, MoedaDoTexto("180.5"));
    i->PreencheValorTributacao(eTipoTributo::ICMS, eTipoValor::Percentual, 12);
    ASSERT_EQ(i->Tributo()->Count(), 2);
    const auto aliquota = i->Tributo()->ItemAs<cDPValorTributo>(rt::Variant("11"));
    EXPECT_EQ(aliquota->Valor, rt::Currency(12));
    EXPECT_EQ(aliquota->Empresa, 4);
    // A stored figure answers as Currency, while an absent one answers the Integer 0, so the type
    // again separates a missing figure from a stored amount.
    const rt::Variant valor = i->ObtenhaValorTributo(eTipoTributo::ICMS, eTipoValor::Valor);
    EXPECT_EQ(valor.Type(), rt::VarType::Currency);
    EXPECT_EQ(valor.ToCurrency(), MoedaDoTexto("180.5"));
    EXPECT_EQ(i->ObtenhaValorTributo(eTipoTributo::IPI, eTipoValor::Valor).Type(), rt::VarType::Integer);

    // Keys of two-digit kinds: substitution base 92, total 152.
    auto figura = std::make_shared<cDPValorTributo>();
    // Both kinds must be set before the add, which builds the key from them: 15 and 2 give "152".
    figura->Tributo()->tipoTributo = eTipoTributo::ValorTotal;
    figura->Tributo()->TipoValor = eTipoValor::Valor;
    i->AdicioneTributo(figura);
    EXPECT_TRUE(i->Tributo()->Exists("152"));
}

// A null figure does not throw to the caller: the add reports it and returns with the collection
// unchanged.
TEST(TributosDoItem, AFigureThatIsNoObjectIsReportedAndNothingIsAdded) {
    dlg::test::ScriptedDialogsGuard caixas;
    cDPItemMovimentacao i;
    EsperaRelato(*caixas);
    i.AdicioneTributo(nullptr);
    // The origin text is compared as written, with CDPItemPedido and two blanks before the dash;
    // changing it in the method means changing it here.
    ConfereRelato(*caixas, rt::errnum::ObjectNotSet, "CDPItemPedido  - AdicioneTributo");
    EXPECT_EQ(i.Tributo()->Count(), 0);
}

// --- Prices of an item ---

struct PrecoCaso {
    const char* bruto;
    // The percentage the item holds before the calculation; it shows up in the result when the
    // calculation leaves the field alone.
    const char* percentual;
    const char* desconto;  // the unit discount in, for the percentage
    const char* percentualEsperado;
};

std::ostream& operator<<(std::ostream& os, const PrecoCaso& c) {
    return os << c.desconto << " of " << c.bruto << " -> " << c.percentualEsperado;
}

class PrecosDoItem : public testing::TestWithParam<PrecoCaso> {};

// The percentage is discount / gross x 100, kept to four decimals: 5 of 40 gives 12.5 and 1 of 3
// gives 33.3333.
TEST_P(PrecosDoItem, DiscountPercentageFromTheAmountAndBack) {
    const auto& c = GetParam();
    cDPItemMovimentacao i;
    i.ValorBruto = MoedaDoTexto(c.bruto);
    i.ValorDesconto = MoedaDoTexto(c.desconto);
    i.PercDesconto = MoedaDoTexto(c.percentual);
    i.CalculaPercDesconto();
    EXPECT_EQ(i.PercDesconto, MoedaDoTexto(c.percentualEsperado));
}

// The guard is for a gross price of exactly zero, which would otherwise be a division by zero; the
// earlier 7 or 9 then stays. A price of -10 passes it, and 1 / -10 x 100 gives -10.
INSTANTIATE_TEST_SUITE_P(Casos, PrecosDoItem,
                         testing::Values(PrecoCaso{"40", "0", "5", "12.5"},
                                         PrecoCaso{"0", "7", "5", "7"},     // no gross price: unchanged
                                         PrecoCaso{"3", "0", "1", "33.3333"},
                                         PrecoCaso{"-10", "0", "1", "-10"},  // a negative price still divides
                                         PrecoCaso{"0", "9", "0", "9"}));

// Each step reads the field that the previous one wrote, so the order matters. 7.5% of 19.99 is
// stored as 1.4992, the net price is 19.99 - 1.4992 = 18.4908, and the subtotal is that times
// 3.333. Calling them in another order would work with old values.
TEST(PrecosDoItem, DiscountNetAndSubtotalInTheScreensOrder) {
    cDPItemMovimentacao i;
    i.ValorBruto = MoedaDoTexto("19.99");
    i.PercDesconto = MoedaDoTexto("7.5");
    i.Quantidade = MoedaDoTexto("3.333");
    i.CalculaValorDesconto();
    EXPECT_EQ(i.ValorDesconto, MoedaDoTexto("1.4992"));  // 1.49925 to even
    i.CalculaValorLiquido();
    EXPECT_EQ(i.ValorLiquido, MoedaDoTexto("18.4908"));
    i.CalculaSubtotal();
    EXPECT_EQ(i.SubTotal, MoedaDoTexto("61.6298"));  // 61.6298364 once
}

// --- The tax rule of an item ---

namespace {

// A movement with one item, a customer and a single tax rule. Tests choose the regime and the key
// under which the rule is stored, and so decide whether the lookup finds it.
struct MovimentoComRegra {
    std::shared_ptr<cDPMovimentacao> m = std::make_shared<cDPMovimentacao>();
    std::shared_ptr<cDPItemMovimentacao> item = Item("A");
    std::shared_ptr<cDPPessoa> pessoa = std::make_shared<cDPPessoa>();
    std::shared_ptr<cDPPropTributacao> regra = std::make_shared<cDPPropTributacao>();

    MovimentoComRegra(uint8_t regime, const char* chave) {
        m->Empresa()->TipoRegTributario = regime;
        m->DPFormaFaturamento()->Codigo = 3;
        m->DPFormaFaturamento()->LoadTributacao = true;  // rules already loaded
        // This group is the middle part of the rule's key. With state SP and billing form 3 the
        // item asks for "SP.12.3".
        item->cDPProduto()->CodGrupoTributacao = 12;
        m->AdicioneItemMovimentacao(item);
        // Lower case on purpose: the rule is stored under "SP", and the lookup must still find it.
        pessoa->DPCidade()->Estado = "sp";
        regra->OrigemMercadoria = "0";
        // Regime 1 uses a three-digit code of its own; the others use two digits, which the item
        // completes with the origin of the goods.
        regra->CST = regime == 1 ? "102" : "00";
        regra->CodigoCFOP = 5102;
        regra->AliquotaPIS = MoedaDoTexto("1.65");
        regra->AliquotaCOFINS = MoedaDoTexto("7.6");
        regra->Iva = 40;
        regra->CSTPIS = "01";
        regra->CstCofins = "02";
        regra->CSTIPI = "50";
        m->DPFormaFaturamento()->colPropTributacao()->Add(rt::Variant(regra), rt::Variant(chave));
    }
};

}  // namespace

struct RegraCaso {
    uint8_t regime;
    const char* cst;
};

class RegraDoItem : public testing::TestWithParam<RegraCaso> {};

// The rule's codes are copied to fields of the item, with the numeric CFOP turned into text. The
// PIS, COFINS and IVA rates become percentage figures in the item's tribute collection and are
// read back from there.
TEST_P(RegraDoItem, FillsTheCodesAndRatesOfTheStatesRuleWithTheRegimesCst) {
    MovimentoComRegra f(GetParam().regime, "SP.12.3");
    EXPECT_TRUE(f.item->ObtemDadosPropTributacao(f.pessoa));
    EXPECT_EQ(f.item->CST, GetParam().cst);
    EXPECT_EQ(f.item->CFOP, "5102");
    EXPECT_EQ(f.item->CSTPIS, "01");
    EXPECT_EQ(f.item->CstCofins, "02");
    EXPECT_EQ(f.item->CSTIPI, "50");
    EXPECT_EQ(f.item->ObtenhaValorTributo(eTipoTributo::PIS, eTipoValor::Percentual).ToCurrency(),
              MoedaDoTexto("1.65"));
    EXPECT_EQ(f.item->ObtenhaValorTributo(eTipoTributo::COFINS, eTipoValor::Percentual).ToCurrency(),
              MoedaDoTexto("7.6"));
    EXPECT_EQ(f.item->ObtenhaValorTributo(eTipoTributo::IVA, eTipoValor::Percentual).ToCurrency(), rt::Currency(40));
}

// Under regimes 3 and 0 the origin "0" is put before "00" and gives "000". Under regime 1 the code
// "102" is taken as it is, without the origin.
INSTANTIATE_TEST_SUITE_P(Regimes, RegraDoItem,
                         testing::Values(RegraCaso{1, "102"}, RegraCaso{3, "000"}, RegraCaso{0, "000"}));

// The rule is stored for group 13 while the item belongs to group 12, so the key does not match.
// The lookup then answers false after one message and leaves the item's CFOP empty.
TEST(RegraDoItem, WithoutARuleTheUserIsWarnedOnceWithACarriageReturnOnly) {
    dlg::test::ScriptedDialogsGuard caixas;
    MovimentoComRegra f(3, "SP.13.3");
    caixas->ExpectMsgBox();
    EXPECT_FALSE(f.item->ObtemDadosPropTributacao(f.pessoa));
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt,
              "Tributação não encontrada para este produto \rVerifique seu cadastro de tributação associado a este produto");
    EXPECT_EQ(caixas->LastBox().title, "Atenção!");
    EXPECT_TRUE(f.item->CFOP.empty());
}

// --- Who keeps whom alive ---

TEST(PosseDaMovimentacao, ItemsTermsSwitchesAndTotalsPointBackWithoutKeepingTheMovement) {
    // A weak pointer watches the movement without keeping it alive. The item, term, switch and
    // notes are held outside the block, so a strong pointer back from any of them would stop the
    // movement from being destroyed.
    std::weak_ptr<cDPMovimentacao> vigia;
    auto item = Item("A");
    auto prazo = std::make_shared<cDPPrazos>();
    auto parametro = Parametro(eTipoTributo::ValorTotal, eTipoParametroCalculo::IPI, 1);
    std::shared_ptr<cDPNotasFiscais> notas;
    {
        auto m = std::make_shared<cDPMovimentacao>();
        vigia = m;
        m->AdicioneItemMovimentacao(item);
        m->AdicioneItemPrazos(prazo);
        m->AdicioneParametrosCalculo(parametro);
        notas = m->DPNotas();
        EXPECT_EQ(notas->DPMovimentacao(), m);
        EXPECT_EQ(item->Movimentacao(), m);
        EXPECT_EQ(parametro->cDPMovimentacao(), m);
    }
    EXPECT_TRUE(vigia.expired());
    // Once the movement is gone, the term and the notes answer null, but the item answers a new
    // empty movement. Code that holds an item therefore cannot use a null check to learn that its
    // movement has ended.
    EXPECT_EQ(prazo->Movimentacao(), nullptr);
    EXPECT_EQ(notas->DPMovimentacao(), nullptr);
    EXPECT_EQ(item->Movimentacao()->Empresa()->Codigo, 0);  // a fresh empty movement
}

// The order holds the strong pointer and the movement the weak one. Were both strong, the two
// would keep each other alive after the block and neither watcher would expire.
TEST(PosseDaMovimentacao, AnOrderOwnsItsMovementAndTheMovementPointsBackWeakly) {
    std::weak_ptr<cDPPedidoCompra> vigiaPedido;
    std::weak_ptr<cDPMovimentacao> vigiaMovimento;
    {
        auto pedido = std::make_shared<cDPPedidoCompra>();
        vigiaPedido = pedido;
        vigiaMovimento = pedido->Movimentacao();
        // The movement that the order supplies by itself already points back to it, with no call
        // to link them.
        EXPECT_EQ(pedido->Movimentacao()->PedidoCompra(), pedido);
        auto outro = std::make_shared<cDPMovimentacao>();
        pedido->Movimentacao(outro);
        outro->PedidoCompra(pedido);  // both sides by hand: still no cycle
        // The watcher moves to the replacement, so the final check covers the pair that was linked
        // by hand.
        vigiaMovimento = outro;
    }
    EXPECT_TRUE(vigiaPedido.expired());
    EXPECT_TRUE(vigiaMovimento.expired());
}

// Line and calculator are kept beyond the block while the item is not, so the item expires only if
// neither holds it strongly.
TEST(PosseDaMovimentacao, AnItemOwnsItsOrderLineAndCalculatorWhichPointBackWeakly) {
    std::weak_ptr<cDPItemMovimentacao> vigia;
    std::shared_ptr<cDPItemPedidoCompra> linha;
    std::shared_ptr<cDPItemMovimentoEntrada> calculo;
    auto porEmpresa = std::make_shared<cDPItemPedidoPorEmpresa>();
    {
        auto item = Item("A");
        vigia = item;
        linha = item->DPItemPedidoCompra();
        calculo = item->DPItemMovEntrada();
        EXPECT_EQ(linha->DPItemMovimentacao(), item);
        EXPECT_EQ(calculo->DPItensMovimentacao(), item);
        // The line's collection owns the store's part, and the part points back to the line. A
        // strong pointer back would close a cycle through the collection.
        porEmpresa->ItemPedidoCompra(linha);
        linha->colItemporEmpresa()->Add(rt::Variant(porEmpresa));
        EXPECT_EQ(porEmpresa->ItemPedidoCompra(), linha);
    }
    EXPECT_TRUE(vigia.expired());
    EXPECT_EQ(linha->DPItemMovimentacao(), nullptr);
    std::weak_ptr<cDPItemPedidoCompra> vigiaLinha = linha;
    // This was the last strong pointer to the line. The store's part is still held by the test, so
    // the line can expire only because the part's pointer is weak; the part then answers null.
    linha.reset();
    EXPECT_TRUE(vigiaLinha.expired());  // the store's part does not keep its line
    EXPECT_EQ(porEmpresa->ItemPedidoCompra(), nullptr);
}
