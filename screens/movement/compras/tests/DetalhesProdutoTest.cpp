// The read-only detail screens of a product over the real tables: its
// purchase history, its pending purchase orders, its suppliers and
// manufacturers.
#include "AnaliseComprasTest.h"

#include <screens/movement/compras/frm_consultapedidoscompraemaberto.h>
#include <screens/movement/compras/frm_dadoscompraproduto.h>
#include <screens/movement/compras/frm_fabforndosprodutos.h>

#include <core/cColecaoMetaDados.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <screens/movement/cDisplayMovimentos.h>

#include <testsupport/TwoStores.h>
#ifdef HOLVEX_COM_QT
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>
#endif

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// Seeds cities, suppliers and a product into the tables, opens a detail window on them and
// compares the text of its grids with literal rows. The fixtures derived from this one add the
// rows of their own screen and an opener that hands the window its product or filter. Rows have to
// be in the tables before the window is shown, because that is when it reads them. A grid is
// flattened into one string, sorted first where the query promises no order, so a single
// comparison covers rows, columns and formats together.
class DetalhesProdutoTest : public AnaliseComprasTest {
public:
    void SetUp() override {
        // The base set-up goes first, so the deletes below also clear what it may have left in
        // these tables. The table fornecedor is not emptied here: suppliers 41 to 43 are added to
        // whatever it holds.
        AnaliseComprasTest::SetUp();
        // The suppliers' names sort differently from their codes (41 ZETA, 42 ALFA, 43 BETA), so a
        // list ordered by name can be told from one ordered by code. Supplier 42 has no delivery
        // term, which the suppliers' grid is expected to show as 0.
        Db().Exec("DELETE FROM cadastro_cidades; DELETE FROM cadastro_fabricante; DELETE FROM variacao_preco; "
                  "DELETE FROM tb_pedido_compra; DELETE FROM tb_movimentacao; "
                  "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'Curitiba', 'PR'), "
                  "(2, 'Santos', 'SP'); "
                  "INSERT INTO fornecedor (codigo, razao_social, codigo_cidade, cidade, telefone, prazo_entrega) VALUES "
                  "(41, 'ZETA FERRAGENS', 1, 'Curitiba', '4133330000', 12), "
                  "(42, 'ALFA PARAFUSOS', 2, 'Santos', '1332220000', NULL), (43, 'BETA METAIS', 1, 'Curitiba', '', 5)");
        Produto("P1", "PARAFUSO 1/4", 10);
    }
    // Each data row's cells of the given columns, ";" after each, "|" after a row.
    static std::string Linhas(const ui::Grid& g, std::initializer_list<const char*> colunas) {
        std::string r;
        // Row numbers start at RowBase(), not necessarily at zero: three rows based at 1 are read
        // as 1, 2 and 3.
        for (int l = g.RowBase(); l < g.RowBase() + g.Rows(); ++l) {
            if (!g.IsDataRow(l)) continue;
            // Cells are fetched by column title, so the text follows the order of the caller's
            // list, not that of the grid. Test data must not contain ";" or "|", or cells and rows
            // could no longer be told apart.
            for (const char* c : colunas) r += g.CellText(l, c) + ";";
            r += "|";
        }
        return r;
    }
    // The same rows sorted: for lists whose query imposes no order.
    static std::string Ordenadas(const std::string& linhas) {
        std::vector<std::string> v;
        // Cuts after each "|" and keeps it with its row: "b;|a;|" gives "b;|" and "a;|", joined
        // again as "a;|b;|". Anything after the last "|" would be dropped, and an empty text stays
        // empty.
        for (std::size_t i = 0, f; (f = linhas.find('|', i)) != std::string::npos; i = f + 1)
            v.push_back(linhas.substr(i, f - i + 1));
        // The order is that of text, not of numbers: a code 9 would come after 10. The expected
        // strings have to be written in that order.
        std::sort(v.begin(), v.end());
        std::string r;
        for (const auto& l : v) r += l;
        return r;
    }
    template <class T>
    static std::shared_ptr<T> Mostra(std::shared_ptr<T> t) {
        // Modeless, so Show returns while the window stays open and the test can go on to read it.
        // The same pointer is handed back, which lets an opener show and return in one step.
        t->Show(ui::Modality::Modeless);
        return t;
    }
};

