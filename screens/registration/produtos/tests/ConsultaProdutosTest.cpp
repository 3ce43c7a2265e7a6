// The product, product-group and billing-form lookups as the registration
// display opens them, over the real product, group and billing-form tables:
// the pick protocol with each member's extra inputs (product type and the
// billing form's direction, the group's status), the fetch by code, the
// maintenance mode whose Enter edits, and the member's own keys.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <screens/registration/consultas/consulta_faturamento.h>
#include <screens/registration/consultas/consulta_grupo.h>
#include <screens/registration/consultas/consulta_produtos.h>
#include <screens/registration/frame/cDisplayCadastros.h>
#include <screens/registration/produtos/Cadastro_grupo.h>

#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <string>

namespace {

// Calls the lookups through cDisplayCadastros and checks both what the screens list and the object
// handed back to the caller. With false as first argument, an object that holds a code is filled
// from the table with no screen, while one without a code opens the lookup as a modal; with true
// the lookup stays open for maintenance. A modal runs inside the call, so its steps are queued
// with ExpectModal beforehand and must end by closing the screen. The shared pointer passed in is
// also the result, and a lookup closed without a pick leaves it untouched.
class ConsultaProdutosTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        // The four billing forms cover both directions, and 4 is inactive. Products A1 and D4 are
        // active and of type R, B2 is of type C and C3 is inactive, so type, direction and status
        // each have rows on both sides.
        Db().Exec("DELETE FROM produto; DELETE FROM estoque; DELETE FROM grupo; DELETE FROM cadastro_unidades; "
                  "DELETE FROM forma_faturamento; "
                  "INSERT INTO grupo (codigo, nome, empresa, status) VALUES ('01', 'MERCEARIA', 3, 1), "
                  "('0101', 'CEREAIS', 3, 2), ('02', 'LIMPEZA', 3, 1); "
                  "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'); "
                  "INSERT INTO produto (codigo, subcodigo, descricao, codigo_grupo, codigo_unidade, unidade, marca, "
                  "industria_revenda, inativo, preco_varejo, preco_atacado) VALUES "
                  "('A1', 1, 'ARROZ', '01', 1, 'UN', 'TIO', 'R', 0, 1234.5, 1100), "
                  "('B2', 2, 'BALDE', '02', 1, 'UN', 'PLAS', 'C', 0, 10, 9), "
                  "('C3', 3, 'CAFE', '01', 1, 'UN', 'BOM', 'R', 1, 20, 18), "
                  "('D4', 4, 'DOCE DE ABOBORA', '01', 1, 'UN', 'VO', 'R', 0, 5, 4); "
                  "INSERT INTO estoque (codigo_do_produto, empresa, quantidade) VALUES ('A1', 3, 1), ('B2', 3, 1), "
                  "('C3', 3, 1), ('D4', 3, 1); "
                  "INSERT INTO forma_faturamento (codigo, descricao, empresa, entrada_saida, inativo) VALUES "
                  "(1, 'VENDA', 3, 'S', 0), (2, 'COMPRA', 3, 'E', 0), (3, 'DEVOLUCAO DE VENDA', 3, 'E', 0), "
                  "(4, 'BONIFICACAO', 3, 'S', 1)");
    }
    // Works for a lookup with these three boxes. Typing leaves the focus in the condition box,
    // where Enter runs the search; Enter in the grid acts on the row instead.
    template <class Tela>
    static void Busca(Tela& t, const char* campo, const char* criterio, const std::string& valor) {
        ui::user::ChooseItem(t.cbo_campo, campo);
        ui::user::ChooseItem(t.cbo_criterio, criterio);
        ui::user::Type(t.txt_condicao, valor);
        ui::user::Keystroke(t, ui::vbKeyReturn);
    }
    // Reads the rows in the order shown, so the result also tells how the grid is sorted: "A1,D4"
    // turns into "D4,A1" after a descending sort.
    template <class Tela>
    static std::string Coluna(Tela& t, const char* coluna) {
        std::string r;
        for (int l = t.grdOutlook.RowBase(); l < t.grdOutlook.RowBase() + t.grdOutlook.DataRowCount(); ++l)
            r += (r.empty() ? "" : ",") + t.grdOutlook.CellText(l, coluna);
        return r;
    }
};

