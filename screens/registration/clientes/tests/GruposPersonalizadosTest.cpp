// The custom-group screens of a type and of a client over the real type,
// group, link and client tables: the lookups, the grid worked as a copy and
// saved whole, the deletes that keep what a client uses, the focus going
// round, and the registration display opening the group screens.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <screens/registration/clientes/cadastro_grupo_personalizado.h>
#include <screens/registration/clientes/cadastro_grupo_personalizado_tipo.h>
#include <screens/registration/clientes/grupo_personalizado_cliente.h>
#include <screens/registration/consultas/consulta_grupo.h>
#include <screens/registration/consultas/frm_consulta_cadastros.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/produtos/Cadastro_grupo.h>
#include <screens/registration/tests/CaixaPorTab.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class GruposPersonalizadosTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Db().Exec("DELETE FROM tb_grupo_personalizado_cliente; DELETE FROM tb_grupo_personalizado; "
                  "DELETE FROM tb_grupo_personalizado_tipo; DELETE FROM cliente; "
                  "INSERT INTO tb_grupo_personalizado_tipo VALUES (1, 'REGIAO'), (2, 'PORTE'), (3, 'VAZIO'); "
                  "INSERT INTO tb_grupo_personalizado VALUES (10, 1, 'NORTE'), (11, 1, 'SUL'), (20, 2, 'GRANDE'); "
                  "INSERT INTO tb_grupo_personalizado_cliente VALUES (100, 10, 12); "
                  "INSERT INTO cliente (codigo, razao_social, inativo) VALUES (12, 'CLIENTE DOZE', 0), "
                  "(13, 'CLIENTE TREZE', 0)");
    }
    void TearDown() override {
        Db().Exec("ALTER TABLE IF EXISTS sem_vinculos RENAME TO tb_grupo_personalizado_cliente");
        TelasCadastroTest::TearDown();
    }

    template <class Tela>
    std::shared_ptr<Tela> Abre(const std::function<void(Tela&)>& antes = {}) {
        auto t = ui::New<Tela>();
        if (antes) antes(*t);
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // Types the code into the box and presses Enter there.
    static void Digita(ui::Form& tela, ui::TextBox& caixa, const std::string& codigo) {
        caixa.SetText("");
        caixa.SetFocus();
        ui::user::Type(caixa, codigo);
        ui::user::PressKey(tela, ui::vbKeyReturn);
    }
    // The box reached by Tab as a clerk reaches it, the code typed over what
    // it shows, and Enter.
    static void Procura(ui::Form& tela, ui::TextBox& caixa, const std::string& codigo) {
        ASSERT_TRUE(caixa_por_tab::Chega(caixa)) << caixa.Name();
        ui::user::Type(caixa, codigo);
        ui::user::PressKey(tela, ui::vbKeyReturn);
    }
    std::string Grupos() {
        return Linhas("SELECT pk_grupo_personalizado, fk_grupo_personalizado_tipo, nome_grupo_personalizado "
                      "FROM tb_grupo_personalizado ORDER BY 1");
    }
    std::string Vinculos() {
        return Linhas("SELECT pk_grupo_personalizado_cliente, fk_grupo_personalizado, fk_cliente "
                      "FROM tb_grupo_personalizado_cliente ORDER BY 1");
    }
    // The entries of a list, in order, joined by ",".
    static std::string Itens(const ui::ComboBox& lista) {
        std::string r;
        for (int i = 0; i < lista.ListCount(); ++i) r += (i ? "," : "") + lista.List(i);
        return r;
    }
    // The type screen the next "+" opens: the type picked with its search
    // (F1) when given, the name typed over and saved (F2) when given, then
    // the screen left (F5).
    void NoCadastroDoTipo(std::string nome, std::string pesquisado = {}) {
        telas->ExpectModal<cadastro_grupo_personalizado_tipo>(
            "cadastro_grupo_personalizado_tipo", [this, nome, pesquisado](cadastro_grupo_personalizado_tipo& s) {
                if (!pesquisado.empty()) {
                    telas->ExpectModal<frm_consulta_cadastros>("frm_consulta_cadastros", [&](frm_consulta_cadastros& f) {
                        ui::user::Type(f.utxtCondicao, pesquisado);
                        ui::user::Click(f.ubBuscar);
                        ui::user::ClickCell(f.ufgListagem, f.ufgListagem.RowBase(), 0);
                        ui::user::Click(f.ubEscolher);
                    });
                    ui::user::PressKey(s, ui::vbKeyF1);
                }
                if (!nome.empty()) {
                    s.utxtTipoGrupoPersonalizado.SetText("");
                    ui::user::Type(s.utxtTipoGrupoPersonalizado, nome);
                    caixas->ExpectMsgBox();
                    ui::user::PressKey(s, ui::vbKeyF2);
                }
                ui::user::PressKey(s, ui::vbKeyF5);
            });
    }
};

// --- The groups of a type ---

