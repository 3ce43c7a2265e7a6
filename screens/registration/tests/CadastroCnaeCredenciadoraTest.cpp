// The CNAE and card-acquirer screens over the real CNAE and acquirer tables:
// the screen's own checks before the save, what a saved, failed or
// cancelled edit leaves on the screen, the delete after its question, the
// CNPJ stored as its digits, keys that act only while their button is
// enabled, an acquirer code the strict reader refuses, and how the
// registration display opens both screens.
#include "TelasCadastroTest.h"

#include <screens/registration/cadastros/frm_cadastro_credenciadora.h>
#include <screens/registration/consultas/consulta_cnae.h>
#include <screens/registration/consultas/consulta_credenciadora.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/tributacao/frm_cadastro_cnae.h>

#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>

namespace {

using Modo = cTelaCadastroTeclas::Modo;

// Plays the keyboard work on two registration screens and checks the mode, the boxes, the selected
// key and the stored rows after each step. Both screens share the same cycle: F2 starts a new
// record, F3 changes the one found through F1, F6 saves, F5 leaves the edit and F4 deletes. The
// mode decides which of these keys act, so the order of the key presses in a test matters. Cnae
// and Credenciadora show the forms' shared default instances, which TearDown releases. Message
// boxes and modal lookups are announced before the key that opens them.
class CadastroCnaeCredenciadoraTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // RESTART IDENTITY sets the key counters back, so in each test the seeded row has key 1
        // and the next insert gets key 2. The checks on selected and stored keys rely on that.
        Db().Exec("TRUNCATE tb_cnae_servico RESTART IDENTITY; INSERT INTO tb_cnae_servico (codigo_cnae, "
                  "descricao_atividade) VALUES ('8121400', 'Limpeza em prédios'); "
                  "TRUNCATE tb_credenciadora RESTART IDENTITY; INSERT INTO tb_credenciadora (razao_social, cnpj, "
                  "fk_empresa) VALUES ('REDE CARTOES SA', '01425787000104', 3)");
    }
    frm_cadastro_cnae& Cnae() {
        auto& t = ui::DefaultInstance<frm_cadastro_cnae>();
        t.Show(ui::Modality::Modeless);
        return t;
    }
    frm_cadastro_credenciadora& Credenciadora() {
        auto& t = ui::DefaultInstance<frm_cadastro_credenciadora>();
        t.Show(ui::Modality::Modeless);
        return t;
    }
    // The first CNAE row picked in its lookup (a search on every code).
    void EscolheCnae(frm_cadastro_cnae& t) {
        // The handler is registered first and runs while F1 is being handled. "Maior" than "0"
        // matches the seeded code 8121400, the click picks its row, and leaving the lookup hands
        // it to the screen with key 1.
        telas->ExpectModal<consulta_cnae>("consulta_cnae", [](consulta_cnae& c) {
            ui::user::ChooseItem(c.ucbCampo, "Código");
            ui::user::ChooseItem(c.ucbCriterio, "Maior");
            ui::user::Type(c.utxtCondicao, "0");
            ui::user::Click(c.uBuscar);
            ui::user::ClickCell(c.ufgListagem, c.ufgListagem.RowBase(), 1);
            ui::user::Click(c.ubSair);
        });
        ui::user::PressKey(t, ui::vbKeyF1);
    }
    // Both forms are released whichever one the test used, and before the base fixture goes, so no
    // text, mode or selected key passes into the next test.
    void TearDown() override {
        ui::ReleaseDefaultInstance<frm_cadastro_cnae>();
        ui::ReleaseDefaultInstance<frm_cadastro_credenciadora>();
        TelasCadastroTest::TearDown();
    }
};

TEST_F(CadastroCnaeCredenciadoraTest, CnaeScreenChecksCodeThenDescriptionBeforeTheController) {
    // The two typed texts and the message that must stop the save. The cases fix the order of the
    // checks, code before description, and show that blanks count as empty.
    struct Caso {
        const char* codigo;
        const char* descricao;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"", "", "O Código é obrigatório!"},  // the code first, even with no description
        {"  ", "Vigilância", "O Código é obrigatório!"},
        {"8011101", " ", "A Descrição é obrigatória!"},
    };
    auto& t = Cnae();
    // A single F2 serves the whole loop, because a refused save leaves the screen in its edit
    // mode, which each round checks again.
    ui::user::PressKey(t, ui::vbKeyF2);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        t.utxtCodigo.SetText(c.codigo);
        t.utxtDescricao.SetText(c.descricao);
        caixas->ExpectMsgBox();
        ui::user::PressKey(t, ui::vbKeyF6);
        EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
        EXPECT_EQ(t.ModoAtual(), Modo::Edicao);
    }
    // Still just the seeded row: the refusals came before anything was stored.
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cnae_servico"), "1");
}

