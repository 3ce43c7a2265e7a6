// The sales-goal product-link screen over the real product and link
// tables: the three options, the ticks saved as links, "X", a refused save
// that keeps the ticks; and the registration display's members that open
// the screens of the catalogue.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/consultas/frm_consulta_cadastros.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/metas/mov_meta_vendas_vinculo_produto.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <string>

namespace {

// Each test starts from the same four products: A1 and F1 are linked, M1 is active but unlinked,
// and X1 is inactive, so no search should list it. The form is shown and driven through its own
// controls, and results are read from the grid or from the link table.
class VinculoMetaVendasTelaTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Db().Exec("DELETE FROM tb_movimento_meta_vendas_vinculo; DELETE FROM produto; "
                  "INSERT INTO produto (codigo, subcodigo, descricao, inativo) VALUES "
                  "('A1', 1, 'ARROZ 5KG', 0), ('F1', 2, 'FEIJAO 1KG', 0), ('M1', 3, 'MILHO 1KG', 0), "
                  "('X1', 4, 'INATIVO', 1); "
                  "INSERT INTO tb_movimento_meta_vendas_vinculo VALUES (1, 'A1'), (2, 'F1')");
        // The default instance is also the one the registration display opens, which the last test
        // relies on when it compares pointers.
        tela = &ui::DefaultInstance<mov_meta_vendas_vinculo_produto>();
        tela->Show(ui::Modality::Modeless);
    }
    void TearDown() override {
        // Releasing the form gives the next test a new one; otherwise its toggle state, filter and
        // rows would carry over.
        ui::ReleaseDefaultInstance<mov_meta_vendas_vinculo_produto>();
        TelasCadastroTest::TearDown();
    }
    void Pesquisa(ui::OptionButton& opcao) {
        ui::user::Click(opcao);
        ui::user::Click(tela->ubtPesquisar);
    }
    // The rows as "code:tick".
    std::string Grade() const {
        std::string r;
        const auto& g = tela->uGradeVinculo;
        // Data rows start at RowBase(), not necessarily at 0. Columns 1 and 0 are the code and the
        // tick, so two linked products read "A1:True,F1:True".
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            r += (r.empty() ? "" : ",") + g.CellText(l, 1) + ":" + g.CellText(l, 0);
        return r;
    }
    // linha counts data rows from 0; the tick is written as the same "True" or "False" text the
    // form reads when saving.
    void Marca(int linha, bool marcada) {
        tela->uGradeVinculo.SetCellText(tela->uGradeVinculo.RowBase() + linha, 0, marcada ? "True" : "False");
    }
    std::string Vinculados() {
        return Linhas("SELECT fk_produto FROM tb_movimento_meta_vendas_vinculo ORDER BY fk_produto");
    }

    mov_meta_vendas_vinculo_produto* tela = nullptr;
};

// One pass through unlinking, linking and a search by product. Each step builds on the links the
// step before it left in the table, so their order matters.
TEST_F(VinculoMetaVendasTelaTest, LinkedListedTickedAndUntickingOneUnlinksIt) {
    EXPECT_EQ(tela->uGradeVinculo.ColumnHeader(0), "    Sel.");
    EXPECT_FALSE(tela->uGradeVinculo.ColumnVisible(3));
    Pesquisa(tela->uoptVinculados);
    EXPECT_EQ(Grade(), "A1:True,F1:True");
    Marca(1, false);
    caixas->ExpectMsgBox();
    ui::user::Click(tela->ubSalvar);
    EXPECT_EQ(Caixas(), "Vínculo salvo com sucesso! (64)");
    EXPECT_EQ(Vinculados(), "A1");
    // A successful save empties the grid, which is why each later step searches again before it
    // touches a row.
    EXPECT_EQ(tela->uGradeVinculo.DataRowCount(), 0);

    // Unlinked ones listed unticked; ticking one and saving links it.
    Pesquisa(tela->uoptNaoVinculados);
    EXPECT_EQ(Grade(), "F1:False,M1:False");
    Marca(1, true);
    caixas->Clear();
    caixas->ExpectMsgBox();
    ui::user::Click(tela->ubSalvar);
    EXPECT_EQ(Vinculados(), "A1|M1");

    // "Todos" with one product: that product, ticked when linked.
    tela->utxtIdProduto.SetFocus();
    // Typed in lower case on purpose: the lookup must replace it with the stored code "M1" before
    // the search uses it.
    tela->utxtIdProduto.SetText("m1");
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(tela->utxtIdProduto.Text(), "M1");
    EXPECT_EQ(tela->utxtNomeProduto.Text(), "MILHO 1KG");
    Pesquisa(tela->uoptTodos);
    EXPECT_EQ(Grade(), "M1:True");
}

