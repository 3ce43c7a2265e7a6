// The goal screen's header against the real goal tables: the cycle count,
// the checks before a save in their order, the save and reload of a new
// goal, a refused save, the search, the close with its measurement and the
// enabling rules of an open and a closed goal.
#include "MetaVendasTelasTest.h"

#include <dlg/Dialogs.h>
#include <rt/Convert.h>

namespace {

using ::rt::DateSerial;

// Adds nothing to its base, whose SetUp empties and refills the tables before each test, so a row
// counted in the goal table was put there by the test itself. The expected message box is scripted
// before the click that raises it, and the texts are read back afterwards through Mensagens.
class MovimentoMetaVendasTest : public MetaVendasTelasTest {};

// Enter in the final date makes the screen count, which is why Duracao focuses that box before
// pressing the key. The last day belongs to the goal: 01/01 to 31/01 is one full month and counts
// as 1.
TEST_F(MovimentoMetaVendasTest, EnterInTheFinalDateCountsThePeriodsOrSaysTheGoalIsTooShort) {
    struct Caso {
        const char* tipo;
        rt::Date inicio, final;
        const char* ciclos;  // what the box shows afterwards
        const char* aviso;   // "" when none
    };
    // The count is months divided by the length of the period, and the fraction is kept:
    // 01/01/2025 to 31/01/2026 is 13 months, and 13 / 3 shows as 4,33333333333333. Less than one
    // whole period gives 0 and a warning, as with the five months of the half-yearly row.
    const Caso casos[] = {
        {"Trimestral", DateSerial(2025, 1, 1), DateSerial(2025, 12, 31), "4", ""},
        {"Trimestral", DateSerial(2025, 1, 15), DateSerial(2025, 3, 14), "0",
         "O período Trimestral deve possuir pelo menos 3 meses"},
        {"Trimestral", DateSerial(2025, 1, 1), DateSerial(2026, 1, 31), "4,33333333333333", ""},
        {"Mensal", DateSerial(2025, 1, 1), DateSerial(2025, 1, 15), "0", "O período Mensal deve possuir pelo menos um mês"},
        {"Mensal", DateSerial(2025, 1, 1), DateSerial(2025, 1, 31), "1", ""},
        {"Semestral", DateSerial(2025, 1, 1), DateSerial(2025, 5, 31), "0",
         "O período Semestral deve possuir pelo menos 6 meses"},
    };
    auto t = AbreMeta();
    for (const Caso& c : casos) {
        SCOPED_TRACE(rt::CStr(rt::Variant(c.final)));
        // One screen serves all the cases, so it is cleared first; otherwise the count left by the
        // case before could pass for this one's.
        ui::user::Click(t->ubtLimparTela);
        caixas->Clear();
        // A box is scripted just for the cases that warn. For the others the expected text is
        // empty, so an unexpected message fails the comparison below.
        if (*c.aviso) caixas->ExpectMsgBox();
        Duracao(*t, c.tipo, c.inicio, c.final);
        EXPECT_EQ(t->utxtQtdeCiclos.Text(), c.ciclos);
        EXPECT_EQ(Mensagens(), c.aviso);
        if (*c.aviso) EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
    }
}

TEST_F(MovimentoMetaVendasTest, TheChecksComeInOrderAndEachStopsTheSave) {
    struct Caso {
        const char* valor;
        rt::Date inicio, final;
        const char* nome;
        const char* mensagem;
    };
    // Each row breaks one check fewer than the row before: value, dates and name, then dates and
    // name, then the name alone. The message shown therefore proves the order of the checks. The
    // last row also needs a comparison by date, since as day-first text "31/01/2025" would come
    // after "01/02/2025".
    const Caso casos[] = {
        {"-5", DateSerial(2025, 2, 1), DateSerial(2025, 1, 31), "", "O valor da meta não pode ser menor que zero!"},
        {"5", DateSerial(2025, 2, 1), DateSerial(2025, 1, 31), "", "A data final deve ser maior ou igual a data inicial!"},
        {"5", DateSerial(2025, 1, 31), DateSerial(2025, 2, 1), "", "A meta deve ter um nome!"},
    };
    auto t = AbreMeta();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        caixas->Clear();
        caixas->ExpectMsgBox();
        t->utxtValorMeta.SetText("");
        ui::user::Type(t->utxtValorMeta, c.valor);
        ui::user::PickDate(t->udpDataInicial, rt::Variant(c.inicio));
        ui::user::PickDate(t->udpDataFinal, rt::Variant(c.final));
        t->utxtNomeMeta.SetText(c.nome);
        ui::user::Click(t->ubtSalvar);
        EXPECT_EQ(Mensagens(), c.mensagem);
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbCritical);
    }
    // Counted once after the loop: none of the three refused saves may have left a row behind.
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas"), 0);
    // 31/01 to 01/02 passes the date check: with a name the goal is saved.
    caixas->Clear();
    caixas->ExpectMsgBox();
    // The value 5 and both dates are still on the screen from the last case, so the name was the
    // one thing missing.
    ui::user::Type(t->utxtNomeMeta, "Fevereiro");
    ui::user::Click(t->ubtSalvar);
    EXPECT_EQ(Mensagens(), "Meta de vendas salva com sucesso!");
    EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas"), 1);
}

