// How the registration display opens the function-key registration screens:
// a modal one returns once it closed and leaves nothing open; a modeless one
// stays open beside its opener and, asked for again, comes forward as it is
// instead of opening twice.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/cadastros/cadastro_faixaPeriodoInadimplencia.h>
#include <screens/registration/cadastros/frm_cadastro_bem_imobilizado.h>
#include <screens/registration/cadastros/frm_cadastro_credenciadora.h>
#include <screens/registration/estoque/cadastro_endereco_estoque.h>
#include <screens/registration/frame/cDisplayCadastros.h>

#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <string>

namespace {

// Checks display members by table, one row per member with the screen's class, caption and opening
// mode. A modal row is watched by a handler that must be registered before the call, because the
// call waits for the handler to close the window. A modeless row is called twice with another
// window opened in between, and the active form and the number of open forms tell a raised screen
// from a second copy. Modeless rows unload what they opened, which the modal rows after them rely
// on.
class DisplayCadastrosTeclasTest : public TelasCadastroTest {
protected:
    // The brand screen opens only for a user with its right.
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // Company 3 has to be the one in the menu row below: the right is held by user 5 in that
        // company, and the brand row of the table needs it to get its screen.
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{3});
        Db().Exec("INSERT INTO menu (empresa, usuario, nome, sistema) VALUES (3, 5, 'Cadastro de Marca', 1)");
    }
    void TearDown() override {
        // One release for each modeless row of the table, ahead of the base teardown.
        ui::ReleaseDefaultInstance<cadastro_endereco_estoque>();
        ui::ReleaseDefaultInstance<cadastro_faixaPeriodoInadimplencia>();
        ui::ReleaseDefaultInstance<frm_cadastro_credenciadora>();
        ui::ReleaseDefaultInstance<frm_cadastro_bem_imobilizado>();
        TelasCadastroTest::TearDown();
    }
};

TEST_F(DisplayCadastrosTeclasTest, EachMemberOpensItsScreenModalOrModelessBroughtForward) {
    struct Membro {
        const char* membro;
        const char* tela;
        const char* legenda;
        bool modal;
        std::function<void(cDisplayCadastros&)> chama;
    };
    const Membro membros[] = {
        {"cadastroMarca", "frm_cadastro_marca", "Cadastro de Marcas", true,
         [](cDisplayCadastros& d) { d.cadastroMarca(); }},
        {"CadastroFaixaPeriodoInadimplencia", "cadastro_faixaPeriodoInadimplencia",
         "Faixa de período de Inadimplência", false,
         [](cDisplayCadastros& d) { d.CadastroFaixaPeriodoInadimplencia(); }},
        {"cadastroCNAE", "frm_cadastro_cnae", "Cadastro de CNAE", true, [](cDisplayCadastros& d) { d.cadastroCNAE(); }},
        {"CadastroCredenciadora", "frm_cadastro_credenciadora", "Cadastro de Credenciadora", false,
         [](cDisplayCadastros& d) { d.CadastroCredenciadora(); }},
        {"CadastroNCM", "cadastro_ncm", "Cadastro NCM", true, [](cDisplayCadastros& d) { d.CadastroNCM(); }},
        {"CadastroTipoServico", "cadastro_tipo_servico", "Cadastro - Tipo Serviço", true,
         [](cDisplayCadastros& d) { d.CadastroTipoServico(); }},
        {"CadastroEnderecoEstoque", "cadastro_endereco_estoque", "Cadastro Endereço de estoque", false,
         [](cDisplayCadastros& d) { d.CadastroEnderecoEstoque(); }},
        {"CadastroBemImobilizado", "frm_cadastro_bem_imobilizado", "Cadastro de Bem Imobilizado", false,
         [](cDisplayCadastros& d) { d.CadastroBemImobilizado(); }},
    };
    cDisplayCadastros display;
    for (const Membro& m : membros) {
        SCOPED_TRACE(m.membro);
        if (m.modal) {
            std::string legenda;
            // The caption is copied out while the form is open, since the comparison runs after it
            // has closed.
            telas->ExpectModal(m.tela, [&](ui::Form& f) {
                legenda = f.Caption();
                ui::user::CloseWindow(f);
            });
            m.chama(display);  // returns once the screen closed
            EXPECT_EQ(legenda, m.legenda);
            EXPECT_TRUE(ui::OpenForms("Fenrow").empty());
            continue;
        }
        m.chama(display);
        // Modeless screens are found by caption, so in these rows the search itself checks the
        // caption and the class name in m.tela is not compared.
        ui::Form* tela = ui::FindOpenForm(m.legenda);
        ASSERT_TRUE(tela);
        EXPECT_EQ(ui::ActiveForm(), tela);
        auto outra = ui::New<outra_janela>();
        outra->Show(ui::Modality::Modeless);
        // Shows that the screen really lost the front; without this the check after the second
        // call could pass with nothing raised.
        EXPECT_EQ(ui::ActiveForm(), outra.get());
        m.chama(display);
        EXPECT_EQ(ui::ActiveForm(), tela);
        EXPECT_EQ(ui::OpenForms("Fenrow").size(), 2u);
        outra->Unload();
        tela->Unload();
    }
}

} // namespace
