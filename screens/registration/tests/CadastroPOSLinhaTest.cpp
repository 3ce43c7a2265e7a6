// The card-terminal and product-line screens over the real terminal,
// acquirer, line, group and parameter tables: opened from their lookups,
// the acquirer found by its code, the sub-group by its lookup and masked on
// leaving, and the saves that clear a new record and keep a changed one.
#include "TelasCadastroTest.h"

#include <screens/registration/cadastros/cadastro_pos.h>
#include <screens/registration/consultas/consulta_cadastropos.h>
#include <screens/registration/consultas/consulta_credenciadora.h>
#include <screens/registration/consultas/consulta_grupo.h>
#include <screens/registration/consultas/consulta_linhaproduto.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/produtos/cadastro_linha_produto.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <memory>
#include <string>

namespace {

class CadastroPOSLinhaTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Db().Exec("DELETE FROM cadastro_pos; DELETE FROM tb_credenciadora; DELETE FROM tb_cad_linha_produto; "
                  "DELETE FROM grupo; DELETE FROM niveis_codigo_grupo; DELETE FROM dados_impressora; "
                  "DELETE FROM log_senhas; DELETE FROM tb_movimento_financeiro_misto; DELETE FROM usuario; "
                  "INSERT INTO usuario (codigo, nome, senha, inativo, empresa) VALUES (5, 'OPERADOR', 'x', 0, 3); "
                  "INSERT INTO tb_credenciadora (pk_codigo, razao_social, cnpj, fk_empresa) VALUES "
                  "(1, 'REDE CARTOES SA', '01425787000104', 3), (2, 'CIELO PAGAMENTOS', '01027058000191', 3); "
                  "INSERT INTO cadastro_pos (pk_codigo, descricao, localizacao, numeroserie, inativo, "
                  "fk_credenciadora) VALUES (4, 'POS CAIXA 1', 'FRENTE', 'SN-4', 0, 2), "
                  "(5, 'POS BALCAO', 'FUNDOS', 'SN-5', 1, NULL); "
                  "INSERT INTO dados_impressora (fk_empresa) VALUES (3); "
                  "INSERT INTO niveis_codigo_grupo (empresa, nivel1, nivel2, nivel3) VALUES (3, '2', '2', '0'); "
                  "INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('01', 'MERCEARIA', 3, 1), "
                  "('0102', 'GRAOS', 3, 2); "
                  "INSERT INTO tb_cad_linha_produto (pk_codigo, descricao, fk_grupo, inativo) VALUES "
                  "(2, 'ARROZ', '0102', 0)");
    }

    // The terminal screen as the lookup's new (code 0) or edit opens it.
    std::shared_ptr<cadastro_pos> Terminal(int32_t codigo) {
        auto t = ui::New<cadastro_pos>();
        t->lngCodigo = codigo;
        t->Show(ui::Modality::Modeless);
        return t;
    }
    std::shared_ptr<cadastro_linha_produto> Linha(int32_t codigo) {
        auto t = ui::New<cadastro_linha_produto>();
        t->lngCodigo = codigo;
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // Enter in the acquirer code box with the text typed (by code: the box
    // takes digits only).
    static void CodigoCredenciadora(cadastro_pos& t, const std::string& texto) {
        t.txtcodigocredenciadora.SetFocus();
        t.txtcodigocredenciadora.SetText(texto);
        ui::user::PressKey(t, ui::vbKeyReturn);
    }
    std::string Terminais() {
        return Linhas("SELECT pk_codigo, descricao, localizacao, numeroserie, inativo, "
                      "coalesce(fk_credenciadora::text, 'nenhuma') FROM cadastro_pos ORDER BY pk_codigo");
    }
};