// --- Purchase history -------------------------------------------------------

class HistoricoCompraTest : public DetalhesProdutoTest {
public:
    // An incoming invoice (sequence, number, entry date) with lines of
    // (product, quantity, unit price, cost).
    void Nota(int sequencia, int numero, const char* entrada, std::initializer_list<std::tuple<const char*, double, double, double>> linhas,
              int fornecedor = 41) {
        // The sequence ties the header to its lines, while the number is what the grid shows as
        // the invoice's. Entry and arrival get the same date; a test that needs them apart updates
        // the row afterwards.
        Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, numero, serie, "
                  "data_de_entrada, data_chegada, codigo_do_fornecedor) VALUES (3, " + std::to_string(sequencia) +
                  ", " + std::to_string(numero) + ", '1', '" + entrada + "', '" + entrada + "', " +
                  std::to_string(fornecedor) + ")");
        // The figures go into the SQL unquoted through std::to_string, which writes six decimals:
        // 3.456 becomes 3.456000. Anything finer would be rounded away.
        for (auto [produto, qtde, preco, custo] : linhas)
            Db().Exec("INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, codigo_do_produto, "
                      "quantidade, valor_unitario, preco_custo) VALUES (" + std::to_string(++linha) + ", 3, " +
                      std::to_string(sequencia) + ", " + Q(produto) + ", " + std::to_string(qtde) + ", " +
                      std::to_string(preco) + ", " + std::to_string(custo) + ")");
    }
    std::shared_ptr<frm_dadoscompraproduto> Abre(const std::string& codigo) {
        auto t = ui::New<frm_dadoscompraproduto>();
        t->lbl_descricao.SetCaption(codigo + " - PARAFUSO 1/4");
        t->dtoTelaCompras = std::make_shared<dtoTelaAnaliseCompras>();
        // The window takes its product from this condition, not from the caption, so it must be
        // set before Mostra shows the window.
        t->dtoTelaCompras->Condicao = cColecaoMetaDados::CondicaoFixa(
            "MN.codigo_do_produto", cCondicao::Operador::Igual, cCondicao::Comparacao::Texto, codigo);
        return Mostra(t);
    }
    // Last line key given out. It runs on across the invoices of a test so that no two lines share
    // a key, and starts again at zero with the new fixture object of the next test.
    int linha = 0;
};

