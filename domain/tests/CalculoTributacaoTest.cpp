// The tax calculation of one outgoing line, as one table, and its
// single-figure methods.

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlg/testing/GTestDialogs.h>

#include "RelatoDeErro.h"
#include <domain/tributacao/cUtlNCalculoTributacao.h>

namespace {

rt::Currency C(const char* texto) { return rt::Currency::Parse(texto); }

// Seeded into IcmsDesonerado before the call. A row that still expects 9.99 shows that the
// calculation left the field untouched.
constexpr const char* kDesoneradoAnterior = "9.99";  // what the caller left
// No row computes a negative base, so -1 coming back means that BCIcms was not written.
constexpr double kBaseCompartilhadaAnterior = -1;

// The defaults form a complete case: 1000 of goods at 18% gives 180 of ICMS. Rows name just what
// differs, so changing a default shifts the rows that leave it out. Designated initializers must
// follow the declaration order.
struct TributacaoCaso {
    const char* nome;
    // P counts as goods and S as a service. The X row is mixed: PIS and COFINS as for goods, but
    // its credit comes from percIssSimples.
    const char* produtoServico = "P";
    // In the rows, 2 brings in the substitution, 1 and 3 leave the whole value untaxed (base 0,
    // outras 1000), and 4 is the ordinary taxed line.
    int32_t codigoAliquota = 4;
    const char* subTotal = "1000";
    const char* totalProdutos = "1000";
    // Enters the ICMS base by the line's share but stays out of the PIS and COFINS base. With 100
    // / 300 the share is 0.3333, so a freight of 10 adds 3.333.
    const char* frete = "0";
    const char* porcIcms = "18";
    // 60 keeps 60% of 1000 as the base, taxes 600 x 18% = 108 and exempts the rest of the full
    // ICMS: 180 - 108 = 72.
    const char* reducaoProduto = "0";
    // In the row that gives both reductions, 5 and 7, this one is used while descontoDesonerado is
    // 0: 1000 x 7% = 70, then 70 / 0.18 = 388.89 as the base.
    const char* reducaoCliente = "0";
    // With 1 the product's reduction is used although the client has one: 5% of 1000 leaves a base
    // of 50, 9 of ICMS and 180 - 9 = 171 exempted.
    int16_t descontoDesonerado = 0;
    const char* aliquotaSubst = "0";
    const char* aliquotaInterna = "0";
    // With 1 the rate becomes the difference 18 - 12 = 6, which is written back, and the own ICMS
    // is not deducted as well: 1400 x 6% = 84.
    uint8_t diferencial = 0;
    const char* iva = "0";
    const char* reducaoSt = "0";
    // With 1 the own ICMS leaves the base before the margin is added, (1000 - 120) x 1.4 = 1232,
    // and is not deducted from the tax afterwards: 1232 x 18% = 221.76.
    uint8_t suframa = 0;
    bool stAnterior = false;
    const char* vlrIpi = "0";
    uint8_t revendedor = 0;
    // 3 is the ordinary regime. 0 and 1 both take the simplified path, where the line's own base
    // and ICMS end at 0 and the base goes to the shared object.
    uint8_t tipoReg = 3;
    const char* percSimples = "0";
    const char* percIssSimples = "0";
    // What comes out.
    const char* base = "1000";
    const char* imposto = "180";
    const char* desonerado = kDesoneradoAnterior;
    bool temReducao = false;
    const char* bcSubst = "0";
    const char* vlrSubst = "0";
    const char* aliquotaSubstFinal = nullptr;  // nullptr: as given
    const char* bcServico = "0";
    const char* valorIss = "0";
    // Expected for both the PIS and the COFINS base; 0 for a service, whose Pis and Cofins then
    // keep the rates they came with.
    const char* basePis = "1000";
    const char* pis = "16.5";
    const char* cofins = "76";
    const char* outras = "0";
    double credSimples = 0;
    double credIss = 0;
    double bcCompartilhada = kBaseCompartilhadaAnterior;
};

std::ostream& operator<<(std::ostream& os, const TributacaoCaso& c) { return os << c.nome; }

class CalculaTributacao : public testing::TestWithParam<TributacaoCaso> {};

}  // namespace

