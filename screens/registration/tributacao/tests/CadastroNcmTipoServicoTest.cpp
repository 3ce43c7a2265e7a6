// The NCM and service-type screens and their lookups over the real tables:
// the buttons, key labels and editable boxes of each state as the user
// reaches them, the controller's checks and question before a save, the
// record kept on the screen with its new key, the delete without a
// question, the replication gate on new codes only, and the lookups'
// condition, row limit, output and reactivation.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/consultas/consulta_ncm.h>
#include <screens/registration/consultas/consulta_tipo_servico.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/tributacao/cadastro_ncm.h>
#include <screens/registration/tributacao/cadastro_tipo_servico.h>

#include <domain/faturamento/cDPNCM.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>

namespace {

using Modo = cTelaCadastroTeclas::Modo;

// Each test starts from one NCM and one service type, both with key 1, so the first record a test
// saves gets key 2. Answers to message boxes (Responde) and lookup choices (Escolhe) are queued
// before the key press that needs them, in the order they will be used.
class CadastroNcmTipoServicoTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // RESTART IDENTITY sets the key sequences back; a plain TRUNCATE would let them run on and
        // the keys 1 and 2 named in the tests would no longer match. The NCM rates have two, one
        // and no decimals (13.45, 15.2, 18), which lets the display tests see the padding.
        Db().Exec("TRUNCATE tb_ncm RESTART IDENTITY; INSERT INTO tb_ncm (ncm, descricao, aliquota_ibpt_nacional, "
                  "aliquota_ibpt_internacional, aliquota_ibpt_estadual) VALUES ('09011110', 'CAFE CRU', 13.45, "
                  "15.2, 18); TRUNCATE tb_tipo_servico RESTART IDENTITY; INSERT INTO tb_tipo_servico (codigo, "
                  "descricao, aliquota_ibpt_nacional, aliquota_ibpt_internacional, aliquota_ibpt_municipal) "
                  "VALUES ('1.05', 'LICENCIAMENTO DE PROGRAMAS', 5, 0.5, 2)");
    }
    void TearDown() override {
        // The default instances outlive a single showing, so they are released here; otherwise a
        // filter or an output from one test could still be there in the next.
        ui::ReleaseDefaultInstance<consulta_ncm>();
        ui::ReleaseDefaultInstance<consulta_tipo_servico>();
        TelasCadastroTest::TearDown();
    }
    template <class Tela>
    std::shared_ptr<Tela> Mostra() {
        // Shown modeless because a modal Show returns only when the screen closes, and the test
        // has to press keys in between.
        auto t = ui::New<Tela>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // The next lookup searches the filter for the condition and takes its
    // first row (Enter in the grid), or closes at once when `condicao` is null.
    template <class Consulta>
    void Escolhe(const char* nome, const char* filtro, const char* condicao) {
        // Captured by value because the handler runs after Escolhe has returned, when the lookup
        // opens. Only the pointers are copied, so the texts must still be alive then, as string
        // literals are.
        telas->ExpectModal<Consulta>(nome, [=](Consulta& c) {
            if (!condicao) {
                ui::user::PressKey(c, ui::vbKeyEscape);  // the filter list has the focus
                return;
            }
            ui::user::ChooseItem(c.ucboFiltro, filtro);
            ui::user::Type(c.utxtCondicao, condicao);
            ui::user::Click(c.ubPesquisar);
            // Enter takes the row because a search that finds something moves the focus to the
            // grid, as the 500-row test checks.
            ui::user::PressKey(c, ui::vbKeyReturn);
        });
    }
    void EscolheNcm(const char* condicao) { Escolhe<consulta_ncm>("consulta_ncm", "NCM", condicao); }
};

