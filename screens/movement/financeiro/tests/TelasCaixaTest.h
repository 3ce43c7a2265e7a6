#pragma once
// The base of the cash screens' tests: the movement screens' fixture over
// the cash mappers' one (both connections open, the cash tables emptied),
// the store's ledger accounts and carriers (1 "Cofre", the default; 2
// "Banco"; 3 "Sem conta", without ledger account), the bridge's lookups
// answered by a scripted choice, and the user's typing.

#include <screens/movement/tests/TelasMovimentoTest.h>

#include <controllers/testing/FalsosControladores.h>
#include <mappers/testing/MapeadoresCaixaTest.h>
#include <screens/registration/tests/CaixaPorTab.h>

#include <dlg/Dialogs.h>
#include <ui/Controls.h>
#include <ui/Grid.h>
#include <ui/Input.h>

#include <string>
#include <string_view>
#include <vector>

class TelasCaixaTest : public TelasMovimentoSobre<MapeadoresCaixaTest> {
protected:
    void SetUp() override {
        TelasMovimentoSobre<MapeadoresCaixaTest>::SetUp();
        Db().Exec(
            "INSERT INTO plano_conta (conta, digito, nome, natureza, conta_reduzida, tipo_conta) VALUES "
            "('1110', '5', 'COFRE', 'D', 11, 'A'), ('1120', '3', 'CAIXA DIÁRIO', 'D', 12, 'A'), "
            "('1130', '1', 'BANCO', 'D', 13, 'A'); "
            "INSERT INTO banco (codigo, nome, conta_contabil, portador_padrao) VALUES (1, 'Cofre', '1110', 1), "
            "(2, 'Banco', '1130', 0), (3, 'Sem conta', NULL, 0); "
            "INSERT INTO dados_impressora (fk_empresa, controlar_contabil, conta_fechamento_caixa, "
            "conta_caixa_diario) VALUES (3, 1, 12, 12); "
            "INSERT INTO usuario (codigo, nome) VALUES (5, 'Ana'), (6, 'Bruno')");
    }

    // The commit of a transaction that changed a row of the table fails (a
    // deferred check of the database), until SemFalha or the end of the test.
    void FalhaNoCommit(const std::string& tabela) {
        Db().Exec("CREATE OR REPLACE FUNCTION falha_injetada() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                  "RAISE EXCEPTION 'falha injetada'; END $$; "
                  "CREATE CONSTRAINT TRIGGER falha_injetada AFTER INSERT OR UPDATE OR DELETE ON " + tabela +
                  " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION falha_injetada()");
    }

    // The user replaces a box's text, as a selection typed over.
    static void Digita(ui::TextBox& caixa, std::string_view texto) {
        ui::user::Focus(caixa);
        caixa.UserSetText(std::string(texto));
    }
    // The clerk reaches the box by Tab (or the dialog opened on it) and
    // types the text key by key where the box shows its default: the first
    // key must replace what it shows.
    static void DigitaPorTab(ui::TextBox& caixa, std::string_view texto) {
        EXPECT_TRUE(caixa_por_tab::Chega(caixa)) << caixa.Name() << " never reached by Tab";
        ui::user::Type(caixa, texto);
    }
    // Enter where the focus is.
    static void Enter(ui::Form& tela) { ui::user::Keystroke(tela, ui::vbKeyReturn); }

    // The texts of the boxes shown so far, in order.
    std::vector<std::string> Avisos() const {
        std::vector<std::string> r;
        for (const auto& b : caixas->Boxes()) r.push_back(b.prompt);
        return r;
    }
    // The next n boxes answered with OK.
    void Ok(int n = 1) {
        for (int i = 0; i < n; ++i) caixas->ExpectMsgBox();
    }
    // One grid column's texts, "a|b|c".
    static std::string Coluna(const ui::Grid& g, int coluna) {
        std::string r;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            r += (l == g.RowBase() ? "" : "|") + g.CellText(l, coluna);
        return r;
    }

    Falsos falsos;
};