// The data object is both request and answer, so a field can change its meaning during the call:
// Pis and Cofins go in as rates and come out as amounts.
TEST_P(CalculaTributacao, GivesTheLinesBasesAmountsAndCredits) {
    const auto& c = GetParam();
    auto d = std::make_shared<cDPCalculoTributacao>();
    d->ProdutoServico = c.produtoServico;
    d->CodigoAliquota = c.codigoAliquota;
    d->SubTotal = C(c.subTotal);
    d->TotalProdutos = C(c.totalProdutos);
    d->ValorFrete = C(c.frete);
    d->PorcIcms = C(c.porcIcms);
    d->ReducaoProduto = C(c.reducaoProduto);
    d->ReducaoIcmsCliente = C(c.reducaoCliente);
    d->DescontoICMSDesonerado = c.descontoDesonerado;
    d->IcmsDesonerado = C(kDesoneradoAnterior);
    d->AliquotaSubst = C(c.aliquotaSubst);
    d->AliquotaICMSInterno = C(c.aliquotaInterna);
    d->CalculaDifAliqSubst = c.diferencial;
    d->Iva = C(c.iva);
    d->ReducaoICMSST = C(c.reducaoSt);
    d->Suframa = c.suframa;
    d->STCobradoAnteriormente = c.stAnterior;
    d->VlrIPI = C(c.vlrIpi);
    d->Revendedor = c.revendedor;
    // Fixed at 1 for the whole table, so that Revendedor decides whether the IPI enters the ICMS
    // base.
    d->EmbutirValorIPIBCICMS = 1;
    d->TipoRegTributario = c.tipoReg;
    d->PercSimples = C(c.percSimples);
    d->PercISSSimples = C(c.percIssSimples);
    d->Pis = C("1.65");
    d->Cofins = C("7.6");
    auto compartilhado = std::make_shared<cDPICMSCompartilhado>();
    compartilhado->BCIcms = kBaseCompartilhadaAnterior;

    // Asserted, not expected: after a failed calculation the fields may be half written and the
    // comparisons below would mean nothing.
    ASSERT_TRUE(cUtlNCalculoTributacao().CalculaTributacao(d, compartilhado));

    EXPECT_EQ(d->BaseCalculo, C(c.base));
    EXPECT_EQ(d->ImpostoDebitado, C(c.imposto));
    EXPECT_EQ(d->IcmsDesonerado, C(c.desonerado));
    EXPECT_EQ(d->TemReducao, c.temReducao);
    EXPECT_EQ(d->BcSubstit, C(c.bcSubst));
    EXPECT_EQ(d->VlrSubstit, C(c.vlrSubst));
    EXPECT_EQ(d->AliquotaSubst, C(c.aliquotaSubstFinal ? c.aliquotaSubstFinal : c.aliquotaSubst));
    EXPECT_EQ(d->BcServico, C(c.bcServico));
    EXPECT_EQ(d->ValorISS, C(c.valorIss));
    EXPECT_EQ(d->BaseCalcPis, C(c.basePis));
    EXPECT_EQ(d->BaseCalcCofins, C(c.basePis));
    EXPECT_EQ(d->Pis, C(c.pis));
    EXPECT_EQ(d->Cofins, C(c.cofins));
    EXPECT_EQ(d->TotalOutrasDesp, C(c.outras));
    EXPECT_DOUBLE_EQ(d->CredSimples, c.credSimples);
    EXPECT_DOUBLE_EQ(d->CredISSSimples, c.credIss);
    EXPECT_DOUBLE_EQ(compartilhado->BCIcms, c.bcCompartilhada);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CalculaTributacao,
    testing::Values(
        // Share 0.5 of the freight: 1000 + 50.
        TributacaoCaso{.nome = "parte_do_frete", .totalProdutos = "2000", .frete = "100", .base = "1050",
                       .imposto = "189"},
        TributacaoCaso{.nome = "parte_em_quatro_casas", .subTotal = "100", .totalProdutos = "300", .frete = "10",
                       .base = "103.33", .imposto = "18.6", .basePis = "100", .pis = "1.65", .cofins = "7.6",
                       .outras = "0"},
        TributacaoCaso{.nome = "isento", .codigoAliquota = 1, .base = "0", .imposto = "0", .outras = "1000"},
        TributacaoCaso{.nome = "nao_incidencia", .codigoAliquota = 3, .base = "0", .imposto = "0", .outras = "1000"},
        TributacaoCaso{.nome = "aliquota_zero", .porcIcms = "0", .base = "0", .imposto = "0", .outras = "1000"},
        // The product's reduction is the part of the base that stays taxed.
        TributacaoCaso{.nome = "reducao_do_produto", .reducaoProduto = "60", .base = "600", .imposto = "108",
                       .desonerado = "72", .temReducao = true, .outras = "400"},
        // The client's reduction is the effective rate: 70 of ICMS on a base of 70 / 18%.
        TributacaoCaso{.nome = "reducao_do_cliente", .reducaoCliente = "7", .base = "388.89", .imposto = "70",
                       .desonerado = "0", .temReducao = true, .outras = "611.11"},
        TributacaoCaso{.nome = "reducao_do_cliente_maior", .reducaoProduto = "5", .reducaoCliente = "7",
                       .base = "388.89", .imposto = "70", .desonerado = "0", .temReducao = true, .outras = "611.11"},
        TributacaoCaso{.nome = "desonerado_pela_reducao_do_produto", .reducaoProduto = "5", .reducaoCliente = "7",
                       .descontoDesonerado = 1, .base = "50", .imposto = "9", .desonerado = "171", .temReducao = true,
                       .outras = "950"},
        // Substitution: 1000 + 40% margin; 18% of it less the own ICMS.
        TributacaoCaso{.nome = "st", .codigoAliquota = 2, .porcIcms = "12", .aliquotaSubst = "18", .iva = "40",
                       .imposto = "120", .bcSubst = "1400", .vlrSubst = "132"},
        TributacaoCaso{.nome = "st_com_diferencial", .codigoAliquota = 2, .porcIcms = "12", .aliquotaSubst = "12",
                       .aliquotaInterna = "18", .diferencial = 1, .iva = "40", .imposto = "120", .bcSubst = "1400",
                       .vlrSubst = "84", .aliquotaSubstFinal = "6"},
        TributacaoCaso{.nome = "st_reduzida", .codigoAliquota = 2, .porcIcms = "12", .aliquotaSubst = "18",
                       .iva = "40", .reducaoSt = "80", .imposto = "120", .bcSubst = "1120", .vlrSubst = "81.6"},
        TributacaoCaso{.nome = "st_suframa", .codigoAliquota = 2, .porcIcms = "12", .aliquotaSubst = "18",
                       .iva = "40", .suframa = 1, .imposto = "120", .bcSubst = "1232", .vlrSubst = "221.76"},
        TributacaoCaso{.nome = "st_cobrada_anteriormente", .codigoAliquota = 2, .porcIcms = "12", .aliquotaSubst = "18",
                       .iva = "40", .stAnterior = true, .imposto = "120"},
        // The IPI always enters the substitution base; the ICMS base only for a reseller 2.
        TributacaoCaso{.nome = "ipi_so_na_st", .codigoAliquota = 2, .porcIcms = "12", .aliquotaSubst = "18",
                       .vlrIpi = "50", .revendedor = 1, .imposto = "120", .bcSubst = "1050", .vlrSubst = "69"},
        TributacaoCaso{.nome = "ipi_na_base_do_icms", .vlrIpi = "50", .revendedor = 2, .base = "1050", .imposto = "189",
                       .outras = "50"},
        // A service has no document share (a products total of 0 is fine), no PIS or COFINS,
        // and an ISS kept at four places.
        TributacaoCaso{.nome = "servico", .produtoServico = "S", .subTotal = "333.33", .totalProdutos = "0",
                       .porcIcms = "2.5", .base = "333.33", .imposto = "8.3332", .bcServico = "333.33",
                       .valorIss = "8.3332", .basePis = "0", .pis = "1.65", .cofins = "7.6", .outras = "0"},
        // The simplified regime: credit on the base, base handed on, no ICMS of its own.
        TributacaoCaso{.nome = "simples", .tipoReg = 1, .percSimples = "3", .base = "0", .imposto = "0",
                       .outras = "1000", .credSimples = 30, .bcCompartilhada = 1000},
        TributacaoCaso{.nome = "regime_zero_como_simples", .tipoReg = 0, .percSimples = "2.5", .base = "0",
                       .imposto = "0", .outras = "1000", .credSimples = 25, .bcCompartilhada = 1000},
        TributacaoCaso{.nome = "simples_servico", .produtoServico = "S", .porcIcms = "5", .tipoReg = 1,
                       .percIssSimples = "2", .base = "0", .imposto = "0", .basePis = "0", .pis = "1.65",
                       .cofins = "7.6", .outras = "1000", .credIss = 20, .bcCompartilhada = 1000},
        // Neither P nor S: goods for the taxes, a service for the credit.
        TributacaoCaso{.nome = "nem_produto_nem_servico", .produtoServico = "X", .tipoReg = 1, .percSimples = "3",
                       .percIssSimples = "2", .base = "0", .imposto = "0", .outras = "1000", .credIss = 20,
                       .bcCompartilhada = 1000}),
    [](const testing::TestParamInfo<TributacaoCaso>& info) { return std::string(info.param.nome); });