// The walk of both screens through their states; `todos` are the boxes
// that open while editing.
std::vector<TelasCadastroTest::PassoEstado> Passos(const std::string& todos) {
    // Each step gives its name, the key to press (0 for none), then the mode, the visible buttons
    // and the open boxes expected after it. The lookup opens only at "F1 with a row", so the
    // caller queues exactly one choice before the walk; "F1 while editing" must leave that choice
    // unused.
    return {
        {"opened", 0, Modo::Vazio, "Pesquisar,Inserir,Sair", ""},
        {"F3 in Empty", ui::vbKeyF3, Modo::Vazio, "Pesquisar,Inserir,Sair", ""},
        {"F6 in Empty", ui::vbKeyF6, Modo::Vazio, "Pesquisar,Inserir,Sair", ""},
        {"F2", ui::vbKeyF2, Modo::Edicao, "Cancelar,Salvar,Sair", todos},
        {"F1 while editing", ui::vbKeyF1, Modo::Edicao, "Cancelar,Salvar,Sair", todos},
        {"F5", ui::vbKeyF5, Modo::Vazio, "Pesquisar,Inserir,Sair", ""},
        {"F1 with a row", ui::vbKeyF1, Modo::RegistroExibido, "Pesquisar,Alterar,Excluir,Cancelar,Sair", ""},
        {"F2 with a record shown", ui::vbKeyF2, Modo::RegistroExibido, "Pesquisar,Alterar,Excluir,Cancelar,Sair",
         ""},
        {"F6 with a record shown", ui::vbKeyF6, Modo::RegistroExibido, "Pesquisar,Alterar,Excluir,Cancelar,Sair",
         ""},
        {"F3", ui::vbKeyF3, Modo::Edicao, "Cancelar,Salvar,Sair", todos},
    };
}

TEST_F(CadastroNcmTipoServicoTest, NcmStatesShowTheirButtonsWithLabelsAndKeysOfHiddenButtonsDoNothing) {
    const auto passos = Passos("txt_ncm,txt_descricao,txt_AliquotaNacional,txt_AliquotaInternacional,"
                               "txt_AliquotaEstadual");
    // Queued before the walk, which reaches the lookup through F1.
    EscolheNcm("0901");
    auto t = Mostra<cadastro_ncm>();
    PercorreEstados(*t, passos,
                    {&t->txt_ncm, &t->txt_descricao, &t->txt_AliquotaNacional, &t->txt_AliquotaInternacional,
                     &t->txt_AliquotaEstadual});
    // No key of a hidden button got as far as a message or a question.
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(t->txt_ncm.Text(), "09011110");
    // Rates are shown with a decimal comma and two places whatever the stored digits: 15.2 becomes
    // 15,20 and 18 becomes 18,00.
    EXPECT_EQ(t->txt_AliquotaNacional.Text(), "13,45");
    EXPECT_EQ(t->txt_AliquotaInternacional.Text(), "15,20");
    EXPECT_EQ(t->txt_AliquotaEstadual.Text(), "18,00");
    EXPECT_EQ(t->ActiveControl(), &t->txt_ncm);  // "Alterar" starts at the code
    // The walk ends in Edicao, so this also shows that F7 leaves in the middle of an edit, without
    // a question.
    ui::user::PressKey(*t, ui::vbKeyF7);
    EXPECT_FALSE(t->IsLoaded());
}