TEST_F(CadastroPOSLinhaTest, TerminalOpenedFromItsLookupShowsItWithTheAcquirersName) {
    cDisplayCadastros().CadastroPOS();
    auto* consulta = dynamic_cast<consulta_cadastropos*>(ui::FindOpenForm("Consulta Cadastro POS"));
    ASSERT_NE(consulta, nullptr);
    ui::user::Type(consulta->txt_condicao, "");
    ui::user::Keystroke(*consulta, ui::vbKeyReturn);
    ASSERT_EQ(consulta->grdOutlook.DataRowCount(), 2);
    telas->ExpectModal<cadastro_pos>("cadastro_pos", [](cadastro_pos& t) {
        EXPECT_EQ(t.txt_codigo.Text(), "4");
        EXPECT_EQ(t.txt_descricao.Text(), "POS CAIXA 1");
        EXPECT_EQ(t.txt_localizacao.Text(), "FRENTE");
        EXPECT_EQ(t.txt_numeroserie.Text(), "SN-4");
        EXPECT_EQ(t.txtcodigocredenciadora.Text(), "2");
        EXPECT_EQ(t.txtcredenciadora.Text(), "CIELO PAGAMENTOS");
        EXPECT_TRUE(t.Alterando());
        EXPECT_EQ(t.lngCodigo, 0);
        EXPECT_EQ(t.ActiveControl(), &t.txt_descricao);
        ui::user::PressKey(t, ui::vbKeyF10);
    });
    ui::user::DoubleClickCell(consulta->grdOutlook, consulta->grdOutlook.RowBase(),
                              consulta->grdOutlook.ColumnIndex("Descrição"));
    telas->ExpectModal<cadastro_pos>("cadastro_pos", [](cadastro_pos& t) {
        EXPECT_EQ(t.txt_codigo.Text(), "0");
        EXPECT_EQ(t.txt_descricao.Text(), "");
        EXPECT_FALSE(t.Alterando());
        ui::user::ClickButton(t.Toolbar1, "Sair");
    });
    ui::user::ClickButton(consulta->Toolbar1, "Novo");
    consulta->Unload();

    // Loaded once: an activation after another window had the focus keeps
    // what the screen shows.
    auto t = Terminal(4);
    t->txt_descricao.SetText("POS CAIXA 1 NOVO");
    auto outra = Linha(0);
    ui::user::Activate(*t);
    EXPECT_EQ(t->txt_descricao.Text(), "POS CAIXA 1 NOVO");
    EXPECT_EQ(t->txt_codigo.Text(), "4");
}

TEST_F(CadastroPOSLinhaTest, AcquirerEnterInTheCodeBox) {
    struct Caso {
        const char* acao;
        const char* digitado;
        bool consulta;        // the acquirer lookup opens and is left without a choice
        const char* caixas;
        const char* codigo;
        const char* nome;
    };
    const Caso casos[] = {
        {"a known code", "1", false, "", "1", "REDE CARTOES SA"},
        {"a code of no acquirer", "9", false, "Credenciadora não localizada! (64)", "9", ""},
        {"letters are not typed", "", false, "", "", ""},
        {"empty, the lookup cancelled", "", true, "", "0", ""},
    };
    auto t = Terminal(0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acao);
        caixas->Clear();
        t->txtcodigocredenciadora.SetText("");
        t->txtcredenciadora.SetText("");
        if (c.consulta) {
            telas->ExpectModal<consulta_credenciadora>("consulta_credenciadora",
                                                       [](consulta_credenciadora& l) { ui::user::Click(l.ubSair); });
            CodigoCredenciadora(*t, c.digitado);
        } else if (std::string(c.acao) == "letters are not typed") {
            ui::user::Type(t->txtcodigocredenciadora, "AB");
        } else {
            if (*c.caixas) caixas->ExpectMsgBox();
            CodigoCredenciadora(*t, c.digitado);
        }
        EXPECT_EQ(Caixas(), c.caixas);
        EXPECT_EQ(t->txtcodigocredenciadora.Text(), c.codigo);
        EXPECT_EQ(t->txtcredenciadora.Text(), c.nome);
    }
}

