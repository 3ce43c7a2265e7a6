// The financial title (interest and fine, status, credit sign, the role of
// its person, its look-ups through the finance mapper) and the small bank
// objects with logic of their own.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlg/testing/GTestDialogs.h>
#include <rt/Date.h>

#include "CriadorMovimentoFalso.h"
#include "RelatoDeErro.h"
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/financeiro/cDPChequeCMC7.h>
#include <domain/financeiro/cDPFinanceiro.h>

namespace {

// A whole-day serial with no time part, so the tests can subtract days from it and cast it to int
// without rounding.
const rt::Date kHoje = rt::DateSerial(2026, 12, 17);

// One row of the interest table. The cases use designated initializers, which must follow the
// order of declaration here; a field left out takes its default, so a row names just what sets it
// apart from a simple-interest Boleto of 1000.
struct JurosCaso {
    const char* nome;
    int dias;  // days DataProrrogado lies before today (negative: ahead)
    eTipoJuros tipo = eTipoJuros::Simples;
    // Monthly percentage of the person. A positive one replaces the system's 3%; zero and the
    // negative case leave the system rate in force.
    double taxaPessoa = 0;
    // Turns the day count round: a title due 10 days ahead is charged for those 10 days, and one
    // already overdue gets zero.
    bool previsao = false;
    TipoDocumento documento = TipoDocumento::Boleto;
    const char* saldo = "1000";
    double soJuros;   // bolApenasValorJuros True: interest and fine
    // Where nothing is charged the expected answer is 0, not the bare balance, so a caller cannot
    // take it as the amount due.
    double comSaldo;  // False: the balance with both
};

// GoogleTest prints a failing parameter through this operator, so the case shows by name rather
// than as raw bytes.
std::ostream& operator<<(std::ostream& os, const JurosCaso& c) { return os << c.nome; }

class CalculaJuros : public testing::TestWithParam<JurosCaso> {};

}  // namespace

TEST_P(CalculaJuros, InterestAndFineAgainstAFixedClock) {
    const auto& c = GetParam();
    // The clock stands at 15:30, not midnight, to pin that days are counted whole: with the hours
    // included, ten days late would be about 10.65 days and the interest 10.65 instead of 10.00.
    rt::ScopedClock relogio(rt::Date(kHoje.ToDouble() + rt::TimeSerial(15, 30, 0).ToDouble()));
    auto parametros = std::make_shared<cDPParametrosSistema>();
    // Both rates are percentages, and the interest one is per month of 30 days: 3 / 30 = 0.1% a
    // day. The fine is charged once, whatever the delay.
    parametros->PercJurosFinan(3);
    parametros->PercMulta(2);
    parametros->TipoCalcJuros = c.tipo;
    cDPFinanceiro titulo;
    titulo.Saldo = rt::Currency::Parse(c.saldo);
    // A positive dias puts the due date in the past: 10 gives 7 December, -10 gives 27 December.
    titulo.DataProrrogado = rt::Date(kHoje.ToDouble() - c.dias);
    titulo.DPPessoa()->PercJurosFin = c.taxaPessoa;
    titulo.DPTipoDocumento()->tipo = c.documento;

    // Both forms are asked of the same title in turn, so the first call must leave the balance
    // alone or the second would start from a wrong amount.
    EXPECT_NEAR(titulo.CalculaJuros(true, parametros, c.previsao), c.soJuros, 1e-9);
    EXPECT_NEAR(titulo.CalculaJuros(false, parametros, c.previsao), c.comSaldo, 1e-9);
    // The result is only returned. The title's own interest fields stay at zero, and a caller that
    // wants the amount kept has to store it.
    EXPECT_EQ(titulo.ValorJuros, rt::Currency());
    EXPECT_EQ(titulo.ValorDosJuros, rt::Currency());
}