// Follows one code through two refusals, a declined question, the save and a later change of the
// same row.
TEST_F(CadastroNcmTipoServicoTest, NewNcmIsCheckedConfirmedAndKeptOnTheScreenWithItsKeyThenChangedInPlace) {
    auto t = Mostra<cadastro_ncm>();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_TRUE(t->Inclusao());
    // A new record starts with its rates at zero, which is a valid value; that is why only the
    // code and the description are demanded below.
    EXPECT_EQ(t->txt_AliquotaNacional.Text(), "0,00");
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF6);
    // Nine characters are typed. The x has to be dropped before the limit of eight counts, or the
    // last 0 would be lost and the code would end as 0902100.
    ui::user::Type(t->txt_ncm, "0902x1000");  // the code takes digits only, eight at most
    EXPECT_EQ(t->txt_ncm.Text(), "09021000");
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF6);
    // One message for each press of F6: the check stops at the first missing field, the code
    // before the description.
    EXPECT_EQ(Caixas(), "Informe o NCM! (64) | Informe a descrição do NCM! (64)");

    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->ActiveControl(), &t->txt_descricao);
    ui::user::Type(t->txt_descricao, "CHA VERDE");
    ui::user::PressKey(*t, ui::vbKeyReturn);
    ui::user::Type(t->txt_AliquotaNacional, "5,5");
    // Inside the boxes Escape steps back to the previous one, as Enter steps forward; it does not
    // close the screen.
    ui::user::PressKey(*t, ui::vbKeyEscape);
    EXPECT_EQ(t->ActiveControl(), &t->txt_descricao);
    caixas->Clear();
    // Answering no must leave everything as it was: still editing, the text still there and only
    // the seeded row in the table.
    Responde(dlg::vbNo);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Confirma Inclusão? (32)");
    EXPECT_EQ(t->ModoAtual(), Modo::Edicao);
    EXPECT_EQ(t->txt_descricao.Text(), "CHA VERDE");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_ncm"), "1");

    caixas->Clear();
    // The first answer is for the question, the second closes the success message.
    Responde(dlg::vbYes);
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Confirma Inclusão? (32) | Registro salvo com sucesso! (64)");
    EXPECT_EQ(t->ModoAtual(), Modo::RegistroExibido);
    // The screen takes over the key of the row just inserted. Without it the F3 and F6 that follow
    // could not change row 2 in place.
    EXPECT_EQ(t->ChaveAtual(), 2);
    EXPECT_EQ(t->txt_descricao.Text(), "CHA VERDE");
    // The rate typed as 5,5 is stored as 5.5.
    EXPECT_EQ(Linhas("SELECT pk_ncm, ncm, descricao, aliquota_ibpt_nacional FROM tb_ncm WHERE pk_ncm = 2"),
              "2,09021000,CHA VERDE,5.5");

    // No search is needed first, since the saved record is still the one on the screen.
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_FALSE(t->Inclusao());
    t->txt_descricao.SetText("CHA VERDE EM FOLHAS");
    caixas->Clear();
    Responde(dlg::vbYes);
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Confirma Alteração? (32) | Registro salvo com sucesso! (64)");
    // Still two rows, the first untouched: the second save updated row 2 and inserted nothing.
    EXPECT_EQ(Linhas("SELECT pk_ncm, descricao FROM tb_ncm ORDER BY 1"), "1,CAFE CRU|2,CHA VERDE EM FOLHAS");
}

TEST_F(CadastroNcmTipoServicoTest, NcmLookupLeftWithoutARowEmptiesTheBoxesAndASearchedOneIsDeletedAtOnce) {
    auto t = Mostra<cadastro_ncm>();
    EscolheNcm("09011110");
    ui::user::PressKey(*t, ui::vbKeyF1);
    ASSERT_EQ(t->ChaveAtual(), 1);
    // Leaves the lookup without a row, although a record was on the screen before.
    EscolheNcm(nullptr);
    ui::user::PressKey(*t, ui::vbKeyF1);
    // Key 0 means no record, yet the mode is still the one with a record shown. F4 therefore
    // remains active, and it is the check on the key that refuses the delete.
    EXPECT_EQ(t->ChaveAtual(), 0);
    EXPECT_EQ(t->txt_ncm.Text(), "");
    EXPECT_EQ(t->txt_AliquotaEstadual.Text(), "0,00");
    EXPECT_EQ(Mostrados(*t), "Pesquisar,Alterar,Excluir,Cancelar,Sair");  // the buttons stay
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF4);
    EXPECT_EQ(Caixas(), "Escolha um item para exclusão! (64)");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_ncm"), "1");

    // Searching again brings key 1 back, so the same F4 now has something to delete.
    EscolheNcm("09011110");
    ui::user::PressKey(*t, ui::vbKeyF1);
    caixas->Clear();
    // One answer is enough, for the closing message; a question before the delete would show up in
    // the list of boxes below.
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF4);
    EXPECT_EQ(Caixas(), "Registro excluído com sucesso! (64)");  // no question first
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_ncm"), "0");
    // A successful delete goes back to the empty mode, unlike the abandoned search above, which
    // kept its buttons.
    EXPECT_EQ(t->ModoAtual(), Modo::Vazio);
    EXPECT_EQ(t->txt_descricao.Text(), "");
}