TEST_F(ConsultaProdutosTest, ProductPickerOffersElevenFieldsAndKeepsTheOpenersType) {
    // A second pointer to the same object, to tell afterwards whether the call left it in place or
    // put another there.
    auto propria = std::make_shared<cDPProduto>();
    auto produto = propria;
    // Closed before any search: the opener's own object.
    telas->ExpectModal<consulta_produtos>("consulta_produtos", [](consulta_produtos& t) {
        EXPECT_EQ(t.Caption(), "Consulta Produtos");
        EXPECT_EQ(t.cbo_campo.ListCount(), 11);
        EXPECT_EQ(t.cbo_campo.List(10), "Tamanho_02");
        EXPECT_EQ(t.dtoTelasCons()->tipo, "R");
        ui::user::ClickButton(t.Toolbar1, "Sair");
    });
    EXPECT_TRUE(cDisplayCadastros().ConsultaProdutos(false, produto, false, "R"));
    EXPECT_EQ(produto, propria);

    // Only products of the type, active ones unless asked; a header click
    // re-sorts and closing takes the row selected now.
    telas->ExpectModal<consulta_produtos>("consulta_produtos", [](consulta_produtos& t) {
        // The search ignores letter case: a small o finds ARROZ and DOCE DE ABOBORA.
        Busca(t, "Descrição", "contém", "o");
        EXPECT_EQ(Coluna(t, "Código"), "A1,D4");
        EXPECT_EQ(t.grdOutlook.CellText(t.grdOutlook.RowBase(), "Preço Varejo"), "1.234,50");
        EXPECT_EQ(t.grdOutlook.CellText(t.grdOutlook.RowBase(), "UN"), "UN");
        // The first click sorts upwards and the second downwards, which brings D4 to the first
        // row. The pick below must follow the new order; a row remembered from before the sort
        // would give A1.
        ui::user::ClickHeader(t.grdOutlook, t.grdOutlook.ColumnIndex("Descrição"));
        ui::user::ClickHeader(t.grdOutlook, t.grdOutlook.ColumnIndex("Descrição"));  // descending
        EXPECT_EQ(Coluna(t, "Código"), "D4,A1");
        ui::user::ClickCell(t.grdOutlook, t.grdOutlook.RowBase(), t.grdOutlook.ColumnIndex("Descrição"));
        ui::user::Keystroke(t, ui::vbKeyReturn);  // Enter in the grid closes
    });
    EXPECT_TRUE(cDisplayCadastros().ConsultaProdutos(false, produto, false, "R"));
    ASSERT_TRUE(produto);
    EXPECT_EQ(produto->Codigo, "D4");

    telas->ExpectModal<consulta_produtos>("consulta_produtos", [](consulta_produtos& t) {
        EXPECT_EQ(t.grdOutlook.DataRowCount(), 0);  // a fresh screen
        Busca(t, "Marca", "igual a", "bom");
        EXPECT_EQ(Coluna(t, "Código"), "C3");  // inactive, found when asked
        // F10 also closes with a pick, here without a click in the grid, on the one row found.
        ui::user::PressKey(t, ui::vbKeyF10);
    });
    auto outro = std::make_shared<cDPProduto>();
    EXPECT_TRUE(cDisplayCadastros().ConsultaProdutos(false, outro, true, ""));
    EXPECT_EQ(outro->Codigo, "C3");
    EXPECT_TRUE(telas->Failures().empty());
}

// A double click on a row picks it, as Enter does (the lookups whose double
// click opens the row's registration keep doing that: CadastroPOSLinhaTest).
TEST_F(ConsultaProdutosTest, ADoubleClickedRowIsPickedAsEnterDoes) {
    auto produto = std::make_shared<cDPProduto>();
    telas->ExpectModal<consulta_produtos>("consulta_produtos", [](consulta_produtos& t) {
        Busca(t, "Descrição", "contém", "o");
        ASSERT_EQ(Coluna(t, "Código"), "A1,D4");
        ui::user::DoubleClickCell(t.grdOutlook, t.grdOutlook.RowBase() + 1, t.grdOutlook.ColumnIndex("Descrição"));
        // The double click alone has to close the screen, before the steps end.
        EXPECT_FALSE(t.IsLoaded());
    });
    EXPECT_TRUE(cDisplayCadastros().ConsultaProdutos(false, produto, false, ""));
    ASSERT_TRUE(produto);
    EXPECT_EQ(produto->Codigo, "D4");
    EXPECT_TRUE(telas->Failures().empty());
}