TEST_F(GruposPersonalizadosTest, TheTypeLookupListsItsGroupsOrSaysNotFound) {
    auto t = Abre<cadastro_grupo_personalizado>();
    EXPECT_EQ(t->Caption(), "Cadastro grupo personalizado");
    EXPECT_EQ(t->utxtIdGrupoPersonalizado.Text(), "0");
    EXPECT_FALSE(t->utxtTipoGrupoPersonalizado.Enabled());
    auto& grade = t->uGradeGruposPersonalizado;

    Digita(*t, t->utxtIdentificador, "1");
    EXPECT_EQ(t->utxtTipoGrupoPersonalizado.Text(), "REGIAO");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("Identificador")), "10,11");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("Nome")), "NORTE,SUL");
    Digita(*t, t->utxtIdentificador, "3");  // a type without groups after one with
    EXPECT_EQ(grade.DataRowCount(), 0);

    caixas->ExpectMsgBox();
    Digita(*t, t->utxtIdentificador, "99");
    EXPECT_EQ(Caixas(), "Tipo de Grupo Personalizado não Encontrado ! (48)");
    EXPECT_EQ(t->utxtTipoGrupoPersonalizado.Text(), "");
    // "Adicionar" asks the box first, as the save does: the code it still
    // holds names no type.
    t->utxtGrupoPersonalizado.SetText("LESTE");
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubtAdicionarGPersonalizado);
    EXPECT_EQ(Caixas(), "Tipo de Grupo Personalizado não Encontrado ! (48)");
    EXPECT_EQ(t->ActiveControl(), &t->utxtIdentificador);
    EXPECT_EQ(grade.DataRowCount(), 0);

    // An empty box opens the type lookup; leaving it changes nothing.
    Digita(*t, t->utxtIdentificador, "1");
    telas->ExpectModal<frm_consulta_cadastros>("frm_consulta_cadastros", [](frm_consulta_cadastros& f) {
        EXPECT_EQ(f.eConsulta, eConsultaCadastro::ConsultaTipoGrupoPersonalizado);
        ui::user::CloseWindow(f);
    });
    t->utxtIdentificador.SetText("");
    t->utxtIdentificador.SetFocus();
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->utxtTipoGrupoPersonalizado.Text(), "REGIAO");
}

// A new row carries key 0 until the save relists the stored groups; a
// picked row is renamed in place.
TEST_F(GruposPersonalizadosTest, RowsAreAddedAndRenamedThenSavedWhole) {
    auto t = Abre<cadastro_grupo_personalizado>();
    auto& grade = t->uGradeGruposPersonalizado;
    Digita(*t, t->utxtIdentificador, "1");
    ui::user::Type(t->utxtGrupoPersonalizado, "LESTE");
    ui::user::Click(t->ubtAdicionarGPersonalizado);
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("Identificador")), "10,11,0");
    EXPECT_EQ(t->utxtGrupoPersonalizado.Text(), "");

    ui::user::DoubleClickCell(grade, grade.RowBase(), grade.ColumnIndex("Nome"));
    EXPECT_EQ(t->Editando(), 1);
    EXPECT_EQ(t->utxtIdGrupoPersonalizado.Text(), "10");
    EXPECT_EQ(t->utxtGrupoPersonalizado.Text(), "NORTE");
    t->utxtGrupoPersonalizado.SetText("NORDESTE");
    ui::user::Click(t->ubtAdicionarGPersonalizado);
    EXPECT_EQ(t->Editando(), 0);
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("Nome")), "NORDESTE,SUL,LESTE");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("Sel")), "False,False,False");

    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Caixas(), "Grupo(s) personalizado(s) salvo(s) com sucesso! (64)");
    EXPECT_EQ(Grupos(), "10,1,NORDESTE|11,1,SUL|20,2,GRANDE|21,1,LESTE");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("Identificador")), "10,11,21");

    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(grade.DataRowCount(), 0);
    EXPECT_EQ(t->utxtIdentificador.Text(), "0");
}

// F1 stores the listed groups under the type the box names. A type typed
// over the one listed and not looked up is looked up first: one that does
// not exist is refused with nothing written, an empty box is no type, and
// one that exists but is not the type listed is refused too, since the
// stored groups (with their clients) would move to it. Enter lists that
// type's groups; new groups on a screen that lists none go to the type the
// box names.
TEST_F(GruposPersonalizadosTest, SaveStoresTheGroupsUnderTheTypeTheBoxNames) {
    auto t = Abre<cadastro_grupo_personalizado>();
    auto& grade = t->uGradeGruposPersonalizado;
    struct Caso {
        const char* digitado;
        const char* caixas;
    } casos[] = {
        {"99", "Tipo de Grupo Personalizado não Encontrado ! (48)"},
        {"abc", "Tipo de Grupo Personalizado não Encontrado ! (48)"},
        {"", "Campo do Tipo Grupo Personalizado Invalido! (48)"},
        {"2", "Campo do Tipo Grupo Personalizado Invalido! (48)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        Digita(*t, t->utxtIdentificador, "1");
        ui::user::Type(t->utxtGrupoPersonalizado, "LESTE");
        ui::user::Click(t->ubtAdicionarGPersonalizado);
        t->utxtIdentificador.SetText("");
        ui::user::Type(t->utxtIdentificador, c.digitado);
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::PressKey(*t, ui::vbKeyF1);
        EXPECT_EQ(Caixas(), c.caixas);
        EXPECT_EQ(Grupos(), "10,1,NORTE|11,1,SUL|20,2,GRANDE");
        EXPECT_EQ(Vinculos(), "100,10,12");
        EXPECT_EQ(t->ActiveControl(), &t->utxtIdentificador);
    }
    // The type typed is shown, the groups of the type listed stay listed
    // until Enter lists its own.
    EXPECT_EQ(t->utxtTipoGrupoPersonalizado.Text(), "PORTE");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("Identificador")), "10,11,0");
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("Identificador")), "20");

    // The type listed typed again saves; new groups of a type without any,
    // with another type typed before the save, go to that type.
    // A new group added, type 2 typed over the box and the save pressed.
    const auto adicionaESalvaEm2 = [&](const char* nome) {
        ui::user::Type(t->utxtGrupoPersonalizado, nome);
        ui::user::Click(t->ubtAdicionarGPersonalizado);
        t->utxtIdentificador.SetText("");
        ui::user::Type(t->utxtIdentificador, "2");
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::PressKey(*t, ui::vbKeyF1);
        EXPECT_EQ(Caixas(), "Grupo(s) personalizado(s) salvo(s) com sucesso! (64)");
    };
    Digita(*t, t->utxtIdentificador, "3");
    adicionaESalvaEm2("MEDIO");
    EXPECT_EQ(Grupos(), "10,1,NORTE|11,1,SUL|20,2,GRANDE|21,2,MEDIO");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("Identificador")), "20,21");
    adicionaESalvaEm2("PEQUENO");
    EXPECT_EQ(Grupos(), "10,1,NORTE|11,1,SUL|20,2,GRANDE|21,2,MEDIO|22,2,PEQUENO");
}