// Each expected value is interest plus fine, then the same with the balance added. A person's rate
// of 1.5 gives 1.5 / 30 = 0.05% a day, 0.50 on 1000, so ten days make 5 + 20 = 25 and 1025. The
// two Carteira types compound just the full month and match simple interest below it: 45 days give
// 65.45 against 65 for the simple type.
INSTANTIATE_TEST_SUITE_P(
    Casos, CalculaJuros,
    testing::Values(
        // 3% a month: 0.1% a day on 1000 is 1.00 a day; the fine 2% is 20.
        JurosCaso{.nome = "simples_10_dias", .dias = 10, .soJuros = 30, .comSaldo = 1030},
        JurosCaso{.nome = "composto_venda_como_simples", .dias = 10, .tipo = eTipoJuros::CompostoVenda,
                  .soJuros = 30, .comSaldo = 1030},
        JurosCaso{.nome = "carteira_ate_30_dias_simples", .dias = 10, .tipo = eTipoJuros::CompostoCarteira,
                  .soJuros = 30, .comSaldo = 1030},
        // One month compounded (1030.00), then 15 days on it (15.45).
        JurosCaso{.nome = "carteira_45_dias", .dias = 45, .tipo = eTipoJuros::CompostoCarteira, .soJuros = 65.45,
                  .comSaldo = 1065.45},
        JurosCaso{.nome = "carteira_venda_45_dias", .dias = 45, .tipo = eTipoJuros::CompostoCarteiraVenda,
                  .soJuros = 65.45, .comSaldo = 1065.45},
        JurosCaso{.nome = "simples_45_dias_sem_composicao", .dias = 45, .soJuros = 65, .comSaldo = 1065},
        // The daily rate 1/30 is cut to 0.0333 before compounding: 9.99 + 5.04.
        JurosCaso{.nome = "carteira_taxa_diaria_em_quatro_casas", .dias = 45, .tipo = eTipoJuros::CompostoCarteira,
                  .taxaPessoa = 1, .soJuros = 35.03, .comSaldo = 1035.03},
        JurosCaso{.nome = "media_ponderada", .dias = 10, .tipo = eTipoJuros::MediaPonderada, .soJuros = 0,
                  .comSaldo = 0},
        JurosCaso{.nome = "vence_hoje", .dias = 0, .soJuros = 0, .comSaldo = 0},
        // No grace period: a day late already charges the whole fine.
        JurosCaso{.nome = "um_dia", .dias = 1, .soJuros = 21, .comSaldo = 1021},
        JurosCaso{.nome = "documento_de_credito", .dias = 10, .documento = TipoDocumento::Credito, .soJuros = 0,
                  .comSaldo = 0},
        JurosCaso{.nome = "taxa_da_pessoa", .dias = 10, .taxaPessoa = 1.5, .soJuros = 25, .comSaldo = 1025},
        JurosCaso{.nome = "taxa_da_pessoa_negativa", .dias = 10, .taxaPessoa = -1, .soJuros = 30, .comSaldo = 1030},
        JurosCaso{.nome = "previsao_10_dias_a_frente", .dias = -10, .previsao = true, .soJuros = 30,
                  .comSaldo = 1030},
        JurosCaso{.nome = "previsao_ja_vencido", .dias = 10, .previsao = true, .soJuros = 0, .comSaldo = 0},
        // Three places, halves away from zero: 1.0005 of interest is 1.001; the fine 20.01.
        JurosCaso{.nome = "tres_casas_meio_para_cima", .dias = 1, .saldo = "1000.5", .soJuros = 21.011,
                  .comSaldo = 1021.511}),
    [](const testing::TestParamInfo<JurosCaso>& info) { return std::string(info.param.nome); });

TEST(CalculaJurosFalhas, WithoutSystemParametersItIsReportedAndAnswersZero) {
    dlg::test::ScriptedDialogsGuard caixas;
    cDPFinanceiro titulo;
    titulo.Saldo = 1000;
    // The report is announced before the call that causes it and checked afterwards; the call
    // itself does not throw but answers zero.
    EsperaRelato(*caixas);
    EXPECT_EQ(titulo.CalculaJuros(true, nullptr, false), 0);
    ConfereRelato(*caixas, rt::errnum::ObjectNotSet, "cDPFinanceiro - CalculaJuros");
}

