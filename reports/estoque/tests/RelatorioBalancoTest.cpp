// The stock-taking report as its user works it: the screen's lists, the
// brand box and the lookups, then the report printed from one closed
// stock-taking of four items in two groups on the real database; a request
// that does not fill prints nothing, and a store without stock-takings
// cannot print.
#include <reports/tests/RelatoriosTest.h>

#include <reports/estoque/ar_RelatorioBalanco.h>
#include <reports/estoque/lst_balanco.h>

#include <com/Registry.h>
#include <creators/cCrdMovimento.h>
#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>
#include <domain/estoque/cDPBalanco.h>
#include <domain/estoque/cDPItemBalanco.h>
#include <domain/estoque/dtoRelBalanco.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIMapBalanco.h>
#include <domain/pessoas/cDPFabricante.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <report/Viewer.h>
#include <rt/Date.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

// Copies the rows in list order, so a test compares texts, order and number of rows in a single
// check. A list without rows gives an empty vector. It takes the common list type and so serves
// the combos and the filter list alike.
Textos ItensBalanco(const ui::ListControl& lista) {
    Textos v;
    for (int i = 0; i < lista.ListCount(); ++i) v.push_back(lista.List(i));
    return v;
}

// The lookups answer the record the test set, as a pick.
class CadastrosEscolhidos : public cIDisplayCadastros {
public:
    bool ConsultaProdutos(bool, RefOpcional<std::shared_ptr<cDPProduto>> p, bool, const std::string&) override {
        // The brand must be read before the next line overwrites the caller's slot with the pick.
        // "?" marks a slot that arrived without a product, which keeps that case apart from a
        // product whose brand is empty.
        marcaRecebida = p() ? p()->Marca : "?";
        p() = produto;
        return true;
    }
    bool ConsultaGrupoProduto(bool, RefOpcional<std::shared_ptr<cDPGrupo>> g) override {
        g() = grupo;
        return true;
    }
    bool ConsultaFabricante(bool, RefOpcional<std::shared_ptr<cDPFabricante>> f, bool) override {
        f() = fabricante;
        return true;
    }
    // This lookup answers the code as text, where the other three answer a flag. Without a
    // supplier set it clears the caller's slot and returns an empty string, which is how a test
    // plays a lookup left without a pick.
    std::string ConsultaFornecedor(RefOpcional<std::shared_ptr<cDPfornecedor>> f) override {
        f() = fornecedor;
        return fornecedor ? std::to_string(fornecedor->Codigo) : std::string();
    }
    // The picks are read at the moment of each lookup, so a test may set or reset them after the
    // screen is open. One left null reaches the screen as an empty slot.
    std::shared_ptr<cDPProduto> produto;
    std::shared_ptr<cDPGrupo> grupo;
    std::shared_ptr<cDPFabricante> fabricante;
    std::shared_ptr<cDPfornecedor> fornecedor;
    std::string marcaRecebida;
};

class RelatorioBalanco : public RelatoriosTest {
protected:
    void SetUp() override {
        RelatoriosTest::SetUp();
        // In the four items the difference is the count less the day's stock: A 12.5 - 10 = 2.5, C
        // 5 - 8 = -3. The estoque table already holds the counted quantities, so for A a report
        // reading 12.5 from there instead of 10 from the item would show. Stock-taking 8 is open
        // and has no items; 9 belongs to store 1 and must stay out of store 3's list. The three
        // decimals set here give the "10,000" form the tests expect.
        Db().Exec(
            "UPDATE dados_impressora SET decimal_estoque = 3 WHERE fk_empresa = 3; "
            "DELETE FROM tb_balanco; DELETE FROM tb_item_balanco; DELETE FROM tb_item_contagem_balanco; "
            "DELETE FROM tb_contagem_balanco; DELETE FROM produto; DELETE FROM estoque; DELETE FROM grupo; "
            "INSERT INTO grupo (codigo, nome) VALUES ('01', 'FERRAGENS'), ('02', 'BEBIDAS'); "
            "INSERT INTO produto (codigo, subcodigo, descricao, unidade, codigo_grupo, marca, codigo_barras) VALUES "
            "('A', 1, 'ARRUELA', 'UN', '01', 'TUPY', '7890001'), ('B', 2, 'BUCHA', 'PC', '01', 'TUPY', '7890002'), "
            "('C', 3, 'REFRIGERANTE', 'LT', '02', 'COCA-COLA', '7890003'), "
            "('D', 4, 'COCADA', 'UN', '02', 'COCA', '7890004'); "
            "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo, quantidade) VALUES "
            "(3, 'A', '01', 12.5), (3, 'B', '01', 5), (3, 'C', '02', 5), (3, 'D', '02', 4); "
            "INSERT INTO tb_balanco (pk_balanco, fk_empresa, descricao, data_inicial, data_final, situacao) VALUES "
            "(7, 3, 'BALANÇO ANUAL', '2024-03-01', '2024-03-02', 2), (8, 3, 'BALANÇO ABERTO', '2024-03-10', NULL, 1), "
            "(9, 1, 'OUTRA LOJA', '2024-03-11', NULL, 1); "
            "INSERT INTO tb_item_balanco (pk_itembalanco, fk_empresa, fk_balanco, fk_produto, estoque_do_dia, "
            "contagem_total, diferenca_estoque) VALUES "
            "(1, 3, 7, 'A', 10, 12.5, 2.5), (2, 3, 7, 'B', 5, 5, 0), (3, 3, 7, 'C', 8, 5, -3), (4, 3, 7, 'D', 4, 4, 0)");
    }
    // A test may end before Abre, leaving tela null, or with the screen already unloaded, hence
    // both conditions. The screen goes before the base fixture is torn down.
    void TearDown() override {
        if (tela && tela->IsLoaded()) tela->Unload();
        RelatoriosTest::TearDown();
    }
    // The lists are filled as the screen opens, so rows or replacement classes that should affect
    // them have to be in place before this call.
    void Abre() {
        tela = ui::New<lst_balanco>();
        tela->Show();
    }
    void Imprime() { ui::user::ClickButton(tela->Toolbar1, "Imprimir"); }
    // The first page of the print; an empty one, the test failed, when no
    // preview came.
    rpt::Page PrimeiraPaginaImpressa() {
        Imprime();
        rpt::Viewer* v = UltimaPrevia();
        if (!v) {
            // The ASSERT macros leave with a plain return and so cannot be used in a function that
            // gives back a page. ADD_FAILURE records the failure and carries on, and the empty
            // page returned next makes the caller's comparisons fail rather than crash on a null
            // viewer.
            ADD_FAILURE() << "nenhuma prévia";
            return {};
        }
        return v->Doc().Page(0);
    }
    void Escolhe(ui::ComboBox& combo, const char* texto) { ui::user::ChooseItem(combo, texto); }
    // Enter is sent to the form and not to the box, so the key takes the form's own handling with
    // the box in focus. The box is not emptied first: text left from an earlier entry is the
    // caller's to clear.
    void DigitaMarca(const std::string& marca) {
        ui::user::Focus(tela->txt_produto);
        ui::user::Type(tela->txt_produto, marca);
        ui::user::Keystroke(*tela, ui::vbKeyReturn);
    }