// A group a client uses stays, naming the client, also when the check
// itself fails; a free one goes; a row not stored stays in the grid.
TEST_F(GruposPersonalizadosTest, DeleteKeepsAGroupInUse) {
    auto t = Abre<cadastro_grupo_personalizado>();
    auto& grade = t->uGradeGruposPersonalizado;
    Digita(*t, t->utxtIdentificador, "1");
    ui::user::Type(t->utxtGrupoPersonalizado, "NOVO");
    ui::user::Click(t->ubtAdicionarGPersonalizado);
    struct Caso {
        const char* grupo;
        int resposta;
        const char* caixas;
        const char* restam;
    };
    const Caso casos[] = {
        {"10", dlg::vbNo, "Deseja realmente realizar a exclusão? (32)", "10,11,0"},
        {"10", dlg::vbYes,
         "Deseja realmente realizar a exclusão? (32) | Não Foi Possivel Realizar a Exclusão ! (48) | "
         "Grupo Personalizado está sendo usado pelo cliente código: 12 ! (48)",
         "10,11,0"},
        {"0", dlg::vbYes, "Deseja realmente realizar a exclusão? (32)", "10,11,0"},
        {"11", dlg::vbYes, "Deseja realmente realizar a exclusão? (32)", "10,0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.grupo) + (c.resposta == dlg::vbYes ? " sim" : " não"));
        caixas->Clear();
        Responde(c.resposta);
        const std::string texto(c.caixas);
        for (size_t p = texto.find(" | "); p != std::string::npos; p = texto.find(" | ", p + 1)) caixas->ExpectMsgBox();
        int linha = grade.RowBase();
        while (grade.CellText(linha, "Identificador") != c.grupo) ++linha;
        ui::user::DeleteRow(grade, linha);
        EXPECT_EQ(Caixas(), c.caixas);
        EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("Identificador")), c.restam);
    }
    EXPECT_EQ(Grupos(), "10,1,NORTE|20,2,GRANDE");

    // A check that cannot run counts as in use.
    Db().Exec("ALTER TABLE tb_grupo_personalizado_cliente RENAME TO sem_vinculos; "
              "INSERT INTO tb_grupo_personalizado VALUES (12, 1, 'OESTE')");
    Digita(*t, t->utxtIdentificador, "1");
    caixas->Clear();
    Responde(dlg::vbYes);
    caixas->ExpectInputBox("");  // the server's refusal reported
    ui::user::DeleteRow(grade, grade.RowBase() + 1);
    EXPECT_EQ(Grupos(), "10,1,NORTE|12,1,OESTE|20,2,GRANDE");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("Identificador")), "10,12");
}

// The Delete key deletes the group of the row shown, of the type the grid
// lists, also with another type typed in the box and left by Tab.
TEST_F(GruposPersonalizadosTest, DeleteTakesTheRowsGroupWithAnotherTypeTyped) {
    auto t = Abre<cadastro_grupo_personalizado>();
    auto& grade = t->uGradeGruposPersonalizado;
    Digita(*t, t->utxtIdentificador, "1");
    ui::user::Focus(t->utxtIdentificador);
    t->utxtIdentificador.UserSetText("2");
    ui::user::Focus(grade);
    caixas->Clear();
    Responde(dlg::vbYes);
    int linha = grade.RowBase();
    while (grade.CellText(linha, "Identificador") != "11") ++linha;
    ui::user::DeleteRow(grade, linha);
    EXPECT_EQ(Caixas(), "Deseja realmente realizar a exclusão? (32)");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("Identificador")), "10");
    EXPECT_EQ(Grupos(), "10,1,NORTE|20,2,GRANDE");
}

// Enter and Down pass over what cannot take the focus and go round at the
// last control; Esc goes round the other way.
TEST_F(GruposPersonalizadosTest, TheFocusMoverSkipsDisabledBoxesAndGoesRound) {
    auto t = Abre<cadastro_grupo_personalizado>();
    t->utxtIdentificador.SetFocus();
    ui::user::PressKey(*t, ui::vbKeyDown);
    EXPECT_EQ(t->ActiveControl(), &t->utxtGrupoPersonalizado);  // name and key boxes are disabled
    t->ubtSair.SetFocus();
    ui::user::PressKey(*t, ui::vbKeyDown);
    EXPECT_EQ(t->ActiveControl(), &t->utxtIdentificador);
    ui::user::PressKey(*t, ui::vbKeyEscape);
    EXPECT_EQ(t->ActiveControl(), &t->ubtSair);
}