TEST_F(CadastroPOSLinhaTest, NewTerminalSavedClearsAndAChangedOneStays) {
    auto t = Terminal(0);
    ui::user::Type(t->txt_descricao, "pos caixa 2");
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->ActiveControl(), &t->txt_localizacao);
    EXPECT_EQ(t->txt_descricao.Text(), "POS CAIXA 2");  // in capitals on leaving
    ui::user::Type(t->txt_localizacao, "loja");
    ui::user::PressKey(*t, ui::vbKeyEscape);
    EXPECT_EQ(t->ActiveControl(), &t->txt_descricao);
    ui::user::Type(t->txt_numeroserie, "sn-9");
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->ActiveControl(), &t->txtcodigocredenciadora);
    // No acquirer: the terminal is stored without one.
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Confirma Inclusão? (32) | Dados Atualizados com sucesso! (64)");
    EXPECT_EQ(Terminais(), "4,POS CAIXA 1,FRENTE,SN-4,0,2|5,POS BALCAO,FUNDOS,SN-5,1,nenhuma|"
                           "6,POS CAIXA 2,LOJA,SN-9,0,nenhuma");
    EXPECT_EQ(t->txt_codigo.Text(), "0");
    EXPECT_EQ(t->txt_descricao.Text(), "");
    EXPECT_EQ(t->txt_numeroserie.Text(), "");
    EXPECT_FALSE(t->Alterando());
    t->Unload();

    // A stored one changed, with an acquirer: saved and kept on the screen.
    auto s = Terminal(5);
    EXPECT_EQ(s->chk_inativo.Value(), ui::vbChecked);
    EXPECT_EQ(s->txtcodigocredenciadora.Text(), "");
    CodigoCredenciadora(*s, "1");
    ui::user::Click(s->chk_inativo);
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::ClickButton(s->Toolbar1, "Salvar");
    EXPECT_EQ(Caixas(), "Confirma Alteração? (32) | Dados Atualizados com sucesso! (64)");
    EXPECT_EQ(Linhas("SELECT inativo, fk_credenciadora FROM cadastro_pos WHERE pk_codigo = 5"), "0,1");
    EXPECT_EQ(s->txt_codigo.Text(), "5");
    EXPECT_EQ(s->txtcredenciadora.Text(), "REDE CARTOES SA");
    EXPECT_TRUE(s->Alterando());
}

// The acquirer as its box shows it at the save, however the box was left:
// a code typed over one Enter found is looked up and stored with its name,
// one that names no acquirer is refused with the lookup's message and the
// terminal keeps the acquirer it had.
TEST_F(CadastroPOSLinhaTest, AcquirerTypedWithoutEnterIsLookedUpAtTheSave) {
    struct Caso {
        const char* acao;
        const char* enter;   // looked up by Enter first ("" none)
        const char* tab;     // then typed and left by Tab ("" none)
        const char* caixas;
        const char* gravado;  // the terminal's acquirer after the save
        const char* nome;
    };
    const Caso casos[] = {
        {"typed over one Enter found", "1", "2",
         "Confirma Alteração? (32) | Dados Atualizados com sucesso! (64)", "0,2", "CIELO PAGAMENTOS"},
        {"typed, no acquirer of that code", "", "9", "Credenciadora não localizada! (64)", "0,2", ""},
        {"refused by Enter, then saved", "9", "", "Credenciadora não localizada! (64) | "
                                                  "Credenciadora não localizada! (64)", "0,2", ""},
        {"typed over one Enter found, no acquirer of that code", "1", "9",
         "Credenciadora não localizada! (64)", "0,2", ""},
    };
    auto s = Terminal(5);
    ui::user::Click(s->chk_inativo);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acao);
        caixas->Clear();
        if (*c.enter) {
            if (std::string(c.enter) == "9") caixas->ExpectMsgBox();
            CodigoCredenciadora(*s, c.enter);
        }
        if (*c.tab) {
            // Into the box from another one: its text selected, typed over.
            ui::user::Focus(s->txt_numeroserie);
            ui::user::Type(s->txtcodigocredenciadora, c.tab);
            ui::user::Tab(*s);
        }
        const bool aceita = std::string(c.caixas).find("Confirma") == 0;
        if (aceita)
            caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
        else
            caixas->ExpectMsgBox();
        ui::user::ClickButton(s->Toolbar1, "Salvar");
        EXPECT_EQ(Caixas(), c.caixas);
        EXPECT_EQ(Linhas("SELECT inativo, coalesce(fk_credenciadora::text, 'nenhuma') FROM cadastro_pos "
                         "WHERE pk_codigo = 5"),
                  c.gravado);
        EXPECT_EQ(s->txtcredenciadora.Text(), c.nome);
        if (!aceita) EXPECT_EQ(s->ActiveControl(), &s->txtcodigocredenciadora);
    }
}