    // Holds the clock at 15 March 2024 while the fixture lives. As a member it is in force before
    // SetUp runs, and it falls after the dates of all the seeded stock-takings.
    rt::ScopedClock relogio{rt::DateSerial(2024, 3, 15)};
    std::shared_ptr<lst_balanco> tela;
};

TEST_F(RelatorioBalanco, OpensOnTheStoresStockTakingsNewestFirst) {
    Abre();
    EXPECT_EQ(tela->Caption(), "Relatório de Balanço");
    // The order follows the starting date: 8 began on 10/03 and 7 on 01/03. An open stock-taking
    // has no final date, so its text stops after the dash and the space. Store 1's number 9 is
    // newer than both and still must not appear.
    EXPECT_EQ(ItensBalanco(tela->cbo_balancosexecutados),
              (Textos{"BALANÇO ABERTO 10/03/2024 - ", "BALANÇO ANUAL 01/03/2024 - 02/03/2024"}));
    EXPECT_EQ(tela->cbo_balancosexecutados.ListIndex(), 0);
    // The item data carries the key of the stock-taking, which ties a chosen row to its record
    // without reading the text.
    EXPECT_EQ(tela->cbo_balancosexecutados.ItemData(0), 8);
    EXPECT_EQ(tela->cbo_balancosexecutados.ItemData(1), 7);
    EXPECT_EQ(ItensBalanco(tela->cbo_selecionar),
              (Textos{"Por Produto", "Por Grupo", "Nome Marca", "Por Fabricante", "Por Fornecedor"}));
    EXPECT_EQ(tela->cbo_selecionar.ListIndex(), 0);
    EXPECT_EQ(ItensBalanco(tela->cboAgrupador), (Textos{"Nenhum", "Por Grupo", "Por Marca"}));
    EXPECT_EQ(tela->cboAgrupador.ListIndex(), 0);
    EXPECT_TRUE(tela->opt_selecao.Value());
    EXPECT_FALSE(tela->chk_alteracao.IsChecked());
    EXPECT_TRUE(tela->cmd_adiciona.Visible());
    EXPECT_FALSE(tela->txt_produto.Visible());
    Textos botoes;
    // Toolbar buttons count from 1, unlike the rows of the lists, which count from 0.
    for (int i = 1; i <= tela->Toolbar1.ButtonCount(); ++i) botoes.push_back(tela->Toolbar1.Button(i).Caption());
    EXPECT_EQ(botoes, (Textos{"Imprimir", "Imprimi Cópia de Acerto Financeiro", "   Ajuda   ", "Sair"}));
    EXPECT_TRUE(tela->Toolbar1.ButtonByCaption("Imprimir")->Enabled());

    // Only the brand kind shows the brand box in the place of the button.
    for (const char* tipo : {"Nome Marca", "Por Fornecedor", "Nome Marca", "Por Produto"}) {
        SCOPED_TRACE(tipo);
        Escolhe(tela->cbo_selecionar, tipo);
        // The sequence enters the brand kind twice and leaves it twice, so the swap between box
        // and button is checked in both directions and again after it has been undone once.
        const bool marca = std::string(tipo) == "Nome Marca";
        EXPECT_EQ(tela->txt_produto.Visible(), marca);
        EXPECT_EQ(tela->cmd_adiciona.Visible(), !marca);
    }
}

