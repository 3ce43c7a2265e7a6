// The TEF manager lookup and screen over the real manager table. The
// lookup: the criteria offered per field, a search that finds nothing
// keeping the rows, the CNPJ shown and handed over masked, the edit without
// a row, the clearing. The screen: a new manager takes its key and a second
// "Salvar" updates it, the code box that takes no typing, the lookup's
// manager stored with the CNPJ as digits, the delete titled by its outcome,
// the clearing that keeps the CNPJ, a code the strict reader refuses. The
// display members that open both.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <domain/financeiro/cDPGerenciadorTEF.h>
#include <screens/registration/cadastros/frm_cadastro_gerenciador_tef.h>
#include <screens/registration/consultas/consulta_gerenciador_tef.h>
#include <screens/registration/frame/cDisplayCadastros.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>

#include <string>
#include <vector>

namespace {

// Drives the lookup and the registration screen by simulated typing and clicks, then checks the
// boxes on screen, the recorded messages and the rows in the table. Each test starts from the same
// two managers with keys 1 and 2, and the literal keys in the tests rest on that. Screens shown
// modeless are driven directly or found by caption. A modal screen needs a handler registered on
// telas, and a message box an announcement on caixas, before the click that opens it.
// Gerenciadores reads the table back, so a test compares what was stored and not just what is
// shown.
class GerenciadorTefTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // RESTART IDENTITY sets the key sequence back, so SITEF LOJA gets key 1, PAYGO BALCAO key
        // 2 and the next insert key 3. Without it the keys would grow from test to test and the
        // literals below would fail. The CNPJs are stored as 14 bare digits.
        Db().Exec(
            "TRUNCATE tb_gerenciador_tef RESTART IDENTITY; "
            "INSERT INTO tb_gerenciador_tef (descricao, endereco_pasta_principal, nome_executavel_gerenciador, cnpj) "
            "VALUES ('SITEF LOJA', '/opt/sitef', 'clisitef', '12345678000199'), "
            "('PAYGO BALCAO', '/opt/paygo', 'paygo', '98765432000110')");
    }
    // Modeless, so Show returns at once and the test goes on to drive the open form through the
    // pointer.
    std::shared_ptr<consulta_gerenciador_tef> Abre() {
        auto t = ui::New<consulta_gerenciador_tef>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // Keeps the order of the list, so comparing the result checks the order of the entries as well
    // as their text.
    static std::vector<std::string> Itens(const ui::ComboBox& c) {
        std::vector<std::string> r;
        for (int i = 0; i < c.ListCount(); ++i) r.push_back(c.List(i));
        return r;
    }
    // The field has to be chosen before the criterion: the criterion list is empty until a field
    // fills it, and a new field can change its entries.
    static void Busca(consulta_gerenciador_tef& t, const char* campo, const char* criterio, const char* valor) {
        ui::user::ChooseItem(t.cbo_campo, campo);
        ui::user::ChooseItem(t.cbo_criterio, criterio);
        // Emptied first so that the condition is exactly valor, whatever an earlier search left in
        // the box.
        t.txt_condicao.SetText("");
        ui::user::Type(t.txt_condicao, valor);
        ui::user::Click(t.btnPesquisar);
    }
    // The manager is assigned before Show so that the screen already has it when it loads. With no
    // manager the screen opens for a new one, its code box showing "0".
    std::shared_ptr<frm_cadastro_gerenciador_tef> AbreCadastro(std::shared_ptr<cDPGerenciadorTEF> g = nullptr) {
        auto t = ui::New<frm_cadastro_gerenciador_tef>();
        t->DPGerenciadorTEF = std::move(g);
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // Leaves the code box alone. That box decides what a save does: "0" inserts a manager, while
    // the key of a stored one updates it.
    static void Preenche(frm_cadastro_gerenciador_tef& t, const char* descricao, const char* pasta,
                         const char* executavel, const char* cnpj) {
        // Only the first element names its pair type. The loop takes its element type from that
        // one, and the braces after it are converted to the same type.
        for (auto [caixa, texto] : {std::pair<ui::TextBox*, const char*>{&t.txt_descricao, descricao},
                                    {&t.txt_endereco_pasta_principal, pasta},
                                    {&t.txt_executavel_gerenciador, executavel}}) {
            caixa->SetText("");
            ui::user::Type(*caixa, texto);
        }
        t.txt_cnpj_credenciadora.SetText("");
        // Typed as bare digits; the box puts in the mask, so 11222333000181 reads back as
        // 11.222.333/0001-81.
        ui::user::Type(t.txt_cnpj_credenciadora, cnpj);
    }
    // The box shown by a click: its text and title (an untitled box shows the application's).
    std::string Clica(ui::CommandButton& botao) {
        // Announced before the click, because the box opens and is answered while the click is
        // still running.
        caixas->ExpectMsgBox();
        ui::user::Click(botao);
        return caixas->LastBox().prompt + " | " + caixas->LastBox().title;
    }
    // Gives one text per row, joined with "|" and sorted by that same text, which matches key
    // order while keys have one digit. The folder is not part of it, so a change to
    // endereco_pasta_principal would not show in these comparisons.
    std::string Gerenciadores() {
        return Linhas("SELECT pk_gerenciadortef || ' ' || descricao || ' ' || nome_executavel_gerenciador || ' ' || "
                      "cnpj FROM tb_gerenciador_tef ORDER BY 1");
    }
};

TEST_F(GerenciadorTefTest, CriteriaFollowTheField) {
    // Both fields share the four text criteria. "Maior" and "Menor" come only with the code, which
    // can be compared as a number.
    const std::vector<std::string> texto = {"Contém", "Inicia", "Termina", "Igual"};
    const std::vector<std::string> codigo = {"Contém", "Inicia", "Termina", "Igual", "Maior", "Menor"};
    auto t = Abre();
    EXPECT_EQ(Itens(t->cbo_campo), (std::vector<std::string>{"Código", "Descrição"}));
    EXPECT_EQ(t->cbo_campo.ListIndex(), -1);
    EXPECT_EQ(t->cbo_criterio.ListCount(), 0);  // until a field is chosen
    ui::user::ChooseItem(t->cbo_campo, "Código");
    EXPECT_EQ(Itens(t->cbo_criterio), codigo);
    ui::user::ChooseItem(t->cbo_campo, "Descrição");
    EXPECT_EQ(Itens(t->cbo_criterio), texto);
    // Goes back to the code's six criteria before clearing. Otherwise the four seen afterwards
    // could simply be those left over from "Descrição".
    ui::user::ChooseItem(t->cbo_campo, "Código");
    ui::user::Click(t->btnLimpa);
    // Clearing does not return to the empty list of a fresh screen; it leaves the four text
    // criteria in place.
    EXPECT_EQ(Itens(t->cbo_criterio), texto);
}

TEST_F(GerenciadorTefTest, SearchShowsTheCnpjMaskedAndNothingFoundKeepsTheRows) {
    auto t = Abre();
    Busca(*t, "Descrição", "Contém", "SITEF");
    ASSERT_EQ(t->grdOutlook.DataRowCount(), 1);
    // RowBase gives the grid row of the first data row, so the cells are read from there and not
    // from row 0.
    const int linha = t->grdOutlook.RowBase();
    EXPECT_EQ(t->grdOutlook.CellText(linha, t->grdOutlook.ColumnIndex("Codigo")), "1");
    EXPECT_EQ(t->grdOutlook.CellText(linha, t->grdOutlook.ColumnIndex("EnderecoExecutavel")), "clisitef");
    // The table holds 12345678000199; the mask is added on the way to the grid.
    EXPECT_EQ(t->grdOutlook.CellText(linha, t->grdOutlook.ColumnIndex("cnpj")), "12.345.678/0001-99");

    // No description equals "NENHUM", so the row from the search before must still be there.
    Busca(*t, "Descrição", "Igual", "NENHUM");
    EXPECT_EQ(ColunaDaGrade(t->grdOutlook, t->grdOutlook.ColumnIndex("Descricao")), "SITEF LOJA");

    // Keys 1 and 2 are both above 0. The two rows replace the single one, which shows that the
    // grid still follows a search that finds something.
    Busca(*t, "Código", "Maior", "0");
    EXPECT_EQ(ColunaDaGrade(t->grdOutlook, t->grdOutlook.ColumnIndex("Descricao")), "SITEF LOJA,PAYGO BALCAO");

    ui::user::Click(t->btnLimpa);
    EXPECT_EQ(t->grdOutlook.DataRowCount(), 0);
    EXPECT_EQ(t->txt_condicao.Text(), "");
}

// A condition typed without its field or criterion, or a code compared as a
// number that is none, is named with the focus on what is missing, never
// the search's error report; the rows shown stay. A code searched as text
// ("Contém") takes any text.
TEST_F(GerenciadorTefTest, AConditionWithoutItsFieldOrCriterionOrACodeThatIsNoNumberIsNamed) {
    struct Caso {
        const char* campo;     // "" none chosen
        const char* criterio;  // "" none chosen
        const char* condicao;
        std::string mensagem;  // "" searched
        const char* foco;      // the control named by the message
    };
    const Caso casos[] = {
        {"", "", "abc", "Selecione o campo da pesquisa!", "cbo_campo"},
        {"", "", "12345678901234567890", "Selecione o campo da pesquisa!", "cbo_campo"},
        {"Descrição", "", "SITEF", "Selecione o critério da pesquisa!", "cbo_criterio"},
        {"Código", "Igual", "abc", NaoENumero("Condição", "abc"), "txt_condicao"},
        {"Código", "Maior", "12345678901234567890", "Condição: valor maior que o permitido (máximo 2.147.483.647).",
         "txt_condicao"},
        {"Código", "Contém", "abc", "", nullptr},
    };
    auto t = Abre();
    // Puts one known row in the grid, so that each case can show it survived.
    Busca(*t, "Descrição", "Contém", "SITEF");
    ASSERT_EQ(t->grdOutlook.DataRowCount(), 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.criterio + " " + c.condicao);
        // Forgets the boxes of earlier cases; the count of exactly one below depends on it.
        caixas->Clear();
        // Both lists go back to no choice, otherwise a case with "" would run with the field or
        // criterion of the case before.
        t->cbo_campo.SetListIndex(-1);
        t->cbo_criterio.SetListIndex(-1);
        if (*c.campo) ui::user::ChooseItem(t->cbo_campo, c.campo);
        if (*c.criterio) ui::user::ChooseItem(t->cbo_criterio, c.criterio);
        t->txt_condicao.SetText(c.condicao);
        // Announced only where a message is due. The last case expects none, and the empty list of
        // boxes is then checked.
        if (!c.mensagem.empty()) caixas->ExpectMsgBox();
        ui::user::Click(t->btnPesquisar);
        if (!c.mensagem.empty()) {
            ASSERT_EQ(caixas->Boxes().size(), 1u);
            EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
            // Stops the test before the next line would read the name of a null control.
            ASSERT_NE(t->ActiveControl(), nullptr);
            EXPECT_EQ(t->ActiveControl()->Name(), c.foco);
        } else {
            EXPECT_TRUE(caixas->Boxes().empty());
        }
        // Holds for the searched case too: no code contains "abc", and a search without results
        // keeps the rows.
        EXPECT_EQ(ColunaDaGrade(t->grdOutlook, t->grdOutlook.ColumnIndex("Descricao")), "SITEF LOJA");
    }
}