// "Adicionar" reads the type box as the save does, however the box was
// left: a registered type typed and left by Tab adds the row to the grid
// that lists it; a type the grid does not list has its groups listed, as
// Enter lists them, and nothing is added until "Adicionar" again; one that
// names none is refused with the lookup's word and nothing is added.
TEST_F(GruposPersonalizadosTest, AddingReadsTheTypeTypedAndLeftByTab) {
    struct Caso {
        const char* listado;   // the type Enter listed first (nullptr: none)
        const char* digitado;  // typed over it and left by Tab
        const char* caixas;    // what the first "Adicionar" says
        const char* primeira;  // the grid's keys after it
        const char* segunda;   // after "Adicionar" again (nullptr: not pressed)
    } casos[] = {
        {"1", "1", "", "10,11,0", nullptr},
        {nullptr, "1", "", "10,11", "10,11,0"},
        {"1", "2", "", "20", "20,0"},
        {"1", "99", "Tipo de Grupo Personalizado não Encontrado ! (48)", "10,11", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.listado ? c.listado : "nenhum") + " > " + c.digitado);
        auto t = Abre<cadastro_grupo_personalizado>();
        auto& grade = t->uGradeGruposPersonalizado;
        if (c.listado) Procura(*t, t->utxtIdentificador, c.listado);
        ASSERT_TRUE(caixa_por_tab::Chega(t->utxtIdentificador));
        ui::user::Type(t->utxtIdentificador, c.digitado);
        ui::user::Tab(*t);
        ASSERT_EQ(t->ActiveControl(), &t->utxtGrupoPersonalizado);
        ui::user::Type(t->utxtGrupoPersonalizado, "LESTE");
        caixas->Clear();
        if (*c.caixas) caixas->ExpectMsgBox();
        ui::user::Click(t->ubtAdicionarGPersonalizado);
        EXPECT_EQ(Caixas(), c.caixas);
        EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("Identificador")), c.primeira);
        if (c.segunda) {
            EXPECT_EQ(t->utxtGrupoPersonalizado.Text(), "LESTE");
            ui::user::Click(t->ubtAdicionarGPersonalizado);
            EXPECT_EQ(Caixas(), "");
            EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("Identificador")), c.segunda);
        }
        EXPECT_EQ(Grupos(), "10,1,NORTE|11,1,SUL|20,2,GRANDE");
        t->Unload();
    }
}

// --- The groups of a client ---

TEST_F(GruposPersonalizadosTest, AddingChecksTypeGroupAndOneGroupPerType) {
    auto t = Abre<grupo_personalizado_cliente>([](grupo_personalizado_cliente& s) { s.lngIdCliente = 12; });
    auto& grade = t->uGradeGrupoPersonalizado;
    EXPECT_EQ(t->utxtNomeCliente.Text(), "CLIENTE DOZE");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("NomeGrupo")), "NORTE");
    struct Caso {
        const char* tipo;  // nullptr: no type looked up
        const char* grupo;
        const char* caixas;
        const char* grupos;  // the grid's groups afterwards
    };
    const Caso casos[] = {
        {nullptr, "", "Grupo não informado!  (48)", "NORTE"},
        {"99", "", "Tipo Grupo Personalizado não Encontrado ! (48) | Grupo não informado!  (48)", "NORTE"},
        {"3", "", "Grupo Personalizado invalido!  (48)", "NORTE"},
        {"1", "SUL", "Grupo já adicionado para esse Cliente! (48)", "NORTE"},
        {"2", "GRANDE", "", "NORTE,GRANDE"},
        {"2", "GRANDE", "Grupo já adicionado para esse Cliente! (48)", "NORTE,GRANDE"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo ? c.tipo : "sem tipo");
        caixas->Clear();
        const std::string texto(c.caixas);
        if (!texto.empty()) caixas->ExpectMsgBox();
        for (size_t p = texto.find(" | "); p != std::string::npos; p = texto.find(" | ", p + 1)) caixas->ExpectMsgBox();
        if (c.tipo) Digita(*t, t->utxtIdTipoGrupoPersonalizado, c.tipo);
        if (*c.grupo) ui::user::ChooseItem(t->ucboGrupoPersonalizado, c.grupo);
        ui::user::Click(t->ubtAdicionarGPersonalizado);
        EXPECT_EQ(Caixas(), c.caixas);
        EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("NomeGrupo")), c.grupos);
    }
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("IdGrupo")), "10,20");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("IdVinculo")), "100,0");

    // Without a client there is nobody to link to.
    auto vazia = Abre<grupo_personalizado_cliente>();
    EXPECT_TRUE(vazia->utxtIdCliente.Enabled());
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::Click(vazia->ubtAdicionarGPersonalizado);
    EXPECT_EQ(Caixas(), "Cliente não informado!  (48)");
}

// Delete removes a stored link only; the full stop takes a row off the grid
// and touches nothing stored; the save relists the links with their keys.
TEST_F(GruposPersonalizadosTest, DeleteFullStopAndSave) {
    auto t = Abre<grupo_personalizado_cliente>([](grupo_personalizado_cliente& s) { s.lngIdCliente = 12; });
    auto& grade = t->uGradeGrupoPersonalizado;
    Digita(*t, t->utxtIdTipoGrupoPersonalizado, "2");
    EXPECT_EQ(t->ucboGrupoPersonalizado.Text(), "GRANDE");  // the first group chosen
    ui::user::Click(t->ubtAdicionarGPersonalizado);
    const int nova = grade.RowBase() + 1;

    Responde(dlg::vbYes);
    ui::user::DeleteRow(grade, nova);  // not stored: nothing to delete, the row stays
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("NomeGrupo")), "NORTE,GRANDE");
    grade.SetSelectedRow(grade.RowBase());
    grade.SetFocus();
    ui::user::TypeChar(*t, '.');
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("NomeGrupo")), "GRANDE");
    EXPECT_EQ(Vinculos(), "100,10,12");  // the stored link stays stored

    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Caixas(), "Grupos personalizados do cliente salvos com sucesso! (64)");
    EXPECT_EQ(Vinculos(), "100,10,12|101,20,12");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("IdVinculo")), "100,101");

    caixas->Clear();
    Responde(dlg::vbYes);
    ui::user::DeleteRow(grade, grade.RowBase());
    EXPECT_EQ(Vinculos(), "101,20,12");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("NomeGrupo")), "GRANDE");

    // Limpar clears the type boxes and keeps the grid.
    Digita(*t, t->utxtIdTipoGrupoPersonalizado, "1");
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_EQ(t->utxtTipoGrupoPersonalizado.Text(), "");
    EXPECT_EQ(t->ucboGrupoPersonalizado.Text(), "");
    EXPECT_EQ(grade.DataRowCount(), 1);
}