TEST_F(RelatorioBalanco, TheBrandBoxAndTheLookupsFillTheList) {
    auto display = std::make_shared<CadastrosEscolhidos>();
    // The factory hands out the same display each time it is asked, so picks set on it later in
    // the test reach the screen. The registration lasts until the end of the test body.
    com::ScopedClassRegistration registro("Fenrow.cDisplayCadastros", [display] { return rt::ObjectPtr(display); });
    Abre();
    Escolhe(tela->cbo_selecionar, "Nome Marca");
    // A brand of blanks alone is refused and adds no entry. The box is then emptied by the test,
    // so the spaces cannot run into the next brand typed.
    DigitaMarca("   ");
    EXPECT_EQ(tela->list_filtros.ListCount(), 0);
    tela->txt_produto.SetText("");
    DigitaMarca("coca-cola");
    // The typed brand enters the list in capitals, and the box is left empty for the next one.
    // Escape then takes the focus back to the list of kinds.
    EXPECT_EQ(ItensBalanco(tela->list_filtros), Textos{"COCA-COLA"});
    EXPECT_EQ(tela->txt_produto.Text(), "");
    ui::user::Keystroke(*tela, ui::vbKeyEscape);
    EXPECT_EQ(tela->ActiveControl(), &tela->cbo_selecionar);

    // Each lookup adds "code - text"; a third entry over " Inicial e Final"
    // starts the list again.
    ui::user::ChooseItem(tela->list_filtros, 0);
    // Delete acts on the chosen row of the list in focus, so the row is picked and the list
    // focused before the key is sent.
    ui::user::Focus(tela->list_filtros);
    ui::user::Keystroke(*tela, ui::vbKeyDelete);
    EXPECT_EQ(tela->list_filtros.ListCount(), 0);
    display->produto = std::make_shared<cDPProduto>();
    display->produto->Codigo = "A";
    display->produto->Descricao = "ARRUELA";
    display->grupo = std::make_shared<cDPGrupo>();
    display->grupo->Codigo = "01";
    display->grupo->Nome = "FERRAGENS";
    display->fabricante = std::make_shared<cDPFabricante>();
    display->fabricante->Codigo = 4;
    display->fabricante->DPPessoa()->RazaoSocial = "METALURGICA";
    display->fornecedor = std::make_shared<cDPfornecedor>();
    display->fornecedor->Codigo = 12;
    display->fornecedor->DPPessoa()->RazaoSocial = "DISTRIBUIDORA SUL";
    struct Caso {
        const char* tipo;
        const char* entrada;
    };
    for (const Caso& c : {Caso{"Por Produto", "A - ARRUELA"}, Caso{"Por Grupo", "01 - FERRAGENS"},
                          Caso{"Por Fabricante", "4 - METALURGICA"}, Caso{"Por Fornecedor", "12 - DISTRIBUIDORA SUL"}}) {
        SCOPED_TRACE(c.tipo);
        // The list is emptied before each case, so the one entry compared afterwards can only come
        // from that case's lookup and not from the one before.
        tela->list_filtros.Clear();
        Escolhe(tela->cbo_selecionar, c.tipo);
        ui::user::Click(tela->cmd_adiciona);
        EXPECT_EQ(ItensBalanco(tela->list_filtros), Textos{c.entrada});
    }
    // The product lookup did run, since its entry was compared above. The empty text, and not "?",
    // shows that the screen passed it a product, one with no brand filled in.
    EXPECT_EQ(display->marcaRecebida, "");
    ui::user::Click(tela->opt_inicial_final);
    tela->list_filtros.Clear();
    // The kind is still "Por Fornecedor" from the last case, so the clicks ask for supplier 12
    // three times. The range holds a first and a last entry: the list goes to one, to two, and the
    // third click leaves one again.
    for (int i = 0; i < 3; ++i) ui::user::Click(tela->cmd_adiciona);
    EXPECT_EQ(ItensBalanco(tela->list_filtros), Textos{"12 - DISTRIBUIDORA SUL"});
    // A lookup left without a pick adds nothing.
    display->fornecedor.reset();
    ui::user::Click(tela->cmd_adiciona);
    // The entry from the clicks above is still there, so one row means that the lookup without a
    // pick neither added a blank entry nor emptied the list.
    EXPECT_EQ(tela->list_filtros.ListCount(), 1);
}