TEST_F(CadastroPOSLinhaTest, TerminalRefusalsKeepTheScreen) {
    auto t = Terminal(0);
    ui::user::Type(t->txt_numeroserie, "SN-1");
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Descrição da região inválida! (64)");
    EXPECT_EQ(t->txt_numeroserie.Text(), "SN-1");
    // A new terminal (code 0) cannot be deleted.
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::ClickButton(t->Toolbar1, "Excluir");
    EXPECT_EQ(Caixas(), "Escolha um item para exclusão! (64)");
    EXPECT_EQ(Db().CountRows("cadastro_pos"), 2);
    // A stored one goes and the screen clears.
    auto s = Terminal(4);
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::PressKey(*s, ui::vbKeyF4);
    EXPECT_EQ(Caixas(), "Confirma exclusão do registro? (32) | Registro excluído com sucesso! (64)");
    EXPECT_EQ(Linhas("SELECT pk_codigo FROM cadastro_pos"), "5");
    EXPECT_EQ(s->txt_codigo.Text(), "0");
    EXPECT_FALSE(s->Alterando());
}

TEST_F(CadastroPOSLinhaTest, LineGroupByTheSubGroupLookupMaskedOnLeaving) {
    auto t = Linha(0);
    EXPECT_EQ(t->ActiveControl(), &t->txt_codigo_grupo);
    // Digits alone are cut into the levels (2 and 2) when the box is left.
    ui::user::Type(t->txt_codigo_grupo, "0102");
    ui::user::Focus(t->txt_descricao);
    EXPECT_EQ(t->txt_codigo_grupo.Text(), "01.02");
    // Enter finds the sub-group by the code without its mask.
    t->txt_codigo_grupo.SetFocus();
    ui::user::PressKey(*t, ui::vbKeyReturn);
    EXPECT_EQ(t->lbl_nome_grupo.Caption(), "GRAOS");
    EXPECT_EQ(t->ActiveControl(), &t->txt_descricao);
    EXPECT_EQ(t->txt_codigo_grupo.Text(), "01.02");
    // Esc in the description goes back to the group.
    ui::user::PressKey(*t, ui::vbKeyEscape);
    EXPECT_EQ(t->ActiveControl(), &t->txt_codigo_grupo);

    // An empty box opens the sub-group lookup.
    t->txt_codigo_grupo.SetText("");
    telas->ExpectModal<consulta_grupo>("consulta_grupo", [](consulta_grupo& g) {
        EXPECT_EQ(g.bytStatus, 2);
        g.Unload();
    });
    ui::user::PressKey(*t, ui::vbKeyReturn);
}