// TotalProdutos is left unset, so the share 100 / 0 cannot be formed. The calculation catches the
// error, shows it and answers false instead of raising.
TEST(CalculaTributacaoFalhas, AGoodsLineOfADocumentWithoutProductsTotalIsShownAndAnswersFalse) {
    dlg::test::ScriptedDialogsGuard caixas;
    auto d = std::make_shared<cDPCalculoTributacao>();
    d->ProdutoServico = "P";
    d->SubTotal = 100;
    d->Pis = 1;
    caixas->ExpectMsgBox();
    EXPECT_FALSE(cUtlNCalculoTributacao().CalculaTributacao(d, std::make_shared<cDPICMSCompartilhado>()));
    const auto caixa = caixas->LastBox();
    EXPECT_EQ(caixa.title, "Atenção!");
    EXPECT_EQ(caixa.Icon(), dlg::vbCritical);
    EXPECT_EQ(caixa.prompt, "Erro no Calculo da Tributação!\r" + rt::StandardDescription(rt::errnum::DivisionByZero));
    EXPECT_EQ(d->Pis, rt::Currency(1));  // nothing after the failure was written
}

// The credit is computed first, 10 x 10% = 1, and the handover of the base then meets the null
// object. BaseCalculo therefore still holds 10, not the 0 of a completed simplified line.
TEST(CalculaTributacaoFalhas, TheSimplifiedRegimeWithoutASharedIcmsObjectFailsAfterTheCredit) {
    dlg::test::ScriptedDialogsGuard caixas;
    auto d = std::make_shared<cDPCalculoTributacao>();
    d->ProdutoServico = "P";
    d->SubTotal = d->TotalProdutos = d->PorcIcms = 10;
    d->TipoRegTributario = 1;
    d->PercSimples = 10;
    caixas->ExpectMsgBox();
    EXPECT_FALSE(cUtlNCalculoTributacao().CalculaTributacao(d, nullptr));
    EXPECT_DOUBLE_EQ(d->CredSimples, 1);
    EXPECT_EQ(d->BaseCalculo, rt::Currency(10));
}