TEST_F(GerenciadorTefTest, EditHandsTheRowOverWithTheMaskedCnpjAndNeedsARow) {
    auto t = Abre();
    // The grid is still empty here, so there is no row to edit and the message box is the whole
    // outcome.
    caixas->ExpectMsgBox();
    ui::user::Click(t->btnEditar);
    EXPECT_EQ(caixas->LastBox().prompt, "Não há nenhum registro selecionado!");
    EXPECT_EQ(caixas->LastBox().title, "Atenção");
    // Button set 0 is the plain OK box.
    EXPECT_EQ(caixas->LastBox().ButtonSet(), 0);

    Busca(*t, "Código", "Igual", "2");
    // The click picks the row that GerenciadorSelecionado then turns into an object.
    ui::user::ClickCell(t->grdOutlook, t->grdOutlook.RowBase(), t->grdOutlook.ColumnIndex("Descricao"));
    auto g = t->GerenciadorSelecionado();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Codigo, 2);
    EXPECT_EQ(g->Descricao, "PAYGO BALCAO");
    EXPECT_EQ(g->EnderecoPastaPrincipal, "/opt/paygo");
    EXPECT_EQ(g->EnderecoExecutavel, "paygo");
    // The object carries the masked text of the grid, not the digits of the table. Whatever saves
    // it has to take the mask off again, as the lookup-to-screen test below checks.
    EXPECT_EQ(g->CNPJ, "98.765.432/0001-10");
}

