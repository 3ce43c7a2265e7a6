// The delinquency band screen over the real band table: a new, changed and
// deleted band set through the controller's questions (Cancel changes
// nothing), the boxes' checks, the delete refused without a picked set, the
// pick by double click, and "Cancelar" reloading the grid but not the boxes.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/cadastros/cadastro_faixaPeriodoInadimplencia.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>

#include <string>

namespace {

class CadastroFaixaPeriodoTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Db().Exec("TRUNCATE tb_cadastro_faixa_periodo; INSERT INTO tb_cadastro_faixa_periodo "
                  "(pk_cadastro_faixa_periodo, descricao_faixa, qtde_dias_inicial, qtde_faixas, qtde_dias_faixa) "
                  "VALUES (1, 'MENSAL', 1, 4, 30)");
    }
    std::shared_ptr<cadastro_faixaPeriodoInadimplencia> Mostra() {
        auto t = ui::New<cadastro_faixaPeriodoInadimplencia>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    static const char* Tabela() {
        return "SELECT pk_cadastro_faixa_periodo, descricao_faixa, qtde_dias_inicial, qtde_faixas, qtde_dias_faixa "
               "FROM tb_cadastro_faixa_periodo ORDER BY 1";
    }
};

TEST_F(CadastroFaixaPeriodoTest, NewSetIsCheckedAskedAndListedAndCancelAtTheQuestionKeepsTheEdit) {
    auto t = Mostra();
    EXPECT_EQ(ColunaDaGrade(t->gridFaixaPeriodo, t->gridFaixaPeriodo.ColBase() + 1), "MENSAL");
    EXPECT_FALSE(t->txt_descricao.Enabled());
    ui::user::Click(t->ubInserir);
    EXPECT_EQ(t->Modo(), 1);
    EXPECT_EQ(t->txt_identificador.Text(), "0");
    EXPECT_FALSE(t->gridFaixaPeriodo.Enabled());
    struct Caso {
        const char* descricao;
        const char* inicial;
        const char* faixas;
        const char* dias;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"", "1", "3", "15", "Informe uma descrição!"},
        {"QUINZENAL", "um", "3", "15", "Informe a quantidade inicial de dias!"},
        {"QUINZENAL", "1", "", "15", "Informe a quantidade de faixas!"},
        {"QUINZENAL", "1", "3", "x", "Informe a quantidade de dias por faixa!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        t->txt_descricao.SetText(c.descricao);
        t->txt_diasInicial.SetText(c.inicial);
        t->txt_qtdeFaixas.SetText(c.faixas);
        t->txt_qtdeDiasFaixa.SetText(c.dias);
        caixas->ExpectMsgBox();
        ui::user::Click(t->ubSalvar);
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    }
    t->txt_qtdeDiasFaixa.SetText("15");
    caixas->ExpectMsgBox(dlg::vbCancel);
    ui::user::Click(t->ubSalvar);
    EXPECT_EQ(caixas->LastBox().prompt, "Deseja incluir o registro?");
    EXPECT_EQ(t->Modo(), 1);
    EXPECT_TRUE(t->ubSalvar.Enabled());
    EXPECT_EQ(t->txt_descricao.Text(), "QUINZENAL");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cadastro_faixa_periodo"), "1");

    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::Click(t->ubSalvar);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro incluido com sucesso!");
    EXPECT_EQ(Linhas(Tabela()), "1,MENSAL,1,4,30|2,QUINZENAL,1,3,15");
    EXPECT_EQ(ColunaDaGrade(t->gridFaixaPeriodo, t->gridFaixaPeriodo.ColBase() + 1), "MENSAL,QUINZENAL");
    EXPECT_EQ(t->txt_identificador.Text(), "0");
    EXPECT_EQ(t->txt_descricao.Text(), "");
    EXPECT_TRUE(t->gridFaixaPeriodo.Enabled());
}

// The grid's columns (pixels) stand within its width (twips, 15 to the
// pixel, less its borders): none is left cut at its right edge.
TEST_F(CadastroFaixaPeriodoTest, TheFiveColumnsFitTheGrid) {
    auto t = Mostra();
    const ui::Grid& g = t->gridFaixaPeriodo;
    int largura = 0;
    for (int c = g.ColBase(); c < g.ColBase() + g.Cols(); ++c)
        if (g.ColumnVisible(c)) largura += g.ColumnWidth(c);
    EXPECT_LE(largura, g.Width() / 15 - 4);
    t->Unload();
}

// Each band set is one line of the grid: no text of its own under it (its
// place in the list printed a stray "1" under the first set).
TEST_F(CadastroFaixaPeriodoTest, EachSetIsOneLineWithNothingUnderIt) {
    auto t = Mostra();
    const ui::Grid& g = t->gridFaixaPeriodo;
    ASSERT_EQ(ColunaDaGrade(g, g.ColBase() + 1), "MENSAL");
    const int corpo = g.RowTextColumn();
    for (int linha = g.RowBase(); corpo >= 0 && linha < g.RowBase() + g.DataRowCount(); ++linha)
        EXPECT_EQ(g.CellText(linha, corpo), "") << linha;
    t->Unload();
}