TEST_F(VinculoMetaVendasTelaTest, XTogglesEveryTickAndAnEmptySearchKeepsTheRows) {
    Pesquisa(tela->uoptTodos);
    EXPECT_EQ(Grade(), "A1:True,F1:True,M1:False");
    ui::user::Click(tela->ubtSelecionaTudo);
    EXPECT_EQ(Grade(), "A1:True,F1:True,M1:True");
    ui::user::Click(tela->ubtSelecionaTudo);
    // The second click clears A1 and F1 too, although the search had ticked them: the button sets
    // one value for all rows.
    EXPECT_EQ(Grade(), "A1:False,F1:False,M1:False");
    // A search after it starts the toggle again: the first "X" ticks.
    Pesquisa(tela->uoptTodos);
    ui::user::Click(tela->ubtSelecionaTudo);
    EXPECT_EQ(Grade(), "A1:True,F1:True,M1:True");
    // Nothing found (an inactive product): the rows stay.
    tela->utxtIdProduto.SetText("X1");
    ui::user::Click(tela->ubtPesquisar);
    EXPECT_EQ(Grade(), "A1:True,F1:True,M1:True");
    // The screen takes no function key.
    ui::user::PressKey(*tela, ui::vbKeyF3);
    // The F3 label stands by the "Limpar" button, yet the key must leave the three rows alone; the
    // click after it is what clears them.
    EXPECT_EQ(tela->uGradeVinculo.DataRowCount(), 3);
    ui::user::Click(tela->ubtLimpar);
    EXPECT_EQ(tela->uGradeVinculo.DataRowCount(), 0);
    EXPECT_EQ(tela->utxtIdProduto.Text(), "");
    EXPECT_TRUE(tela->uoptTodos.Value());
}

TEST_F(VinculoMetaVendasTelaTest, ARefusedSaveKeepsTheTicks) {
    // An empty grid: nothing to save.
    caixas->ExpectMsgBox();
    ui::user::Click(tela->ubSalvar);
    EXPECT_EQ(Caixas(), "Não há dados a serem gravados! (48)");

    Pesquisa(tela->uoptNaoVinculados);
    Marca(0, true);
    // Makes the insert into the link table fail, so ticking M1 and saving runs into an error
    // halfway through.
    Falha("tb_movimento_meta_vendas_vinculo", "INSERT");
    caixas->Clear();
    caixas->ExpectInputBox("");  // the central error report
    caixas->ExpectMsgBox();
    ui::user::Click(tela->ubSalvar);
    EXPECT_NE(Caixas().find("Ocorreu um problema ao Criar os dados na tabela tb_movimento_meta_vendas_vinculo! (48)"),
              std::string::npos);
    // The table still holds the two seeded links and M1 keeps its tick, because the form clears
    // itself only when the result says the save worked.
    EXPECT_EQ(Vinculados(), "A1|F1");
    EXPECT_EQ(Grade(), "M1:True");
}

TEST_F(VinculoMetaVendasTelaTest, DisplayMembersOpenTheirScreens) {
    struct Membro {
        const char* legenda;
        std::function<void()> abre;
    };
    // Each entry pairs a window caption with the call that should open it; the loop finds the form
    // by that caption, so a changed caption fails here as well.
    const Membro membros[] = {
        {"Definição de vínculo para meta de vendas", [] { cDisplayCadastros().CadastroMetaVendasVinculoProduto(); }},
        {"Grupo de apresentação produto", [] { cDisplayCadastros().CadastroGrupoApresentacao(); }},
        {"Cadastro de Linha de Produtos", [] { cDisplayCadastros().CadastroLinhaProduto(0); }},
        {"Consulta Cadastro POS", [] { cDisplayCadastros().CadastroPOS(); }},
    };
    for (const Membro& m : membros) {
        SCOPED_TRACE(m.legenda);
        m.abre();
        ui::Form* aberta = ui::FindOpenForm(m.legenda);
        ASSERT_NE(aberta, nullptr);
        EXPECT_TRUE(aberta->IsLoaded());
    }
    // Modeless and kept: a second call brings the same screen forward.
    auto* vinculo = ui::FindOpenForm("Definição de vínculo para meta de vendas");
    cDisplayCadastros().CadastroMetaVendasVinculoProduto();
    EXPECT_EQ(ui::FindOpenForm("Definição de vínculo para meta de vendas"), vinculo);
    // The display reused the form opened in SetUp and did not create a second one.
    EXPECT_EQ(vinculo, tela);
}

}  // namespace