TEST_F(RelatorioBalanco, PrintsTheChosenStockTakingInTheStockFormat) {
    Abre();
    // The screen opens on the open stock-taking, which has no items, so the closed one has to be
    // chosen before printing.
    Escolhe(tela->cbo_balancosexecutados, "BALANÇO ANUAL 01/03/2024 - 02/03/2024");
    Imprime();
    rpt::Viewer* v = UltimaPrevia();
    ASSERT_NE(v, nullptr);
    rpt::Page p = v->Doc().Page(0);
    EXPECT_EQ(p.Texts("lbl_tiporelatorio"), Textos{"Relatório de Balanço"});
    EXPECT_EQ(p.Texts("Codigo"), (Textos{"A", "B", "C", "D"}));
    EXPECT_EQ(p.Texts("CodigoBarras"), (Textos{"7890001", "7890002", "7890003", "7890004"}));
    EXPECT_EQ(p.Texts("UN"), (Textos{"UN", "PC", "LT", "UN"}));
    // This is the stock recorded in the item on the day, not the present one: A prints 10,000
    // although the estoque table says 12.5.
    EXPECT_EQ(p.Texts("Estoque"), (Textos{"10,000", "5,000", "8,000", "4,000"}));
    // The count is the stock before it plus the difference.
    EXPECT_EQ(p.Texts("Contagem"), (Textos{"12,500", "5,000", "5,000", "4,000"}));
    EXPECT_EQ(p.Texts("Diferenca"), (Textos{"2,500", "0,000", "-3,000", "0,000"}));
    EXPECT_EQ(p.Texts("txtTotalItens"), Textos{"4"});
    // Without a grouping the heading field is still on the page, once and with empty text, so one
    // empty string is expected and not an empty vector.
    EXPECT_EQ(p.Texts("txt_nomeagrupador"), Textos{""});

    // Only the changed quantities.
    ui::user::Click(tela->chk_alteracao);
    Imprime();
    // The second print opens a new preview, so the page has to be fetched again. B and D have a
    // difference of zero and drop out, and the total follows the printed items: 2 instead of 4.
    p = UltimaPrevia()->Doc().Page(0);
    EXPECT_EQ(p.Texts("Codigo"), (Textos{"A", "C"}));
    EXPECT_EQ(p.Texts("txtTotalItens"), Textos{"2"});
}

TEST_F(RelatorioBalanco, GroupedByGroupEachGroupHeadedAndCounted) {
    Abre();
    Escolhe(tela->cbo_balancosexecutados, "BALANÇO ANUAL 01/03/2024 - 02/03/2024");
    Escolhe(tela->cboAgrupador, "Por Grupo");
    Imprime();
    rpt::Viewer* v = UltimaPrevia();
    ASSERT_NE(v, nullptr);
    const rpt::Page p = v->Doc().Page(0);
    // Page fields are read by name, with one text for each time the section holding them was
    // printed. Two groups therefore give two headings, two kind texts and two totals.
    EXPECT_EQ(p.Texts("txt_nomeagrupador"), (Textos{"01 - FERRAGENS", "02 - BEBIDAS"}));
    EXPECT_EQ(p.Texts("txt_tipoagrupamento"), (Textos{"Por Grupo", "Por Grupo"}));
    EXPECT_EQ(p.Texts("lblEstoque"), (Textos{"Est.Ant.Balanço", "Est.Ant.Balanço"}));
    EXPECT_EQ(p.Texts("Codigo"), (Textos{"A", "B", "C", "D"}));
    EXPECT_EQ(p.Texts("txtTotalItens"), (Textos{"2", "2"}));
    EXPECT_EQ(p.Texts("lblTotalItens"), (Textos{"Total de Itens:", "Total de Itens:"}));

    // A group without its name heads its products with its code alone.
    Db().Exec("UPDATE grupo SET nome = '' WHERE codigo = '02'");
    Imprime();
    rpt::Viewer* semNome = UltimaPrevia();
    ASSERT_NE(semNome, nullptr);
    // The first preview is still open here, so comparing the two viewers shows that the texts read
    // next come from the new print and not from the earlier one.
    EXPECT_NE(semNome, v);
    EXPECT_EQ(semNome->Doc().Page(0).Texts("txt_nomeagrupador"), (Textos{"01 - FERRAGENS", "02"}));
}