// A code that finds no client keeps the client shown: its links are never
// saved under another code.
TEST_F(GruposPersonalizadosTest, AnUnknownClientCodeKeepsTheClientShown) {
    auto t = Abre<grupo_personalizado_cliente>([](grupo_personalizado_cliente& s) { s.lngIdCliente = 12; });
    Digita(*t, t->utxtIdCliente, "77");
    EXPECT_EQ(t->utxtIdCliente.Text(), "12");
    EXPECT_EQ(t->utxtNomeCliente.Text(), "CLIENTE DOZE");
    Digita(*t, t->utxtIdCliente, "13");
    EXPECT_EQ(t->utxtNomeCliente.Text(), "CLIENTE TREZE");
    EXPECT_EQ(t->uGradeGrupoPersonalizado.DataRowCount(), 0);  // a client without links
}

// The links listed are one client's: with another client typed in the box
// (left without Enter), "Adicionar" and "Salvar" look it up and list its
// links, doing nothing else, so the rows of the client listed before are
// never stored under it and the rows added and not saved are dropped; an
// unknown code is refused and the client listed stays.
TEST_F(GruposPersonalizadosTest, AnotherClientTypedListsItsLinksAndNothingIsStoredUnderTheOneListed) {
    Db().Exec("INSERT INTO tb_grupo_personalizado_cliente VALUES (101, 10, 13)");
    struct Caso {
        const char* passo;
        const char* cliente;
        const char* caixas;
        const char* nome;
        const char* grupos;  // the grid's groups afterwards
    };
    const Caso casos[] = {
        {"Adicionar", "13", "", "CLIENTE TREZE", "NORTE"},
        {"Salvar", "13", "", "CLIENTE TREZE", "NORTE"},
        {"Adicionar", "77", "Cliente não localizado ou inativo no sistema! (48)", "CLIENTE DOZE", "NORTE,GRANDE"},
        {"Salvar", "abc", "Cliente não localizado ou inativo no sistema! (48)", "CLIENTE DOZE", "NORTE,GRANDE"},
        {"Salvar", "", "Cliente não informado!  (48)", "CLIENTE DOZE", "NORTE,GRANDE"},  // emptied, not typed
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.passo) + " " + c.cliente);
        auto t = Abre<grupo_personalizado_cliente>([](grupo_personalizado_cliente& s) { s.lngIdCliente = 12; });
        auto& grade = t->uGradeGrupoPersonalizado;
        Digita(*t, t->utxtIdTipoGrupoPersonalizado, "2");
        ui::user::Click(t->ubtAdicionarGPersonalizado);  // GRANDE added for 12, not saved
        t->utxtIdCliente.SetText("");
        ui::user::Type(t->utxtIdCliente, c.cliente);
        Digita(*t, t->utxtIdTipoGrupoPersonalizado, "2");
        caixas->Clear();
        if (*c.caixas) caixas->ExpectMsgBox();
        if (std::string(c.passo) == "Salvar")
            ui::user::PressKey(*t, ui::vbKeyF1);
        else
            ui::user::Click(t->ubtAdicionarGPersonalizado);
        EXPECT_EQ(Caixas(), c.caixas);
        EXPECT_EQ(t->utxtNomeCliente.Text(), c.nome);
        EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("NomeGrupo")), c.grupos);
        EXPECT_EQ(Vinculos(), "100,10,12|101,10,13");
        t->Unload();
    }

    // Listed now, 13 takes the group added; the Delete key deletes the link
    // of the row shown, whatever client was typed since.
    auto t = Abre<grupo_personalizado_cliente>([](grupo_personalizado_cliente& s) { s.lngIdCliente = 12; });
    auto& grade = t->uGradeGrupoPersonalizado;
    t->utxtIdCliente.SetText("");
    ui::user::Type(t->utxtIdCliente, "13");
    Digita(*t, t->utxtIdTipoGrupoPersonalizado, "2");
    ui::user::Click(t->ubtAdicionarGPersonalizado);
    ui::user::Click(t->ubtAdicionarGPersonalizado);
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Caixas(), "Grupos personalizados do cliente salvos com sucesso! (64)");
    EXPECT_EQ(Vinculos(), "100,10,12|101,10,13|102,20,13");
    t->utxtIdCliente.SetText("");
    ui::user::Type(t->utxtIdCliente, "12");
    caixas->Clear();
    Responde(dlg::vbYes);
    ui::user::DeleteRow(grade, grade.RowBase());
    EXPECT_EQ(Vinculos(), "100,10,12|102,20,13");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("NomeGrupo")), "GRANDE");
}

// With no Enter in the client box, the client typed is looked up and the
// group added and saved for it.
TEST_F(GruposPersonalizadosTest, AClientTypedWithoutEnterTakesTheLink) {
    auto t = Abre<grupo_personalizado_cliente>();
    auto& grade = t->uGradeGrupoPersonalizado;
    t->utxtIdCliente.SetFocus();
    ui::user::Type(t->utxtIdCliente, "13");
    Digita(*t, t->utxtIdTipoGrupoPersonalizado, "2");
    caixas->Clear();
    ui::user::Click(t->ubtAdicionarGPersonalizado);
    EXPECT_EQ(Caixas(), "");
    EXPECT_EQ(t->utxtNomeCliente.Text(), "CLIENTE TREZE");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("NomeGrupo")), "GRANDE");
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Vinculos(), "100,10,12|101,20,13");
}

