// The TEF manager lookup over the real manager table: the criteria offered
// per field, a search that finds nothing keeping the rows, the CNPJ shown
// and handed over masked, the edit without a row, the clearing, and the
// display member that opens it.
#include "TelasCadastroTest.h"

#include <domain/financeiro/cDPGerenciadorTEF.h>
#include <screens/registration/cDisplayCadastros.h>
#include <screens/registration/consulta_gerenciador_tef.h>

#include <ui/Input.h>

#include <string>
#include <vector>

namespace {

// Each test starts from the same two managers, opens the lookup with Abre, searches through Busca
// and then reads the grid, the boxes or the record the screen hands over.
class ConsultaGerenciadorTefTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // Restarting the identity gives SITEF LOJA code 1 and PAYGO BALCAO code 2 on every run,
        // and the tests search by those codes. The CNPJs are stored as bare digits, so any mask a
        // test sees was added after the insert.
        Db().Exec(
            "TRUNCATE tb_gerenciador_tef RESTART IDENTITY; "
            "INSERT INTO tb_gerenciador_tef (descricao, endereco_pasta_principal, nome_executavel_gerenciador, cnpj) "
            "VALUES ('SITEF LOJA', '/opt/sitef', 'clisitef', '12345678000199'), "
            "('PAYGO BALCAO', '/opt/paygo', 'paygo', '98765432000110')");
    }
    // Shown modeless so that Show returns and the test can drive the screen while it is open.
    std::shared_ptr<consulta_gerenciador_tef> Abre() {
        auto t = ui::New<consulta_gerenciador_tef>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    static std::vector<std::string> Itens(const ui::ComboBox& c) {
        std::vector<std::string> r;
        for (int i = 0; i < c.ListCount(); ++i) r.push_back(c.List(i));
        return r;
    }
    // The field goes before the criterion, because choosing a field refills the criteria list. The
    // condition is emptied so that nothing from an earlier search stays in it.
    static void Busca(consulta_gerenciador_tef& t, const char* campo, const char* criterio, const char* valor) {
        ui::user::ChooseItem(t.cbo_campo, campo);
        ui::user::ChooseItem(t.cbo_criterio, criterio);
        t.txt_condicao.SetText("");
        ui::user::Type(t.txt_condicao, valor);
        ui::user::Click(t.btnPesquisar);
    }
};

TEST_F(ConsultaGerenciadorTefTest, CriteriaFollowTheField) {
    const std::vector<std::string> texto = {"Contém", "Inicia", "Termina", "Igual"};
    const std::vector<std::string> codigo = {"Contém", "Inicia", "Termina", "Igual", "Maior", "Menor"};
    auto t = Abre();
    EXPECT_EQ(Itens(t->cbo_campo), (std::vector<std::string>{"Código", "Descrição"}));
    EXPECT_EQ(t->cbo_campo.ListIndex(), -1);
    EXPECT_EQ(t->cbo_criterio.ListCount(), 0);  // until a field is chosen
    ui::user::ChooseItem(t->cbo_campo, "Código");
    EXPECT_EQ(Itens(t->cbo_criterio), codigo);
    ui::user::ChooseItem(t->cbo_campo, "Descrição");
    EXPECT_EQ(Itens(t->cbo_criterio), texto);
    ui::user::ChooseItem(t->cbo_campo, "Código");
    ui::user::Click(t->btnLimpa);
    // Clearing does not return the list to its empty opening state: with Código chosen it drops
    // from six criteria to the four for text.
    EXPECT_EQ(Itens(t->cbo_criterio), texto);
}

TEST_F(ConsultaGerenciadorTefTest, SearchShowsTheCnpjMaskedAndNothingFoundKeepsTheRows) {
    auto t = Abre();
    Busca(*t, "Descrição", "Contém", "SITEF");
    // Stops the test here if the row is missing, as the cells below are read from it.
    ASSERT_EQ(t->grdOutlook.DataRowCount(), 1);
    const int linha = t->grdOutlook.RowBase();
    EXPECT_EQ(t->grdOutlook.CellText(linha, t->grdOutlook.ColumnIndex("Codigo")), "1");
    EXPECT_EQ(t->grdOutlook.CellText(linha, t->grdOutlook.ColumnIndex("EnderecoExecutavel")), "clisitef");
    EXPECT_EQ(t->grdOutlook.CellText(linha, t->grdOutlook.ColumnIndex("cnpj")), "12.345.678/0001-99");

    // No description equals NENHUM, so the grid must still hold the row of the search before.
    Busca(*t, "Descrição", "Igual", "NENHUM");
    EXPECT_EQ(ColunaDaGrade(t->grdOutlook, t->grdOutlook.ColumnIndex("Descricao")), "SITEF LOJA");

    // Codes 1 and 2 are both above 0, so this search replaces the kept row with both managers.
    Busca(*t, "Código", "Maior", "0");
    EXPECT_EQ(ColunaDaGrade(t->grdOutlook, t->grdOutlook.ColumnIndex("Descricao")), "SITEF LOJA,PAYGO BALCAO");

    ui::user::Click(t->btnLimpa);
    EXPECT_EQ(t->grdOutlook.DataRowCount(), 0);
    EXPECT_EQ(t->txt_condicao.Text(), "");
}

TEST_F(ConsultaGerenciadorTefTest, EditHandsTheRowOverWithTheMaskedCnpjAndNeedsARow) {
    auto t = Abre();
    // The box is expected before the click, since it opens while the click is being handled.
    caixas->ExpectMsgBox();
    ui::user::Click(t->btnEditar);
    EXPECT_EQ(caixas->LastBox().prompt, "Não há nenhum registro selecionado!");
    EXPECT_EQ(caixas->LastBox().title, "Atenção");
    EXPECT_EQ(caixas->LastBox().ButtonSet(), 0);

    // Only code 2 matches, so the first grid row is PAYGO BALCAO and the click selects it.
    Busca(*t, "Código", "Igual", "2");
    ui::user::ClickCell(t->grdOutlook, t->grdOutlook.RowBase(), t->grdOutlook.ColumnIndex("Descricao"));
    auto g = t->GerenciadorSelecionado();
    // The fields below are read through g, so an empty result has to end the test.
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Codigo, 2);
    EXPECT_EQ(g->Descricao, "PAYGO BALCAO");
    EXPECT_EQ(g->EnderecoPastaPrincipal, "/opt/paygo");
    EXPECT_EQ(g->EnderecoExecutavel, "paygo");
    EXPECT_EQ(g->CNPJ, "98.765.432/0001-10");
}

TEST_F(ConsultaGerenciadorTefTest, DisplayMemberOpensItModeless) {
    cDisplayCadastros().ConsultaGerenciadorTEF();
    auto* tela = ui::FindOpenForm("Consulta Gerenciador TEF");
    ASSERT_NE(tela, nullptr);
    EXPECT_NE(dynamic_cast<consulta_gerenciador_tef*>(tela), nullptr);
    // The test found this screen by its caption and holds no owning pointer, so it closes it
    // itself.
    tela->Unload();
}

}  // namespace