// Products are written by other programs: G has no group, H's group 77 is
// not registered. Each counted, both print, under an empty group heading
// after the groups when grouped by group; a chosen group prints its own,
// an omitted one leaves out its own alone.
TEST_F(RelatorioBalanco, AProductWithoutARegisteredGroupPrintsUnderAnEmptyGroup) {
    Db().Exec(
        "INSERT INTO produto (codigo, subcodigo, descricao, unidade, codigo_grupo, marca, codigo_barras) VALUES "
        "('G', 6, 'GRAMPO', 'UN', NULL, 'TUPY', '7890007'), ('H', 5, 'HASTE', 'UN', '77', 'TUPY', '7890008'); "
        "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo, quantidade) VALUES "
        "(3, 'G', NULL, 2), (3, 'H', '77', 6); "
        "INSERT INTO tb_item_balanco (pk_itembalanco, fk_empresa, fk_balanco, fk_produto, estoque_do_dia, "
        "contagem_total, diferenca_estoque) VALUES (5, 3, 7, 'G', 2, 3, 1), (6, 3, 7, 'H', 6, 6, 0)");
    Abre();
    Escolhe(tela->cbo_balancosexecutados, "BALANÇO ANUAL 01/03/2024 - 02/03/2024");
    rpt::Page p = PrimeiraPaginaImpressa();
    // Ungrouped items follow the product's subcodigo: H has 5 and G has 6, so H comes first
    // although its code sorts after G.
    EXPECT_EQ(p.Texts("Codigo"), (Textos{"A", "B", "C", "D", "H", "G"}));
    EXPECT_EQ(p.Texts("Contagem"), (Textos{"12,500", "5,000", "5,000", "4,000", "6,000", "3,000"}));
    EXPECT_EQ(p.Texts("txtTotalItens"), Textos{"6"});

    Escolhe(tela->cboAgrupador, "Por Grupo");
    p = PrimeiraPaginaImpressa();
    // G with a null group and H with the unregistered 77 share a single empty heading, with a
    // total of 2. They do not get one heading each, and the code 77 is not printed.
    EXPECT_EQ(p.Texts("txt_nomeagrupador"), (Textos{"01 - FERRAGENS", "02 - BEBIDAS", ""}));
    EXPECT_EQ(p.Texts("Codigo"), (Textos{"A", "B", "C", "D", "H", "G"}));
    EXPECT_EQ(p.Texts("txtTotalItens"), (Textos{"2", "2", "2"}));

    Escolhe(tela->cbo_selecionar, "Por Grupo");
    // The entry is put in directly, in the same "code - text" form that the group lookup writes.
    tela->list_filtros.AddItem("02 - BEBIDAS");
    p = PrimeiraPaginaImpressa();
    EXPECT_EQ(p.Texts("Codigo"), (Textos{"C", "D"}));
    EXPECT_EQ(p.Texts("txt_nomeagrupador"), Textos{"02 - BEBIDAS"});

    // The list still holds group 02, now to be left out. In SQL a null group compared as different
    // from '02' gives neither true nor false, so a bare comparison would lose G; the condition has
    // to keep products with no group.
    ui::user::Click(tela->opt_omitir);
    p = PrimeiraPaginaImpressa();
    EXPECT_EQ(p.Texts("Codigo"), (Textos{"A", "B", "H", "G"}));
    EXPECT_EQ(p.Texts("txt_nomeagrupador"), (Textos{"01 - FERRAGENS", ""}));
    EXPECT_EQ(p.Texts("txtTotalItens"), (Textos{"2", "2"}));
}

// By supplier and by manufacturer, over the store's own ties: A is tied to
// two (12 and 13; 4 and 5), B to 12 (4) alone, C to 13 (5), D to 14 (6);
// G has no tie in this store (store 1 ties it to 12 and 4) and H is tied to
// codes no registration of this store holds (99; 98, store 1's own). An
// omitted code leaves out B alone; a selection or a range leaves out G and
// H; A prints once, its count once, whatever its ties.
TEST_F(RelatorioBalanco, SupplierAndManufacturerFiltersKeepAProductWithNoTieAndGiveItOnce) {
    Db().Exec(
        "DELETE FROM fornecedor_produtos; DELETE FROM fabricante_produtos; DELETE FROM cadastro_fabricante; "
        "DELETE FROM fornecedor WHERE codigo IN (12, 13, 14, 98, 99); "
        "INSERT INTO fornecedor (codigo, empresa, razao_social) VALUES (12, 3, 'DISTRIBUIDORA SUL'), "
        "(13, 3, 'ATACADO NORTE'), (14, 3, 'CENTRAL'); "
        "INSERT INTO cadastro_fabricante (empresa, codigo, nome_fabricante) VALUES (3, 4, 'METALURGICA'), "
        "(3, 5, 'FUNDICAO'), (3, 6, 'BEBIDAS SA'), (1, 4, 'OUTRA'), (1, 98, 'SO DA LOJA 1'); "
        "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor) VALUES "
        "('A', 3, 12), ('A', 3, 13), ('B', 3, 12), ('C', 3, 13), ('D', 3, 14), ('G', 1, 12), ('H', 3, 99); "
        "INSERT INTO fabricante_produtos (codigo_produto, empresa, codigo_fabricante) VALUES "
        "('A', 3, 4), ('A', 3, 5), ('B', 3, 4), ('C', 3, 5), ('D', 3, 6), ('G', 1, 4), ('H', 3, 98); "
        "INSERT INTO produto (codigo, subcodigo, descricao, unidade, codigo_grupo, marca, codigo_barras) VALUES "
        "('G', 6, 'GRAMPO', 'UN', '01', 'TUPY', '7890007'), ('H', 5, 'HASTE', 'UN', '01', 'TUPY', '7890008'); "
        "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo, quantidade) VALUES "
        "(3, 'G', '01', 2), (3, 'H', '01', 6); "
        "INSERT INTO tb_item_balanco (pk_itembalanco, fk_empresa, fk_balanco, fk_produto, estoque_do_dia, "
        "contagem_total, diferenca_estoque) VALUES (5, 3, 7, 'G', 2, 3, 1), (6, 3, 7, 'H', 6, 6, 0)");
    struct Caso {
        const char* tipo;
        // A pointer to the member names the option button without needing a screen, so the table
        // can be built before Abre. It is joined to the open screen where the button is clicked.
        ui::OptionButton lst_balanco::*opcao;
        Textos entradas;
        Textos codigos;
        Textos contagens;
    };
    // Omitting 12 leaves A in, because its tie to 13 remains, and takes out B, which has no other.
    // G stays since its tie to 12 belongs to store 1, and H stays since 99 is not the omitted
    // code. The manufacturer case runs the same way with 4 in the place of 12.
    const Textos omitido{"A", "C", "D", "H", "G"}, contagensOmitido{"12,500", "5,000", "4,000", "6,000", "3,000"};
    // A matches both chosen codes. A plain join over the ties would print it twice and count it
    // twice, so its single row here is the point of the case.
    const Textos escolhidos{"A", "B", "C"}, contagensEscolhidos{"12,500", "5,000", "5,000"};
    // The range takes in the code between its ends: 12 to 14 brings C, tied to 13 alone. G has no
    // tie in this store, and H's codes 99 and 98 lie beyond the last entries, 14 and 6.
    const Textos faixa{"A", "B", "C", "D"}, contagensFaixa{"12,500", "5,000", "5,000", "4,000"};
    const Caso casos[] = {
        {"Por Fornecedor", &lst_balanco::opt_omitir, {"12 - DISTRIBUIDORA SUL"}, omitido, contagensOmitido},
        {"Por Fornecedor", &lst_balanco::opt_selecao, {"12 - DISTRIBUIDORA SUL", "13 - ATACADO NORTE"}, escolhidos,
         contagensEscolhidos},
        {"Por Fornecedor", &lst_balanco::opt_inicial_final, {"12 - DISTRIBUIDORA SUL", "14 - CENTRAL"}, faixa,
         contagensFaixa},
        {"Por Fabricante", &lst_balanco::opt_omitir, {"4 - METALURGICA"}, omitido, contagensOmitido},
        {"Por Fabricante", &lst_balanco::opt_selecao, {"4 - METALURGICA", "5 - FUNDICAO"}, escolhidos,
         contagensEscolhidos},
        {"Por Fabricante", &lst_balanco::opt_inicial_final, {"4 - METALURGICA", "6 - BEBIDAS SA"}, faixa,
         contagensFaixa},
    };
    Abre();
    Escolhe(tela->cbo_balancosexecutados, "BALANÇO ANUAL 01/03/2024 - 02/03/2024");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.entradas.front());
        Escolhe(tela->cbo_selecionar, c.tipo);
        ui::user::Click((*tela).*c.opcao);
        // The entries of the previous case have to go after the kind and the option are set and
        // before the new ones are added, or they would join this case's filter.
        tela->list_filtros.Clear();
        for (const std::string& e : c.entradas) tela->list_filtros.AddItem(e);
        const rpt::Page p = PrimeiraPaginaImpressa();
        EXPECT_EQ(p.Texts("Codigo"), c.codigos);
        EXPECT_EQ(p.Texts("Contagem"), c.contagens);
        EXPECT_EQ(p.Texts("txtTotalItens"), Textos{std::to_string(c.codigos.size())});
    }
}