// The numeric box drops what cannot be typed, so a text it would not let
// through arrives pasted; the cycle box is written by the screen itself
// ("4,33333333333333") and is read the same way.
TEST_F(MovimentoMetaVendasTest, APastedGoalValueOrCycleCountIsReadAsABrazilianWritesIt) {
    // Starts with the quote that closes the echoed text, so each case appends it to its label,
    // opening quote and value. The echo leaves out the currency sign: "R$ 12.5" is reported as
    // "12.5".
    const std::string invalido =
        "\" não é um número válido (use a vírgula para os decimais e o ponto só para separar os milhares: 1.234,56).";
    struct Caso {
        const char* valor;
        const char* ciclos;
        const char* guardado;  // valor_meta,quantidade_ciclos; "" when refused
        std::string mensagem;  // the refusal's start
    };
    // Each refused row has one bad box and a good value in the other, so the refusal can come from
    // that box alone. A dot passes just as a thousands separator: "R$ 1.234" is stored as 1234.00,
    // while "12.5" and "2.50" are refused. Cycles are stored whole, so "4,33333333333333" and
    // "4,5" are both kept as 4.
    const Caso casos[] = {
        {"R$ 1.234,56", "4", "1234.56,4", ""},
        {"1234,5", "4,33333333333333", "1234.50,4", ""},
        {"R$ 1.234", "4,5", "1234.00,4", ""},
        {"R$ 12.5", "4", "", "Valor da meta: \"12.5" + invalido},
        {"2.50", "4", "", "Valor da meta: \"2.50" + invalido},
        {"1.2.3", "4", "", "Valor da meta: \"1.2.3" + invalido},
        {"12a", "4", "", "Valor da meta: \"12a" + invalido},
        {"", "4", "", "Valor da meta: informe um valor."},
        {"12345678901234567890", "4", "", "Valor da meta: valor maior que o permitido"},
        {"3000", "4.5", "", "Quantidade de ciclos: \"4.5" + invalido},
        {"3000", "40000", "", "Quantidade de ciclos: valor maior que o permitido (máximo 32.767)."},
        {"3000", "-1", "", "Quantidade de ciclos: o valor não pode ser negativo."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " / " + c.ciclos);
        // The query for the stored goal has no WHERE and the refusals expect a count of 0, so a
        // goal saved by an earlier case must be gone.
        Db().Exec("DELETE FROM tb_movimento_meta_vendas; DELETE FROM tb_movimento_meta_vendas_periodo");
        auto t = AbreMeta();
        ui::user::Click(t->ubtLimparTela);
        ui::user::Type(t->utxtNomeMeta, "Verao");
        Duracao(*t, "Trimestral", DateSerial(2025, 1, 1), DateSerial(2025, 12, 31));
        t->utxtValorMeta.SetText(c.valor);
        // Must come after Duracao, whose Enter makes the screen write its own count (12 months / 3
        // = 4) into this box and would replace the case's text.
        t->utxtQtdeCiclos.SetText(c.ciclos);
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::Click(t->ubtSalvar);
        if (*c.guardado) {
            EXPECT_EQ(Mensagens(), "Meta de vendas salva com sucesso!");
            // The cast fixes two decimals, so "1234,5" reads back as 1234.50 however the column
            // prints its numbers.
            EXPECT_EQ(Valor("SELECT valor_meta::numeric(15,2) || ',' || quantidade_ciclos FROM tb_movimento_meta_vendas"),
                      c.guardado);
        } else {
            // Only as many characters as the case gives are compared, which lets the row with the
            // too large value leave out the end of its message.
            EXPECT_EQ(Mensagens().substr(0, c.mensagem.size()), c.mensagem);
            ASSERT_EQ(caixas->Boxes().size(), 1u);  // no error report after it
            EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
            // The refusal puts the focus in the box to correct. The message starts with that box's
            // label, so its first word tells which of the two is expected.
            EXPECT_TRUE((c.mensagem.starts_with("Valor") ? t->utxtValorMeta : t->utxtQtdeCiclos).HasFocus());
            EXPECT_EQ(Db().CountRows("tb_movimento_meta_vendas"), 0);
        }
        t->Unload();
    }
}