TEST_F(ConsultaProdutosTest, FetchByCodeOfEachMember) {
    cDisplayCadastros display;
    auto produto = std::make_shared<cDPProduto>();
    // No ExpectModal here: with the code filled in, the call reads the product without opening the
    // lookup.
    produto->Codigo = "B2";
    EXPECT_TRUE(display.ConsultaProdutos(false, produto, false, ""));
    EXPECT_EQ(produto->Descricao, "BALDE");

    auto forma = std::make_shared<cDPFormaFaturamento>();
    forma->Codigo = 4;
    caixas->ExpectMsgBox();  // inactive and not asked for
    EXPECT_FALSE(display.ConsultaFormaFat(false, forma, false));
    EXPECT_EQ(caixas->LastBox().prompt, "Forma de faturamento não localizado ou inativo no sistema!");
    // The refused call left the code in place, so the same object is fetched once inactive forms
    // are allowed.
    EXPECT_TRUE(display.ConsultaFormaFat(false, forma, true));
    EXPECT_EQ(forma->Descricao, "BONIFICACAO");

    // A group is read with the caller's status: one that exists under
    // another status leaves the object as it was and still answers true.
    auto grupo = std::make_shared<cDPGrupo>();
    grupo->Codigo = "0101";
    grupo->Status = 2;
    EXPECT_TRUE(display.ConsultaGrupoProduto(false, grupo));
    EXPECT_EQ(grupo->Nome, "CEREAIS");
    // Code 01 is stored with status 1, so asking with status 2 finds no match. No box is queued,
    // unlike for a code that does not exist at all.
    auto outroStatus = std::make_shared<cDPGrupo>();
    outroStatus->Codigo = "01";
    outroStatus->Status = 2;
    auto antes = outroStatus;
    EXPECT_TRUE(display.ConsultaGrupoProduto(false, outroStatus));
    EXPECT_EQ(outroStatus, antes);
    EXPECT_EQ(outroStatus->Nome, "");

    struct Ausente {
        const char* nome;
        std::function<bool()> chamada;
        const char* mensagem;
    };
    // Each call builds its own object and uses display by reference, so display has to outlive
    // this table.
    const Ausente ausentes[] = {
        {"produto",
         [&] {
             auto p = std::make_shared<cDPProduto>();
             p->Codigo = "ZZ";
             return display.ConsultaProdutos(false, p, true, "");
         },
         "Produto não localizado ou inativo no sistema!"},
        {"grupo",
         [&] {
             auto g = std::make_shared<cDPGrupo>();
             g->Codigo = "99";
             return display.ConsultaGrupoProduto(false, g);
         },
         "Grupo de produto não localizado ou inativo no sistema!"},
    };
    for (const Ausente& a : ausentes) {
        SCOPED_TRACE(a.nome);
        caixas->ExpectMsgBox();
        EXPECT_FALSE(a.chamada());
        EXPECT_EQ(caixas->LastBox().prompt, a.mensagem);
    }
}