TEST_F(HistoricoCompraTest, TheTenLatestLinesLatestFirstWithTheirFormats) {
    // Invoices 101 to 112 fall on the 5th of January to December, with figures that grow with n:
    // number 112 has quantity 12, price 18 and cost 15. The month is padded to two digits to keep
    // the date in ISO form.
    for (int n = 1; n <= 12; ++n)
        Nota(n, 100 + n, ("2024-" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "-05").c_str(),
             {{"P1", n, 1.5 * n, 1.25 * n}});
    // One product twice on one invoice: two rows.
    Nota(13, 200, "2024-12-20", {{"P1", 2, 3.456, 3.5}, {"P1", 1.5, 4, 4.25}, {"P2", 9, 9, 9}}, 42);
    // The previous cost is that of the latest change before the entry. For the invoice of 20
    // December this is 7.77 of 30 November, not 8.88 of the day after it; for the May invoice it
    // is 1.11 of January.
    Db().Exec("INSERT INTO variacao_preco (codigo, data_alteracao, custo) VALUES ('P1', '2024-11-30', 7.77), "
              "('P1', '2024-12-21', 8.88), ('P1', '2024-01-01', 1.11)");
    // Costs in 4 decimals: each column shows the format of its own figure.
    Db().Exec("UPDATE dados_impressora SET decimal_custo = 4 WHERE fk_empresa = 3");
    auto t = Abre("P1");
    const auto& g = t->grdentradas;
    // Fourteen lines of P1 exist: twelve single ones and two on invoice 200. Ten remain, the two
    // of invoice 200 and invoices 112 down to 105. The P2 line must not take a place among them.
    EXPECT_EQ(g.DataRowCount(), 10);
    std::vector<std::string> linhas;
    const std::string todas = Linhas(g, {"Número NF", "Série", "Data Entrada", "Fornecedor", "Quantidade",
                                         "Preço Compra", "Preço Custo", "Custo Anterior"});
    // Unlike Ordenadas, this cut leaves the "|" out, so the expected rows below end in ";".
    for (std::size_t i = 0, f; (f = todas.find('|', i)) != std::string::npos; i = f + 1)
        linhas.push_back(todas.substr(i, f - i));
    // An assertion that ends the test here, because the sort below reaches two elements in and
    // would run past the end of a shorter list.
    ASSERT_EQ(linhas.size(), 10u);
    // The two lines of one invoice in either order, then the older invoices.
    std::sort(linhas.begin(), linhas.begin() + 2);
    // Quantity 1.5 shows in three places, price 4 in two and cost 4.25 in four, while the previous
    // cost keeps two although the store's costs are set to four.
    EXPECT_EQ(linhas[0], "200;1;20/12/2024;ALFA PARAFUSOS;1,500;4,00;4,2500;7,77;");
    // The price 3.456 is rounded to 3,46 for display.
    EXPECT_EQ(linhas[1], "200;1;20/12/2024;ALFA PARAFUSOS;2,000;3,46;3,5000;7,77;");
    EXPECT_EQ(linhas[2], "112;1;05/12/2024;ZETA FERRAGENS;12,000;18,00;15,0000;7,77;");
    // The tenth and last row: two lines of invoice 200 and eight older invoices end at 105, so 101
    // to 104 have dropped out.
    EXPECT_EQ(g.CellText(g.RowBase() + 9, "Número NF"), "105");
    EXPECT_EQ(g.CellText(g.RowBase() + 9, "Custo Anterior"), "1,11");
    // The window opens with its first row selected, the latest purchase.
    EXPECT_EQ(g.SelectedRow(), g.RowBase());
}

// An invoice whose arrival was never given: its arrival shows empty, not
// as the zero date.
TEST_F(HistoricoCompraTest, AnArrivalNeverGivenShowsEmpty) {
    Nota(1, 101, "2024-01-05", {{"P1", 1, 1, 1}});
    Nota(2, 102, "2024-02-05", {{"P1", 1, 1, 1}});
    // Nota fills in an arrival date, so it is removed here, before the window reads the row.
    Db().Exec("UPDATE movimento_cabecalho_nota_fiscal_entrada SET data_chegada = NULL WHERE sequencia = 1");
    auto t = Abre("P1");
    EXPECT_EQ(Linhas(t->grdentradas, {"Número NF", "Data Entrada", "Data Chegada"}),
              "102;05/02/2024;05/02/2024;|101;05/01/2024;;|");
}

// A purchase from a supplier whose row was deleted since is still one of
// the last purchases: its code shows, its name is empty.
TEST_F(HistoricoCompraTest, APurchaseWhoseSupplierIsGoneStillShows) {
    Nota(1, 101, "2024-01-05", {{"P1", 1, 1, 1}});
    // Supplier 99 has no row in fornecedor, which looks to the query just like one deleted later.
    Nota(2, 102, "2024-02-05", {{"P1", 2, 1, 1}}, 99);
    Nota(3, 103, "2024-03-05", {{"P1", 3, 1, 1}}, 42);
    auto t = Abre("P1");
    // The middle row is the point of the test: a join that demanded a supplier row would lose
    // invoice 102 and leave two rows.
    EXPECT_EQ(Linhas(t->grdentradas, {"Número NF", "Cód.Fornecedor", "Fornecedor", "Quantidade"}),
              "103;42;ALFA PARAFUSOS;3,000;|102;99;;2,000;|101;41;ZETA FERRAGENS;1,000;|");
}