// A brand with a dash is filtered whole: "COCA-COLA" does not bring "COCA".
TEST_F(RelatorioBalanco, ABrandIsFilteredWhole) {
    Abre();
    Escolhe(tela->cbo_balancosexecutados, "BALANÇO ANUAL 01/03/2024 - 02/03/2024");
    Escolhe(tela->cbo_selecionar, "Nome Marca");
    // The other kinds write "code - text", while a brand stands alone in its entry. If it were cut
    // at its own dash, the filter would become "COCA" and bring D, COCADA, instead of C.
    DigitaMarca("coca-cola");
    Escolhe(tela->cboAgrupador, "Por Marca");
    Imprime();
    rpt::Viewer* v = UltimaPrevia();
    ASSERT_NE(v, nullptr);
    const rpt::Page p = v->Doc().Page(0);
    EXPECT_EQ(p.Texts("Descricao"), Textos{"REFRIGERANTE"});
    EXPECT_EQ(p.Texts("txt_nomeagrupador"), Textos{"COCA-COLA"});
}

// The search kinds of a scripted mapper, one of them on a column no
// condition can be made of; the loads it was asked for recorded.
class BalancoRoteirizado : public cIMapBalanco {
public:
    // Offers a single stock-taking, number 7 under the key "7", so the screen has one to print
    // without reading the database.
    bool ObtemBalanco(std::shared_ptr<dtoTelasConsulta>& dto) override {
        auto b = std::make_shared<cDPBalanco>();
        b->IDBalanco = 7;
        b->Descricao = "BALANÇO ANUAL";
        dto->colecao()->Add(rt::Variant(rt::ObjectPtr(b)), rt::Variant("7"));
        return true;
    }
    void PreencheCBOPesqRelBalanco(std::shared_ptr<cColecaoMetaDados>&,
                                   std::vector<std::shared_ptr<cDPMetaDados>>& definicoes) override {
        // The pair gives the text shown in the list of kinds and the column that the condition is
        // to be built on. The second column carries more than a column name, and a request based
        // on it must be turned down.
        for (const auto& [visao, coluna] : {std::pair<const char*, const char*>{"Por Produto", "PD.codigo"},
                                            {"Quebrado", "PD.codigo; DELETE"}}) {
            auto m = std::make_shared<cDPMetaDados>();
            m->ValorVisao = visao;
            m->ValorPersistencia = coluna;
            definicoes.push_back(m);
        }
    }
    bool ConcatenaDadosRelBalanco(std::shared_ptr<dtoRelBalanco>& rel) override {
        // Reports success without adding any item. The counter shows whether the printing got as
        // far as asking for the data.
        ++(*cargas);
        return true;
    }
    std::shared_ptr<int> cargas = std::make_shared<int>(0);
};

