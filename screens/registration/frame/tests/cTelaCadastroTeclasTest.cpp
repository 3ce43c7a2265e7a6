// The function-key registration frame on a small screen of each variant: the
// buttons and key labels of every mode, keys acting only while their button
// is available, the field table's clearing and editing switch, the Enter and
// Escape walk, the required list and the error trap with its origin.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/frame/cTelaCadastroTeclas.h>

#include <rt/Error.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>
#include <vector>

namespace {

using Modo = cTelaCadastroTeclas::Modo;
using Variante = cTelaCadastroTeclas::Variante;

// A screen of two text boxes, a disabled key box, a check box and a rate
// box; its actions record their names and move between the modes.
class tela_teclas : public cTelaCadastroTeclas {
public:
    explicit tela_teclas(Variante v = Variante::Visibilidade)
        : cTelaCadastroTeclas("tela_teclas", "Cadastro Teste", v) {
        DeclaraCampos({{&txtCodigo, Tipo::Texto, "0", false},
                       {&txtNome, Tipo::Texto},
                       {&txtApelido, Tipo::Texto},
                       {&chkAtivo, Tipo::Marca},
                       {&txtTaxa, Tipo::Valor}});
        DeclaraEnter({{&txtNome, &txtApelido}, {&txtApelido, &txtTaxa}});
        DeclaraEsc({{&txtApelido, &txtNome}});
        DeclaraObrigatorios({{&txtNome, "Informe o nome!"}, {&txtApelido, "Informe o apelido!"}});
    }
    ui::TextBox txtCodigo{this, "txtCodigo"};
    ui::TextBox txtNome{this, "txtNome"};
    ui::TextBox txtApelido{this, "txtApelido"};
    ui::CheckBox chkAtivo{this, "chkAtivo"};
    ui::TextBox txtTaxa{this, "txtTaxa"};

    std::string feito;
    bool falhaAoSalvar = false;

