// The traceability layout screen over the real layout tables: the boxes the
// file type enables, the field list walked by "Adic.", the duplicate and
// position checks of "Adic." and of the grid, the whole-layout checks in
// their order, the save read back with its keys, the delete and the clear.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <core/Enumeracoes.h>
#include <screens/registration/consultas/frm_consulta_cadastros.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/produtos/cadastro_layout_importacao_rastreabilidade.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <functional>
#include <string>

namespace {

using Tela = cadastro_layout_importacao_rastreabilidade;

// Each test runs the one default screen that the display opens, against a database holding two
// suppliers and one stored layout. The helpers type into that screen and press its keys, and the
// results are read from the grid, the message boxes and the tables. A new row shows key 0 in the
// grid, while a stored one shows its table key, which is how the tests tell the two apart.
class LayoutImportacaoRastTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // Layout 4 belongs to supplier 30 and is of type 2 with separator ';' and line length 20.
        // Its field rows are 7 (kind 0, order 1, positions 1 to 13) and 8 (kind 2, order 2,
        // positions 14 to 15). Supplier 31 has no layout, so whatever is found under it was stored
        // by the test. Several expected texts and counts repeat these values and must change with
        // them.
        Db().Exec("DELETE FROM tb_layout_importacao_rastreabilidade; "
                  "DELETE FROM tb_layout_importacao_rastreabilidade_campos; DELETE FROM fornecedor; "
                  "INSERT INTO fornecedor (codigo, razao_social) VALUES (30, 'RASTREIO LTDA'), (31, 'LOTES SA'); "
                  "INSERT INTO tb_layout_importacao_rastreabilidade VALUES (4, 30, 2, ';', 20); "
                  "INSERT INTO tb_layout_importacao_rastreabilidade_campos VALUES (7, 4, 0, 1, 1, 13), "
                  "(8, 4, 2, 2, 14, 15)");
        t = &ui::DefaultInstance<Tela>();
        cDisplayCadastros().CadastroLayoutImportacaoRastreabilidade();
    }
    void TearDown() override {
        // The default instance outlives a test unless it is released, and the next one would then
        // find this test's grid rows and boxes. It goes before the base class's own teardown, and
        // t must not be used after this line.
        ui::ReleaseDefaultInstance<Tela>();
        TelasCadastroTest::TearDown();
    }
    // The key goes to the form, which acts on the control that has the focus, so the focus has to
    // be set first. Each call is therefore independent of where the previous one left the focus.
    void Enter(ui::Control& c) {
        c.SetFocus();
        ui::user::PressKey(*t, ui::vbKeyReturn);
    }
    void Fornecedor(const char* codigo) {
        t->utxtCodigoFornecedor.SetText(codigo);
        Enter(t->utxtCodigoFornecedor);
    }
    // The field kind is not a parameter: it is whatever the kind box shows, and that box moves to
    // the next kind after each accepted row. The texts are set directly, so the order number gets
    // its value even under a file type that disables its box.
    void Adiciona(const char* ordem, const char* inicial, const char* final_) {
        t->utxtNumeroOrdem.SetText(ordem);
        t->utxtPosicaoInicial.SetText(inicial);
        t->utxtPosicaoFinal.SetText(final_);
        ui::user::Click(t->ubtAdicionarCampo);
    }
    // Rows are joined with "|" and cells with ",", as in "7,0,Codigo Produto,1,1,13" for key,
    // kind, name, order, start and end. An empty grid gives an empty string. The loop relies on
    // the columns from kId to kPosicaoFinal being consecutive and in that order.
    std::string Grade() {
        std::string r;
        const auto& g = t->uGradeCampos;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l) {
            if (!r.empty()) r += "|";
            for (int c = Tela::kId; c <= Tela::kPosicaoFinal; ++c) r += (c == Tela::kId ? "" : ",") + g.CellText(l, c);
        }
        return r;
    }
    Tela* t = nullptr;
};