// The type screen's "+" hands over the type saved there; closed without a
// save, the type boxes stay as they were.
TEST_F(GruposPersonalizadosTest, TheTypeScreenHandsTheSavedTypeToTheClientScreen) {
    auto t = Abre<grupo_personalizado_cliente>([](grupo_personalizado_cliente& s) { s.lngIdCliente = 12; });
    for (const char* nome : {"CANAL", ""}) {
        SCOPED_TRACE(nome);
        telas->ExpectModal<cadastro_grupo_personalizado_tipo>(
            "cadastro_grupo_personalizado_tipo", [&](cadastro_grupo_personalizado_tipo& s) {
                if (*nome) {
                    ui::user::Type(s.utxtTipoGrupoPersonalizado, nome);
                    caixas->ExpectMsgBox();
                    ui::user::PressKey(s, ui::vbKeyF2);
                }
                ui::user::PressKey(s, ui::vbKeyF5);
            });
        ui::user::Click(t->ubtCadastroTipoGrupoPersonalizado);
        EXPECT_EQ(t->utxtIdTipoGrupoPersonalizado.Text(), "4");
        EXPECT_EQ(t->utxtTipoGrupoPersonalizado.Text(), "CANAL");
    }
}

// The type "+" saves comes back through the type box's lookup: the list
// offers that type's groups, never those of the type listed before, so a
// group of a type the client is in is not stored a second time under the
// new one.
TEST_F(GruposPersonalizadosTest, TheTypeHandedBackListsItsOwnGroupsAndTheClientHoldsOneGroupOfEachType) {
    auto t = Abre<grupo_personalizado_cliente>([](grupo_personalizado_cliente& s) { s.lngIdCliente = 12; });
    auto& grade = t->uGradeGrupoPersonalizado;
    Digita(*t, t->utxtIdTipoGrupoPersonalizado, "1");
    ASSERT_EQ(Itens(t->ucboGrupoPersonalizado), "NORTE,SUL");
    ui::user::ChooseItem(t->ucboGrupoPersonalizado, "SUL");

    NoCadastroDoTipo("CANAL");
    ui::user::Click(t->ubtCadastroTipoGrupoPersonalizado);
    EXPECT_EQ(t->utxtIdTipoGrupoPersonalizado.Text() + "/" + t->utxtTipoGrupoPersonalizado.Text(), "4/CANAL");
    EXPECT_EQ(Itens(t->ucboGrupoPersonalizado), "");
    EXPECT_EQ(t->ActiveControl(), &t->ubtCadastroTipoGrupoPersonalizado);
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubtAdicionarGPersonalizado);
    EXPECT_EQ(Caixas(), "Grupo Personalizado invalido!  (48)");
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Caixas(), "Grupos personalizados do cliente salvos com sucesso! (64)");
    EXPECT_EQ(Vinculos(), "100,10,12");

    // A type with groups, picked there and renamed, comes back with its
    // groups listed and none chosen: the clerk chooses.
    NoCadastroDoTipo("PORTE LOJA", "PORTE");
    ui::user::Click(t->ubtCadastroTipoGrupoPersonalizado);
    EXPECT_EQ(t->utxtIdTipoGrupoPersonalizado.Text() + "/" + t->utxtTipoGrupoPersonalizado.Text(), "2/PORTE LOJA");
    EXPECT_EQ(Itens(t->ucboGrupoPersonalizado), "GRANDE");
    EXPECT_EQ(t->ucboGrupoPersonalizado.Text(), "");
    ui::user::ChooseItem(t->ucboGrupoPersonalizado, "GRANDE");
    ui::user::Click(t->ubtAdicionarGPersonalizado);
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Vinculos(), "100,10,12|101,20,12");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("NomeGrupo")), "NORTE,GRANDE");
}

// A type screen left without a save hands nothing back: no lookup, no
// picker, no message, and the boxes, the list and the group chosen stay.
TEST_F(GruposPersonalizadosTest, ATypeScreenLeftWithoutASaveHandsNothingBack) {
    struct Caso {
        const char* antes;  // the type looked up before the "+" (nullptr: none)
        const char* escolhido;
        const char* caixas;  // type code/name, the list, the group chosen
    };
    const Caso casos[] = {
        {nullptr, "", "0///"},
        {"1", "SUL", "1/REGIAO/NORTE,SUL/SUL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.antes ? c.antes : "sem tipo");
        auto t = Abre<grupo_personalizado_cliente>([](grupo_personalizado_cliente& s) { s.lngIdCliente = 12; });
        if (c.antes) Digita(*t, t->utxtIdTipoGrupoPersonalizado, c.antes);
        if (*c.escolhido) ui::user::ChooseItem(t->ucboGrupoPersonalizado, c.escolhido);
        caixas->Clear();
        NoCadastroDoTipo("");
        ui::user::Click(t->ubtCadastroTipoGrupoPersonalizado);
        EXPECT_EQ(Caixas(), "");
        EXPECT_EQ(t->utxtIdTipoGrupoPersonalizado.Text() + "/" + t->utxtTipoGrupoPersonalizado.Text() + "/" +
                      Itens(t->ucboGrupoPersonalizado) + "/" + t->ucboGrupoPersonalizado.Text(),
                  c.caixas);
        t->Unload();
    }
}

// A type typed and left by Tab is looked up by "Adicionar", which lists its
// groups and stops there, the focus on the list: nothing is added until the
// clerk has chosen, and the group chosen is the one added. A group chosen
// from the same type's list stays chosen.
TEST_F(GruposPersonalizadosTest, AddingATypeLeftByTabWaitsForTheClerksChoiceOfItsGroups) {
    struct Caso {
        const char* antes;      // the type looked up by Enter first (nullptr: none)
        const char* escolhido;  // the group chosen then
        const char* digitado;   // the type typed and left by Tab
        bool espera;            // "Adicionar" stops at the list
        const char* grupo;      // the group chosen after it (nullptr: none)
        const char* guardado;   // the client's group stored at the end
    };
    const Caso casos[] = {
        {nullptr, "", "1", true, "SUL", "11"},
        {"2", "GRANDE", "1", true, "SUL", "11"},
        {"1", "SUL", "1", false, nullptr, "11"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.antes ? c.antes : "sem tipo") + " " + c.escolhido + " > " + c.digitado);
        Db().Exec("DELETE FROM tb_grupo_personalizado_cliente WHERE fk_cliente = 13");
        auto t = Abre<grupo_personalizado_cliente>([](grupo_personalizado_cliente& s) { s.lngIdCliente = 13; });
        auto& grade = t->uGradeGrupoPersonalizado;
        auto& lista = t->ucboGrupoPersonalizado;
        if (c.antes) Digita(*t, t->utxtIdTipoGrupoPersonalizado, c.antes);
        if (*c.escolhido) ui::user::ChooseItem(lista, c.escolhido);
        t->utxtIdTipoGrupoPersonalizado.SetText("");
        ui::user::Type(t->utxtIdTipoGrupoPersonalizado, c.digitado);
        ui::user::Tab(*t);
        caixas->Clear();
        ui::user::Click(t->ubtAdicionarGPersonalizado);
        EXPECT_EQ(Caixas(), "");
        if (c.espera) {
            EXPECT_EQ(t->utxtTipoGrupoPersonalizado.Text(), "REGIAO");
            EXPECT_EQ(grade.DataRowCount(), 0);
            EXPECT_EQ(Itens(lista), "NORTE,SUL");
            EXPECT_EQ(lista.Text(), "");
            EXPECT_EQ(t->ActiveControl(), &lista);
            ui::user::ChooseItem(lista, c.grupo);
            ui::user::Click(t->ubtAdicionarGPersonalizado);
        }
        EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("IdGrupo")), c.guardado);
        caixas->ExpectMsgBox();
        ui::user::PressKey(*t, ui::vbKeyF1);
        EXPECT_EQ(Linhas("SELECT fk_grupo_personalizado FROM tb_grupo_personalizado_cliente WHERE fk_cliente = 13"),
                  c.guardado);
        t->Unload();
    }
}