TEST_F(GerenciadorTefTest, DisplayMemberOpensItModeless) {
    cDisplayCadastros().ConsultaGerenciadorTEF();
    // The member hands back no form, so the open one is found by its caption and the cast then
    // confirms its type.
    auto* tela = ui::FindOpenForm("Consulta Gerenciador TEF");
    ASSERT_NE(tela, nullptr);
    EXPECT_NE(dynamic_cast<consulta_gerenciador_tef*>(tela), nullptr);
    // Closed by hand, as the test holds just a plain pointer and the form would otherwise stay
    // open.
    tela->Unload();
}

TEST_F(GerenciadorTefTest, ANewManagerShowsItsKeyAndASecondSaveUpdatesIt) {
    auto t = AbreCadastro();
    EXPECT_EQ(t->Caption(), "Cadastro Gerenciador TEF");
    // "0" stands for a manager not stored yet.
    EXPECT_EQ(t->txt_codigo.Text(), "0");
    EXPECT_EQ(t->ActiveControl(), &t->txt_descricao);
    Preenche(*t, "TEF DIAL", "/opt/dial", "dial", "11222333000181");
    EXPECT_EQ(t->txt_cnpj_credenciadora.Text(), "11.222.333/0001-81");

    EXPECT_EQ(Clica(t->btnSalvar), "Registro inserido com Sucesso! | Retaguarda");
    // The two rows of SetUp took keys 1 and 2, so the insert gets 3 and the screen shows it at
    // once.
    EXPECT_EQ(t->txt_codigo.Text(), "3");
    EXPECT_EQ(t->txt_descricao.Text(), "TEF DIAL");  // the boxes keep their contents

    // Only this box changes. The code box now holds 3, so the second save updates that row, and
    // the table must end with three rows rather than four.
    t->txt_executavel_gerenciador.SetText("dial2");
    EXPECT_EQ(Clica(t->btnSalvar), "Registro alterado com Sucesso! | Retaguarda");
    EXPECT_EQ(Gerenciadores(), "1 SITEF LOJA clisitef 12345678000199|2 PAYGO BALCAO paygo 98765432000110|3 TEF DIAL dial2 11222333000181");
}