#ifdef HOLVEX_COM_QT
// The history as a real window: every column title whole, the supplier's
// code among them (the picture's check fails on a cut title).
TEST_F(HistoricoCompraTest, TheHistoryIsPicturedWithTheSuppliersCodeWhole) {
    // Declared before the window so that it is destroyed after it; the window needs its platform
    // for as long as it lives.
    uiqt::test::PicturePlatform janelas;
    Nota(1, 101, "2024-01-05", {{"P1", 1, 1, 1}}, 42);
    auto t = Abre("P1");
    // Lets the pending show and paint events run before the window is read and pictured.
    janelas.ProcessEvents();
    // The first three characters are the supplier's code and its separator; the sequence that
    // follows is not compared.
    EXPECT_EQ(Linhas(t->grdentradas, {"Cód.Fornecedor", "Sequencia"}).substr(0, 3), "42;");
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, PastaFiguras() / "frm_dadoscompraproduto.png"));
    t->Unload();
    janelas.ProcessEvents();
}
#endif

TEST_F(HistoricoCompraTest, NoLinesLeaveAnEmptyGridAndComingBackReadsNothing) {
    auto t = Abre("P1");
    EXPECT_EQ(t->grdentradas.DataRowCount(), 0);
    EXPECT_TRUE(caixas->Boxes().empty());
    // Another window over it and back: no new read.
    Nota(1, 101, "2024-01-05", {{"P1", 1, 1, 1}});
    // The handler has to be registered before the modal window is shown. It hides the window at
    // once, which lets the modal Show return.
    telas->ExpectModal("outra", [](ui::Form& f) { f.Hide(); });
    ui::New<face::TelaMovimento>("outra", "Outra")->Show(ui::Modality::Modal);
    // The invoice was inserted while the window was open, so a second read on its return to the
    // front would give 1 here.
    EXPECT_EQ(t->grdentradas.DataRowCount(), 0);
    // Esc in the grid closes it.
    t->grdentradas.SetFocus();
    ui::user::Keystroke(*t, ui::vbKeyEscape);
    EXPECT_FALSE(t->Visible());
}

// --- Pending orders ---------------------------------------------------------

class PedidosPendentesTest : public DetalhesProdutoTest {
public:
    // An open order of the store (company) for the supplier, with lines of
    // (product, ordered, received); delivery date "" for none.
    int Pedido(int fornecedor, const char* entrega, std::initializer_list<std::tuple<const char*, double, double>> linhas,
               int empresa = 3, int situacao = 1) {
        // One counter numbers the movement, and the order gets that number plus 500: the first is
        // movement 1, order 501. A grid that showed the movement's key instead of the order number
        // would therefore fail.
        const int mov = ++movimentos;
        Db().Exec("INSERT INTO tb_movimentacao (pk_movimentacao, fk_empresa, data_entrega) VALUES (" +
                  std::to_string(mov) + ", " + std::to_string(empresa) + ", " +
                  (*entrega ? Q(entrega) : std::string("NULL")) + "); "
                  "INSERT INTO tb_pedido_compra (numeropedido, fk_movimentacao, fk_empresa, fk_fornecedor, situacao) "
                  "VALUES (" + std::to_string(mov + 500) + ", " + std::to_string(mov) + ", " + std::to_string(empresa) +
                  ", " + std::to_string(fornecedor) + ", " + std::to_string(situacao) + ")");
        for (auto [produto, pedida, recebida] : linhas) {
            // The same key is used for the item and for its purchase-order part, which holds the
            // received quantity. The counter runs on across orders to keep keys apart.
            const int item = ++itens;
            Db().Exec("INSERT INTO tb_item_movimentacao (pk_item_movimentacao, fk_movimentacao, fk_empresa, "
                      "fk_produto, quantidade) VALUES (" + std::to_string(item) + ", " + std::to_string(mov) + ", " +
                      std::to_string(empresa) + ", " + Q(produto) + ", " + std::to_string(pedida) + "); "
                      "INSERT INTO tb_item_pedidocompra (pk_itempedidocompra, fk_empresa, fk_movimentacao, "
                      "fk_item_movimentacao, quantidade_recebida) VALUES (" + std::to_string(item) + ", " +
                      std::to_string(empresa) + ", " + std::to_string(mov) + ", " + std::to_string(item) + ", " +
                      std::to_string(recebida) + ")");
        }
        // Returns the order number, as the grid shows it, not the movement's key.
        return mov + 500;
    }
    int movimentos = 0, itens = 0;
};