// The type box shows "0": reached by Tab from the client box and "1" typed,
// left by Tab or looked up by Enter, it reads type 1 ("10" named another
// type or none), whose group is added and stored for the client.
TEST_F(GruposPersonalizadosTest, ATypeTypedOverTheZeroItShowsIsTheTypeRead) {
    for (const int tecla : {ui::vbKeyTab, ui::vbKeyReturn}) {
        SCOPED_TRACE(tecla == ui::vbKeyTab ? "Tab" : "Enter");
        Db().Exec("DELETE FROM tb_grupo_personalizado_cliente WHERE fk_cliente = 13");
        auto t = Abre<grupo_personalizado_cliente>([](grupo_personalizado_cliente& s) { s.lngIdCliente = 13; });
        auto& lista = t->ucboGrupoPersonalizado;
        ASSERT_EQ(t->ActiveControl(), &t->utxtIdCliente);
        ui::user::Tab(*t);
        ASSERT_EQ(t->ActiveControl(), &t->utxtIdTipoGrupoPersonalizado);
        EXPECT_EQ(t->utxtIdTipoGrupoPersonalizado.Text(), "0");
        caixas->Clear();
        ui::user::Type(t->utxtIdTipoGrupoPersonalizado, "1");
        if (tecla == ui::vbKeyTab) {
            ui::user::Tab(*t);
            ui::user::Click(t->ubtAdicionarGPersonalizado);  // the type read, its list waits for the choice
        } else {
            ui::user::PressKey(*t, ui::vbKeyReturn);
        }
        EXPECT_EQ(Caixas(), "");
        EXPECT_EQ(t->utxtIdTipoGrupoPersonalizado.Text() + "/" + t->utxtTipoGrupoPersonalizado.Text(), "1/REGIAO");
        EXPECT_EQ(Itens(lista), "NORTE,SUL");
        ui::user::ChooseItem(lista, "SUL");
        ui::user::Click(t->ubtAdicionarGPersonalizado);
        caixas->ExpectMsgBox();
        ui::user::PressKey(*t, ui::vbKeyF1);
        EXPECT_EQ(Linhas("SELECT fk_grupo_personalizado FROM tb_grupo_personalizado_cliente WHERE fk_cliente = 13"),
                  "11");
        t->Unload();
    }
}

// A group the list offered is deleted in the group registration the "+"
// opens: back on the links screen the list is read again without it, and
// the row already added for it is refused by the save with the mapper's
// words, nothing stored and the grid kept. The next group saved takes its
// key and no client with it.
TEST_F(GruposPersonalizadosTest, AGroupDeletedThroughThePlusIsNeverLinked) {
    // SUL holds the highest key: the next group saved takes it.
    Db().Exec("DELETE FROM tb_grupo_personalizado WHERE pk_grupo_personalizado = 20");
    auto t = Abre<grupo_personalizado_cliente>([](grupo_personalizado_cliente& s) { s.lngIdCliente = 13; });
    auto& lista = t->ucboGrupoPersonalizado;
    auto& grade = t->uGradeGrupoPersonalizado;
    Procura(*t, t->utxtIdTipoGrupoPersonalizado, "1");
    ui::user::ChooseItem(lista, "SUL");
    ui::user::Click(t->ubtAdicionarGPersonalizado);
    ASSERT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("IdGrupo")), "11");

    telas->ExpectModal<cadastro_grupo_personalizado>("cadastro_grupo_personalizado", [this](cadastro_grupo_personalizado& g) {
        Procura(g, g.utxtIdentificador, "1");
        Responde(dlg::vbYes);
        auto& grupos = g.uGradeGruposPersonalizado;
        int linha = grupos.RowBase();
        while (grupos.CellText(linha, "Identificador") != "11") ++linha;
        ui::user::DeleteRow(grupos, linha);
        ui::user::PressKey(g, ui::vbKeyF3);
    });
    ui::user::Click(t->ubtCadastroGrupoPersonalizado);
    EXPECT_EQ(Grupos(), "10,1,NORTE");
    EXPECT_EQ(Itens(lista), "NORTE");

    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Caixas(), "Houve um problema ao inserir vínculo do cliente com o grupo personalizado! (48)");
    EXPECT_EQ(Vinculos(), "100,10,12");
    EXPECT_EQ(ColunaDaGrade(grade, grade.ColumnIndex("IdGrupo")), "11");

    telas->ExpectModal<cadastro_grupo_personalizado>("cadastro_grupo_personalizado", [this](cadastro_grupo_personalizado& g) {
        Procura(g, g.utxtIdentificador, "2");
        ASSERT_TRUE(caixa_por_tab::Chega(g.utxtGrupoPersonalizado));
        ui::user::Type(g.utxtGrupoPersonalizado, "PEQUENO");
        ui::user::Click(g.ubtAdicionarGPersonalizado);
        caixas->ExpectMsgBox();
        ui::user::PressKey(g, ui::vbKeyF1);
        ui::user::PressKey(g, ui::vbKeyF3);
    });
    ui::user::Click(t->ubtCadastroGrupoPersonalizado);
    EXPECT_EQ(Grupos(), "10,1,NORTE|11,2,PEQUENO");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_grupo_personalizado_cliente WHERE fk_cliente = 13"), "0");
}