TEST_F(RelatorioBalanco, ARequestThatDoesNotFillPrintsNothing) {
    auto mapa = std::make_shared<BalancoRoteirizado>();
    // The registration comes before Abre because the list of kinds is filled from this mapper, and
    // "Quebrado" has to be in it to be chosen later.
    com::ScopedClassRegistration registro("Jarnel.cMapBalanco", [mapa] { return rt::ObjectPtr(mapa); });
    Abre();
    tela->list_filtros.AddItem("A - ARRUELA");
    Imprime();
    // The sound kind goes through first: one load and one preview, even with no items. The counts
    // after the broken kind are compared with these.
    EXPECT_EQ(Previas().size(), 1u);
    EXPECT_EQ(*mapa->cargas, 1);

    Escolhe(tela->cbo_selecionar, "Quebrado");
    // The expected answer is queued before the click, since the box opens and is answered while
    // Imprime is still running.
    caixas->ExpectInputBox("");
    Imprime();
    EXPECT_EQ(Previas().size(), 1u);
    // The load count has not moved, so the request was stopped before the mapper was asked for
    // data, and not after a failed load.
    EXPECT_EQ(*mapa->cargas, 1);
}

TEST_F(RelatorioBalanco, AStoreWithoutStockTakingsCannotPrint) {
    // Store 1's stock-taking stays in the table, so the empty list also shows that another store's
    // record is not offered here.
    Db().Exec("DELETE FROM tb_balanco WHERE fk_empresa = 3");
    Abre();
    EXPECT_EQ(tela->cbo_balancosexecutados.ListCount(), 0);
    EXPECT_FALSE(tela->Toolbar1.ButtonByCaption("Imprimir")->Enabled());
    EXPECT_EQ(tela->PreenchedtoRelBalanco(), nullptr);
}

// The real mapper, its report's items loaded first into the stock-taking
// (linhas, when set, wraps the stream it hands instead).
class BalancoReal : public cIMapBalanco {
public:
    bool ObtemBalanco(std::shared_ptr<dtoTelasConsulta>& dto) override { return real_->ObtemBalanco(dto); }
    void PreencheCBOPesqRelBalanco(std::shared_ptr<cColecaoMetaDados>& c,
                                   std::vector<std::shared_ptr<cDPMetaDados>>& d) override {
        real_->PreencheCBOPesqRelBalanco(c, d);
    }
    bool ConcatenaDadosRelBalanco(std::shared_ptr<dtoRelBalanco>& rel) override {
        return real_->ConcatenaDadosRelBalanco(rel);
    }
    std::shared_ptr<LinhasRelatorio> LinhasRelBalanco(std::shared_ptr<dtoRelBalanco>& rel) override {
        // The qualified call runs the interface's own version on this object, the loaded way of
        // printing. It does not go to real_, whose stream is used only when linhas is set.
        if (!linhas) return cIMapBalanco::LinhasRelBalanco(rel);
        auto l = real_->LinhasRelBalanco(rel);
        // A null stream is passed on as null, so the functions the tests set may count on
        // receiving a stream.
        return l ? linhas(l) : nullptr;
    }
    std::function<std::shared_ptr<LinhasRelatorio>(std::shared_ptr<LinhasRelatorio>)> linhas;

private:
    // Created together with this object, which the tests build before they register it under the
    // mapper's name.
    std::shared_ptr<cIMapBalanco> real_ = cCrdMovimento().CrieMapBalanco();
};

// The annual stock-taking with two more items, over blocks of two rows:
// E of the first group sorts before the second group's products, F of
// the second before every other.
class BalancoEmFluxo : public RelatorioBalanco {
protected:
    void SetUp() override {
        RelatorioBalanco::SetUp();
        // With blocks of two, the six items take three blocks, so a print has to carry on across
        // the borders between them.
        LinhasPorBloco(2);
        Db().Exec(
            "INSERT INTO produto (codigo, subcodigo, descricao, unidade, codigo_grupo, marca, codigo_barras) VALUES "
            "('E', 5, 'ESCOVA', 'UN', '01', 'ATLAS', '7890005'), ('F', 0, 'FANTA', 'LT', '02', 'COCA-COLA', '7890006'); "
            "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo, quantidade) VALUES "
            "(3, 'E', '01', 1), (3, 'F', '02', 9); "
            "INSERT INTO tb_item_balanco (pk_itembalanco, fk_empresa, fk_balanco, fk_produto, estoque_do_dia, "
            "contagem_total, diferenca_estoque) VALUES (5, 3, 7, 'E', 1, 3, 2), (6, 3, 7, 'F', 9, 8.25, -0.75)");
        // The screen opens on the real mapper. The tests register their own only afterwards, and
        // it takes effect because a mapper is asked for again when printing.
        Abre();
        Escolhe(tela->cbo_balancosexecutados, "BALANÇO ANUAL 01/03/2024 - 02/03/2024");
    }
    void TearDown() override {
        LinhasPorBloco(0);
        RelatorioBalanco::TearDown();
    }
};