TEST_F(GerenciadorTefTest, TheCodeBoxTakesNoTyping) {
    auto t = AbreCadastro();
    ui::user::Type(t->txt_codigo, "1");
    // The "0" has to survive the typing, because a save with another code would address an
    // existing manager instead of adding one.
    EXPECT_EQ(t->txt_codigo.Text(), "0");
    Preenche(*t, "OUTRO", "/opt/outro", "outro", "11222333000181");
    EXPECT_EQ(Clica(t->btnSalvar), "Registro inserido com Sucesso! | Retaguarda");
    // Manager 1 is untouched: the new one got a key of its own.
    EXPECT_EQ(Gerenciadores(), "1 SITEF LOJA clisitef 12345678000199|2 PAYGO BALCAO paygo 98765432000110|3 OUTRO outro 11222333000181");
}

TEST_F(GerenciadorTefTest, TheLookupsManagerIsStoredWithTheCnpjAsDigits) {
    auto consulta = ui::New<consulta_gerenciador_tef>();
    consulta->Show(ui::Modality::Modeless);
    ui::user::ChooseItem(consulta->cbo_campo, "Código");
    ui::user::ChooseItem(consulta->cbo_criterio, "Igual");
    ui::user::Type(consulta->txt_condicao, "1");
    ui::user::Click(consulta->btnPesquisar);
    // A row has to be picked first, since "Editar" without one only shows a message.
    ui::user::ClickCell(consulta->grdOutlook, consulta->grdOutlook.RowBase(), 1);
    ui::user::Click(consulta->btnEditar);

    // "Editar" opens the registration screen modeless, so no handler is registered and the form is
    // found by its caption.
    auto* tela = dynamic_cast<frm_cadastro_gerenciador_tef*>(ui::FindOpenForm("Cadastro Gerenciador TEF"));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->txt_codigo.Text(), "1");
    EXPECT_EQ(tela->txt_descricao.Text(), "SITEF LOJA");
    EXPECT_EQ(tela->txt_cnpj_credenciadora.Text(), "12.345.678/0001-99");
    tela->txt_descricao.SetText("SITEF CAIXA");
    EXPECT_EQ(Clica(tela->btnSalvar), "Registro alterado com Sucesso! | Retaguarda");
    // The screen showed 12.345.678/0001-99, yet the table still has 12345678000199: the save
    // removes the mask. Only the description differs from SetUp.
    EXPECT_EQ(Gerenciadores(), "1 SITEF CAIXA clisitef 12345678000199|2 PAYGO BALCAO paygo 98765432000110");

    // "Novo" opens an empty screen modally.
    telas->ExpectModal<frm_cadastro_gerenciador_tef>("frm_cadastro_gerenciador_tef",
                                                     [](frm_cadastro_gerenciador_tef& novo) {
                                                         EXPECT_EQ(novo.txt_codigo.Text(), "0");
                                                         EXPECT_EQ(novo.txt_descricao.Text(), "");
                                                         // The handler runs while the modal screen is open
                                                         // and has to close it, or the click on btnNovo would
                                                         // not return.
                                                         ui::user::Click(novo.ubSair);
                                                     });
    ui::user::Click(consulta->btnNovo);
}