TEST_F(CadastroCnaeCredenciadoraTest, SavedCnaeEmptiesTheBoxesWithANewKeyAndAFailedOneKeepsTheEdit) {
    auto& t = Cnae();
    ui::user::PressKey(t, ui::vbKeyF2);
    // A key of -1 stands for no stored row selected, which makes the coming save an insert and not
    // a change.
    EXPECT_EQ(t.ChaveSelecionada(), -1);
    EXPECT_EQ(t.ActiveControl(), &t.utxtCodigo);
    ui::user::Type(t.utxtCodigo, "8011101");
    ui::user::PressKey(t, ui::vbKeyReturn);
    EXPECT_EQ(t.ActiveControl(), &t.utxtDescricao);
    ui::user::Type(t.utxtDescricao, "Vigilância privada");

    // Inserts into this table fail from here until SemFalha(). Two dialogs then come up in turn,
    // the error report as an input box and the screen's own message.
    Falha("tb_cnae_servico", "INSERT");
    caixas->ExpectInputBox("");  // the mapper's error report
    caixas->ExpectMsgBox();
    ui::user::PressKey(t, ui::vbKeyF6);
    EXPECT_EQ(caixas->LastBox().prompt, "Não foi possível inserir o registro!");
    EXPECT_EQ(t.ModoAtual(), Modo::Edicao);
    EXPECT_EQ(t.utxtCodigo.Text(), "8011101");
    EXPECT_EQ(t.utxtDescricao.Text(), "Vigilância privada");
    // The key must still be -1 after the failure, so that the second F6 tries the insert again
    // with the texts left in the boxes.
    EXPECT_EQ(t.ChaveSelecionada(), -1);

    SemFalha();
    caixas->ExpectMsgBox();
    // Nothing is typed again before this save. The stored row therefore also proves that the
    // failed attempt kept the whole edit.
    ui::user::PressKey(t, ui::vbKeyF6);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro inserido com Sucesso!");
    EXPECT_EQ(t.ModoAtual(), Modo::Navegacao);
    EXPECT_EQ(t.utxtCodigo.Text(), "");
    EXPECT_EQ(t.utxtDescricao.Text(), "");
    EXPECT_EQ(t.ChaveSelecionada(), -1);
    EXPECT_EQ(Linhas("SELECT codigo_cnae, descricao_atividade FROM tb_cnae_servico ORDER BY 1"),
              "8011101,Vigilância privada|8121400,Limpeza em prédios");
}

TEST_F(CadastroCnaeCredenciadoraTest, CnaeSearchedChangedAndCancelledKeepsBoxesAndKeyThenSavesTheSameRow) {
    auto& t = Cnae();
    EscolheCnae(t);
    EXPECT_EQ(t.ChaveSelecionada(), 1);
    EXPECT_EQ(t.utxtCodigo.Text(), "8121400");
    EXPECT_EQ(t.ModoAtual(), Modo::Navegacao);
    ui::user::PressKey(t, ui::vbKeyF3);
    t.utxtDescricao.SetText("Limpeza em prédios e domicílios");
    ui::user::PressKey(t, ui::vbKeyF5);  // "Cancelar" only leaves the edit
    EXPECT_EQ(t.ModoAtual(), Modo::Navegacao);
    // Cancelling does not bring the stored description back. The changed text stays in the
    // disabled box with key 1, and the next F3 goes on from it.
    EXPECT_EQ(t.utxtDescricao.Text(), "Limpeza em prédios e domicílios");
    EXPECT_EQ(t.ChaveSelecionada(), 1);
    EXPECT_FALSE(t.utxtDescricao.Enabled());
    ui::user::PressKey(t, ui::vbKeyF3);
    caixas->ExpectMsgBox();
    ui::user::PressKey(t, ui::vbKeyF6);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro alterado com Sucesso!");
    // One row with key 1 and the new text: the save changed the row that was looked up and did not
    // add a second one.
    EXPECT_EQ(Linhas("SELECT pk_cnae_servico, descricao_atividade FROM tb_cnae_servico"),
              "1,Limpeza em prédios e domicílios");
}

