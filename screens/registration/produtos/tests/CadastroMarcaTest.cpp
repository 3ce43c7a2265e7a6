// The brand screen over the real brand and product tables: the right asked
// at every activation, the status that follows its box, a brand saved and
// changed through the controller, and the delete that keeps a brand a
// product uses, also when the product check itself fails.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/consultas/consulta_marca.h>
#include <screens/registration/produtos/frm_cadastro_marca.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>

#include <string>

namespace {

// Drives the brand screen as a user would and checks the boxes it raises, the state of its
// controls and the rows left in tb_marca. SetUp reseeds the tables before each test, Libera grants
// the right, Mostra opens the screen and Escolhe brings a stored brand into it. Libera has to run
// before Mostra, because the right is asked while the screen is being shown. Expected boxes and
// the lookup's steps are queued before the click that raises them, since they are answered inside
// that click.
class CadastroMarcaTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        prps.CompartilharItem(PropriedadesCompartilhadas::EmpresaLogada, int32_t{3});
        // Brand 1 is used by a product and brand 2 by none, which gives the delete test one of
        // each.
        Db().Exec("DELETE FROM tb_marca; DELETE FROM produto; INSERT INTO tb_marca (pk_marca, descricao, inativo) "
                  "VALUES (1, 'ACO FORTE', 0), (2, 'BRAVA', 0); "
                  "INSERT INTO produto (codigo, descricao, fk_marca) VALUES ('1001', 'PARAFUSO', 1)");
    }
    // The right of user 5 in company 3 (in another company it opens nothing).
    void Libera(int32_t empresa = 3) {
        Db().Exec("INSERT INTO menu (empresa, usuario, nome, sistema) VALUES (" + std::to_string(empresa) +
                  ", 5, 'Cadastro de Marca', 1)");
    }
    std::shared_ptr<frm_cadastro_marca> Mostra() {
        auto t = ui::New<frm_cadastro_marca>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // The brand of that name picked in the lookup.
    void Escolhe(frm_cadastro_marca& t, const char* nome) {
        // The steps are queued first because the lookup runs inside the click on ubPesquisar. The
        // name may be just a part: "ACO" brings up ACO FORTE.
        telas->ExpectModal<consulta_marca>("consulta_marca", [=](consulta_marca& c) {
            ui::user::Type(c.utxtCondicao, nome);
            ui::user::Click(c.uBuscar);
            ui::user::ClickCell(c.ufgListagem, c.ufgListagem.RowBase(), 1);
            ui::user::Click(c.ubSair);
        });
        ui::user::Click(t.ubPesquisar);
    }
};

TEST_F(CadastroMarcaTest, UserWithoutTheRightInThisCompanyIsRefusedAndTheScreenCloses) {
    // A right in company 4 does not count while company 3 is logged in, so one box comes up and
    // the screen unloads itself. The pointer keeps the object alive, so IsLoaded can still be
    // asked.
    Libera(4);
    caixas->ExpectMsgBox();
    auto t = Mostra();
    EXPECT_EQ(caixas->LastBox().prompt, "Usuario não possui permissão para acessar esse cadastro!");
    EXPECT_FALSE(t->IsLoaded());

    Libera();
    auto liberada = Mostra();
    EXPECT_TRUE(liberada->IsLoaded());
    // Still the one box from the refusal: the granted opening raised none.
    EXPECT_EQ(caixas->Boxes().size(), 1u);
}

TEST_F(CadastroMarcaTest, NewBrandIsSavedInCapitalsAndASearchedOneChangesItsStatus) {
    Libera();
    auto t = Mostra();
    EXPECT_FALSE(t->utxtDescricao.Enabled());
    EXPECT_FALSE(t->chk_inativo.Enabled());
    for (ui::CommandButton* b : {&t->ubAlterar, &t->ubExcluir}) {
        caixas->ExpectMsgBox();
        ui::user::Click(*b);
        EXPECT_EQ(caixas->LastBox().prompt, "Primeiro busque uma Marca para alterar!");
    }
    ui::user::Click(t->ubInserir);
    EXPECT_EQ(t->ActiveControl(), &t->utxtDescricao);
    ui::user::Type(t->utxtDescricao, "casa alta");
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubSalvar);  // the description leaves its box in capitals first
    EXPECT_EQ(caixas->LastBox().prompt, "Registro inserido com Sucesso!");
    EXPECT_EQ(Linhas("SELECT descricao, inativo FROM tb_marca WHERE pk_marca = 3"), "CASA ALTA,0");
    EXPECT_EQ(t->utxtDescricao.Text(), "");
    EXPECT_FALSE(t->ubSalvar.Enabled());

    Escolhe(*t, "BRAVA");
    EXPECT_EQ(t->utxtCodigo.Text(), "2");
    EXPECT_EQ(t->utxtDescricao.Text(), "BRAVA");
    ui::user::Click(t->ubAlterar);
    EXPECT_TRUE(t->chk_inativo.Enabled());
    ui::user::Click(t->chk_inativo);
    EXPECT_EQ(t->StatusInativo(), 1);
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubSalvar);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro alterado com Sucesso!");
    EXPECT_EQ(Linhas("SELECT descricao, inativo FROM tb_marca WHERE pk_marca = 2"), "BRAVA,1");
    t->chk_inativo.SetValue(0);  // set by the screen: the status follows too
    EXPECT_EQ(t->StatusInativo(), 0);
}

TEST_F(CadastroMarcaTest, BrandAProductUsesIsKeptAndAFailingCheckKeepsItToo) {
    Libera();
    auto t = Mostra();
    Escolhe(*t, "ACO");
    caixas->ExpectMsgBox(dlg::vbNo);
    ui::user::Click(t->ubExcluir);
    EXPECT_EQ(caixas->LastBox().prompt, "Deseja excluir este registro?");
    // Yes leads to the product check, whose refusal is the second box.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::Click(t->ubExcluir);
    EXPECT_EQ(caixas->LastBox().prompt, "Marca Localizado no Cadastro de Produtos!");
    EXPECT_EQ(caixas->LastBox().title, "Atenção!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbCritical);
    EXPECT_EQ(t->utxtCodigo.Text(), "1");

    Escolhe(*t, "BRAVA");
    // With the column renamed the check cannot query it, and the brand must survive although no
    // product uses it. The old name has to be back before the last delete, which runs the same
    // check.
    Db().Exec("ALTER TABLE produto RENAME COLUMN fk_marca TO fk_marca_fora");
    caixas->ExpectMsgBox(dlg::vbYes).ExpectInputBox("");  // the check's failure, reported
    ui::user::Click(t->ubExcluir);
    Db().Exec("ALTER TABLE produto RENAME COLUMN fk_marca_fora TO fk_marca");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_marca"), "2");
    EXPECT_EQ(t->utxtCodigo.Text(), "2");

    // Brand 2 is still shown after the failure, so the delete is tried again without a new search.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::Click(t->ubExcluir);
    EXPECT_EQ(caixas->LastBox().prompt, "Registro excluido com Sucesso!");
    EXPECT_EQ(Linhas("SELECT pk_marca FROM tb_marca"), "1");
    EXPECT_EQ(t->utxtCodigo.Text(), "");
    EXPECT_EQ(t->utxtDescricao.Text(), "");
}

} // namespace
