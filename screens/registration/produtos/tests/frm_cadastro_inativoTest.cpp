// The product release and block screen over the real product mapper: the
// work modes by the store's e-commerce setting, the search, the marks and the
// save of every listed product's mark into the mode's switch.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/frame/frm_help.h>
#include <screens/registration/produtos/frm_cadastro_inativo.h>

#include <domain/resultados/dtoTelasConsulta.h>

#include <rt/Collection.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>
#include <vector>

namespace {

// Runs the screen through searches, marks and saves on three seeded products whose switches
// differ, and checks both the grid icons and the stored columns. Abre shows the form's shared
// default instance, Pesquisa picks a mode and searches, and Marcas turns the icons into a short
// text such as "-01,+02". Because that instance keeps its state, it is released after each test,
// and also between rounds where a test opens the screen more than once. Semeia stands apart from
// SetUp so that a test can restore the products before each of its cases.
class CadastroInativoTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Semeia();
    }
    void Semeia() {
        // The switches are spread so that modes can be told apart: 01 is blocked but active, 02 is
        // inactive, blocked and on the scale list, 03 has none of these. Product 02 also has zero
        // stock and is still listed by the searches below. The e-commerce setting starts at 0.
        Db().Exec("DELETE FROM tb_produto_balanca_automatica; DELETE FROM produto; DELETE FROM estoque; "
                  "DELETE FROM grupo; DELETE FROM dados_impressora; "
                  "INSERT INTO dados_impressora (fk_empresa, decimal_estoque, integracao_ecommerce) VALUES (3, 3, 0); "
                  "INSERT INTO grupo (codigo, nome, empresa) VALUES ('G1', 'MERCEARIA', 3); "
                  "INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, marca, inativo, "
                  "bloqueia_movimentacao) VALUES ('01', 1, 'ARROZ', 'G1', 'TIO', 0, 1), "
                  "('02', 2, 'FEIJAO', 'G1', 'KI', 1, 1), ('03', 3, 'OVO', 'G1', 'CISNE', 0, 0); "
                  "INSERT INTO estoque (codigo_do_produto, empresa, quantidade) VALUES ('01', 3, 5), ('02', 3, 0), "
                  "('03', 3, 2); INSERT INTO tb_produto_balanca_automatica VALUES ('02')");
    }
    void TearDown() override {
        // The form goes before the base fixture is taken down. Left alive, the same instance with
        // its mode, text and grid would be handed to the next test.
        ui::ReleaseDefaultInstance<frm_cadastro_inativo>();
        TelasCadastroTest::TearDown();
    }
    // The reference is not an owner. It is valid until the default instance is released, so a loop
    // that releases the form must call this again.
    frm_cadastro_inativo& Abre() {
        auto& t = ui::DefaultInstance<frm_cadastro_inativo>();
        t.Show(ui::Modality::Modeless);
        return t;
    }
    // The mode chosen as the user does it, then a search of every product
    // (description "contains" nothing typed but a blank).
    static void Pesquisa(frm_cadastro_inativo& t, const char* modo, const char* condicao = "A") {
        // The mode comes before the search because choosing one empties the grid. With the default
        // "A" the search lists 01 and 02 and leaves 03 out.
        ui::user::ChooseItem(t.cboModoTrabalho, modo);
        ui::user::Focus(t.cbo_campo);
        ui::user::Type(t.txt_condicao, condicao);
        ui::user::PressKey(t, ui::vbKeyReturn);
    }
    // The marks of the grid, "+" for CHECK and "-" for UNCHECK, with the code.
    static std::string Marcas(const frm_cadastro_inativo& t) {
        const auto& g = t.grdOutlook;
        // The image list counts its icons from one and the cells from zero, hence the minus one.
        // Without it the comparison would look for the neighbouring icon.
        const int check = t.ilsIcons.Index("CHECK") - 1;
        std::string r;
        // Whatever is not the CHECK icon counts as "-", also a cell without an icon. A row without
        // a product therefore adds a bare "-", as in "+01,+02,-".
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            r += (r.empty() ? "" : ",") + std::string(g.CellIcon(l, g.ColumnIndex("Complete")) == check ? "+" : "-") +
                 g.CellText(l, "Codigo");
        return r;
    }
    // Pairs each entry with its ItemData number, because the position in the list does not give
    // the mode: the scale mode stands at index 3 with number 5, and e-commerce follows at index 4
    // with number 4.
    static std::vector<std::string> Modos(const frm_cadastro_inativo& t) {
        std::vector<std::string> r;
        for (int i = 0; i < t.cboModoTrabalho.ListCount(); ++i)
            r.push_back(t.cboModoTrabalho.List(i) + "=" + std::to_string(t.cboModoTrabalho.ItemData(i)));
        return r;
    }
};

