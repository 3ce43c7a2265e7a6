// The accounting closing controller over the real closing mapper and tables:
// the next period proposed on a fixed day, the period checks as a table,
// a closing replaced with its later closings rebuilt (or not) and faults
// injected into the database at each step of a rebuild, after which every
// period still has exactly one valid closing.
#include "FechamentoContabilFixture.h"

#include <controllers/financeiro/cCtrlFechamentoContabil.h>

#include <domain/resultados/cDPRetorno.h>

#include <rt/Format.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs the controller against closings that are either stored directly with Guarda or made through
// Salvar, and reads the outcome with Validos, which gives each period's count of valid closings
// and the balance of account 1110. A replaced closing stays in the table flagged as such, so the
// tests count those too. Questions are answered through `caixas` in the order they are announced;
// the fault cases use a collecting service instead. Parameterised tables cover proposals, checks,
// faults and searches, while Reconstrucao prepares the three chained closings that the rebuild
// tests start from.
const std::string kConfirmaJaneiro =
    "Confirma o Fechamento Contábil do período:\r\nInicial: 01/01/2024 Final: 31/01/2024 ?";
const std::string kPosteriores =
    "Existem outros Fechamentos Contábeis superior o período: \r\nInicial: 01/01/2024 Final: 31/01/2024 .\r\n"
    "Deseja gerar um novo fechamento e atualizar o saldo dos mesmos?";

// The earlier closing, if there is one, the day the test runs on, and the two dates expected as
// dd/mm/yyyy text.
struct CasoProposta {
    const char* nome;
    const char* inicialAnterior;  // nullptr: no closing yet
    const char* finalAnterior;
    rt::Date hoje;
    const char* inicial;
    const char* final_;
};

class Propostas : public FechamentoContabilTest, public ::testing::WithParamInterface<CasoProposta> {};