TEST_F(PedidosPendentesTest, EachOpenOrderWithWhatIsStillToCome) {
    // Ordered 10, received 4: 6 still to come.
    const int parcial = Pedido(41, "2024-03-25", {{"P1", 10, 4}});
    // More received than ordered: the balance is expected as -2, not cut off at zero.
    const int excesso = Pedido(42, "2024-03-20", {{"P1", 5, 7}});
    // The two P1 lines give 6 + 2 = 8 in one row, and the 9 of P2 stay out.
    const int semData = Pedido(43, "", {{"P1", 6, 0}, {"P1", 2, 0}, {"P2", 9, 0}});  // two lines summed
    const int outraLoja = Pedido(41, "2024-04-01", {{"P1", 50, 0}}, 4);
    Pedido(41, "2024-04-02", {{"P1", 70, 0}}, 3, 4);  // closed
    auto produto = std::make_shared<cDPProduto>();
    produto->Codigo = "P1";
    produto->Descricao = "PARAFUSO 1/4";
    std::string vistos;
    // Runs while the modal window is open and leaves what it saw in vistos, since the window is
    // gone once the display call returns. Each run overwrites the text of the one before.
    auto le = [&](face::frm_consultapedidoscompraemaberto& f) {
        // A cast to a reference throws if the display opened another form, so a wrong window
        // cannot pass unnoticed.
        auto& t = dynamic_cast<frm_consultapedidoscompraemaberto&>(f);
        vistos = t.lbl_descricao.Caption() + "|" +
                 Linhas(t.grdOutlook, {"N.Pedido", "Fornecedor", "Previsão", "Qtde.Solicitada", "Qtde.Entregue",
                                       "Qtde.Pendente"});
        // With no rows there is nothing in the grid to compare, so the text records whether the
        // focus is on the exit button, with "?" for anywhere else.
        if (t.grdOutlook.DataRowCount() == 0) vistos += t.ActiveControl() == &t.cmd_ok ? "cmd_ok" : "?";
        // Closes the modal window; the display call that opened it waits for this.
        ui::user::Click(t.cmd_ok);
    };
    cDisplayMovimentos display;
    telas->ExpectModal<face::frm_consultapedidoscompraemaberto>("frm_consultapedidoscompraemaberto", le);
    display.ChamaTelaPedidoCompraAberto(produto, empresa);
    const auto n = [](int p) { return std::to_string(p); };
    // The rows come by supplier name, ALFA, BETA, ZETA, which is neither the order of entry
    // (parcial was first) nor one by delivery date, as the undated order stands in the middle. The
    // store 4 order and the closed one are absent.
    EXPECT_EQ(vistos, "P1 - PARAFUSO 1/4|" + n(excesso) + ";ALFA PARAFUSOS;20/03/2024;5,000;7,000;-2,000;|" + n(semData) +
                          ";BETA METAIS;;8,000;0,000;8,000;|" + n(parcial) +
                          ";ZETA FERRAGENS;25/03/2024;10,000;4,000;6,000;|");
    // Another store's orders, through the same member.
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, decimal_custo, decimal_estoque, decimal_venda) "
              "VALUES (4, 2, 3, 2)");
    auto loja4 = std::make_shared<cDPEmpresas>();
    loja4->Codigo = 4;
    telas->ExpectModal<face::frm_consultapedidoscompraemaberto>("frm_consultapedidoscompraemaberto", le);
    display.ChamaTelaPedidoCompraAberto(produto, loja4);
    EXPECT_EQ(vistos, "P1 - PARAFUSO 1/4|" + n(outraLoja) + ";ZETA FERRAGENS;01/04/2024;50,000;0,000;50,000;|");
    // None: the focus on the exit button.
    produto->Codigo = "P9";
    telas->ExpectModal<face::frm_consultapedidoscompraemaberto>("frm_consultapedidoscompraemaberto", le);
    display.ChamaTelaPedidoCompraAberto(produto, empresa);
    EXPECT_EQ(vistos, "P9 - PARAFUSO 1/4|cmd_ok");
    EXPECT_TRUE(caixas->Boxes().empty());
}