// Every grouping prints from the stream the pages the loaded stock-taking
// printed: the items in the grouping's order, each group's header and count.
TEST_F(BalancoEmFluxo, PrintsThePagesTheLoadedStockTakingPrinted) {
    struct Caso {
        const char* agrupador;
        Textos codigos;
    };
    // Within a group the subcodigo decides: F 0, A 1, B 2, C 3, D 4, E 5. By group, 01 gives A, B,
    // E and 02 gives F, C, D, so the group changes in the middle of the second block. By brand the
    // order is ATLAS, COCA, COCA-COLA, TUPY.
    const Caso casos[] = {{"Nenhum", {"F", "A", "B", "C", "D", "E"}},
                          {"Por Grupo", {"A", "B", "E", "F", "C", "D"}},
                          {"Por Marca", {"E", "D", "F", "C", "A", "B"}}};
    auto mapa = std::make_shared<BalancoReal>();
    com::ScopedClassRegistration registro("Jarnel.cMapBalanco", [mapa] { return rt::ObjectPtr(mapa); });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.agrupador);
        Escolhe(tela->cboAgrupador, c.agrupador);
        mapa->linhas = nullptr;
        Imprime();
        rpt::Viewer* carregado = UltimaPrevia();
        ASSERT_NE(carregado, nullptr);
        EXPECT_EQ(carregado->Doc().Page(0).Texts("Codigo"), c.codigos);
        // The pages are kept as text before the preview is unloaded. Closing it also leaves the
        // streamed print as the only preview to be found next.
        const std::string esperado = PaginasImpressas(carregado->Doc());
        carregado->Unload();

        // Handing the stream back unchanged is enough: that linhas is set at all is what moves
        // BalancoReal from the loaded items to the real stream.
        mapa->linhas = [](std::shared_ptr<LinhasRelatorio> l) { return l; };
        Imprime();
        rpt::Viewer* v = UltimaPrevia();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(PaginasImpressas(v->Doc()), esperado);
        v->Unload();
    }
}

// The count is known before the first item is read, and a product counted
// twice in one stock-taking prints once, its first item.
TEST_F(BalancoEmFluxo, CountsTheItemsBeforeTheFirstAndGivesAProductOnce) {
    Db().Exec(
        "INSERT INTO tb_item_balanco (pk_itembalanco, fk_empresa, fk_balanco, fk_produto, estoque_do_dia, "
        "contagem_total, diferenca_estoque) VALUES (8, 3, 7, 'B', 99, 99, 99)");
    auto dto = tela->PreenchedtoRelBalanco();
    ASSERT_NE(dto, nullptr);
    auto linhas = cCrdMovimento().CrieMapBalanco()->LinhasRelBalanco(dto);
    ASSERT_NE(linhas, nullptr);
    // The stock-taking now has seven rows, but B appears in two of them, so the count must already
    // leave the repeated product out.
    EXPECT_EQ(linhas->Count(), 6);
    Textos codigos;
    for (rt::Variant v = linhas->Proxima(); !v.IsEmpty(); v = linhas->Proxima()) {
        auto item = v.AsObject<cDPItemBalanco>();
        ASSERT_NE(item, nullptr);
        codigos.push_back(item->DPProduto()->Codigo);
        // B's first item is number 2, with a stock of 5. A 99 here would mean that the later item
        // 8 had been taken instead.
        if (item->DPProduto()->Codigo == "B") EXPECT_EQ(item->EstoqueDia, rt::Currency(5));
    }
    EXPECT_EQ(codigos, (Textos{"F", "A", "B", "C", "D", "E"}));
    // The loop stops at the first empty value. This check tells a stream that reached its end from
    // one that broke off.
    EXPECT_FALSE(linhas->Falhou());
}

// The items stop coming mid-way (the cursor's server session ended as the
// third is asked for): no preview, the cut reported.
TEST_F(BalancoEmFluxo, AStockTakingWhoseItemsStopComingShowsNoPreview) {
    auto mapa = std::make_shared<BalancoReal>();
    mapa->linhas = [this](std::shared_ptr<LinhasRelatorio> l) -> std::shared_ptr<LinhasRelatorio> {
        // The stream is wrapped so that the cursors are ended when the third item is asked for, by
        // which time the first block of two has been handed over.
        return std::make_shared<LinhasCortadas>(l, 3, [this] { EncerraCursores(); });
    };
    com::ScopedClassRegistration registro("Jarnel.cMapBalanco", [mapa] { return rt::ObjectPtr(mapa); });
    caixas->ExpectInputBox("");  // the error report's request for what the user was doing
    Imprime();
    EXPECT_EQ(UltimaPrevia(), nullptr);
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    const std::string& texto = caixas->LastBox().prompt;
    EXPECT_NE(texto.find("ar_RelatorioBalanco - ActiveReport_FetchData"), std::string::npos) << texto;
    // The line reported depends on how far the reading was ahead. If the block with items 3 and 4
    // was not yet fetched, it stops at 3; if it was, those two are still given and the stop comes
    // at 5. The total of 6 was known from the start.
    EXPECT_TRUE(std::regex_search(texto, std::regex("A leitura do relatório foi interrompida na linha [35] de 6: a "
                                                    "conexão com o banco de dados foi perdida\\.")))
        << texto;
    // The failed print must give the screen back to the user, enabled again.
    EXPECT_TRUE(tela->Enabled());
}

} // namespace