// The conversion keeps no record of having run: a credit title goes 10, -10, 10 over two calls.
// Code that converts a title must therefore do it once, or the sign is lost again.
TEST(TituloFinanceiro, ACreditDocumentFlipsItsThreeAmountsOnEveryCallAndOthersNever) {
    for (auto tipo : {TipoDocumento::Credito, TipoDocumento::Boleto}) {
        cDPFinanceiro titulo;
        titulo.DPTipoDocumento()->tipo = tipo;
        titulo.Saldo = 10;
        titulo.ValorPago = 20;
        titulo.ValorVencimento = 30;
        titulo.ValorJuros = 40;
        // An empty return value means the conversion succeeded.
        EXPECT_TRUE(titulo.ConverteValorCredito().IsEmpty());
        const int sinal = tipo == TipoDocumento::Credito ? -1 : 1;
        EXPECT_EQ(titulo.Saldo, rt::Currency(10 * sinal));
        EXPECT_EQ(titulo.ValorPago, rt::Currency(20 * sinal));
        EXPECT_EQ(titulo.ValorVencimento, rt::Currency(30 * sinal));
        // The interest amount is not among those flipped and keeps its sign for a credit document
        // too.
        EXPECT_EQ(titulo.ValorJuros, rt::Currency(40));
        titulo.ConverteValorCredito();
        EXPECT_EQ(titulo.Saldo, rt::Currency(10));
    }
}

TEST(TituloFinanceiro, StatusAbbreviations) {
    // Codes without an abbreviation, here 0, 2 and the out-of-range 9, give an empty text and not
    // an error.
    const std::pair<int32_t, const char*> casos[] = {{0, ""},    {1, "PE"}, {2, ""}, {3, "PRP"},
                                                     {4, "PP"}, {5, "PG"}, {9, ""}};
    for (auto [situacao, sigla] : casos) {
        cDPFinanceiro titulo;
        titulo.SituacaoTit = EnumDe<eTipoStatusTitFin>(situacao);
        EXPECT_EQ(titulo.RetornaSiglaStatus(), sigla) << situacao;
    }
}

TEST(TituloFinanceiro, ThePersonsRoleFollowsTheSideAndTheDocumentType) {
    struct Caso {
        bool receber;
        int32_t tipoDocumento;
        eTipoDefinicaoPessoa papel;
    };
    // On the payable side both document types give Fornecedor; the type matters just for
    // receivables, where 8 selects Funcionario and 1 selects Cliente.
    for (const Caso& c : {Caso{false, 8, eTipoDefinicaoPessoa::Fornecedor}, Caso{false, 1, eTipoDefinicaoPessoa::Fornecedor},
                          Caso{true, 8, eTipoDefinicaoPessoa::Funcionario}, Caso{true, 1, eTipoDefinicaoPessoa::Cliente}}) {
        cDPFinanceiro titulo;
        titulo.Receber = c.receber;
        titulo.DPTipoDocumento()->Codigo = c.tipoDocumento;
        EXPECT_TRUE(titulo.DefinePessoa().IsEmpty());
        // The role is written onto the title's person, so it is read back from there and not from
        // the return value.
        EXPECT_EQ(titulo.DPPessoa()->TipoDefPessoa, c.papel) << c.receber << " " << c.tipoDocumento;
    }
}

// --- Look-ups through the finance mapper ---

TEST(TituloFinanceiroMapper, EveryCallForThePaymentMeansReachesANewMapperAndReturnsItsAnswer) {
    // Declared before the registration that refers to it, so it is destroyed after it.
    CenarioMovimento cenario;
    cenario.pagamentos = std::make_shared<rt::Collection>();
    cenario.pagamentos->Add(rt::Variant(std::make_shared<cDPFinanceiro>()), rt::Variant("1"));
    RegistroCriadorMovimento registro(cenario);
    cDPFinanceiro titulo;
    titulo.IDFinanceiro = 812;
    titulo.DPEmpresa()->Codigo = 4;  // the title's own store, whichever is logged in
    titulo.DataPagamento = kHoje;
    titulo.Receber = true;

    // Compares pointers: the caller receives the mapper's own collection, not a copy, and changes
    // made to it are shared.
    EXPECT_EQ(titulo.ObtemDadosPagamento(), cenario.pagamentos);
    EXPECT_EQ(titulo.ObtemDadosPagamento(), cenario.pagamentos);

    // The log entry holds the title's id, its store, the payment date as a whole-day serial, and R
    // for a receivable.
    const std::string chamada =
        "ObtemDadosPagamento(812,4," + std::to_string(static_cast<int>(kHoje.ToDouble())) + ",R)";
    // Two identical entries, two creators and two mappers show that nothing is cached between
    // calls, so each read costs a full look-up.
    EXPECT_EQ(cenario.chamadas, (std::vector<std::string>{chamada, chamada}));
    EXPECT_EQ(cenario.criadoresFeitos, 2);
    EXPECT_EQ(cenario.mappersFeitos, 2);
}