// A count that is no count of days or bands (below zero, with decimals,
// written as no Brazilian writes it, too large for its column) is named with
// the focus back on its box, never stored (-1 was) nor an overflow at the
// save; nothing stored.
TEST_F(CadastroFaixaPeriodoTest, ABadCountIsNamedAndNothingIsStored) {
    using T = cadastro_faixaPeriodoInadimplencia;
    struct Caso {
        ui::TextBox T::*caixa;
        const char* texto;
        std::string mensagem;
    };
    const std::string invalido = "\" não é um número válido (use a vírgula para os decimais e o ponto só para "
                                 "separar os milhares: 1.234,56).";
    const Caso casos[] = {
        {&T::txt_diasInicial, "-1", "Dias Inicial: o valor não pode ser negativo."},
        {&T::txt_qtdeFaixas, "-1", "Qtde de Faixas: o valor não pode ser negativo."},
        {&T::txt_qtdeDiasFaixa, "-30", "Qtde Dias Faixa: o valor não pode ser negativo."},
        {&T::txt_qtdeFaixas, "1,5", "Qtde de Faixas: informe um número inteiro."},
        {&T::txt_qtdeDiasFaixa, "1.5", "Qtde Dias Faixa: \"1.5" + invalido},
        {&T::txt_diasInicial, "12345678901234567890", "Dias Inicial: valor maior que o permitido (máximo 2.147.483.647)."},
        {&T::txt_qtdeFaixas, "2147483648", "Qtde de Faixas: valor maior que o permitido (máximo 2.147.483.647)."},
        {&T::txt_qtdeDiasFaixa, "-12345678901234567890", "Qtde Dias Faixa: o valor não pode ser negativo."},
    };
    auto t = Mostra();
    ui::user::Click(t->ubInserir);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        t->txt_descricao.SetText("LONGA");
        for (ui::TextBox* b : {&t->txt_diasInicial, &t->txt_qtdeFaixas, &t->txt_qtdeDiasFaixa}) b->SetText("2");
        ui::TextBox& caixa = (*t).*c.caixa;
        caixa.SetText(c.texto);
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::Click(t->ubSalvar);
        ASSERT_EQ(caixas->Boxes().size(), 1u);  // neither the question nor an error report
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        EXPECT_EQ(t->ActiveControl(), &caixa);
        EXPECT_EQ(Linhas(Tabela()), "1,MENSAL,1,4,30");
    }
    // Zero and the largest count fit.
    t->txt_diasInicial.SetText("0");
    t->txt_qtdeDiasFaixa.SetText("2147483647");
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::Click(t->ubSalvar);
    EXPECT_EQ(Linhas(Tabela()), "1,MENSAL,1,4,30|2,LONGA,0,2,2147483647");

    // A stored set changed to a negative count keeps its counts.
    ui::user::DoubleClickCell(t->gridFaixaPeriodo, t->gridFaixaPeriodo.RowBase(), 1);
    EXPECT_EQ(t->txt_descricao.Text(), "MENSAL");
    ui::user::Click(t->ubAlterar);
    t->txt_qtdeFaixas.SetText("-4");
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubSalvar);
    EXPECT_EQ(caixas->LastBox().prompt, "Qtde de Faixas: o valor não pode ser negativo.");
    EXPECT_EQ(Linhas(Tabela()), "1,MENSAL,1,4,30|2,LONGA,0,2,2147483647");
}

TEST_F(CadastroFaixaPeriodoTest, PickedSetIsChangedAndDeletedAndCancelReloadsOnlyTheGrid) {
    auto t = Mostra();
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubExcluir);  // nothing picked: the box is empty
    EXPECT_EQ(caixas->LastBox().prompt, "Informações insuficientes para exclusão de registro!");
    t->gridFaixaPeriodo.SetSelectedRow(t->gridFaixaPeriodo.NoRow());
    caixas->ExpectMsgBox();
    ui::user::DoubleClick(t->gridFaixaPeriodo);
    EXPECT_EQ(caixas->LastBox().prompt, "Não há dados a serem carregados na tela!");

    const int linha = t->gridFaixaPeriodo.RowBase();
    ui::user::DoubleClickCell(t->gridFaixaPeriodo, linha, 1);
    EXPECT_EQ(t->txt_identificador.Text(), "1");
    EXPECT_EQ(t->txt_qtdeDiasFaixa.Text(), "30");
    ui::user::Click(t->ubAlterar);
    EXPECT_EQ(t->Modo(), 2);
    t->txt_descricao.SetText("MENSAL LONGA");
    Db().Exec("UPDATE tb_cadastro_faixa_periodo SET qtde_faixas = 6");
    ui::user::Click(t->ubCancelar);
    EXPECT_EQ(t->txt_descricao.Text(), "MENSAL LONGA");  // the boxes keep the typing
    EXPECT_EQ(t->gridFaixaPeriodo.CellText(linha, t->gridFaixaPeriodo.ColBase() + 3), "6");  // the grid comes from the table again
    EXPECT_EQ(t->Modo(), 0);

    ui::user::Click(t->ubAlterar);
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::Click(t->ubSalvar);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro alterado com sucesso!");
    EXPECT_EQ(Linhas(Tabela()), "1,MENSAL LONGA,1,4,30");

    ui::user::DoubleClickCell(t->gridFaixaPeriodo, linha, 1);
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::Click(t->ubExcluir);
    EXPECT_EQ(caixas->LastBox().prompt, "Deseja excluir o registro?");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cadastro_faixa_periodo"), "1");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::Click(t->ubExcluir);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro excluido com sucesso!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cadastro_faixa_periodo"), "0");
    EXPECT_EQ(t->gridFaixaPeriodo.DataRowCount(), 0);
    EXPECT_EQ(t->txt_identificador.Text(), "0");
}

} // namespace