TEST_F(GerenciadorTefTest, DeleteIsTitledByItsOutcomeAndClearingKeepsTheCnpj) {
    auto g = std::make_shared<cDPGerenciadorTEF>();
    g->Codigo = 9;  // no such manager
    g->Descricao = "FANTASMA";
    g->CNPJ = "12345678000199";
    auto t = AbreCadastro(g);
    // No row has key 9, so the delete fails under the title "Erro!" and the screen keeps what it
    // showed.
    EXPECT_EQ(Clica(t->btnExcluir), "Não foi possível excluiro o registro! | Erro!");
    EXPECT_EQ(t->txt_codigo.Text(), "9");
    EXPECT_EQ(t->txt_descricao.Text(), "FANTASMA");
    t->Unload();

    g = std::make_shared<cDPGerenciadorTEF>();
    g->Codigo = 1;
    g->Descricao = "SITEF LOJA";
    g->EnderecoPastaPrincipal = "/opt/sitef";
    g->EnderecoExecutavel = "clisitef";
    // Masked, in the form in which the lookup hands a manager over.
    g->CNPJ = "12.345.678/0001-99";
    t = AbreCadastro(g);
    EXPECT_EQ(Clica(t->btnExcluir), "Registro excluido com Sucesso! | Sucesso!");
    EXPECT_EQ(Gerenciadores(), "2 PAYGO BALCAO paygo 98765432000110");
    // Joined into one text, which is empty only if all four boxes are.
    EXPECT_EQ(t->txt_codigo.Text() + t->txt_descricao.Text() + t->txt_endereco_pasta_principal.Text() +
                  t->txt_executavel_gerenciador.Text(),
              "");
    // ClipText gives the content without the mask, here the 14 digits that the clearing left in
    // place.
    EXPECT_EQ(t->txt_cnpj_credenciadora.ClipText(), "12345678000199");

    // Only the CNPJ left: the controller's check answers and nothing is stored.
    EXPECT_EQ(Clica(t->btnSalvar), "Endereço do executavel não preenchido! | Retaguarda");
    EXPECT_EQ(Gerenciadores(), "2 PAYGO BALCAO paygo 98765432000110");

    // With the code box empty there is no manager to delete: the code is
    // named, with the focus on its box, and nothing reaches the controller.
    caixas->Clear();
    // Announced directly and not through Clica, because the test also counts the boxes and checks
    // the focus.
    caixas->ExpectMsgBox();
    ui::user::Click(t->btnExcluir);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "Código: informe um valor.");
    EXPECT_EQ(t->ActiveControl(), &t->txt_codigo);
    EXPECT_EQ(Gerenciadores(), "2 PAYGO BALCAO paygo 98765432000110");
}