TEST_P(Propostas, FollowTheLatestValidClosing) {
    const auto& caso = GetParam();
    // Overrides the fixture's 15 June for this test. It must be set before the controller is
    // asked, since without a closing the proposal depends on today.
    rt::ScopedClock dia(caso.hoje);
    if (caso.inicialAnterior) {
        // Stored directly, which skips the controller's checks and questions and permits any
        // period.
        Guarda(caso.inicialAnterior, caso.finalAnterior);
        // A replaced later closing does not count.
        Guarda("2030-01-01", "2030-01-31", true);
    }
    cCtrlFechamentoContabil ctrl;
    EXPECT_EQ(ctrl.ObtemDataInicialFechamentoContabil(), caso.inicial);
    EXPECT_EQ(ctrl.ObtemDataFinalFechamentoContabil(), caso.final_);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// With no closing the proposal is the whole month before today, whatever the day: 9 January 2024
// gives December 2023. After a closing it starts on the day after its final date and ends the day
// before the same day of the next month: a closing to 15 March gives 16 March to 15 April, one to
// 31 January gives 1 to 29 February in 2024 and 1 to 28 in 2023. The 2023 cases also run in June
// 2024, so today plays no part there.
INSTANTIATE_TEST_SUITE_P(
    Casos, Propostas,
    ::testing::Values(
        CasoProposta{"NoneOnTheFirstOfJune", nullptr, nullptr, rt::DateSerial(2024, 6, 1), "01/05/2024", "31/05/2024"},
        CasoProposta{"NoneMidJune", nullptr, nullptr, rt::DateSerial(2024, 6, 17), "01/05/2024", "31/05/2024"},
        CasoProposta{"NoneOnTheLastOfJune", nullptr, nullptr, rt::DateSerial(2024, 6, 30), "01/05/2024", "31/05/2024"},
        CasoProposta{"NoneInJanuary", nullptr, nullptr, rt::DateSerial(2024, 1, 9), "01/12/2023", "31/12/2023"},
        CasoProposta{"After31JanuaryOfALeapYear", "2024-01-01", "2024-01-31", rt::DateSerial(2024, 6, 15), "01/02/2024",
                     "29/02/2024"},
        CasoProposta{"After31JanuaryOfACommonYear", "2023-01-01", "2023-01-31", rt::DateSerial(2024, 6, 15),
                     "01/02/2023", "28/02/2023"},
        CasoProposta{"After28FebruaryOfACommonYear", "2023-02-01", "2023-02-28", rt::DateSerial(2024, 6, 15),
                     "01/03/2023", "31/03/2023"},
        CasoProposta{"After29FebruaryOfALeapYear", "2024-02-01", "2024-02-29", rt::DateSerial(2024, 6, 15),
                     "01/03/2024", "31/03/2024"},
        CasoProposta{"After30April", "2024-04-01", "2024-04-30", rt::DateSerial(2024, 6, 15), "01/05/2024",
                     "31/05/2024"},
        CasoProposta{"After15March", "2024-02-16", "2024-03-15", rt::DateSerial(2024, 6, 15), "16/03/2024",
                     "15/04/2024"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A period, the state of the books around it, and the verdict with its text.
struct CasoPeriodo {
    const char* nome;
    int32_t usuario;
    rt::Date inicial;
    rt::Date final_;
    bool lancamentosDeEstoque;
    bool jaFechado;
    int resposta;  // to the existing-closing question; 0 for a notice
    bool aceito;
    const char* mensagem;  // nullptr: no box
};

const rt::Date k1Maio = rt::DateSerial(2024, 5, 1);

class ChecagemDoPeriodo : public FechamentoContabilTest, public ::testing::WithParamInterface<CasoPeriodo> {};

TEST_P(ChecagemDoPeriodo, RefusesWithItsTextOrAsks) {
    const auto& caso = GetParam();
    // Accounts 3110 and 3120 are the opening and closing stock accounts, named in the parameters
    // by their short numbers 31 and 32. 27 May lies inside every period of the table, so the date
    // never decides a case.
    if (caso.lancamentosDeEstoque) {
        Lanca("2024-05-27", "3110", "D", 100);
        Lanca("2024-05-27", "3120", "C", 120);
    } else {
        Lanca("2024-05-27", "3110", "D", 100);  // one stock line is not enough
        Lanca("2024-05-27", "1110", "C", 120);
    }
    // The same period as the two existing-closing cases use, 1 to 28 May.
    if (caso.jaFechado) Guarda("2024-05-01", "2024-05-28");
    // A notice has no answer of its own in the table, so 0 becomes OK; a question gets the case's
    // Yes or No.
    if (caso.mensagem) caixas->ExpectMsgBox(caso.resposta ? caso.resposta : dlg::vbOK);
    auto periodo = Periodo(caso.inicial, caso.final_, caso.usuario);

    EXPECT_EQ(cCtrlFechamentoContabil().ValidaCampos(periodo), caso.aceito);

    // An accepted period without a text must be silent; returning here also avoids asking for a
    // last box that does not exist.
    if (!caso.mensagem) {
        EXPECT_TRUE(caixas->Boxes().empty());
        return;
    }
    // Exactly one box: the first check that fails ends the validation, so a user never gets a
    // series of notices.
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, caso.mensagem);
}

const char* const kCurto =
    "Quantidade de dias entre a data inicial e final inválida!\r\nO período deve ser igual ou superior á 28 dias.";
const char* const kLongo =
    "Quantidade de dias entre a data inicial e final inválida!\r\nO período pode ter no máximo 31 dias.";

// The numbers in the names are final minus initial date. 1 to 27 May is 26 and refused, 1 to 28
// May is 27 and accepted; 1 May to 1 June is 31 and accepted, one day more is refused. The clock
// stands at 15 June: a period ending that day passes and one ending on the 16th does not. That
// last period runs from 20 May, a difference of 27, so its length is acceptable and only the date
// check can refuse it.
INSTANTIATE_TEST_SUITE_P(
    Casos, ChecagemDoPeriodo,
    ::testing::Values(
        CasoPeriodo{"NoUser", 0, k1Maio, rt::DateSerial(2024, 5, 31), true, false, 0, false,
                    "Código do Usuário não foi informado ou inválido!"},
        CasoPeriodo{"EndsAfterToday", 5, rt::DateSerial(2024, 5, 20), rt::DateSerial(2024, 6, 16), true, false, 0,
                    false, "Data final não pode ser superior a data atual!"},
        CasoPeriodo{"EndsToday", 5, rt::DateSerial(2024, 5, 17), rt::DateSerial(2024, 6, 15), true, false, 0, true,
                    nullptr},
        CasoPeriodo{"Days26", 5, k1Maio, rt::DateSerial(2024, 5, 27), true, false, 0, false, kCurto},
        CasoPeriodo{"Days27", 5, k1Maio, rt::DateSerial(2024, 5, 28), true, false, 0, true, nullptr},
        CasoPeriodo{"Days31", 5, k1Maio, rt::DateSerial(2024, 6, 1), true, false, 0, true, nullptr},
        CasoPeriodo{"Days32", 5, k1Maio, rt::DateSerial(2024, 6, 2), true, false, 0, false, kLongo},
        CasoPeriodo{"NoStockAccountLines", 5, k1Maio, rt::DateSerial(2024, 5, 31), false, false, 0, false,
                    "Inventário não encerrado ou lançamento nas contas:\r\nEstoque Inicial e Estoque final não "
                    "encontrado para este período!"},
        CasoPeriodo{"ExistingClosingYes", 5, k1Maio, rt::DateSerial(2024, 5, 28), true, true, dlg::vbYes, true,
                    "Existe um fechamento contabil para este período!\r\nDeseja gerar um novo fechamento?"},
        CasoPeriodo{"ExistingClosingNo", 5, k1Maio, rt::DateSerial(2024, 5, 28), true, true, dlg::vbNo, false,
                    "Existe um fechamento contabil para este período!\r\nDeseja gerar um novo fechamento?"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Three closings made through the controller, January to March, over one
// line of 70 on account 1110 in January; then a January line of 40 more.
class Reconstrucao : public FechamentoContabilTest {
protected:
    // Closes January, February and March in that order, because each closing carries on the
    // balance of the one before: February and March have no lines and still end at 70.
    void SetUp() override {
        FechamentoContabilTest::SetUp();
        Lanca("2024-01-10", "1110", "C", 70);
        for (int mes = 1; mes <= 3; ++mes) {
            // Each Salvar shows two boxes here, the confirmation and the outcome. The question
            // about later closings does not come up, as none exists yet when going forward.
            caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
            auto r = ctrl.Salvar(Mes(mes));
            ASSERT_TRUE(r && r->Resultado) << mes;
        }
        // Fixes the starting point, so that a later mismatch can be blamed on the step under test.
        ASSERT_EQ(Validos(), "2024-01-01:1=70.0000|2024-02-01:1=70.0000|2024-03-01:1=70.0000");
        // Forgets the boxes of the preparation; the tests count only their own.
        caixas->Clear();
        // Written after the closings, so the stored balances of 70 are out of date: a January
        // closed again must give 70 + 40 = 110.
        Lanca("2024-01-20", "1110", "C", 40);
    }
    cCtrlFechamentoContabil ctrl;
};

TEST_F(Reconstrucao, YesRebuildsEveryLaterClosingFromTheNewOne) {
    // Three boxes in this order: confirm the period, agree to rebuild the later closings, then the
    // outcome.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    auto r = ctrl.Salvar(Mes(1));
    ASSERT_TRUE(r && r->Resultado);
    EXPECT_EQ(r->Mensagem, "Fechamento realizado com sucesso!");
    // The 40 of January travels through the chain, although February and March got no line of
    // their own.
    EXPECT_EQ(Validos(), "2024-01-01:1=110.0000|2024-02-01:1=110.0000|2024-03-01:1=110.0000");
    // The three old closings are flagged, not deleted; with the three new ones the table holds
    // six.
    EXPECT_EQ(Substituidos(), 3);
    // The result carries the key of the new January closing, the period asked for, and not that of
    // the last one rebuilt.
    EXPECT_EQ(std::stoi(Valor("SELECT pk_fechamento_contabil FROM tb_fechamento_contabil WHERE NOT substituido AND "
                              "data_inicial = '2024-01-01'")),
              r->CodigoRegistro);
    const auto caixasVistas = caixas->Boxes();
    ASSERT_EQ(caixasVistas.size(), 3u);
    EXPECT_EQ(caixasVistas[0].prompt, kConfirmaJaneiro);
    EXPECT_EQ(caixasVistas[1].prompt, kPosteriores);
    EXPECT_EQ(caixasVistas[2].prompt, "Fechamento realizado com sucesso!");
    EXPECT_EQ(caixasVistas[2].Icon(), dlg::vbInformation);
}

TEST_F(Reconstrucao, NoKeepsTheLaterClosingsAndWritesTheAuditRow) {
    // The keys, not just the balances: a February written again with the same 70 would have a new
    // key and be noticed.
    const std::string depois = Linhas(
        "SELECT pk_fechamento_contabil FROM tb_fechamento_contabil WHERE data_inicial > "
        "'2024-01-01' ORDER BY 1");
    // Yes to the period, No to the later closings, then the outcome; that No does not cancel the
    // January closing.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbNo).ExpectMsgBox();
    auto r = ctrl.Salvar(Mes(1));
    ASSERT_TRUE(r && r->Resultado);
    // January now ends at 110 while February still ends at 70: the user's refusal leaves the chain
    // out of step.
    EXPECT_EQ(Validos(), "2024-01-01:1=110.0000|2024-02-01:1=70.0000|2024-03-01:1=70.0000");
    EXPECT_EQ(Substituidos(), 1);
    EXPECT_EQ(Linhas("SELECT pk_fechamento_contabil FROM tb_fechamento_contabil WHERE data_inicial > '2024-01-01' "
                     "ORDER BY 1"),
              depois);
    // The refusal is recorded with the period in question, which explains the differing balances
    // afterwards.
    EXPECT_EQ(Valor("SELECT count(*) FROM log_senhas WHERE historico = 'Negado atualização de Fechamentos superior o "
                    "período:01/01/2024 31/01/2024'"),
              "1");
    EXPECT_EQ(caixas->LastBox().prompt, "Fechamento realizado com sucesso!");
}

TEST_F(Reconstrucao, NoAtTheFirstQuestionChangesNothing) {
    caixas->ExpectMsgBox(dlg::vbNo);
    // A null result means the user gave up, as opposed to a result whose Resultado is false.
    EXPECT_EQ(ctrl.Salvar(Mes(1)), nullptr);
    EXPECT_EQ(Validos(), "2024-01-01:1=70.0000|2024-02-01:1=70.0000|2024-03-01:1=70.0000");
    EXPECT_EQ(Substituidos(), 0);
}

// Which statement fails, for which row, and the state that must be left behind.
struct CasoFalha {
    const char* nome;
    const char* evento;
    const char* condicao;  // over the closing's row; "{fev}" is the old February closing's key
    const char* validos;
    int64_t substituidos;
};

class FalhaNaReconstrucao : public Reconstrucao, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(FalhaNaReconstrucao, EveryPeriodKeepsExactlyOneValidClosing) {
    const auto& caso = GetParam();
    std::string condicao = caso.condicao;
    // Read before the rebuild, while February has a single closing; afterwards the query could
    // match two rows.
    const std::string fev =
        Valor("SELECT pk_fechamento_contabil FROM tb_fechamento_contabil WHERE data_inicial = '2024-02-01'");
    // The key is known only at run time, so the table holds a mark of five characters that is
    // replaced here. Conditions without the mark stay as they are.
    if (const auto p = condicao.find("{fev}"); p != std::string::npos) condicao.replace(p, 5, fev);
    // Installed after SetUp has made its three closings, which would otherwise hit the trigger
    // themselves.
    FalhaQuando(caso.evento, condicao);
    // Both questions have to be agreed to for the rebuild to reach the fault, and the number of
    // failure messages is left open.
    auto respostas = std::make_shared<CaixasAceitas>(true);
    std::shared_ptr<cDPRetorno> r;
    {
        dlg::ScopedService sim(respostas);
        r = ctrl.Salvar(Mes(1));
    }
    // Either form of failure is accepted, null or a false Resultado; what matters is the state of
    // the tables.
    EXPECT_TRUE(!r || !r->Resultado);
    EXPECT_EQ(Validos(), caso.validos);
    EXPECT_EQ(Substituidos(), caso.substituidos);
    ASSERT_FALSE(respostas->textos.empty());
    EXPECT_NE(respostas->textos.back(), "Fechamento realizado com sucesso!") << "a failure is never shown as success";
}

// The counts follow the order of work: a period's new closing is inserted, then its old one is
// flagged, before the next period starts. A failed January insert flags nothing, 0. A failed March
// insert comes after the old January and February were flagged, 2. When the old February cannot be
// flagged, the new February is, which with the old January again makes 2, and the work stops
// before March.
INSTANTIATE_TEST_SUITE_P(Casos, FalhaNaReconstrucao,
                         ::testing::Values(
                             // the new January closing cannot be written: the old one stays, nothing later is touched
                             CasoFalha{"CreationOfThePeriod", "INSERT", "NEW.data_inicial = '2024-01-01'",
                                       "2024-01-01:1=70.0000|2024-02-01:1=70.0000|2024-03-01:1=70.0000", 0},
                             // January and February rebuilt, March as it was
                             CasoFalha{"CreationOfTheSecondLaterClosing", "INSERT", "NEW.data_inicial = '2024-03-01'",
                                       "2024-01-01:1=110.0000|2024-02-01:1=110.0000|2024-03-01:1=70.0000", 2},
                             // the old February closing cannot be marked: the new one is marked instead
                             CasoFalha{"MarkingOfTheFirstLaterClosing", "UPDATE", "OLD.pk_fechamento_contabil = {fev}",
                                       "2024-01-01:1=110.0000|2024-02-01:1=70.0000|2024-03-01:1=70.0000", 2}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Reconstrucao, DeleteWithoutMessagesShowsNothing) {
    int32_t chave =
        std::stoi(Valor("SELECT pk_fechamento_contabil FROM tb_fechamento_contabil WHERE data_inicial = '2024-02-01'"));
    std::string inicial = "01/02/2024", final_ = "29/02/2024";
    // The last argument turns the messages off: neither the confirmation nor the outcome is shown,
    // so no box is announced.
    auto r = ctrl.ExcluirFechamentoContabil(chave, inicial, final_, rt::Variant(false));
    ASSERT_TRUE(r && r->Resultado);
    EXPECT_TRUE(caixas->Boxes().empty());
    // Only the February closing loses its validity; March stays valid even though it was built on
    // February's balance.
    EXPECT_EQ(Validos(), "2024-01-01:1=70.0000|2024-03-01:1=70.0000");

    // With messages: No leaves it, Yes marks it and shows the outcome.
    int32_t marco =
        std::stoi(Valor("SELECT pk_fechamento_contabil FROM tb_fechamento_contabil WHERE data_inicial = '2024-03-01'"));
    inicial = "01/03/2024";
    final_ = "31/03/2024";
    caixas->ExpectMsgBox(dlg::vbNo);
    // No gives null, as in Salvar, and the next check shows March still valid.
    EXPECT_EQ(ctrl.ExcluirFechamentoContabil(marco, inicial, final_, rt::Variant(true)), nullptr);
    EXPECT_EQ(caixas->LastBox().prompt,
              "Confirma a exclusão do Fechamento Contábil\r\nPeríodo Inicial: 01/03/2024 Final: 31/03/2024 ?");
    EXPECT_EQ(Validos(), "2024-01-01:1=70.0000|2024-03-01:1=70.0000");
    // Yes, then the outcome box; the same key and dates are used again, since the refusal left
    // them valid.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    r = ctrl.ExcluirFechamentoContabil(marco, inicial, final_, rt::Variant(true));
    ASSERT_TRUE(r && r->Resultado);
    EXPECT_EQ(caixas->LastBox().prompt, "Fechamento excluído com sucesso!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
    EXPECT_EQ(Validos(), "2024-01-01:1=70.0000");
}

// The option chooses what is compared: 2 the initial date, 3 the final date, 0 lists the latest
// closings without a date.
struct CasoPesquisa {
    const char* nome;
    const char* criterio;
    uint8_t opcao;
    const char* data;
    const char* inicios;  // the initial dates found, newest first; nullptr: refused (reported, nothing)
};

class Pesquisa : public FechamentoContabilTest, public ::testing::WithParamInterface<CasoPesquisa> {};

TEST_P(Pesquisa, TurnsTheCriterionIntoTheMappersOperator) {
    const auto& caso = GetParam();
    // Three closings that each run from the 1st to the 28th, so the month alone identifies a
    // result.
    for (const char* mes : {"01", "02", "03"})
        Guarda(std::string("2024-") + mes + "-01", std::string("2024-") + mes + "-28");
    cCtrlFechamentoContabil ctrl;
    uint8_t opcao = caso.opcao;
    std::string criterio = caso.criterio, data = caso.data;
    // The refusal is reported through an input box, not a message box, so that is the kind to
    // announce.
    if (!caso.inicios) caixas->ExpectInputBox("");
    auto r = ctrl.PesquisaFechamentoContabeis(opcao, criterio, data);
    if (!caso.inicios) {
        EXPECT_EQ(r, nullptr);
        // The report names the mapper, which shows that the controller passes the unknown
        // criterion on and the mapper is the one to refuse it.
        EXPECT_NE(caixas->LastBox().prompt.find("cMapFechamentoContabil"), std::string::npos);
        return;
    }
    ASSERT_TRUE(r);
    std::string inicios;
    // Joined in the order returned, so the comparison also checks that the newest comes first.
    for (const rt::Variant& v : *r)
        inicios += (inicios.empty() ? "" : ",") +
                   rt::Format(rt::Variant(v.AsObject<cDPFechamentoContabil>()->DataInicial), "dd/mm");
    EXPECT_EQ(inicios, caso.inicios);
}

// The comparisons are strict. "Maior" than 1 February leaves out February itself and finds only
// March; "Menor" than the final date 28 March leaves out March and finds February, then January.
INSTANTIATE_TEST_SUITE_P(Casos, Pesquisa,
                         ::testing::Values(CasoPesquisa{"EqualInitial", "Igual", 2, "01/02/2024", "01/02"},
                                           CasoPesquisa{"LaterInitial", "Maior", 2, "01/02/2024", "01/03"},
                                           CasoPesquisa{"EarlierFinal", "Menor", 3, "28/03/2024", "01/02,01/01"},
                                           CasoPesquisa{"Latest", "", 0, "", "01/03,01/02,01/01"},
                                           // no operator: the mapper refuses it
                                           CasoPesquisa{"UnknownCriterion", "Contém", 2, "01/02/2024", nullptr}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