TEST(TituloFinanceiroMapper, TheBankIntegrationQuestionHandsTheTitleItselfAndReadsEmptyAsFalse) {
    CenarioMovimento cenario;
    RegistroCriadorMovimento registro(cenario);
    auto titulo = std::make_shared<cDPFinanceiro>();
    bool comPortador = true;

    cenario.integracao = rt::Variant(true);
    EXPECT_TRUE(titulo->VerificaIntegracaoBancaria(comPortador));
    EXPECT_EQ(cenario.tituloRecebido, titulo);
    // The mapper may answer with an empty Variant; it has to read as False instead of raising a
    // conversion error.
    cenario.integracao = rt::Variant();
    EXPECT_FALSE(titulo->VerificaIntegracaoBancaria(comPortador));
    EXPECT_EQ(cenario.chamadas,
              (std::vector<std::string>{"ExisteIntegracaoBancaria(portador)", "ExisteIntegracaoBancaria(portador)"}));

    cDPFinanceiro naPilha;  // a title not held by a shared_ptr is still handed over
    cenario.integracao = rt::Variant(true);
    EXPECT_TRUE(naPilha.VerificaIntegracaoBancaria(comPortador));
    // The address is compared because the stack title has no shared_ptr of its own to compare
    // with.
    EXPECT_EQ(cenario.tituloRecebido.get(), &naPilha);
    // The scenario was declared first and outlives the stack title, so its pointer is dropped here
    // before it could dangle.
    cenario.tituloRecebido.reset();
}

TEST(TituloFinanceiroMapper, NoMapperAnswersThroughTheEmptyInterfaceAndNoCreatorIsReported) {
    dlg::test::ScriptedDialogsGuard caixas;
    {
        // The inner block ends this registration before the failing creator is registered below,
        // so the two do not overlap.
        CenarioMovimento cenario;
        // A creator that yields no mapper is an ordinary outcome: the answers are null and False,
        // and no box is shown.
        cenario.semMapper = true;
        RegistroCriadorMovimento registro(cenario);
        cDPFinanceiro titulo;
        bool comPortador = false;
        EXPECT_EQ(titulo.ObtemDadosPagamento(), nullptr);
        EXPECT_FALSE(titulo.VerificaIntegracaoBancaria(comPortador));
        EXPECT_TRUE(caixas->Boxes().empty());
    }
    // The creator itself cannot be made, whether or not its library is
    // built beside the tests.
    com::ScopedClassRegistration semCriador(kProgIdCriadorMovimento, []() -> rt::ObjectPtr {
        // Raising inside the factory makes creation itself fail, which the title must catch,
        // report and turn into its neutral answer.
        rt::Raise(rt::errnum::CannotCreateObject,
                  rt::StandardDescription(rt::errnum::CannotCreateObject) + " \"Pravik.cCrdMovimento\"");
    });
    cDPFinanceiro titulo;
    bool comPortador = false;
    // Each failing call shows a report of its own, so each needs its own announcement. The source
    // texts here start with DPFinanceiro, while CalculaJuros reports as cDPFinanceiro; they are
    // compared as written.
    EsperaRelato(*caixas);
    EXPECT_EQ(titulo.ObtemDadosPagamento(), nullptr);
    ConfereRelato(*caixas, rt::errnum::CannotCreateObject, "DPFinanceiro - ObtemDadosPagamento");
    EsperaRelato(*caixas);
    EXPECT_FALSE(titulo.VerificaIntegracaoBancaria(comPortador));
    ConfereRelato(*caixas, rt::errnum::CannotCreateObject, "DPFinanceiro - VerificaIntegracaoBancaria");
}

// --- Document types and cheques ---

struct SiglaCaso {
    int32_t codigo;
    const char* descricao;
    // Up to four characters taken after the dash, or from the start when there is none; a shorter
    // text is used whole. Code 9 gives CHD for CHEQUE instead of CHEQ.
    const char* sigla;
};

std::ostream& operator<<(std::ostream& os, const SiglaCaso& c) { return os << c.codigo << " \"" << c.descricao << "\""; }

class SiglaDoTipoDocumento : public testing::TestWithParam<SiglaCaso> {};