TEST_F(MovimentoMetaVendasTest, ANewGoalIsSavedWithItsMonthlyPeriodsAndShownAgainUnderItsKey) {
    auto t = AbreMeta();
    ui::user::Type(t->utxtNomeMeta, "Verao");
    // Thirteen months make 4,33 quarterly cycles. The goal is stored with 4, and the grid then
    // shows four periods, each starting one month after the one before, from January to April.
    Duracao(*t, "Trimestral", DateSerial(2025, 1, 1), DateSerial(2026, 1, 31));
    ui::user::Type(t->utxtValorMeta, "3000");
    ui::user::ChooseItem(t->ucboTipoMeta, "Grupo Apresentação");
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubtSalvar);
    EXPECT_EQ(Mensagens(), "Meta de vendas salva com sucesso!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);

    const std::string chave = Valor("SELECT pk_movimento_meta_vendas FROM tb_movimento_meta_vendas");
    // The columns are joined into one text so that a single comparison covers the row. The 1 after
    // the name is the quarterly cycle and the 1 after the value is the presentation group kind.
    EXPECT_EQ(Valor("SELECT nome_meta || ',' || tipo_ciclo || ',' || quantidade_ciclos || ',' || valor_meta::int || "
                    "',' || tipo_meta || ',' || data_encerramento FROM tb_movimento_meta_vendas"),
              "Verao,1,4,3000,1,2026-01-31");
    // The key was read from the table, so a match shows that the screen took over the stored goal
    // instead of keeping the typed one under "0".
    EXPECT_EQ(t->utxtIdentificador.Text(), chave);
    EXPECT_EQ(t->ucboTipoPeriodo.Text(), "Trimestral");
    EXPECT_EQ(t->ucboTipoMeta.Text(), "Grupo Apresentação");
    EXPECT_EQ(t->utxtQtdeCiclos.Text(), "4");
    EXPECT_EQ(t->utxtValorMeta.Text(), "R$ 3.000,00");
    EXPECT_EQ(t->uGradeCotaPeriodo.Rows(), 4);
    EXPECT_EQ(Coluna(t->uGradeCotaPeriodo, MovimentoMetaVendas::kPerInicio), "01/01/2025|01/02/2025|01/03/2025|01/04/2025");
    // A stored goal locks the search and its kind but can still be changed and saved.
    EXPECT_FALSE(t->ubPesquisar.Enabled());
    EXPECT_FALSE(t->ucboTipoMeta.Enabled());
    EXPECT_TRUE(t->ubtSalvar.Enabled());
}