// --- The registration display ---

TEST_F(GruposPersonalizadosTest, TheDisplayOpensEachGroupScreenModalWithWhatItHands) {
    Db().Exec("DELETE FROM dados_impressora; DELETE FROM niveis_codigo_grupo; DELETE FROM grupo; "
              "INSERT INTO dados_impressora (fk_empresa) VALUES (3); "
              "INSERT INTO niveis_codigo_grupo VALUES (3, '3', '3', NULL); "
              "INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('001000', 'BEBIDAS', 3, 1)");
    struct Membro {
        const char* membro;
        const char* tela;
        const char* legenda;
        std::function<void(ui::Form&)> mostra;  // what the screen shows
        std::function<void(cDisplayCadastros&)> chama;
    };
    int32_t cliente = 12;
    const Membro membros[] = {
        {"CadastroGrupoProduto", "Cadastro_grupo", "Cadastro de Grupo",
         [](ui::Form& f) {
             auto& t = dynamic_cast<Cadastro_grupo&>(f);
             EXPECT_EQ(t.strCodigo, "0");
             EXPECT_EQ(t.txt_codigo.Text(), "0");
             EXPECT_EQ(ColunaDaGrade(t.grid1, t.grid1.ColumnIndex("Descricao")), "BEBIDAS");
         },
         [](cDisplayCadastros& d) { d.CadastroGrupoProduto(); }},
        {"CadastroGrupoPersonalizado", "cadastro_grupo_personalizado", "Cadastro grupo personalizado",
         [](ui::Form& f) { EXPECT_EQ(dynamic_cast<cadastro_grupo_personalizado&>(f).utxtIdGrupoPersonalizado.Text(), "0"); },
         [](cDisplayCadastros& d) { d.CadastroGrupoPersonalizado(); }},
        {"CadastroGrupoPersonalizadoCliente locked", "grupo_personalizado_cliente", "Grupo personalizado Cliente",
         [](ui::Form& f) {
             auto& t = dynamic_cast<grupo_personalizado_cliente&>(f);
             EXPECT_EQ(t.utxtNomeCliente.Text(), "CLIENTE DOZE");
             EXPECT_FALSE(t.utxtIdCliente.Enabled());
         },
         [&](cDisplayCadastros& d) {
             bool bloqueia = true;
             d.CadastroGrupoPersonalizadoCliente(cliente, bloqueia);
         }},
        {"CadastroGrupoPersonalizadoCliente", "grupo_personalizado_cliente", "Grupo personalizado Cliente",
         [](ui::Form& f) {
             auto& t = dynamic_cast<grupo_personalizado_cliente&>(f);
             EXPECT_EQ(t.utxtNomeCliente.Text(), "CLIENTE DOZE");
             EXPECT_TRUE(t.utxtIdCliente.Enabled());
         },
         [&](cDisplayCadastros& d) { d.CadastroGrupoPersonalizadoCliente(cliente); }},
        {"CadastroTipoGrupoPersonalizado", "cadastro_grupo_personalizado_tipo", "Cadastro Tipo grupo personalizado",
         [](ui::Form& f) { EXPECT_EQ(dynamic_cast<cadastro_grupo_personalizado_tipo&>(f).utxtIdentificador.Text(), "0"); },
         [](cDisplayCadastros& d) {
             auto tipo = d.CadastroTipoGrupoPersonalizado();
             ASSERT_TRUE(tipo);
             EXPECT_EQ(tipo->IdTipoGrupoPersonalizado, 0);
         }},
    };
    cDisplayCadastros display;
    for (const Membro& m : membros) {
        SCOPED_TRACE(m.membro);
        std::string legenda;
        telas->ExpectModal(m.tela, [&](ui::Form& f) {
            legenda = f.Caption();
            m.mostra(f);
            ui::user::CloseWindow(f);
        });
        m.chama(display);  // returns once the screen closed
        EXPECT_EQ(legenda, m.legenda);
        EXPECT_TRUE(ui::OpenForms("Fenrow").empty());
    }

    // The group lookup's "Novo" opens the group screen modally for a new group.
    display.ConsultaGrupoProduto(true, {});
    auto* consulta = dynamic_cast<consulta_grupo*>(ui::FindOpenForm("Consulta Grupos"));
    ASSERT_NE(consulta, nullptr);
    bool aberta = false;
    telas->ExpectModal<Cadastro_grupo>("Cadastro_grupo", [&](Cadastro_grupo& t) {
        aberta = true;
        EXPECT_EQ(t.ModoGrupo(), 1);
        ui::user::PressKey(t, ui::vbKeyF8);
    });
    ui::user::Click(consulta->btnNovo);
    EXPECT_TRUE(aberta);
}

} // namespace