TEST_F(CadastroNcmTipoServicoTest, StoreBlockingNcmsRefusesANewCodeAndSavesAnEditedOne) {
    // The block is in force for the whole test, so the new code and the edited one meet the same
    // condition.
    Bloqueia("Cadastro de NCM");
    auto t = Mostra<cadastro_ncm>();
    ui::user::PressKey(*t, ui::vbKeyF2);
    ui::user::Type(t->txt_ncm, "09021000");
    ui::user::Type(t->txt_descricao, "CHA");
    // A single answer, because the refusal comes before the "Confirma Inclusão?" question is
    // asked.
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Cadastro não liberado para Inclusão por Motivo de Replicação! (64)");
    EXPECT_EQ(t->ModoAtual(), Modo::Edicao);
    // F1 does nothing while editing, so the refused entry has to be cancelled before the lookup
    // can be opened.
    ui::user::PressKey(*t, ui::vbKeyF5);

    EscolheNcm("0901");
    ui::user::PressKey(*t, ui::vbKeyF1);
    ui::user::PressKey(*t, ui::vbKeyF3);
    t->txt_descricao.SetText("CAFE CRU EM GRAO");
    caixas->Clear();
    // The change of an existing code runs through the usual question and message despite the
    // block.
    Responde(dlg::vbYes);
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Confirma Alteração? (32) | Registro salvo com sucesso! (64)");
    EXPECT_EQ(Linhas("SELECT ncm, descricao FROM tb_ncm"), "09011110,CAFE CRU EM GRAO");
}

TEST_F(CadastroNcmTipoServicoTest, NcmLookupRefusesABlankConditionAndKeepsTheChosenFilterOnReactivation) {
    auto c = Mostra<consulta_ncm>();
    EXPECT_EQ(c->ucboFiltro.Text(), "NCM");
    EXPECT_EQ(c->ActiveControl(), &c->ucboFiltro);
    EXPECT_FALSE(c->ufgListagem.ColumnVisible(0));
    // Picks something other than the opening filter, so that a reset on reactivation would be
    // noticed below.
    ui::user::ChooseItem(c->ucboFiltro, "Descrição");
    Responde(dlg::vbOK);
    ui::user::Click(c->ubPesquisar);  // the box deactivates and reactivates the lookup
    EXPECT_EQ(Caixas(), "Informe uma condição para efetuar a pesquisa! (48)");
    EXPECT_EQ(c->ufgListagem.DataRowCount(), 0);
    // An output object exists by now, but its key of 0 says that no row was taken.
    ASSERT_TRUE(c->dpNCM);
    EXPECT_EQ(c->dpNCM->Codigo, 0);
    EXPECT_EQ(c->ucboFiltro.Text(), "Descrição");
    c->ufgListagem.SetFocus();
    ui::user::PressKey(*c, ui::vbKeyReturn);  // an empty grid has no row to take
    EXPECT_TRUE(c->IsLoaded());
    ui::user::PressKey(*c, ui::vbKeyF7);
    EXPECT_FALSE(c->IsLoaded());
}

TEST_F(CadastroNcmTipoServicoTest, NcmLookupShowsAtMost500RowsInOrder) {
    // Makes the codes 00000001 to 00000500, 501 rows with the seeded one. They all begin with 0,
    // so the condition "0" matches every row and only the limit can leave one out.
    Db().Exec("INSERT INTO tb_ncm (ncm, descricao) SELECT lpad(n::text, 8, '0'), 'ITEM ' || n "
              "FROM generate_series(1, 500) AS n");
    auto c = Mostra<consulta_ncm>();
    ui::user::Type(c->utxtCondicao, "0");
    // Enter in the condition box only moves on to the button; the search itself needs the click.
    ui::user::PressKey(*c, ui::vbKeyReturn);
    EXPECT_EQ(c->ActiveControl(), &c->ubPesquisar);
    ui::user::Click(c->ubPesquisar);
    ASSERT_EQ(c->ufgListagem.DataRowCount(), 500);
    const int primeira = c->ufgListagem.RowBase();
    EXPECT_EQ(c->ufgListagem.CellText(primeira, 1), "00000001");
    // The 500th row is at primeira + 499. As 00000500 sorts before 09011110, the seeded code is
    // the one cut off, which shows that the limit applies to the ordered list.
    EXPECT_EQ(c->ufgListagem.CellText(primeira + 499, 1), "00000500");  // 09011110 is the 501st
    EXPECT_EQ(c->ActiveControl(), &c->ufgListagem);
}