TEST_F(ConsultaProdutosTest, GroupsOfTheOpenersStatusAndEnterByMode) {
    // Picker: the groups of the caller's status; Enter takes the row.
    auto grupo = std::make_shared<cDPGrupo>();
    // Status 1 leaves out 0101, which has status 2; the maintenance search further down lists it.
    grupo->Status = 1;
    telas->ExpectModal<consulta_grupo>("consulta_grupo", [](consulta_grupo& t) {
        EXPECT_EQ(t.Caption(), "Consulta Grupos");
        EXPECT_FALSE(t.Toolbar1.Visible());
        EXPECT_FALSE(t.ubPesquisar.Visible());
        EXPECT_EQ(t.btnAlterar.Caption(), "Alterar");
        ui::user::ChooseItem(t.cbo_campo, "Nome");
        ui::user::Type(t.txt_condicao, "");
        ui::user::Click(t.btnPesquisar);
        EXPECT_EQ(Coluna(t, "Código"), "01,02");
        ui::user::ClickCell(t.grdOutlook, t.grdOutlook.RowBase() + 1, t.grdOutlook.ColumnIndex("Descrição"));
        ui::user::Keystroke(t, ui::vbKeyReturn);
    });
    EXPECT_TRUE(cDisplayCadastros().ConsultaGrupoProduto(false, grupo));
    EXPECT_EQ(grupo->Nome, "LIMPEZA");

    // Maintenance: the screen stays open; Enter edits the row in the group
    // screen, shown beside it, and never closes.
    EXPECT_TRUE(cDisplayCadastros().ConsultaGrupoProduto(true, {}));
    auto* tela = dynamic_cast<consulta_grupo*>(ui::FindOpenForm("Consulta Grupos"));
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(tela->bolCadastro);
    Busca(*tela, "Código", "começa com", "01");
    EXPECT_EQ(Coluna(*tela, "Código"), "01,0101");  // any status
    // No row is clicked: Enter works on the first one found, 01, whose name the group screen must
    // show.
    ui::user::Keystroke(*tela, ui::vbKeyReturn);
    auto* edita = dynamic_cast<Cadastro_grupo*>(ui::FindOpenForm("Cadastro de Grupo"));
    ASSERT_NE(edita, nullptr);
    EXPECT_EQ(edita->txt_nome.Text(), "MERCEARIA");
    // The lookup opened the group screen's default instance, so it is unloaded and released here
    // to leave nothing behind for a later test. edita must not be used after that.
    edita->Unload();
    ui::ReleaseDefaultInstance<Cadastro_grupo>();
    EXPECT_TRUE(tela->IsLoaded());
    ui::user::Click(tela->btnSair);
    EXPECT_EQ(ui::FindOpenForm("Consulta Grupos"), nullptr);
}

TEST_F(ConsultaProdutosTest, BillingFormsOfTheOpenersDirectionWithTheirOwnKeys) {
    auto forma = std::make_shared<cDPFormaFaturamento>();
    forma->EntradaSaida = "E";
    telas->ExpectModal<consulta_faturamento>("consulta_faturamento", [](consulta_faturamento& t) {
        EXPECT_EQ(t.Caption(), "Consulta Forma Faturamento");
        ui::user::ChooseItem(t.cbo_campo, "Código");
        ui::user::ChooseItem(t.cbo_criterio, "maior que");
        // All four codes are above 0, so the direction E alone cuts the list to 2 and 3.
        ui::user::Type(t.txt_condicao, "0");
        ui::user::PressKey(t, ui::vbKeyF1);  // F1 searches
        EXPECT_EQ(Coluna(t, "Codigo"), "2,3");
        ui::user::ClickCell(t.grdOutlook, t.grdOutlook.RowBase() + 1, t.grdOutlook.ColumnIndex("Descrição"));
        ui::user::PressKey(t, ui::vbKeyF4);  // F4 clears: nothing chosen
        EXPECT_EQ(t.grdOutlook.DataRowCount(), 0);
        // After F4 the search and the click have to be done again, or F5 would have no row to
        // return.
        ui::user::PressKey(t, ui::vbKeyF1);
        ui::user::ClickCell(t.grdOutlook, t.grdOutlook.RowBase() + 1, t.grdOutlook.ColumnIndex("Descrição"));
        ui::user::PressKey(t, ui::vbKeyF5);  // F5 closes with the row
    });
    EXPECT_TRUE(cDisplayCadastros().ConsultaFormaFat(false, forma, false));
    EXPECT_EQ(forma->Codigo, 3);

    // Maintenance lists inactive forms too; a pick meanwhile is refused.
    IRegistroTelas::Define(std::make_shared<RegistroDoModelo>());
    cDisplayCadastros display;
    EXPECT_TRUE(display.ConsultaFormaFat(true, {}, false));
    auto* tela = dynamic_cast<consulta_faturamento*>(ui::FindOpenForm("Consulta Forma Faturamento"));
    ASSERT_NE(tela, nullptr);
    Busca(*tela, "Descrição", "contém", "bon");
    EXPECT_EQ(Coluna(*tela, "Codigo"), "4");
    // The second call goes through the same display while its maintenance screen is up, so it gets
    // a message and false, with no second screen.
    auto outra = std::make_shared<cDPFormaFaturamento>();
    caixas->ExpectMsgBox();
    EXPECT_FALSE(display.ConsultaFormaFat(false, outra, false));
    EXPECT_EQ(caixas->LastBox().prompt, "Tela já se encontra aberta");
    display.FechaTelas();
    EXPECT_EQ(ui::FindOpenForm("Consulta Forma Faturamento"), nullptr);
    IRegistroTelas::Define(nullptr);
}

} // namespace