TEST_P(SiglaDoTipoDocumento, FollowsTheDescriptionAsItIsSet) {
    cDPTipoDocumento tipo;
    // The code must be set before the description, because it is the description's setter that
    // works out the abbreviation from both.
    tipo.Codigo = GetParam().codigo;
    tipo.Descricao(GetParam().descricao);
    EXPECT_EQ(tipo.Sigla, GetParam().sigla);
    // The description is kept as given, blanks included; trimming affects the abbreviation alone.
    EXPECT_EQ(tipo.Descricao(), GetParam().descricao);
}

// In "  01-DINHEIRO" the dash is the 5th character, so reading starts at the 6th of the trimmed
// "01-DINHEIRO", which gives NHEI. An accented letter counts as one character, as DÉBI shows.
INSTANTIATE_TEST_SUITE_P(Casos, SiglaDoTipoDocumento,
                         testing::Values(SiglaCaso{0, "01-DINHEIRO", "DINH"}, SiglaCaso{0, "DINHEIRO", "DINH"},
                                         SiglaCaso{0, "AB", "AB"}, SiglaCaso{0, "", ""},
                                         SiglaCaso{9, "CHEQUE", "CHD"},
                                         // The dash is found in the text with its blanks, the
                                         // characters taken from the trimmed text.
                                         SiglaCaso{0, "  01-DINHEIRO", "NHEI"}, SiglaCaso{0, "  DINHEIRO", "DINH"},
                                         SiglaCaso{0, "CARTÃO-DÉBITO", "DÉBI"}));

// Setting the code does not recompute anything. The parameterised suite is registered under the
// prefix Casos/, so this plain test can share its name.
TEST(SiglaDoTipoDocumento, Code9AfterTheDescriptionKeepsTheAbbreviationAlreadyMade) {
    cDPTipoDocumento tipo;
    tipo.Descricao("CHEQUE PRE");
    tipo.Codigo = 9;
    EXPECT_EQ(tipo.Sigla, "CHEQ");
}

struct Cmc7Caso {
    const char* nome;
    std::string linha;
    const char* banco;
    const char* agencia;
    const char* cheque;
    const char* conta;
};

std::ostream& operator<<(std::ostream& os, const Cmc7Caso& c) { return os << c.nome; }

class LinhaCmc7 : public testing::TestWithParam<Cmc7Caso> {};

// In the sample lines the digit at position n, from the 4th on, is the last digit of n - 3, which
// makes a shifted cut easy to spot: the cheque at 14-19 reads 123456 and the account at 27-32
// reads 456789.
TEST_P(LinhaCmc7, SplitsBankAgencyChequeAndAccountByPosition) {
    const auto& c = GetParam();
    cDPChequeCMC7 cheque;
    cheque.DadoLeitora = "anterior";
    // Filled beforehand so that a short or empty line must overwrite each field; a leftover x
    // would be data from the previous cheque.
    cheque.CodigoBanco = cheque.Agencia = cheque.NumeroCheque = cheque.ContaCorrente = "x";
    cheque.PreencheDadosDoChequeCMC7(c.linha);
    EXPECT_EQ(cheque.CodigoBanco, c.banco);
    EXPECT_EQ(cheque.Agencia, c.agencia);
    EXPECT_EQ(cheque.NumeroCheque, c.cheque);
    EXPECT_EQ(cheque.ContaCorrente, c.conta);
    // Parsing works on its argument and leaves the stored reader text untouched.
    EXPECT_EQ(cheque.DadoLeitora, "anterior");
}

// Positions: 1 separator, 2-4 bank, 5-8 agency, 14-19 cheque, 27-32 account (26-32 for 356).
INSTANTIATE_TEST_SUITE_P(
    Casos, LinhaCmc7,
    testing::Values(Cmc7Caso{"banco_001", "<001234567890123456789012345678901", "001", "2345", "123456", "456789"},
                    Cmc7Caso{"banco_356", "<356234567890123456789012345678901", "356", "2345", "123456", "3456789"},
                    Cmc7Caso{"linha_curta", "<0012", "001", "2", "", ""},
                    Cmc7Caso{"so_o_separador", "<", "", "", "", ""},
                    Cmc7Caso{"vazia", "", "", "", "", ""}),
    [](const testing::TestParamInfo<Cmc7Caso>& info) { return std::string(info.param.nome); });