TEST_F(CadastroNcmTipoServicoTest, NcmLookupHandsBackOnlyTheChoiceOfItsOwnShowing) {
    // One instance is shown three times: left at once, left with a row, and left again without
    // one. Each showing has to start without the output of the one before.
    auto& c = ui::DefaultInstance<consulta_ncm>();
    c.Show(ui::Modality::Modeless);
    ui::user::PressKey(c, ui::vbKeyEscape);  // right after opening: nothing handed back
    EXPECT_FALSE(c.IsLoaded());
    EXPECT_FALSE(c.dpNCM);

    c.Show(ui::Modality::Modeless);
    ui::user::Type(c.utxtCondicao, "0901");
    ui::user::Click(c.ubPesquisar);
    ui::user::PressKey(c, ui::vbKeyReturn);
    EXPECT_FALSE(c.IsLoaded());
    ASSERT_TRUE(c.dpNCM);
    EXPECT_EQ(c.dpNCM->Codigo, 1);
    EXPECT_EQ(c.dpNCM->NCM, "09011110");
    EXPECT_EQ(c.dpNCM->Descricao, "CAFE CRU");

    c.Show(ui::Modality::Modeless);
    // Neither the rows nor the choice of the second showing survive: the grid is empty again, and
    // leaving with F7 gives null rather than 09011110.
    EXPECT_EQ(c.ufgListagem.DataRowCount(), 0);
    ui::user::PressKey(c, ui::vbKeyF7);
    EXPECT_FALSE(c.dpNCM);
}

// A double click on a row takes it, as Enter does.
TEST_F(CadastroNcmTipoServicoTest, NcmLookupTakesADoubleClickedRow) {
    auto& c = ui::DefaultInstance<consulta_ncm>();
    c.Show(ui::Modality::Modeless);
    ui::user::Type(c.utxtCondicao, "0901");
    ui::user::Click(c.ubPesquisar);
    // Clicks the first data row in the code column; column 0 is hidden.
    ui::user::DoubleClickCell(c.ufgListagem, c.ufgListagem.RowBase(), 1);
    EXPECT_FALSE(c.IsLoaded());
    ASSERT_TRUE(c.dpNCM);
    EXPECT_EQ(c.dpNCM->NCM, "09011110");
}

TEST_F(CadastroNcmTipoServicoTest, ServiceTypeStatesShowTheirButtonsWithLabelsAndKeysOfHiddenButtonsDoNothing) {
    const auto passos = Passos("txt_codigo_servico,txt_descricao,txt_AliquotaNacional,txt_AliquotaInternacional,"
                               "txt_AliquotaMunicipal");
    // This walk also opens the lookup once only, so one queued choice serves it.
    Escolhe<consulta_tipo_servico>("consulta_tipo_servico", "Código", "1.05");
    auto t = Mostra<cadastro_tipo_servico>();
    PercorreEstados(*t, passos,
                    {&t->txt_codigo_servico, &t->txt_descricao, &t->txt_AliquotaNacional,
                     &t->txt_AliquotaInternacional, &t->txt_AliquotaMunicipal});
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(t->txt_codigo_servico.Text(), "1.05");
    // As on the NCM screen, F3 puts the focus on the code box.
    EXPECT_EQ(t->ActiveControl(), &t->txt_codigo_servico);
}