TEST_F(LayoutImportacaoRastTest, TheFileTypeSetsTheBoxesAndZeroesThem) {
    struct Caso {
        int tipo;
        const char* habilitados;
    };
    // The screen opens on type 0, so that type is tried last and each choice really changes the
    // one before it.
    const Caso casos[] = {
        {1, "utxtPosicaoInicial,utxtPosicaoFinal"},
        {2, "utxtSeparador,utxtNumeroOrdem,utxtPosicaoInicial,utxtPosicaoFinal"},
        {0, "utxtSeparador,utxtNumeroOrdem"},
    };
    EXPECT_EQ(t->ucboTipoArquivo.Text(), "0 - Delimitado");
    EXPECT_EQ(t->ucboTipoCampo.Text(), "0 - Codigo Produto");
    EXPECT_EQ(t->ActiveControl(), &t->utxtCodigoFornecedor);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // Values other than 0 are put in first; otherwise the zeroing checked below could not be
        // told from boxes that were never touched.
        for (ui::TextBox* b : {&t->utxtNumeroOrdem, &t->utxtPosicaoInicial, &t->utxtPosicaoFinal}) b->SetText("7");
        ui::user::ChooseItem(t->ucboTipoArquivo, c.tipo);
        EXPECT_EQ(Editaveis({&t->utxtSeparador, &t->utxtNumeroOrdem, &t->utxtPosicaoInicial, &t->utxtPosicaoFinal}),
                  c.habilitados);
        EXPECT_EQ(t->utxtNumeroOrdem.Text() + t->utxtPosicaoInicial.Text() + t->utxtPosicaoFinal.Text(), "000");
    }
}

TEST_F(LayoutImportacaoRastTest, EnterWalksTheEntryPastTheDisabledBoxes) {
    ui::user::ChooseItem(t->ucboTipoArquivo, 1);  // fixed width: no separator, no order number
    Fornecedor("31");
    EXPECT_EQ(t->utxt_NomeFornecedor.Text(), "LOTES SA");
    EXPECT_EQ(t->ActiveControl(), &t->ucboTipoArquivo);
    // Under type 1 the step from the file type skips the separator and the step from the field
    // kind skips the order number, because both boxes are disabled.
    const std::pair<ui::Control*, ui::Control*> passos[] = {
        {&t->ucboTipoArquivo, &t->utxtTamanhoLinhaValida}, {&t->utxtTamanhoLinhaValida, &t->ucboTipoCampo},
        {&t->ucboTipoCampo, &t->utxtPosicaoInicial},       {&t->utxtPosicaoInicial, &t->utxtPosicaoFinal},
        {&t->utxtPosicaoFinal, &t->ubtAdicionarCampo},
    };
    for (auto [de, para] : passos) {
        SCOPED_TRACE(de->Name());
        Enter(*de);
        EXPECT_EQ(t->ActiveControl(), para);
    }
    // With a delimited file it is the other way round: the separator is visited, and Enter on the
    // order number jumps over both position boxes to the add button.
    ui::user::ChooseItem(t->ucboTipoArquivo, 0);
    Enter(t->ucboTipoArquivo);
    EXPECT_EQ(t->ActiveControl(), &t->utxtSeparador);
    Enter(t->utxtNumeroOrdem);
    EXPECT_EQ(t->ActiveControl(), &t->ubtAdicionarCampo);
    // Escape does not close the screen from here but takes the focus back to the supplier code.
    t->ucboTipoArquivo.SetFocus();
    ui::user::PressKey(*t, ui::vbKeyEscape);
    EXPECT_EQ(t->ActiveControl(), &t->utxtCodigoFornecedor);

    // No code: the supplier lookup; left without a choice, both boxes empty.
    telas->ExpectModal<frm_consulta_cadastros>("frm_consulta_cadastros", [&](frm_consulta_cadastros& f) {
        EXPECT_EQ(f.eConsulta, eConsultaCadastro::ConsultaFornecedor);
        ui::user::CloseWindow(f);
    });
    Fornecedor("");
    // The name still read "LOTES SA" from the lookup above, so this also shows that an abandoned
    // search clears the old name.
    EXPECT_EQ(t->utxtCodigoFornecedor.Text() + "/" + t->utxt_NomeFornecedor.Text(), "/");
    // Letters typed into the line length do not appear.
    ui::user::Type(t->utxtTamanhoLinhaValida, "4a0b");
    EXPECT_EQ(t->utxtTamanhoLinhaValida.Text(), "40");
}