// A second call on the same object would take the amounts for rates, since Pis and Cofins are
// overwritten in place.
TEST(CalculoTributacaoFiguras, PisAndCofinsTurnFromRatesIntoAmounts) {
    auto d = std::make_shared<cDPCalculoTributacao>();
    d->SubTotal = C("333.33");
    d->Pis = C("1.65");
    d->Cofins = C("7.6");
    EXPECT_TRUE(cUtlNCalculoTributacao().calculaPISCOFINS(d));
    EXPECT_EQ(d->Pis, C("5.4999"));     // 5.499945 at four places
    EXPECT_EQ(d->Cofins, C("25.3331"));  // 25.33308
    EXPECT_EQ(d->BaseCalcPis, C("333.33"));
}

// Rows are filled by position and the columns share one type, so a swapped pair still compiles.
// The last two are the expected results.
struct IcmsCaso {
    const char* nome;
    const char* subTotal;
    // Includes freight and other expenses. The government ICMS divides by it, the exempted ICMS by
    // what is left after taking both off: 1000 - 100 - 50 = 850.
    const char* total;
    const char* frete;
    const char* outras;
    // The part that stays taxed, as a percentage. With 0 or 100 the government ICMS taxes the
    // whole line, and the exempted method also works on its whole base.
    const char* reducao;
    const char* aliquota;
    const char* governo;
    const char* desonerado;
};

std::ostream& operator<<(std::ostream& os, const IcmsCaso& c) { return os << c.nome; }

class IcmsAvulso : public testing::TestWithParam<IcmsCaso> {};