    using cTelaCadastroTeclas::EntraModo;
    using cTelaCadastroTeclas::FaltaObrigatorio;

protected:
    void Pesquisar() override { Anota("Pesquisar"); }
    void Inserir() override {
        Anota("Inserir");
        LimpaCampos();
        EntraModo(Modo::Edicao);
    }
    void Alterar() override {
        Anota("Alterar");
        EntraModo(Modo::Edicao);
    }
    void Excluir() override { Anota("Excluir"); }
    void Cancelar() override {
        Anota("Cancelar");
        LimpaCampos();
        EntraModo(VarianteDaTela() == Variante::Visibilidade ? Modo::Vazio : Modo::Navegacao);
    }
    void Salvar() override {
        Anota("Salvar");
        if (falhaAoSalvar) throw rt::Error(rt::errnum::InvalidProcedureCall, "falha de teste");
    }

private:
    void Anota(const char* acao) { feito += (feito.empty() ? "" : ",") + std::string(acao); }
};

class TelaCadastroTeclasTest : public TelasCadastroTest {
protected:
    static std::string Editaveis(tela_teclas& t) {
        return TelasCadastroTest::Editaveis({&t.txtCodigo, &t.txtNome, &t.txtApelido, &t.chkAtivo, &t.txtTaxa});
    }
    std::unique_ptr<tela_teclas> Mostra(Variante v) {
        auto t = std::make_unique<tela_teclas>(v);
        t->Show(ui::Modality::Modeless);
        return t;
    }
};

TEST_F(TelaCadastroTeclasTest, EachModeShowsOrEnablesItsButtonsAndOpensTheFieldsOnlyWhileEditing) {
    struct Caso {
        Variante variante;
        Modo modo;
        const char* botoes;     // shown (visibility) or enabled (enabled variant)
        const char* editaveis;  // fields the user can reach
    };
    const Caso casos[] = {
        {Variante::Visibilidade, Modo::Vazio, "Pesquisar,Inserir,Sair", ""},
        {Variante::Visibilidade, Modo::Edicao, "Cancelar,Salvar,Sair", "txtNome,txtApelido,chkAtivo,txtTaxa"},
        {Variante::Visibilidade, Modo::RegistroExibido, "Pesquisar,Alterar,Excluir,Cancelar,Sair", ""},
        {Variante::Habilitacao, Modo::Navegacao, "Pesquisar,Inserir,Alterar,Excluir,Sair", ""},
        {Variante::Habilitacao, Modo::Edicao, "Cancelar,Salvar,Sair", "txtNome,txtApelido,chkAtivo,txtTaxa"},
    };
    for (const Caso& c : casos) {
        auto t = Mostra(c.variante);
        t->EntraModo(c.modo);
        SCOPED_TRACE(c.botoes);
        if (c.variante == Variante::Visibilidade) {
            EXPECT_EQ(Mostrados(*t, false), c.botoes);
            EXPECT_EQ(Mostrados(*t, true), c.botoes);  // the key labels follow the buttons
        } else {
            EXPECT_EQ(Mostrados(*t, false), "Pesquisar,Inserir,Alterar,Excluir,Cancelar,Salvar,Sair");
            EXPECT_EQ(Mostrados(*t, true), "Pesquisar,Inserir,Alterar,Excluir,Cancelar,Salvar,Sair");
        }
        EXPECT_EQ(Habilitados(*t), c.botoes);
        EXPECT_EQ(Editaveis(*t), c.editaveis);
        t->Unload();
    }
}

TEST_F(TelaCadastroTeclasTest, KeyLabelsReadF1ToF7UnderTheButtonsInOrder) {
    auto t = Mostra(Variante::Habilitacao);
    const char* esperados[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7"};
    for (int i = 0; i < 7; ++i) {
        const auto b = static_cast<cTelaCadastroTeclas::Botao>(i);
        EXPECT_EQ(t->RotuloDe(b).Caption(), esperados[i]);
        EXPECT_EQ(t->RotuloDe(b).Left(), t->BotaoDe(b).Left());
    }
    EXPECT_EQ(t->BotaoDe(cTelaCadastroTeclas::Botao::Sair).Caption(), "Sair");
}

TEST_F(TelaCadastroTeclasTest, AKeyActsOnlyWhileItsButtonIsAvailable) {
    struct Caso {
        Variante variante;
        Modo modo;
        int tecla;
        const char* feito;  // the action that ran, "" for none
    };
    const Caso casos[] = {
        {Variante::Visibilidade, Modo::RegistroExibido, ui::vbKeyF2, ""},  // "Inserir" hidden
        {Variante::Visibilidade, Modo::Vazio, ui::vbKeyF3, ""},            // "Alterar" hidden
        {Variante::Visibilidade, Modo::Vazio, ui::vbKeyF6, ""},
        {Variante::Visibilidade, Modo::RegistroExibido, ui::vbKeyF6, ""},
        {Variante::Visibilidade, Modo::Edicao, ui::vbKeyF6, "Salvar"},
        {Variante::Visibilidade, Modo::Vazio, ui::vbKeyF1, "Pesquisar"},
        {Variante::Visibilidade, Modo::RegistroExibido, ui::vbKeyF4, "Excluir"},
        {Variante::Habilitacao, Modo::Navegacao, ui::vbKeyF6, ""},  // "Salvar" disabled
        {Variante::Habilitacao, Modo::Edicao, ui::vbKeyF4, ""},     // "Excluir" disabled
        {Variante::Habilitacao, Modo::Edicao, ui::vbKeyF1, ""},
        {Variante::Habilitacao, Modo::Navegacao, ui::vbKeyF5, ""},
        {Variante::Habilitacao, Modo::Navegacao, ui::vbKeyF3, "Alterar"},
        {Variante::Habilitacao, Modo::Edicao, ui::vbKeyF6, "Salvar"},
        {Variante::Habilitacao, Modo::Edicao, ui::vbKeyF5, "Cancelar"},
    };
    for (const Caso& c : casos) {
        auto t = Mostra(c.variante);
        t->EntraModo(c.modo);
        t->feito.clear();
        SCOPED_TRACE(std::to_string(c.tecla) + " " + c.feito);
        ui::user::PressKey(*t, c.tecla);
        EXPECT_EQ(t->feito, c.feito);
        t->Unload();
    }
}

TEST_F(TelaCadastroTeclasTest, F7ClosesTheScreenInEveryMode) {
    for (Modo m : {Modo::Vazio, Modo::Edicao, Modo::RegistroExibido}) {
        auto t = Mostra(Variante::Visibilidade);
        t->EntraModo(m);
        ui::user::PressKey(*t, ui::vbKeyF7);
        EXPECT_FALSE(t->IsLoaded());
    }
}

TEST_F(TelaCadastroTeclasTest, FirstActivationClearsTheVisibilityVariantAndLaterOnesKeepTheScreen) {
    auto t = Mostra(Variante::Visibilidade);
    EXPECT_EQ(t->feito, "Cancelar");  // the first activation does as "Cancelar"
    EXPECT_EQ(t->ModoAtual(), Modo::Vazio);
    EXPECT_EQ(t->txtCodigo.Text(), "0");
    EXPECT_EQ(t->txtTaxa.Text(), "0,00");
    ui::user::PressKey(*t, ui::vbKeyF2);
    ui::user::Type(t->txtNome, "MARIA");
    caixas->ExpectMsgBox();
    dlg::MsgBox("outra janela");  // a box deactivates and reactivates the screen
    EXPECT_EQ(t->feito, "Cancelar,Inserir");
    EXPECT_EQ(t->txtNome.Text(), "MARIA");
    EXPECT_EQ(t->ModoAtual(), Modo::Edicao);
}

TEST_F(TelaCadastroTeclasTest, ClearingPutsEveryFieldBackToItsDefault) {
    auto t = Mostra(Variante::Visibilidade);
    ui::user::PressKey(*t, ui::vbKeyF2);
    t->txtCodigo.SetText("12");
    ui::user::Type(t->txtNome, "JOSE");
    ui::user::Click(t->chkAtivo);
    t->txtTaxa.SetText("12,50");
    ui::user::PressKey(*t, ui::vbKeyF5);
    EXPECT_EQ(t->txtCodigo.Text(), "0");
    EXPECT_EQ(t->txtNome.Text(), "");
    EXPECT_EQ(t->chkAtivo.Value(), ui::vbUnchecked);
    EXPECT_EQ(t->txtTaxa.Text(), "0,00");
}

TEST_F(TelaCadastroTeclasTest, EnterWalksForwardAndEscapeBackAlongTheFocusList) {
    auto t = Mostra(Variante::Visibilidade);
    ui::user::PressKey(*t, ui::vbKeyF2);
    t->txtNome.SetFocus();
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->ActiveControl(), &t->txtApelido);
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->ActiveControl(), &t->txtTaxa);
    ui::user::PressKey(*t, ui::vbKeyReturn);  // the last field: no step
    EXPECT_EQ(t->ActiveControl(), &t->txtTaxa);
    t->txtApelido.SetFocus();
    ui::user::PressKey(*t, ui::vbKeyEscape);
    EXPECT_EQ(t->ActiveControl(), &t->txtNome);
    ui::user::PressKey(*t, ui::vbKeyEscape);  // no Escape step from the first field
    EXPECT_EQ(t->ActiveControl(), &t->txtNome);
}