TEST_F(CadastroCnaeCredenciadoraTest, CnaeChangeAndDeleteWantASearchedCodeAndDeleteAsksFirst) {
    auto& t = Cnae();
    // Both keys are stopped by the same message while no CNAE has been looked up, so F4 does not
    // get as far as its question.
    for (int tecla : {ui::vbKeyF3, ui::vbKeyF4}) {
        caixas->ExpectMsgBox();
        ui::user::PressKey(t, tecla);
        EXPECT_EQ(caixas->LastBox().prompt, "Primeiro busque um CNAE para alterar!");
        EXPECT_EQ(t.ModoAtual(), Modo::Navegacao);
    }
    EscolheCnae(t);
    // The box is answered with No, and both the row and the boxes must stay as they were.
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::PressKey(t, ui::vbKeyF4);
    EXPECT_EQ(caixas->LastBox().prompt, "Deseja excluir este registro?");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cnae_servico"), "1");
    EXPECT_EQ(t.utxtCodigo.Text(), "8121400");
    // The answers are used in order: Yes for the question, then the box with the result, which is
    // the one LastBox() returns.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::PressKey(t, ui::vbKeyF4);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro excluido com Sucesso!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cnae_servico"), "0");
    EXPECT_EQ(t.utxtCodigo.Text(), "");
    EXPECT_EQ(t.ChaveSelecionada(), -1);
}

TEST_F(CadastroCnaeCredenciadoraTest, AcquirerIsStoredWithTheCnpjDigitsAndTheNameInCapitals) {
    auto& t = Credenciadora();
    ui::user::PressKey(t, ui::vbKeyF2);
    EXPECT_EQ(t.ActiveControl(), &t.utxtRazaoSocial);
    // The code box is closed for a new acquirer because the table assigns the key, here 2 after
    // the seeded 1.
    EXPECT_FALSE(t.utxtCodigo.Enabled());
    ui::user::Type(t.utxtRazaoSocial, "pagamentos do sul ltda");
    ui::user::PressKey(t, ui::vbKeyReturn);  // leaving the name puts it in capitals
    EXPECT_EQ(t.ActiveControl(), &t.utxtCnpj);
    EXPECT_EQ(t.utxtRazaoSocial.Text(), "PAGAMENTOS DO SUL LTDA");
    // Typed with its punctuation, 12.345.678/0001-95 must reach the table as 12345678000195.
    ui::user::Type(t.utxtCnpj, "12.345.678/0001-95");
    caixas->ExpectMsgBox();
    ui::user::PressKey(t, ui::vbKeyF6);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro inserido com Sucesso!");
    EXPECT_EQ(Linhas("SELECT razao_social, cnpj, fk_empresa FROM tb_credenciadora WHERE pk_codigo = 2"),
              "PAGAMENTOS DO SUL LTDA,12345678000195,3");
    EXPECT_EQ(t.utxtRazaoSocial.Text(), "");
    // ClipText gives a masked box's content without the mask's own characters, so an emptied CNPJ
    // box compares equal to "".
    EXPECT_EQ(t.utxtCnpj.ClipText(), "");
    EXPECT_EQ(t.ModoAtual(), Modo::Navegacao);
}

TEST_F(CadastroCnaeCredenciadoraTest, AcquirerKeysDoNothingWhileTheirButtonIsDisabled) {
    auto& t = Credenciadora();
    telas->ExpectModal<consulta_credenciadora>("consulta_credenciadora", [](consulta_credenciadora& c) {
        ui::user::ChooseItem(c.ucbCampo, "Razão Social");
        ui::user::ChooseItem(c.ucbCriterio, "Contém");
        ui::user::Type(c.utxtCondicao, "REDE");
        ui::user::Click(c.uBuscar);
        ui::user::ClickCell(c.ufgListagem, c.ufgListagem.RowBase(), 1);
        ui::user::Click(c.ubSair);
    });
    ui::user::PressKey(t, ui::vbKeyF1);
    // Stops the test if the lookup did not bring key 1, since the steps below would otherwise work
    // on no record.
    ASSERT_EQ(t.utxtCodigo.Text(), "1");
    EXPECT_EQ(t.utxtCnpj.ClipText(), "01425787000104");
    // No box is announced for this F6 or for the F4 during the edit. The empty box list and the
    // unchanged row below show that both keys were ignored.
    ui::user::PressKey(t, ui::vbKeyF6);  // Browsing: no re-save, no box
    ui::user::PressKey(t, ui::vbKeyF3);
    t.utxtRazaoSocial.SetText("REDE CARTOES S/A");
    ui::user::PressKey(t, ui::vbKeyF4);  // Editing: no delete, no question
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(Linhas("SELECT pk_codigo, razao_social FROM tb_credenciadora"), "1,REDE CARTOES SA");
    caixas->ExpectMsgBox();
    // The same F6 does save once the screen is editing, so the earlier silence came from the mode
    // and not from a dead key.
    ui::user::PressKey(t, ui::vbKeyF6);
    EXPECT_EQ(Linhas("SELECT pk_codigo, razao_social, cnpj FROM tb_credenciadora"),
              "1,REDE CARTOES S/A,01425787000104");
}