#ifdef HOLVEX_COM_QT
// The pending orders as a real window: a late order's negative balance and
// an order without a delivery date, every column title and figure whole.
TEST_F(PedidosPendentesTest, ThePendingOrdersArePicturedAsARealWindow) {
    uiqt::test::PicturePlatform janelas;
    Pedido(41, "2024-03-25", {{"P1", 10, 4}});
    Pedido(42, "2024-03-20", {{"P1", 5, 7}});
    Pedido(43, "", {{"P1", 6, 0}});
    // Built directly instead of through cDisplayMovimentos, whose window is modal and would hold
    // the test until closed. The store, caption and product condition are therefore set by hand
    // before it is shown.
    auto t = ui::New<frm_consultapedidoscompraemaberto>();
    t->dtoTelaAnalise = std::make_shared<dtoTelaAnaliseCompras>();
    t->dtoTelaAnalise->DPMovimentacao()->Empresa(empresa);
    t->lbl_descricao.SetCaption("P1 - PARAFUSO 1/4");
    t->dtoTelaAnalise->Condicao = cColecaoMetaDados::CondicaoFixa("IM.fk_produto", cCondicao::Operador::Igual,
                                                                  cCondicao::Comparacao::Texto, "P1");
    Mostra(t);
    janelas.ProcessEvents();
    EXPECT_EQ(t->grdOutlook.DataRowCount(), 3);
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, PastaFiguras() / "frm_consultapedidoscompraemaberto.png"));
    t->Unload();
    janelas.ProcessEvents();
}
#endif

// --- Suppliers and manufacturers ---------------------------------------------

class FornecedoresFabricantesTest : public DetalhesProdutoTest {
public:
    void SetUp() override {
        DetalhesProdutoTest::SetUp();
        // Manufacturers are kept per store, so their rows carry store 3. Their cities are crossed
        // with the code order, 61 in city 2 and 62 in city 1, so that a mixed-up join shows.
        Db().Exec("INSERT INTO cadastro_fabricante (empresa, codigo, nome_fabricante, codigo_cidade, telefone) "
                  "VALUES (3, 61, 'METALURGICA UNIAO', 2, '1330001111'), (3, 62, 'ACO BRASIL', 1, '4130002222')");
    }
    std::shared_ptr<frm_fabforndosprodutos> Abre(const std::string& codigo) {
        auto t = ui::New<frm_fabforndosprodutos>();
        // The product is filled by hand rather than read: the window gets the code, description
        // and store it needs from this object.
        t->DPProduto = std::make_shared<cDPProduto>();
        t->DPProduto->Codigo = codigo;
        t->DPProduto->Descricao = "PARAFUSO 1/4";
        t->DPProduto->Empresa = 3;
        return Mostra(t);
    }
};

TEST_F(FornecedoresFabricantesTest, TheProductsSuppliersAndManufacturersOfTheStore) {
    // The mark takes the values 0, 1 and 2, and just 1 is expected to show as "S". The rows of
    // store 4 and of P2 are there to be left out.
    Db().Exec("INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, codfornecedor, principal) "
              "VALUES ('P1', 3, 41, 'Z-1', 1), ('P1', 3, 42, 'A-9', 0), ('P1', 3, 43, 'B-2', 2), "
              "('P1', 4, 41, 'OUTRA', 1), ('P2', 3, 41, 'Z-2', 0); "
              "INSERT INTO fabricante_produtos (codigo_produto, empresa, codigo_fabricante, principal) VALUES "
              "('P1', 3, 61, 2), ('P1', 3, 62, 1)");
    auto t = Abre("P1");
    EXPECT_EQ(t->lbl_descricao.Caption(), "P1 - PARAFUSO 1/4");
    EXPECT_EQ(Ordenadas(Linhas(t->grdfornecedor, {"Codigo", "Razao Social", "Cod.Prod.Fornecedor", "Cidade", "UF",
                                                   "Pz.Entrega", "Principal"})),
              "41;ZETA FERRAGENS;Z-1;Curitiba;PR;12;S;|42;ALFA PARAFUSOS;A-9;Santos;SP;0;;|"
              "43;BETA METAIS;B-2;Curitiba;PR;5;;|");
    // The ten digits 1330001111 show as (013)3000-1111, the area code widened to three digits.
    EXPECT_EQ(Ordenadas(Linhas(t->grdfabricante, {"Codigo", "Razao Social", "Cidade", "UF", "Telefone", "Principal"})),
              "61;METALURGICA UNIAO;Santos;SP;(013)3000-1111;;|62;ACO BRASIL;Curitiba;PR;(041)3000-2222;S;|");
    // With rows in both grids the focus ends in the manufacturers'; with suppliers alone it is in
    // theirs, as SuppliersOnlyOrNone checks.
    EXPECT_EQ(t->ActiveControl(), &t->grdfabricante);
}