TEST_F(TelaCadastroTeclasTest, EnterPassesADisabledFieldOnAlongItsOwnStep) {
    auto t = Mostra(Variante::Visibilidade);
    ui::user::PressKey(*t, ui::vbKeyF2);
    t->txtApelido.SetEnabled(false);
    t->txtNome.SetFocus();
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->ActiveControl(), &t->txtTaxa);
}

TEST_F(TelaCadastroTeclasTest, RequiredListShowsTheFirstMissingFieldAndFocusesIt) {
    struct Caso {
        const char* nome;
        const char* apelido;
        const char* mensagem;  // "" when nothing is missing
    };
    const Caso casos[] = {
        {"", "", "Informe o nome!"},
        {"   ", "ZE", "Informe o nome!"},
        {"JOSE", " ", "Informe o apelido!"},
        {"JOSE", "ZE", ""},
    };
    for (const Caso& c : casos) {
        auto t = Mostra(Variante::Visibilidade);
        ui::user::PressKey(*t, ui::vbKeyF2);
        t->txtNome.SetText(c.nome);
        t->txtApelido.SetText(c.apelido);
        t->txtTaxa.SetFocus();
        caixas->Clear();
        if (*c.mensagem) caixas->ExpectMsgBox();
        EXPECT_EQ(t->FaltaObrigatorio(), *c.mensagem != '\0');
        if (*c.mensagem) {
            EXPECT_EQ(caixas->LastBox().prompt, c.mensagem);
            EXPECT_EQ(t->ActiveControl(), *c.nome && *c.nome != ' ' ? &t->txtApelido : &t->txtNome);
        } else {
            EXPECT_TRUE(caixas->Boxes().empty());
        }
        t->Unload();
    }
}

TEST_F(TelaCadastroTeclasTest, AFailingHandlerIsReportedWithCaptionAndHandlerAndTheScreenStaysUsable) {
    auto t = Mostra(Variante::Habilitacao);
    ui::user::PressKey(*t, ui::vbKeyF2);
    t->falhaAoSalvar = true;
    caixas->ExpectInputBox("");
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_NE(caixas->LastBox().prompt.find("Cadastro Teste - Salvar"), std::string::npos);
    EXPECT_TRUE(t->IsLoaded());
    EXPECT_EQ(t->ModoAtual(), Modo::Edicao);
    ui::user::PressKey(*t, ui::vbKeyF5);
    EXPECT_EQ(t->ModoAtual(), Modo::Navegacao);
}

} // namespace