TEST_F(CadastroInativoTest, ModosConformeIntegracaoEcommerce) {
    const std::vector<std::string> base = {"Inativar/Ativar produtos=1", "Enviar produtos p/ Pocket=2",
                                           "Bloqueio da Movimentacao=3", "Balança Automática=5"};
    for (int ecommerce : {0, 1}) {
        // The setting has to be stored before the form opens, since the list of modes and the
        // toolbar button are checked right after Show.
        Db().Exec("UPDATE dados_impressora SET integracao_ecommerce = " + std::to_string(ecommerce));
        auto& t = Abre();
        // A copy, so the e-commerce entry added for one round does not end up in the base list.
        auto esperado = base;
        if (ecommerce) esperado.push_back("Disponibilizar e-commerce=4");
        EXPECT_EQ(Modos(t), esperado);
        EXPECT_EQ(t.Toolbar1.ButtonByCaption("S.e-commerce")->Enabled(), ecommerce == 1);
        EXPECT_EQ(t.cboModoTrabalho.ListIndex(), 0);
        EXPECT_EQ(t.ActiveControl(), &t.cboModoTrabalho);
        EXPECT_EQ(t.cbo_campo.Text(), "Descrição");
        EXPECT_EQ(t.cbo_criterio.Text(), "contém");
        t.Unload();
        ui::ReleaseDefaultInstance<frm_cadastro_inativo>();
    }
}

TEST_F(CadastroInativoTest, PesquisaMostraInativosComMarcaDoModo) {
    auto& t = Abre();
    Pesquisa(t, "Inativar/Ativar produtos");
    // ARROZ and FEIJAO, inactive; OVO has no A.
    EXPECT_EQ(Marcas(t), "-01,+02");
    // The ID column matches the seeded subcodigo, 1 and 2, while the marks above carry the codes
    // 01 and 02.
    EXPECT_EQ(ColunaDaGrade(t.grdOutlook, t.grdOutlook.ColumnIndex("ID")), "1,2");
    EXPECT_EQ(ColunaDaGrade(t.grdOutlook, t.grdOutlook.ColumnIndex("Marca")), "TIO,KI");

    // A mode click empties the grid: no marks of one mode under another.
    ui::user::ChooseItem(t.cboModoTrabalho, "Bloqueio da Movimentacao");
    EXPECT_EQ(t.grdOutlook.DataRowCount(), 0);
    ui::user::Focus(t.cbo_campo);
    ui::user::Type(t.txt_condicao, "A");
    ui::user::PressKey(t, ui::vbKeyReturn);
    // The same two products now show the block switch, which is 1 for both, so 01 changes from "-"
    // to "+" although nothing was saved.
    EXPECT_EQ(Marcas(t), "+01,+02");

    // The scale mode hides the zero-quantity box, the others show it.
    EXPECT_TRUE(t.chk_quantidade.Visible());
    Pesquisa(t, "Balança Automática");
    EXPECT_FALSE(t.chk_quantidade.Visible());
    // In this mode the mark stands for a row in the scale table and not for a column of the
    // product: 02 has such a row, 01 has none.
    EXPECT_EQ(Marcas(t), "-01,+02");
    ui::user::ChooseItem(t.cboModoTrabalho, "Enviar produtos p/ Pocket");
    ui::user::Focus(t.cbo_campo);
    EXPECT_TRUE(t.chk_quantidade.Visible());
}

TEST_F(CadastroInativoTest, MarcarPulaLinhasVaziasEUmCliqueAlterna) {
    auto& t = Abre();
    Pesquisa(t, "Inativar/Ativar produtos");
    auto& g = t.grdOutlook;
    const int vazia = g.AddRow();  // a row without a product
    ui::user::ClickButton(t.Toolbar1, "Marcar");
    const int check = t.ilsIcons.Index("CHECK") - 1;
    EXPECT_EQ(Marcas(t), "+01,+02,-");
    EXPECT_NE(g.CellIcon(vazia, g.ColumnIndex("Complete")), check);
    ui::user::ClickButton(t.Toolbar1, "Desmarcar");
    EXPECT_EQ(Marcas(t), "-01,-02,-");
    // One click on the mark column flips just that row: 01 goes from "-" to "+" while 02 stays
    // unmarked.
    ui::user::ClickCell(g, g.RowBase(), g.ColumnIndex("Complete"));
    EXPECT_EQ(Marcas(t), "+01,-02,-");
    ui::user::ClickCell(g, g.RowBase(), g.ColumnIndex("Descricao"));  // no edit, no flip
    EXPECT_EQ(Marcas(t), "+01,-02,-");
}

