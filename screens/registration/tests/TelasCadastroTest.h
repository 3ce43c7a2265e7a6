#pragma once
// The base of the registration screens' tests: the controllers' fixture
// (shared group filled as the host fills it, boxes scripted, user 5, the
// replication gate open), the headless screens, the logged-in company 3
// shared under "5", and the tables these screens read or write emptied.

#include <controllers/cadastros/tests/CadastrosTest.h>

#include <core/IRegistroTelas.h>
#include <screens/registration/frame/cTelaCadastroTeclas.h>

#include <domain/empresa/cDPEmpresas.h>

#include <ui/Form.h>
#include <ui/Grid.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TelasCadastroTest : public CadastrosTest {
protected:
    void SetUp() override {
        CadastrosTest::SetUp();
        empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = 3;
        empresa->Nome = "LOJA TESTE LTDA";
        prps.CompartilharObj("5", empresa);
        Db().Exec("DELETE FROM log_senhas_tmp; DELETE FROM menu; DELETE FROM funcionario; "
                  "DELETE FROM replicacao_libera_cadastro;");
    }
    void TearDown() override {
        ui::CloseForms("Fenrow");
        CadastrosTest::TearDown();
    }

    // The texts of one column of a grid's data rows, in grid order, joined by ",".
    static std::string ColunaDaGrade(const ui::Grid& grade, int coluna) {
        std::string r;
        for (int l = grade.RowBase(); l < grade.RowBase() + grade.DataRowCount(); ++l)
            r += (r.empty() ? "" : ",") + grade.CellText(l, coluna);
        return r;
    }

    // A function-key screen's buttons that are shown (or, with `rotulos`,
    // whose key labels are), and those shown and enabled, by caption.
    static std::string Mostrados(cTelaCadastroTeclas& t, bool rotulos = false) {
        std::string r;
        for (int i = 0; i < 7; ++i) {
            const auto b = static_cast<cTelaCadastroTeclas::Botao>(i);
            const bool mostra = rotulos ? t.RotuloDe(b).Visible() : t.BotaoDe(b).Visible();
            if (mostra) r += (r.empty() ? "" : ",") + t.BotaoDe(b).Caption();
        }
        return r;
    }
    static std::string Habilitados(cTelaCadastroTeclas& t) {
        std::string r;
        for (int i = 0; i < 7; ++i) {
            auto& b = t.BotaoDe(static_cast<cTelaCadastroTeclas::Botao>(i));
            if (b.Enabled() && b.Visible()) r += (r.empty() ? "" : ",") + b.Caption();
        }
        return r;
    }
    // The names of the controls the user can reach.
    static std::string Editaveis(const std::vector<const ui::Control*>& controles) {
        std::string r;
        for (const ui::Control* c : controles)
            if (c->Enabled()) r += (r.empty() ? "" : ",") + c->Name();
        return r;
    }

public:
    // One step of a visibility-variant screen's walk through its states: the
    // key pressed (0: none) and the state, buttons (labels alike) and
    // editable controls it leaves.
    struct PassoEstado {
        const char* acao;
        int tecla;
        cTelaCadastroTeclas::Modo modo;
        const char* botoes;
        std::string editaveis;
    };

protected:
    void PercorreEstados(cTelaCadastroTeclas& t, const std::vector<PassoEstado>& passos,
                         const std::vector<const ui::Control*>& controles) {
        for (const PassoEstado& p : passos) {
            SCOPED_TRACE(p.acao);
            if (p.tecla) ui::user::PressKey(t, p.tecla);
            EXPECT_EQ(t.ModoAtual(), p.modo);
            EXPECT_EQ(Mostrados(t), p.botoes);
            EXPECT_EQ(Mostrados(t, true), p.botoes);
            EXPECT_EQ(Editaveis(controles), p.editaveis);
        }
    }

    ui::test::ScreensGuard telas;
    std::shared_ptr<cDPEmpresas> empresa;
};

// The texts a code box of 32 bits refuses, with the message the strict
// reader gives for a box named "Código".
struct CodigoRecusado {
    const char* codigo;
    const char* mensagem;
};
inline constexpr CodigoRecusado kCodigosRecusados[] = {
    {"12345678901234567890", "Código: valor maior que o permitido (máximo 2.147.483.647)."},
    {"12.5", "Código: \"12.5\" não é um número válido (use a vírgula para os decimais e o ponto só para separar os milhares: 1.234,56)."},
    {"NaN", "Código: \"NaN\" não é um número válido (use a vírgula para os decimais e o ponto só para separar os milhares: 1.234,56)."},
};

// The strict reader's refusal of a typed text that is no number, for the
// box of that name.
inline std::string NaoENumero(const std::string& nome, const std::string& digitado) {
    return nome + ": \"" + digitado +
           "\" não é um número válido (use a vírgula para os decimais e o ponto só para separar os milhares: 1.234,56).";
}

// Any other window, to stand in front of a modeless screen.
class outra_janela : public ui::Form {
public:
    outra_janela() : Form("outra_janela", "Fenrow") { SetCaption("Outra janela"); }
};

// The open-window question answered by the screen model, as the host plugs it in.
class RegistroDoModelo : public IRegistroTelas {
public:
    bool TelaAberta(std::string_view legenda) const override { return ui::FindOpenForm(legenda) != nullptr; }
};