// A supplier code past 32 bits is named with the focus back on its box and
// no lookup opens (none is expected here); never the overflow report.
TEST_F(LayoutImportacaoRastTest, ASupplierCodePastItsColumnIsNamedAndNothingIsLookedUp) {
    caixas->ExpectMsgBox();
    Fornecedor("12345678901234567890");
    // This stops the test when no box was shown, since LastBox needs one to return. The prompt is
    // compared on its own here, without the number in brackets that Caixas adds.
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Fornecedor: valor maior que o permitido (máximo 2.147.483.647).");
    EXPECT_EQ(t->ActiveControl(), &t->utxtCodigoFornecedor);
    EXPECT_EQ(t->utxtCodigoFornecedor.Text(), "12345678901234567890");
}

TEST_F(LayoutImportacaoRastTest, AddWalksTheSixKindsAndRefusesASecondRowOfAKind) {
    // The six calls pick no kind themselves; the kind box moves on from 0 to 5 by itself. The
    // temporary string behind c_str() lives until the call ends, which is long enough because
    // Adiciona is done with it by then. Positions of 0 pass since the screen opens on the
    // delimited type.
    for (int i = 0; i < 6; ++i) Adiciona(std::to_string(i + 1).c_str(), "0", "0");
    EXPECT_EQ(Grade(),
              "0,0,Codigo Produto,1,0,0|0,1,Descrição Produto,2,0,0|0,2,Unidade,3,0,0|0,3,Identificador,4,0,0|"
              "0,4,Qtde. Rastreabilidade,5,0,0|0,5,Qtde. Unidade,6,0,0");
    // After the last kind the box wraps round to the first, although that one is already in the
    // grid.
    EXPECT_EQ(t->ucboTipoCampo.Text(), "0 - Codigo Produto");
    EXPECT_EQ(t->ActiveControl(), &t->ucboTipoCampo);
    EXPECT_EQ(t->utxtNumeroOrdem.Text(), "0");

    ui::user::ChooseItem(t->ucboTipoCampo, 2);
    caixas->ExpectMsgBox();
    Adiciona("9", "0", "0");
    EXPECT_EQ(Caixas(), "O campo Unidade já foi lançado! (48)");
    EXPECT_EQ(t->uGradeCampos.DataRowCount(), 6);
    // The grid refuses the same silently; a kind of no other row is taken
    // with its name; a kind that names no field is no kind.
    caixas->Clear();
    // Kind 3 is held by the fourth row, so it is refused as a duplicate, while 9 is refused
    // because the kinds end at 5.
    EXPECT_FALSE(ui::user::EditCell(t->uGradeCampos, 0, Tela::kCodigoCampo, "3"));
    EXPECT_FALSE(ui::user::EditCell(t->uGradeCampos, 0, Tela::kCodigoCampo, "9"));
    EXPECT_EQ(Caixas(), "");
    EXPECT_EQ(t->uGradeCampos.CellText(0, Tela::kCodigoCampo), "0");
    // The sixth row held kind 5. Removing it frees that kind, so the same sort of edit that failed
    // above is now accepted for the first row.
    t->uGradeCampos.RemoveRow(5);
    EXPECT_TRUE(ui::user::EditCell(t->uGradeCampos, 0, Tela::kCodigoCampo, "5"));
    EXPECT_EQ(t->uGradeCampos.CellText(0, Tela::kNomeCampo), "Qtde. Unidade");
}