TEST_F(MovimentoMetaVendasTest, ARefusedSaveKeepsTheScreenAsItWas) {
    auto t = AbreMeta();
    ui::user::Type(t->utxtNomeMeta, "Verao");
    Falha("tb_movimento_meta_vendas", "INSERT");
    caixas->ExpectInputBox("").ExpectMsgBox();  // the database's error report, then the refusal
    ui::user::Click(t->ubtSalvar);
    // Just the last box is compared, because the error report before it carries the database's own
    // text.
    EXPECT_EQ(caixas->LastBox().prompt, "Ocorreu um problema ao salvar os dados na tabela tb_meta_vendas!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    EXPECT_EQ(t->utxtNomeMeta.Text(), "Verao");
    // "0" marks a goal without a key. With the search still enabled, it shows that the screen did
    // not take the failed goal for a stored one.
    EXPECT_EQ(t->utxtIdentificador.Text(), "0");
    EXPECT_TRUE(t->ubPesquisar.Enabled());
}

TEST_F(MovimentoMetaVendasTest, TheSearchShowsTheGoalChosenOrAnEmptyOne) {
    const int32_t aberta = MetaGuardada("Em apuracao", 1, 2025, 3, 0, 5000, 1);
    auto t = AbreMeta();
    Pesquisa(*t, aberta);
    EXPECT_EQ(consulta->consultas.back(), eConsultaCadastro::ConsultaMetaVendas);
    EXPECT_EQ(t->utxtNomeMeta.Text(), "Em apuracao");
    // A goal being measured (status 1) shows "Aberto" and stays editable.
    EXPECT_EQ(t->ucboStatusMeta.Text(), "Aberto");
    EXPECT_TRUE(t->utxtNomeMeta.Enabled());
    EXPECT_TRUE(t->ubtEncerrarMeta.Enabled());
    EXPECT_EQ(t->uGradeCotaPeriodo.Rows(), 3);

    ui::user::Click(t->ubtLimparTela);
    // An empty choice stands for a lookup that returns no key; the screen must then show a blank
    // goal under "0" with no periods.
    consulta.Escolhe("", "");
    ui::user::Click(t->ubPesquisar);
    EXPECT_EQ(t->utxtIdentificador.Text(), "0");
    EXPECT_EQ(t->utxtNomeMeta.Text(), "");
    EXPECT_EQ(t->uGradeCotaPeriodo.Rows(), 0);
}

TEST_F(MovimentoMetaVendasTest, AGoalEndingTodayClosesMeasuredAndLockedOneEndingTomorrowDoesNot) {
    // The clock stands at noon on 31/03/2025, the goal's own last day: three months from 01/01
    // less one day. A goal may be closed during its last day, although midnight of that date has
    // already passed.
    rt::ScopedClock relogio(Dia(31, 3, 2025));
    const int32_t meta = MetaGuardada("Primeiro trimestre", 1, 2025, 3);
    CotaVendedor(meta, 10, 100, {"7:10:100"});
    // Four units at 10 on 10/02 fall inside the goal and belong to the seller and product of the
    // quota, so the close has a sale to measure.
    Venda(1, "7", 10, "2025-02-10", 4, 10);
    auto t = AbreMeta();
    Pesquisa(*t, meta);

    // Moves the end to the day after the clock's, so the close is refused and the stored status
    // stays 0.
    ui::user::PickDate(t->udpDataFinal, rt::Variant(DateSerial(2025, 4, 1)));
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubtEncerrarMeta);
    EXPECT_EQ(Mensagens(), "Período em andamento!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    EXPECT_EQ(Valor("SELECT status FROM tb_movimento_meta_vendas"), "0");

    caixas->Clear();
    ui::user::PickDate(t->udpDataFinal, rt::Variant(DateSerial(2025, 3, 31)));
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubtEncerrarMeta);
    EXPECT_EQ(Mensagens(), "Meta de vendas salva com sucesso!");
    EXPECT_EQ(Valor("SELECT status FROM tb_movimento_meta_vendas"), "2");
    EXPECT_EQ(t->ucboStatusMeta.Text(), "Encerrado");
    EXPECT_EQ(t->uGradeCotaPeriodo.Rows(), 3);  // reloaded after the measured goal
    // The list's type is written out because the addresses are of different control classes, and
    // no common element type could be deduced from them.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &t->ubPesquisar, &t->ubtSalvar, &t->ubtEncerrarMeta, &t->utxtNomeMeta, &t->utxtValorMeta,
             &t->ucboStatusMeta, &t->ucboTipoPeriodo, &t->ucboTipoMeta, &t->uGradeCotaPeriodo,
             &t->uGradeCotaVendedores, &t->uGradeCotaProdutos, &t->ubtAdicionarCotaPeriodo,
             &t->ubtAlterarCotaPeriodo, &t->ubtAdicionarCotaVendedor, &t->ubtAlterarCotaVendedor}) {
        SCOPED_TRACE(c->Name());
        EXPECT_FALSE(c->Enabled());
    }
    // What stays enabled on a closed goal: clearing, leaving, the grid and button of the periods
    // by item, and the final date.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&t->ubtLimparTela, &t->ubSair, &t->uGradePeriodoItem,
                                                              &t->ubtAdicionarPeriodoPorItem, &t->udpDataFinal}) {
        SCOPED_TRACE(c->Name());
        EXPECT_TRUE(c->Enabled());
    }
}

// The status box and the save button also close a goal, without the close button. The measured
// value is 0 because the goal is stored with 0 and this test adds no sales.
TEST_F(MovimentoMetaVendasTest, ChoosingClosedAndSavingClosesTheGoal) {
    const int32_t meta = MetaGuardada("Janeiro", 1, 2025, 1);
    auto t = AbreMeta();
    Pesquisa(*t, meta);
    ui::user::ChooseItem(t->ucboStatusMeta, "Encerrado");
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubtSalvar);
    EXPECT_EQ(Valor("SELECT status || ',' || valor_apurado::int FROM tb_movimento_meta_vendas"), "2,0");
    EXPECT_FALSE(t->ubtSalvar.Enabled());
}

}  // namespace