// A code the strict reader refuses, on saving or deleting, is named with the
// focus back on its box: no error report, nothing stored or deleted.
TEST_F(GerenciadorTefTest, ACodeThatIsNoWholeNumberOrTooLargeIsNamedOnSaveAndDelete) {
    auto t = AbreCadastro();
    Preenche(*t, "SITEF NOVO", "/opt/novo", "novo", "11222333000181");
    // Taken before the loop, so that each refusal is compared with the untouched table.
    const std::string antes = Gerenciadores();
    for (const auto& c : kCodigosRecusados) {
        // Both buttons read the code, so each refused text is tried on each of them.
        for (ui::CommandButton* botao : {&t->btnSalvar, &t->btnExcluir}) {
            SCOPED_TRACE(std::string(c.codigo) + " " + botao->Name());
            // Set from code, since the box takes no typing.
            t->txt_codigo.SetText(c.codigo);
            caixas->Clear();
            caixas->ExpectMsgBox();
            ui::user::Click(*botao);
            ASSERT_EQ(caixas->Boxes().size(), 1u);  // no error report after it
            EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
            EXPECT_EQ(t->ActiveControl(), &t->txt_codigo);
            EXPECT_EQ(Gerenciadores(), antes);
        }
    }
    // An ordinary code updates exactly that manager; deleting it deletes it.
    t->txt_codigo.SetText("2");
    // The other boxes still hold what Preenche typed, so manager 2 turns from PAYGO BALCAO into
    // SITEF NOVO while manager 1 stays.
    EXPECT_EQ(Clica(t->btnSalvar), "Registro alterado com Sucesso! | Retaguarda");
    EXPECT_EQ(Gerenciadores(), "1 SITEF LOJA clisitef 12345678000199|2 SITEF NOVO novo 11222333000181");
    // Set again, so that the delete does not depend on what the save left in the box.
    t->txt_codigo.SetText("2");
    EXPECT_EQ(Clica(t->btnExcluir), "Registro excluido com Sucesso! | Sucesso!");
    EXPECT_EQ(Gerenciadores(), "1 SITEF LOJA clisitef 12345678000199");
}

TEST_F(GerenciadorTefTest, DisplayMemberOpensTheScreenModalOnTheManager) {
    auto g = std::make_shared<cDPGerenciadorTEF>();
    g->Codigo = 1;
    g->Descricao = "SITEF LOJA";
    int16_t operacao = 3;  // not used
    telas->ExpectModal<frm_cadastro_gerenciador_tef>("frm_cadastro_gerenciador_tef",
                                                     [](frm_cadastro_gerenciador_tef& t) {
                                                         EXPECT_EQ(t.txt_codigo.Text(), "1");
                                                         EXPECT_EQ(t.txt_descricao.Text(), "SITEF LOJA");
                                                         ui::user::Click(t.ubSair);
                                                     });
    // The call returns only once the handler has closed the screen.
    cDisplayCadastros().cadastroGerenciadorTEF(g, operacao);
    // Nothing may stay open under this caption after the modal call.
    EXPECT_EQ(ui::FindOpenForm("Cadastro Gerenciador TEF"), nullptr);
}

}  // namespace