// Store 4 numbers its manufacturers from the same codes: the grid shows
// the logged store's, each once, and no box.
TEST_F(FornecedoresFabricantesTest, AnotherStoresManufacturersOfTheSameCodesStayOut) {
    // Store 4 gets manufacturers 61 and 62 as well. A join by code without the store would list
    // them twice, and the changed name and empty telephone below show which store a row came from.
    testsupport::CopyStoreRows(Db(), "cadastro_fabricante", 3, 4);
    Db().Exec("UPDATE cadastro_fabricante SET nome_fabricante = 'OUTRA LOJA ' || codigo, telefone = '' "
              "WHERE empresa = 4; "
              "INSERT INTO fabricante_produtos (codigo_produto, empresa, codigo_fabricante, principal) VALUES "
              "('P1', 3, 61, 2), ('P1', 3, 62, 1)");
    auto t = Abre("P1");
    EXPECT_EQ(Ordenadas(Linhas(t->grdfabricante, {"Codigo", "Razao Social", "Cidade", "UF", "Telefone", "Principal"})),
              "61;METALURGICA UNIAO;Santos;SP;(013)3000-1111;;|62;ACO BRASIL;Curitiba;PR;(041)3000-2222;S;|");
    EXPECT_TRUE(caixas->Boxes().empty());
}

#ifdef HOLVEX_COM_QT
// Both grids as a real window, the main supplier and manufacturer marked.
TEST_F(FornecedoresFabricantesTest, TheSuppliersAndManufacturersArePicturedAsARealWindow) {
    uiqt::test::PicturePlatform janelas;
    Db().Exec("INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, codfornecedor, principal) "
              "VALUES ('P1', 3, 41, 'Z-1', 1), ('P1', 3, 42, 'A-9', 0); "
              "INSERT INTO fabricante_produtos (codigo_produto, empresa, codigo_fabricante, principal) VALUES "
              "('P1', 3, 61, 2), ('P1', 3, 62, 1)");
    auto t = Abre("P1");
    janelas.ProcessEvents();
    EXPECT_EQ(t->grdfornecedor.DataRowCount(), 2);
    EXPECT_EQ(t->grdfabricante.DataRowCount(), 2);
    // The picture is taken while the window is still open; Unload and the last round of events
    // then let it close before the platform goes.
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, PastaFiguras() / "frm_fabforndosprodutos.png"));
    t->Unload();
    janelas.ProcessEvents();
}
#endif

TEST_F(FornecedoresFabricantesTest, SuppliersOnlyOrNone) {
    Db().Exec("INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, codfornecedor, principal) "
              "VALUES ('P1', 3, 41, 'Z-1', 1)");
    auto t = Abre("P1");
    EXPECT_EQ(t->grdfornecedor.DataRowCount(), 1);
    EXPECT_EQ(t->grdfabricante.DataRowCount(), 0);
    EXPECT_EQ(t->ActiveControl(), &t->grdfornecedor);
    t->Unload();
    // P2 has no links at all: the window still opens, with both grids empty and no message.
    auto nada = Abre("P2");
    EXPECT_EQ(nada->grdfornecedor.DataRowCount(), 0);
    EXPECT_EQ(nada->grdfabricante.DataRowCount(), 0);
    EXPECT_TRUE(caixas->Boxes().empty());
}

}  // namespace