TEST_F(CadastroNcmTipoServicoTest, ServiceTypeShowsItsRatesWithTwoDecimalsAndSavesANewOne) {
    auto t = Mostra<cadastro_tipo_servico>();
    // The lower-case part of a word finds LICENCIAMENTO DE PROGRAMAS, so the description search
    // ignores case.
    Escolhe<consulta_tipo_servico>("consulta_tipo_servico", "Descrição", "licencia");
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(t->ChaveAtual(), 1);
    EXPECT_EQ(t->txt_codigo_servico.Text(), "1.05");
    EXPECT_EQ(t->txt_AliquotaNacional.Text(), "5,00");
    EXPECT_EQ(t->txt_AliquotaInternacional.Text(), "0,50");
    EXPECT_EQ(t->txt_AliquotaMunicipal.Text(), "2,00");
    EXPECT_EQ(t->ModoAtual(), Modo::RegistroExibido);

    // F2 has no effect while a record is shown, so F5 must return the screen to the empty mode
    // first.
    ui::user::PressKey(*t, ui::vbKeyF5);
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(t->ActiveControl(), &t->txt_codigo_servico);
    // Closes the refusal of the first F6, pressed while the code is still blank.
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF6);
    ui::user::Type(t->txt_codigo_servico, "7.02");
    // Four Enters lead from the code through the description, the national and the international
    // rate to the municipal one.
    for (int i = 0; i < 4; ++i) ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->ActiveControl(), &t->txt_AliquotaMunicipal);
    ui::user::Type(t->txt_AliquotaMunicipal, "3");
    // The Enter walk passed over the description without filling it; it is set directly, which
    // does not depend on the focus.
    t->txt_descricao.SetText("EXECUCAO DE OBRAS");
    Responde(dlg::vbYes);
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Informe o código do Serviço! (64) | Confirma Inclusão? (32) | "
                        "Registro salvo com sucesso! (64)");
    EXPECT_EQ(t->ChaveAtual(), 2);
    // Only the municipal rate was typed, and the 3 reaches its own column.
    EXPECT_EQ(Linhas("SELECT codigo, descricao, aliquota_ibpt_municipal FROM tb_tipo_servico WHERE "
                     "pk_tipo_servico = 2"),
              "7.02,EXECUCAO DE OBRAS,3");
}

TEST_F(CadastroNcmTipoServicoTest, ServiceTypeLookupHasItsOwnTitleFiltersAndColumns) {
    auto c = Mostra<consulta_tipo_servico>();
    EXPECT_EQ(c->Caption(), "Consulta - Tipo Serviço");
    EXPECT_EQ(c->lblTela.Caption(), "Consulta - Tipo Serviço");
    EXPECT_EQ(c->ulblForm.Caption(), "Consulta - Lista Serviço");
    EXPECT_EQ(c->ucboFiltro.Text(), "Código");
    EXPECT_EQ(c->ufgListagem.ColumnHeader(1), "Código Serviço");
    // Part of the code is enough: "1.0" finds 1.05.
    ui::user::Type(c->utxtCondicao, "1.0");
    ui::user::Click(c->ubPesquisar);
    EXPECT_EQ(ColunaDaGrade(c->ufgListagem, 2), "LICENCIAMENTO DE PROGRAMAS");
}

} // namespace