TEST_F(LayoutImportacaoRastTest, AFixedWidthStartBelowOneIsRefused) {
    ui::user::ChooseItem(t->ucboTipoArquivo, 1);
    caixas->ExpectMsgBox();
    Adiciona("0", "0", "5");
    EXPECT_EQ(Caixas(), "Para os tipos de arquivo (Largura fixa e Misto) a posição inicial deve ser maior que zero! (48)");
    EXPECT_EQ(t->uGradeCampos.DataRowCount(), 0);
    // The refused attempt did not move the kind box on, so this row still gets kind 0.
    Adiciona("0", "1", "5");
    EXPECT_EQ(Grade(), "0,0,Codigo Produto,0,1,5");
    // The box is back at 0: a kind changed in the grid now fails the
    // position test, silently.
    EXPECT_FALSE(ui::user::EditCell(t->uGradeCampos, 0, Tela::kCodigoCampo, "4"));
    caixas->Clear();
    caixas->ExpectMsgBox();
    // The start position is checked on the value typed in the cell, and a refusal leaves the old 1
    // in place. This check says "numérica e maior que zero", a longer text than the one from the
    // add button, so the two messages must be kept apart.
    EXPECT_FALSE(ui::user::EditCell(t->uGradeCampos, 0, Tela::kPosicaoInicial, "0"));
    EXPECT_EQ(Caixas(),
              "Para os tipos de arquivo (Largura fixa e Misto) a posição inicial deve ser numérica e maior que zero! (48)");
    EXPECT_EQ(t->uGradeCampos.CellText(0, Tela::kPosicaoInicial), "1");
    // A delimited file has no positions to check.
    ui::user::ChooseItem(t->ucboTipoArquivo, 0);
    caixas->Clear();
    EXPECT_TRUE(ui::user::EditCell(t->uGradeCampos, 0, Tela::kPosicaoInicial, "0"));
    EXPECT_EQ(Caixas(), "");
}