TEST_F(CadastroPOSLinhaTest, LineSavesAfterItsChecks) {
    auto t = Linha(0);
    // A group of zeros typed and left without Enter is no group: the save
    // looks it up as Enter does, and the lookup refuses it.
    ui::user::Type(t->txt_codigo_grupo, "0");
    ui::user::Type(t->txt_descricao, "feijao");
    EXPECT_EQ(t->txt_codigo_grupo.Text(), "00.00");
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Grupo de produto não localizado ou inativo no sistema! (64)");
    // The activation after the box puts the focus back on the group; the
    // description, left, is in capitals.
    EXPECT_EQ(t->ActiveControl(), &t->txt_codigo_grupo);
    EXPECT_EQ(t->txt_descricao.Text(), "FEIJAO");

    // A group written there that is not registered: refused by the line's
    // checks, nothing saved.
    t->txt_codigo_grupo.SetText("99.99");
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::ClickButton(t->Toolbar1, "Salvar");
    EXPECT_EQ(Caixas(), "Escolha grupo para relacionar a linha de produtos! (64)");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_cad_linha_produto"), "1");

    // A new line: asked, saved with the group unmasked, the screen cleared.
    t->txt_codigo_grupo.SetText("01.02");
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::ClickButton(t->Toolbar1, "Salvar");
    EXPECT_EQ(Caixas(), "Confirma Inclusão? (32) | Dados Atualizados com sucesso! (64)");
    EXPECT_EQ(Linhas("SELECT pk_codigo, descricao, fk_grupo, inativo FROM tb_cad_linha_produto ORDER BY pk_codigo"),
              "2,ARROZ,0102,0|3,FEIJAO,0102,0");
    EXPECT_EQ(t->txt_codigo.Text(), "0");
    EXPECT_EQ(t->txt_descricao.Text(), "");
    EXPECT_EQ(t->txt_codigo_grupo.Text(), "");
    EXPECT_FALSE(t->Alterando());

    // A stored line: shown masked with its group's name, changed and kept.
    t->Unload();
    auto s = Linha(2);
    EXPECT_EQ(s->txt_codigo_grupo.Text(), "01.02");
    EXPECT_EQ(s->lbl_nome_grupo.Caption(), "GRAOS");
    EXPECT_EQ(s->ActiveControl(), &s->txt_descricao);
    ui::user::Click(s->chk_inativo);
    caixas->Clear();
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();
    ui::user::PressKey(*s, ui::vbKeyF6);
    EXPECT_EQ(Caixas(), "Confirma Alteração? (32) | Dados Atualizados com sucesso! (64)");
    EXPECT_EQ(Linhas("SELECT inativo FROM tb_cad_linha_produto WHERE pk_codigo = 2"), "1");
    EXPECT_EQ(s->txt_codigo.Text(), "2");
    EXPECT_TRUE(s->Alterando());
    // F7 clears, the inactive tick too.
    ui::user::PressKey(*s, ui::vbKeyF7);
    EXPECT_EQ(s->txt_codigo.Text(), "0");
    EXPECT_EQ(s->chk_inativo.Value(), ui::vbUnchecked);
}

TEST_F(CadastroPOSLinhaTest, LineLookupEditsAndTheDisplayOpensTheLine) {
    cDisplayCadastros().ConsultaLinhaProduto(true, {}, false);
    auto* consulta = dynamic_cast<consulta_linhaproduto*>(ui::FindOpenForm("Consulta Linha de Produtos"));
    ASSERT_NE(consulta, nullptr);
    ui::user::Type(consulta->txt_condicao, "");
    ui::user::Keystroke(*consulta, ui::vbKeyReturn);
    ASSERT_EQ(consulta->grdOutlook.DataRowCount(), 1);
    telas->ExpectModal<cadastro_linha_produto>("cadastro_linha_produto", [](cadastro_linha_produto& l) {
        EXPECT_EQ(l.txt_descricao.Text(), "ARROZ");
        ui::user::ClickButton(l.Toolbar1, "Sair");
    });
    ui::user::DoubleClickCell(consulta->grdOutlook, consulta->grdOutlook.RowBase(), 2);
    consulta->Unload();

    // Modal (1): shown and let go when closed; modeless (0): the one screen.
    telas->ExpectModal<cadastro_linha_produto>("cadastro_linha_produto", [](cadastro_linha_produto& l) {
        EXPECT_EQ(l.txt_codigo.Text(), "0");
        ui::user::PressKey(l, ui::vbKeyF10);
    });
    cDisplayCadastros().CadastroLinhaProduto(1);
    cDisplayCadastros().CadastroLinhaProduto(0);
    auto* modeless = ui::FindOpenForm("Cadastro de Linha de Produtos");
    ASSERT_NE(modeless, nullptr);
    cDisplayCadastros().CadastroLinhaProduto(0);
    EXPECT_EQ(ui::FindOpenForm("Cadastro de Linha de Produtos"), modeless);
}

}  // namespace