namespace {

// An IBPT rate is a percentage written as a Brazilian writes it: each row
// is what reaches the rate box (typed, or pasted past the box's mask), then
// the rate stored, or the refusal naming the box, the focus back on it and
// nothing stored.
TEST_F(CadastroNcmTipoServicoTest, IbptRatesTypedAreStoredExactlyOrRefusedByName) {
    // Starts with the closing quote because each case supplies the text before it: "1e20 plus this
    // tail makes the whole message.
    const std::string invalido = "\" não é um número válido (use a vírgula para os decimais e o ponto só para separar "
                                 "os milhares: 1.234,56). (48)";
    // The cases sit on the edges of the range: 100 is stored and 100,01 refused. The 21-digit
    // number does not fit a 64-bit integer, yet must be reported as too large and not as
    // malformed. In 12.5 the point does not separate thousands, so it is refused instead of being
    // read as 125 or 12,5. An empty box gets its own message and is not taken as zero.
    struct Caso {
        const char* texto;
        const char* gravado;  // nullptr: refused
        std::string caixa;
    } casos[] = {
        {"12,5", "12.5", ""},
        {"0,125", "0.125", ""},
        {"100", "100", ""},
        {"-1", nullptr, "% Aliq.Nacional: o valor não pode ser negativo. (48)"},
        {"100,01", nullptr, "% Aliq.Nacional: valor maior que o permitido (máximo 100). (48)"},
        {"100000000000000000000", nullptr, "% Aliq.Nacional: valor maior que o permitido (máximo 100). (48)"},
        {"1e20", nullptr, "% Aliq.Nacional: \"1e20" + invalido},
        {"NaN", nullptr, "% Aliq.Nacional: \"NaN" + invalido},
        {"12.5", nullptr, "% Aliq.Nacional: \"12.5" + invalido},
        {"", nullptr, "% Aliq.Nacional: informe um valor. (48)"},
    };
    auto t = Mostra<cadastro_ncm>();
    EscolheNcm("09011110");
    ui::user::PressKey(*t, ui::vbKeyF1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Puts the stored rate back before each case, so a refused one can be compared with 13.45
        // whatever the case before it saved.
        Db().Exec("UPDATE tb_ncm SET aliquota_ibpt_nacional = 13.45");
        // F3 needs a record on the screen. An accepted case leaves one there after its save; a
        // refused one has to fetch it again at the end of the loop.
        ui::user::PressKey(*t, ui::vbKeyF3);
        ui::user::Focus(t->txt_AliquotaNacional);
        t->txt_AliquotaNacional.SetText(c.texto);
        caixas->Clear();
        if (c.gravado) {
            Responde(dlg::vbYes);
            Responde(dlg::vbOK);
        } else {
            Responde(dlg::vbOK);
        }
        // The focus leaves the rate box before F6, so finding it there after a refusal proves that
        // the screen moved it back.
        ui::user::Focus(t->txt_descricao);
        ui::user::PressKey(*t, ui::vbKeyF6);
        if (c.gravado) {
            EXPECT_EQ(Caixas(), "Confirma Alteração? (32) | Registro salvo com sucesso! (64)");
            EXPECT_EQ(Linhas("SELECT aliquota_ibpt_nacional FROM tb_ncm WHERE pk_ncm = 1"), c.gravado);
        } else {
            // The refusal is the only box: the value is checked before the confirmation question
            // is asked.
            EXPECT_EQ(Caixas(), c.caixa);
            EXPECT_EQ(t->ActiveControl(), &t->txt_AliquotaNacional);
            EXPECT_EQ(t->ModoAtual(), Modo::Edicao);
            EXPECT_EQ(Linhas("SELECT aliquota_ibpt_nacional FROM tb_ncm WHERE pk_ncm = 1"), "13.45");
            // The refused text is still being edited, so the edit is cancelled and the record
            // searched again, ready for the next F3.
            ui::user::PressKey(*t, ui::vbKeyF5);
            EscolheNcm("09011110");
            ui::user::PressKey(*t, ui::vbKeyF1);
        }
    }
}

// The service type's own third rate, refused the same way.
TEST_F(CadastroNcmTipoServicoTest, ServiceTypeRefusesANegativeMunicipalRate) {
    auto t = Mostra<cadastro_tipo_servico>();
    Escolhe<consulta_tipo_servico>("consulta_tipo_servico", "Descrição", "licencia");
    ui::user::PressKey(*t, ui::vbKeyF1);
    ui::user::PressKey(*t, ui::vbKeyF3);
    ui::user::Focus(t->txt_AliquotaMunicipal);
    t->txt_AliquotaMunicipal.SetText("-1");
    // Moves the focus away, as in the NCM cases, so that its return to the municipal rate can be
    // checked.
    ui::user::Focus(t->txt_descricao);
    caixas->Clear();
    Responde(dlg::vbOK);
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "% Aliq. Municipal: o valor não pode ser negativo. (48)");
    EXPECT_EQ(t->ActiveControl(), &t->txt_AliquotaMunicipal);
    // The seeded rate of 2 is still stored; the -1 never reached the table.
    EXPECT_EQ(Linhas("SELECT aliquota_ibpt_municipal FROM tb_tipo_servico"), "2");
}

}  // namespace