TEST_F(LayoutImportacaoRastTest, TheSaveChecksTheLayoutInOrder) {
    struct Caso {
        const char* texto;
        std::function<void(Tela&)> estraga;
    };
    // Each entry spoils one value of an otherwise valid layout, so the message tells which check
    // stopped the save. The second entry keeps code 30, which was found by Enter, and blanks only
    // its name: the save must refuse that and not look the code up again, unlike a code the user
    // has retyped.
    const Caso casos[] = {
        {"Fornecedor inválido!", [](Tela& t) { t.utxtCodigoFornecedor.SetText("X"); }},
        {"Fornecedor inválido!", [](Tela& t) { t.utxt_NomeFornecedor.SetText(""); }},
        {"Identificador do layout inválido!", [](Tela& t) { t.utxtIdentificadorLayout.SetText(""); }},
        {"Separador inválido!", [](Tela& t) { t.utxtSeparador.SetText(""); }},
        {"Numero ordem inválido!", [](Tela& t) { t.utxtNumeroOrdem.SetText("a"); }},
        {"Posição inicial inválida!", [](Tela& t) { t.utxtPosicaoInicial.SetText(""); }},
        {"Posição final inválida!", [](Tela& t) { t.utxtPosicaoFinal.SetText("-"); }},
        {"Nenhum campo informado!", [](Tela& t) { t.uGradeCampos.RemoveAllRows(); }},
        {"Para os tipos de arquivo (Largura fixa e Misto) a posição inicial deve ser numérica e maior que zero!",
         [](Tela& t) { t.uGradeCampos.SetCellText(0, Tela::kPosicaoInicial, "0"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        caixas->Clear();
        // Clearing first removes the previous case's row, whose kind would otherwise be refused as
        // already present. Type 2 is then chosen because it enables the separator, the order
        // number and both positions, so each of them can be spoiled.
        ui::user::PressKey(*t, ui::vbKeyF3);
        ui::user::ChooseItem(t->ucboTipoArquivo, 2);
        Fornecedor("30");
        t->utxtSeparador.SetText(";");
        t->utxtTamanhoLinhaValida.SetText("");  // empty is 0
        Adiciona("1", "1", "10");
        // The spoiling comes after the add, which writes the order and position boxes itself and
        // would overwrite a bad value put there earlier.
        c.estraga(*t);
        caixas->ExpectMsgBox();
        ui::user::PressKey(*t, ui::vbKeyF2);
        EXPECT_EQ(Caixas(), std::string(c.texto) + " (48)");
        // The single layout counted is the one from SetUp, so a refused save has stored nothing.
        EXPECT_EQ(Valor("SELECT count(*) FROM tb_layout_importacao_rastreabilidade"), "1");
    }
    // A code naming no supplier comes back without a name.
    caixas->Clear();
    ui::user::PressKey(*t, ui::vbKeyF3);
    ui::user::ChooseItem(t->ucboTipoArquivo, 0);
    // No box is expected for this lookup: an unknown code is met with silence at Enter and is only
    // reported by the save.
    Fornecedor("999");
    Adiciona("1", "0", "0");
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Caixas(), "Fornecedor inválido! (48)");
}

// A supplier typed over the one Enter found and left by Tab is looked up at
// the save: one that names nothing is refused and nothing is stored (a
// layout under it was left out of every read that joins the supplier); a
// registered one is stored and shown with its own name.
TEST_F(LayoutImportacaoRastTest, ASupplierTypedWithoutEnterIsLookedUpAtTheSave) {
    ui::user::ChooseItem(t->ucboTipoArquivo, 1);
    Fornecedor("30");
    ui::user::Type(t->utxtTamanhoLinhaValida, "30");
    Adiciona("0", "1", "13");
    // UserSetText stands for an edit by the user and Tab leaves the box without the Enter lookup.
    // The edit alone blanks the name found earlier, as the check after the first call shows.
    const auto digita = [this](const char* codigo) {
        ui::user::Focus(t->utxtCodigoFornecedor);
        t->utxtCodigoFornecedor.UserSetText(codigo);
        ui::user::Tab(*t);
    };
    digita("999");
    EXPECT_EQ(t->utxt_NomeFornecedor.Text(), "");
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Caixas(), "Fornecedor inválido! (48)");
    EXPECT_EQ(t->ActiveControl(), &t->utxtCodigoFornecedor);
    EXPECT_EQ(Linhas("SELECT fk_fornecedor FROM tb_layout_importacao_rastreabilidade"), "30");
    caixas->Clear();
    // The field row added before the refused save is still in the grid, so correcting the supplier
    // is enough for the second save to go through.
    digita("31");
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Caixas(), "Layout salvo com sucesso! (64)");
    // The screen held no stored key, so the save adds a layout for supplier 31 beside the existing
    // one of supplier 30.
    EXPECT_EQ(Linhas("SELECT fk_fornecedor FROM tb_layout_importacao_rastreabilidade ORDER BY 1"), "30|31");
    EXPECT_EQ(t->utxtCodigoFornecedor.Text() + "/" + t->utxt_NomeFornecedor.Text(), "31/LOTES SA");
}