TEST_F(CadastroCnaeCredenciadoraTest, AcquirerChangeAndDeleteWantASearchedOne) {
    auto& t = Credenciadora();
    for (int tecla : {ui::vbKeyF3, ui::vbKeyF4}) {
        caixas->ExpectMsgBox();
        ui::user::PressKey(t, tecla);
        EXPECT_EQ(caixas->LastBox().prompt, "Primeiro busque uma Credenciadora para alterar!");
    }
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_credenciadora"), "1");
}

// A code the strict reader refuses is named at the save and at the delete,
// with no question or error report after it; nothing stored or deleted.
TEST_F(CadastroCnaeCredenciadoraTest, AnAcquirerCodeTheReaderRefusesIsNamedAndNothingIsStored) {
    const char* tabela = "SELECT pk_codigo, razao_social, cnpj FROM tb_credenciadora";
    auto& t = Credenciadora();
    for (const auto& c : kCodigosRecusados) {
        // The save round comes first and leaves the screen editing, from where F5 leads back to
        // browsing for the delete round. That one ends in browsing, where F3 can start the next
        // code.
        for (int tecla : {ui::vbKeyF6, ui::vbKeyF4}) {
            SCOPED_TRACE(std::string(c.codigo) + (tecla == ui::vbKeyF6 ? " Salvar" : " Excluir"));
            // The code is written straight into the box, without a lookup. It has to be there
            // before F3, which asks for a search while the box is empty.
            t.utxtCodigo.SetText(c.codigo);
            // "Alterar" to save, "Cancelar" back to browsing to delete.
            ui::user::PressKey(t, tecla == ui::vbKeyF6 ? ui::vbKeyF3 : ui::vbKeyF5);
            // A name unlike the stored one, so a save that slipped through would be visible in the
            // table.
            t.utxtRazaoSocial.SetText("OUTRA");
            caixas->Clear();
            caixas->ExpectMsgBox();
            ui::user::PressKey(t, tecla);
            // Exactly one box: a second would be the delete question, a result or an error report
            // coming on top of the refusal.
            ASSERT_EQ(caixas->Boxes().size(), 1u);
            EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
            EXPECT_EQ(Linhas(tabela), "1,REDE CARTOES SA,01425787000104");
        }
    }
    // An ordinary code changes exactly that acquirer.
    t.utxtCodigo.SetText("1");
    // The name is not set again, so "OUTRA" from the loop is what this save stores next to the
    // CNPJ.
    ui::user::PressKey(t, ui::vbKeyF3);
    t.utxtCnpj.SetText("");
    ui::user::Type(t.utxtCnpj, "01.425.787/0001-04");
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::PressKey(t, ui::vbKeyF6);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro alterado com Sucesso!");
    EXPECT_EQ(Linhas(tabela), "1,OUTRA,01425787000104");
}

TEST_F(CadastroCnaeCredenciadoraTest, DisplayOpensCnaeModalAndAcquirerModelessBroughtForwardWhenShownAgain) {
    cDisplayCadastros display;
    telas->ExpectModal<frm_cadastro_cnae>("frm_cadastro_cnae", [](frm_cadastro_cnae& t) {
        EXPECT_EQ(t.Caption(), "Cadastro de CNAE");
        EXPECT_EQ(t.ModoAtual(), Modo::Navegacao);
        // F7 closes the screen. Without it the modal call below would not come back.
        ui::user::PressKey(t, ui::vbKeyF7);
    });
    display.cadastroCNAE();  // returns once the modal screen closed
    EXPECT_TRUE(ui::OpenForms("Fenrow").empty());

    display.CadastroCredenciadora();
    auto& credenciadora = ui::DefaultInstance<frm_cadastro_credenciadora>();
    EXPECT_TRUE(credenciadora.IsLoaded());
    EXPECT_EQ(ui::ActiveForm(), &credenciadora);
    ui::user::PressKey(credenciadora, ui::vbKeyF2);
    // A half-typed name marks this very form: if the second call loaded the screen anew, the text
    // would be gone.
    ui::user::Type(credenciadora.utxtRazaoSocial, "EM DIGITACAO");
    // Another form takes the front, so that bringing the acquirer screen forward can be observed.
    // The count of two open forms below rules out a second acquirer screen.
    auto outra = ui::New<frm_cadastro_cnae>();
    outra->Show(ui::Modality::Modeless);
    EXPECT_EQ(ui::ActiveForm(), outra.get());
    display.CadastroCredenciadora();
    EXPECT_EQ(ui::ActiveForm(), &credenciadora);
    EXPECT_EQ(credenciadora.utxtRazaoSocial.Text(), "EM DIGITACAO");
    EXPECT_EQ(ui::OpenForms("Fenrow").size(), 2u);
    outra->Unload();
}

} // namespace