// Every listed product gets its row's mark: unchanged rows are written too.
TEST_F(CadastroInativoTest, SalvarGravaAMarcaDeCadaProdutoNaColunaDoModo) {
    // One work mode with the query that reads its switch and the rows expected after the save. The
    // scale mode lists the products present in its table, so an unmarked product is missing there
    // instead of showing 0.
    struct Caso {
        const char* modo;
        const char* consulta;
        const char* esperado;
    };
    const Caso casos[] = {
        // 01 marked now, 02 unmarked now (it was inactive), 03 not listed.
        {"Inativar/Ativar produtos", "SELECT codigo, inativo FROM produto ORDER BY 1", "01,1|02,0|03,0"},
        // 02 was blocked and loses its block.
        {"Bloqueio da Movimentacao", "SELECT codigo, bloqueia_movimentacao FROM produto ORDER BY 1", "01,1|02,0|03,0"},
        // 02 leaves the scale list, 01 joins it.
        {"Balança Automática", "SELECT fk_produto FROM tb_produto_balanca_automatica ORDER BY 1", "01"},
    };
    for (const auto& c : casos) {
        // The previous case's save changed the products, so each case starts again from the seeded
        // switches.
        Semeia();
        auto& t = Abre();
        Pesquisa(t, c.modo);
        auto& g = t.grdOutlook;
        // Clearing the marks first gives the modes the same start. The block mode opens as
        // "+01,+02", becomes "-01,-02", and the click leaves "+01,-02", which is what the save has
        // to write.
        ui::user::ClickButton(t.Toolbar1, "Desmarcar");
        ui::user::ClickCell(g, g.RowBase(), g.ColumnIndex("Complete"));  // 01
        caixas->ExpectMsgBox();
        ui::user::PressKey(t, ui::vbKeyF6);
        EXPECT_EQ(caixas->LastBox().prompt, "Produtos atualizados com sucesso!") << c.modo;
        EXPECT_EQ(Linhas(c.consulta), c.esperado) << c.modo;
        // A save empties the grid and puts the focus back on the search text, ready for the next
        // search.
        EXPECT_EQ(g.DataRowCount(), 0) << c.modo;
        EXPECT_EQ(t.ActiveControl(), &t.txt_condicao) << c.modo;
        t.Unload();
        ui::ReleaseDefaultInstance<frm_cadastro_inativo>();
    }
}

TEST_F(CadastroInativoTest, PesquisaSemResultadoSalvaComSucesso) {
    auto& t = Abre();
    Pesquisa(t, "Inativar/Ativar produtos", "NADA ASSIM");
    EXPECT_EQ(t.grdOutlook.DataRowCount(), 0);
    caixas->ExpectMsgBox();
    ui::user::ClickButton(t.Toolbar1, "Salvar");
    EXPECT_EQ(caixas->LastBox().prompt, "Produtos atualizados com sucesso!");
    // With no listed product there is nothing to write, yet the success box still comes. Product
    // 02 keeps its 1, so an empty grid is not taken as "unmark the rest".
    EXPECT_EQ(Linhas("SELECT codigo, inativo FROM produto ORDER BY 1"), "01,0|02,1|03,0");
}

TEST_F(CadastroInativoTest, AjudaNaoApagaPesquisaNemMarcasELimparTelaApaga) {
    auto& t = Abre();
    Pesquisa(t, "Inativar/Ativar produtos");
    ui::user::ClickButton(t.Toolbar1, "Marcar");
    telas->ExpectModal<frm_help>("frm_help", [](frm_help& h) { h.Unload(); });
    ui::user::PressKey(t, ui::vbKeyF1);
    // "+01,+02" differs from the stored "-01,+02", so a search repeated on return from the help
    // would be noticed here.
    EXPECT_EQ(Marcas(t), "+01,+02");
    EXPECT_EQ(t.txt_condicao.Text(), "A");

    // A mode other than the first is chosen so that the index 0 checked below can only come from
    // "Limpar Tela".
    ui::user::ChooseItem(t.cboModoTrabalho, "Bloqueio da Movimentacao");
    ui::user::ClickButton(t.Toolbar1, "Limpar Tela");
    EXPECT_EQ(t.grdOutlook.DataRowCount(), 0);
    EXPECT_EQ(t.txt_condicao.Text(), "");
    EXPECT_EQ(t.cboModoTrabalho.ListIndex(), 0);
    EXPECT_EQ(t.ActiveControl(), &t.cboModoTrabalho);
}

}  // namespace