TEST_P(IcmsAvulso, GovernmentAndExemptedIcmsOfALine) {
    const auto& c = GetParam();
    cUtlNCalculoTributacao servico;
    // The table expects no -1, so an output parameter left unwritten shows up.
    rt::Currency governo = C("-1");
    rt::Currency desonerado = C("-1");
    EXPECT_TRUE(servico.CalculaIcmsGoverno(C(c.subTotal), C(c.total), C(c.frete), C(c.outras), C(c.reducao),
                                           C(c.aliquota), governo)
                    .IsEmpty());
    servico.CalculaIcmsDesonerado(C(c.subTotal), C(c.total), C(c.frete), C(c.outras), C(c.reducao), C(c.aliquota),
                                  desonerado);
    EXPECT_EQ(governo, C(c.governo));
    EXPECT_EQ(desonerado, C(c.desonerado));
}

// The first exempted base is 500 + 0.5882 x 150 = 588.23. With a total of 0 the products come to
// -10 and the share to -0.2, so 2 - 0.2 x 10 = 0. With total and freight both 10, the products are
// 0 and count as 1: the share is 2 and (2 + 20) x 10% = 2.2.
INSTANTIATE_TEST_SUITE_P(
    Casos, IcmsAvulso,
    testing::Values(
        // Share 0.5: 500 + 50 + 25 at 18%; the exempted ICMS takes the share of the products
        // alone (500 / 850 = 0.5882): 588.23 at 18%.
        IcmsCaso{"sem_reducao", "500", "1000", "100", "50", "0", "18", "103.5", "105.88"},
        // ... with a reduction, the government ICMS taxes 60% and the exempted one the other 40%.
        IcmsCaso{"com_reducao", "1000", "1000", "0", "0", "60", "18", "108", "72"},
        IcmsCaso{"reducao_total", "1000", "1000", "0", "0", "100", "18", "180", "180"},
        // A total of 0 counts as 1: the share is the line value itself (2 x 10 of freight).
        IcmsCaso{"total_zero", "2", "0", "10", "0", "0", "10", "2.2", "0"},
        IcmsCaso{"produtos_zero", "2", "10", "10", "0", "0", "10", "0.4", "2.2"}),
    [](const testing::TestParamInfo<IcmsCaso>& info) { return std::string(info.param.nome); });

struct IpiCaso {
    double total;
    double percentual;
    double desconto;
    double esperado;
};

std::ostream& operator<<(std::ostream& os, const IpiCaso& c) {
    return os << "(" << c.total << " - " << c.desconto << ") x " << c.percentual << "% -> " << c.esperado;
}

class CalculaIpi : public testing::TestWithParam<IpiCaso> {};

// The discount comes off before the percentage is applied. The two roundings run one after the
// other, and merging them would break the 0.13 row.
TEST_P(CalculaIpi, RoundsToThreePlacesToEvenThenToTwoAwayFromZero) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(cUtlNCalculoTributacao().CalculaIpi(c.total, c.percentual, c.desconto), c.esperado);
}

// Without a name generator the rows are known by their index. 0.15 at 10% is 0.015, unchanged by
// the first rounding and lifted to 0.02 by the second.
INSTANTIATE_TEST_SUITE_P(Casos, CalculaIpi,
                         testing::Values(IpiCaso{100, 10, 0, 10},
                                         IpiCaso{110, 10, 10, 10},
                                         // 0.12451 -> 0.125 -> 0.13 (once to two places it would be 0.12)
                                         IpiCaso{124.51, 0.1, 0, 0.13},
                                         // 0.0125 -> 0.012 (to even) -> 0.01
                                         IpiCaso{12.5, 0.1, 0, 0.01},
                                         IpiCaso{0.15, 10, 0, 0.02},
                                         IpiCaso{-124.51, 0.1, 0, -0.13}));

// The second argument is a percentage: 1000 x 13.45% = 134.5. Cutting off after four places would
// give 41.1662 in the first row.
TEST(CalculoTributacaoFiguras, TheTransparencyAmountRoundsToFourPlacesAwayFromZero) {
    cUtlNCalculoTributacao servico;
    EXPECT_EQ(servico.CalculaTotalImpostos(C("333.33"), C("12.35")), C("41.1663"));  // 41.166255
    EXPECT_EQ(servico.CalculaTotalImpostos(C("1000"), C("13.45")), C("134.5"));
    EXPECT_EQ(servico.CalculaTotalImpostos(C("0"), C("13.45")), rt::Currency());
}
