// The code box with its name: a code typed is looked up before a step reads
// it, however the box was left, and that lookup leaves the focus where the
// user has it; the box compares a code with its own as its formatting may
// leave it.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/frame/CodigoComNome.h>

#include <core/cErros.h>

#include <ui/Controls.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <memory>
#include <string>

namespace {

// A code box whose lookup knows code 7 ("SETE") and refuses any other, and
// moves the focus on to the next box after a find made by Enter.
class tela_codigo : public ui::Form {
public:
    tela_codigo() : Form("tela_codigo", "Fenrow") {
        SetCaption("Código Teste");
        txtCodigo.KeyPress = [this](int& KeyAscii) {
            if (KeyAscii != ui::vbKeyReturn) return;
            KeyAscii = 0;
            codigo_.Procura();
        };
    }
    ui::TextBox txtCodigo{this, "txtCodigo"};
    ui::TextBox txtNome{this, "txtNome"};
    ui::TextBox txtProximo{this, "txtProximo"};
    ui::TextBox txtOutro{this, "txtOutro"};
    int buscas = 0;
    CodigoComNome codigo_{*this, txtCodigo, txtNome, [this] { return Busca(); }};

private:
    bool Busca() {
        ++buscas;
        if (txtCodigo.Text() != "7") {
            cErros().Alerta("Código não localizado!", 48);
            return false;
        }
        txtNome.SetText("SETE");
        if (!codigo_.AntesDoPasso()) txtProximo.SetFocus();
        return true;
    }
};

class CodigoComNomeTest : public TelasCadastroTest {
protected:
    std::unique_ptr<tela_codigo> Mostra() {
        auto t = std::make_unique<tela_codigo>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    static void Digita(tela_codigo& t, const char* codigo) {
        ui::user::Focus(t.txtCodigo);
        t.txtCodigo.SetText("");
        ui::user::Type(t.txtCodigo, codigo);
    }
};

// Enter moves on after a find; a code typed and left by a click is looked
// up by the step, the focus staying on the box the user went to; a refusal
// brings it back to the code. A code looked up is not looked up again.
TEST_F(CodigoComNomeTest, TheLookupBeforeAStepLeavesTheFocusWhereTheUserHasIt) {
    auto t = Mostra();
    Digita(*t, "7");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->ActiveControl(), &t->txtProximo);
    EXPECT_FALSE(t->codigo_.AntesDoPasso());

    struct Caso {
        const char* digitado;
        bool aceito;
        const char* nome;
        ui::TextBox tela_codigo::*foco;
        const char* mensagens;
    };
    const Caso casos[] = {
        {"7", true, "SETE", &tela_codigo::txtOutro, ""},
        {"8", false, "", &tela_codigo::txtCodigo, "Código não localizado!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        Digita(*t, c.digitado);
        EXPECT_EQ(t->txtNome.Text(), "");
        ui::user::Focus(t->txtOutro);
        caixas->Clear();
        if (!c.aceito) caixas->ExpectMsgBox();
        const int antes = t->buscas;
        EXPECT_EQ(t->codigo_.Confirmado(), c.aceito);
        EXPECT_EQ(t->buscas, antes + 1);
        EXPECT_FALSE(t->codigo_.AntesDoPasso());
        EXPECT_EQ(t->txtNome.Text(), c.nome);
        EXPECT_EQ(t->ActiveControl(), &((*t).*c.foco));
        std::string mensagens;
        for (const auto& b : caixas->Boxes()) mensagens += b.prompt;
        EXPECT_EQ(mensagens, c.mensagens);
    }
    caixas->Clear();
    Digita(*t, "7");
    ASSERT_TRUE(t->codigo_.Confirmado());
    const int antes = t->buscas;
    EXPECT_TRUE(t->codigo_.Confirmado());
    EXPECT_EQ(t->buscas, antes);
}

TEST_F(CodigoComNomeTest, TheBoxNamesACodeAsItsFormattingMayLeaveIt) {
    struct Caso {
        const char* caixa;
        const char* codigo;
        bool nomeia;
    };
    const Caso casos[] = {
        {"7", "7", true},     {"007", "7", true}, {" 7 ", "7", true},   {"ab-1", "AB1", true},
        {"8", "7", false},    {"70", "7", false}, {"", "", true},       {"0", "", true},
        {"", "7", false},
    };
    auto t = Mostra();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.caixa) + " / " + c.codigo);
        t->txtCodigo.SetText(c.caixa);
        EXPECT_EQ(t->codigo_.Nomeia(c.codigo), c.nomeia);
    }
}

}  // namespace
