// The custom-group type screen over the real type, group and link tables:
// the type it hands back through the registration display, the lookup that
// fills it, and a delete that keeps a type still holding groups.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <core/Enumeracoes.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <screens/registration/clientes/cadastro_grupo_personalizado_tipo.h>
#include <screens/registration/consultas/frm_consulta_cadastros.h>
#include <screens/registration/frame/cDisplayCadastros.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>

namespace {

// Every test starts from the same small chain: type 1 holds group 10, group 10 has one link row,
// and type 2 holds nothing. That gives the delete test one type it must keep and one it may
// remove.
class cadastro_grupo_personalizado_tipoTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the statements below already use Db().
        TelasCadastroTest::SetUp();
        // Links go before groups and groups before types, and the inserts run the other way round,
        // so no row points at a missing parent at any step.
        Db().Exec("DELETE FROM tb_grupo_personalizado_cliente; DELETE FROM tb_grupo_personalizado; "
                  "DELETE FROM tb_grupo_personalizado_tipo; "
                  "INSERT INTO tb_grupo_personalizado_tipo VALUES (1, 'REGIAO'), (2, 'SEGMENTO'); "
                  "INSERT INTO tb_grupo_personalizado VALUES (10, 1, 'NORTE'); "
                  "INSERT INTO tb_grupo_personalizado_cliente VALUES (100, 10, 12)");
    }
    // The whole table as one string in key order, such as "1,REGIAO|2,SEGMENTO", so a single
    // comparison checks keys and names and also shows that no extra row exists.
    std::string Tipos() {
        return Linhas("SELECT pk_grupo_personalizado_tipo, nome_tipo_grupo_personalizado "
                      "FROM tb_grupo_personalizado_tipo ORDER BY 1");
    }
};

TEST_F(cadastro_grupo_personalizado_tipoTest, TheDisplayHandsBackTheTypeLastSavedOrAnEmptyOne) {
    struct Caso {
        const char* nome;  // nullptr: closed without saving
        int chave;
    };
    // CANAL gets key 3, the one after the two types set up. The case that closes without saving
    // runs second, so its empty result also shows that the type saved before is not handed back
    // again.
    for (const Caso& c : {Caso{"CANAL", 3}, Caso{nullptr, 0}}) {
        SCOPED_TRACE(c.nome ? c.nome : "sem gravar");
        caixas->Clear();
        // Registered before the call that opens the screen: the lambda plays the user while the
        // modal screen is up, and its F5 ends each visit.
        telas->ExpectModal<cadastro_grupo_personalizado_tipo>(
            "cadastro_grupo_personalizado_tipo", [&](cadastro_grupo_personalizado_tipo& t) {
                EXPECT_EQ(t.utxtIdentificador.Text(), "0");
                EXPECT_FALSE(t.utxtIdentificador.Enabled());
                if (c.nome) {
                    ui::user::Type(t.utxtTipoGrupoPersonalizado, c.nome);
                    caixas->ExpectMsgBox();
                    ui::user::PressKey(t, ui::vbKeyF2);
                    // The save blanks the name box, yet CANAL is expected back below, so the
                    // returned type cannot be read from the box on closing.
                    EXPECT_EQ(t.utxtTipoGrupoPersonalizado.Text(), "");
                }
                ui::user::PressKey(t, ui::vbKeyF5);
            });
        auto tipo = cDisplayCadastros().CadastroTipoGrupoPersonalizado();
        // An assertion that stops the test, since the next lines dereference the pointer.
        ASSERT_TRUE(tipo);
        EXPECT_EQ(tipo->IdTipoGrupoPersonalizado, c.chave);
        EXPECT_EQ(tipo->NomeTipoGrupoPersonalizado, c.nome ? c.nome : "");
    }
    EXPECT_EQ(Tipos(), "1,REGIAO|2,SEGMENTO|3,CANAL");
}

TEST_F(cadastro_grupo_personalizado_tipoTest, AnEmptyNameIsRefused) {
    auto t = ui::New<cadastro_grupo_personalizado_tipo>();
    t->Show(ui::Modality::Modeless);
    // Blanks instead of an empty string, so a check for zero length alone would not pass.
    ui::user::Type(t->utxtTipoGrupoPersonalizado, "   ");
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubSalvar);
    EXPECT_EQ(Caixas(), "Campo descrição Incorreto! (48)");
    EXPECT_EQ(t->ActiveControl(), &t->utxtTipoGrupoPersonalizado);
    EXPECT_EQ(Tipos(), "1,REGIAO|2,SEGMENTO");
}

// A type still holding groups is kept with them and their links; an empty
// one goes, without a question.
TEST_F(cadastro_grupo_personalizado_tipoTest, DeleteRefusesATypeWithGroupsAndTakesAnEmptyOne) {
    struct Caso {
        const char* busca;
        const char* caixas;
        const char* tipos;
    };
    // The order matters: the refused delete leaves both types in place, and only then does the
    // second case reduce the table to type 1.
    const Caso casos[] = {
        {"REGIAO",
         "Não Foi Possivel Realizar a Exclusão ! (48) | "
         "Tipo de Grupo Personalizado está sendo usado pelo grupo código: 10 ! (48)",
         "1,REGIAO|2,SEGMENTO"},
        {"SEGMENTO", "Realizado exclusão com sucesso!  (64)", "1,REGIAO"},
    };
    // One screen serves both cases, so the second lookup has to replace what the first one left in
    // the boxes.
    auto t = ui::New<cadastro_grupo_personalizado_tipo>();
    t->Show(ui::Modality::Modeless);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.busca);
        telas->ExpectModal<frm_consulta_cadastros>("frm_consulta_cadastros", [&](frm_consulta_cadastros& f) {
            EXPECT_EQ(f.eConsulta, eConsultaCadastro::ConsultaTipoGrupoPersonalizado);
            ui::user::Type(f.utxtCondicao, c.busca);
            ui::user::Click(f.ubBuscar);
            ui::user::ClickCell(f.ufgListagem, f.ufgListagem.RowBase(), 0);
            ui::user::Click(f.ubEscolher);
        });
        ui::user::PressKey(*t, ui::vbKeyF1);
        EXPECT_EQ(t->utxtTipoGrupoPersonalizado.Text(), c.busca);
        caixas->Clear();
        caixas->ExpectMsgBox();
        // Caixas() joins several messages with " | ". The refusal shows two boxes and needs a
        // second expectation, while the success shows one.
        if (std::string(c.caixas).find(" | ") != std::string::npos) caixas->ExpectMsgBox();
        ui::user::Click(t->ubExcluir);
        EXPECT_EQ(Caixas(), c.caixas);
        EXPECT_EQ(Tipos(), c.tipos);
    }
    // The link of group 10 outlived the refused delete of its type.
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_grupo_personalizado_cliente"), "1");
    // The successful delete put the key back to 0, which is the state the F3 press below starts
    // from.
    EXPECT_EQ(t->utxtIdentificador.Text(), "0");
    // An empty key deletes nothing and says nothing.
    caixas->Clear();
    ui::user::PressKey(*t, ui::vbKeyF3);
    EXPECT_EQ(Caixas(), "");
}

} // namespace