TEST_F(LayoutImportacaoRastTest, ANewLayoutShowsItsKeyAndItsFieldsKeysAfterTheSave) {
    ui::user::ChooseItem(t->ucboTipoArquivo, 1);
    Fornecedor("31");
    ui::user::Type(t->utxtTamanhoLinhaValida, "30");
    Adiciona("0", "1", "13");
    Adiciona("0", "14", "30");
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(Caixas(), "Layout salvo com sucesso! (64)");
    const std::string chave = Valor("SELECT pk_layout_rastreabilidade FROM tb_layout_importacao_rastreabilidade "
                                    "WHERE fk_fornecedor = 31");
    // The key is pasted into the two queries below, and an empty one would leave them as broken
    // SQL.
    ASSERT_FALSE(chave.empty());
    EXPECT_EQ(t->utxtIdentificadorLayout.Text(), chave);
    EXPECT_EQ(Linhas("SELECT tipo_arquivo, separador, tamanho_linha_valida FROM "
                     "tb_layout_importacao_rastreabilidade WHERE pk_layout_rastreabilidade = " + chave),
              "1,,30");
    const std::string campos = Linhas("SELECT pk_layout_importacao_rastreabilidade_campos FROM "
                                      "tb_layout_importacao_rastreabilidade_campos WHERE "
                                      "fk_layout_importacao_rastreabilidade = " + chave + " ORDER BY tipo_campo");
    // Both sides are in the same order, because the rows were added as kind 0 and then kind 1 and
    // the query sorts by kind. Linhas separates rows with "|" and ColunaDaGrade with ",", hence
    // the replacement.
    EXPECT_EQ(ColunaDaGrade(t->uGradeCampos, Tela::kId), rt::Replace(campos, "|", ","));
    EXPECT_EQ(ColunaDaGrade(t->uGradeCampos, Tela::kNomeCampo), "Codigo Produto,Descrição Produto");
}

TEST_F(LayoutImportacaoRastTest, PesquisarShowsAStoredLayoutAndExcluirDeletesItAfterTheQuestion) {
    telas->ExpectModal<frm_consulta_cadastros>("frm_consulta_cadastros", [&](frm_consulta_cadastros& f) {
        EXPECT_EQ(f.eConsulta, eConsultaCadastro::ConsultaLayoutImportacaoRastreabilidade);
        ui::user::ChooseItem(f.ucbCampo, "Descrição");
        // The description searched is the supplier's name, here "RASTREIO LTDA", as a layout has
        // no text of its own.
        ui::user::Type(f.utxtCondicao, "RASTREIO");
        ui::user::Click(f.ubBuscar);
        ui::user::ClickCell(f.ufgListagem, f.ufgListagem.RowBase(), 0);
        ui::user::Click(f.ubEscolher);
    });
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(t->utxtIdentificadorLayout.Text() + "/" + t->utxtCodigoFornecedor.Text() + "/" +
                  t->utxt_NomeFornecedor.Text() + "/" + t->ucboTipoArquivo.Text() + "/" + t->utxtSeparador.Text() +
                  "/" + t->utxtTamanhoLinhaValida.Text(),
              "4/30/RASTREIO LTDA/2 - Misto/;/20");
    EXPECT_EQ(Grade(), "7,0,Codigo Produto,1,1,13|8,2,Unidade,2,14,15");

    // "Limpar" keeps the file type; key 0 deletes nothing and says nothing.
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_EQ(t->ucboTipoArquivo.Text(), "2 - Misto");
    EXPECT_EQ(t->utxtIdentificadorLayout.Text() + "/" + t->utxtCodigoFornecedor.Text() + "/" + Grade(), "0//");
    ui::user::PressKey(*t, ui::vbKeyF4);
    EXPECT_EQ(Caixas(), "");

    t->utxtIdentificadorLayout.SetText("X");
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF4);
    EXPECT_EQ(Caixas(), "Layout inválido! (48)");

    // The layout is not loaded again: the delete goes by the key in the box, and the rest of the
    // screen is still empty from the clear.
    t->utxtIdentificadorLayout.SetText("4");
    caixas->Clear();
    // The answers are queued in the order the boxes appear, first Yes to the question and then OK
    // to the success message.
    Responde(dlg::vbYes);
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF4);
    EXPECT_EQ(Caixas(), "Deseja realmente excluir o Layout? (32) | Layout excluido com sucesso! (64)");
    // The two counts are joined as text, so "00" means that both tables are empty: the field rows
    // 7 and 8 went along with their layout.
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_layout_importacao_rastreabilidade") +
                  Valor("SELECT count(*) FROM tb_layout_importacao_rastreabilidade_campos"),
              "00");
    EXPECT_EQ(t->utxtIdentificadorLayout.Text(), "0");
}

}  // namespace
