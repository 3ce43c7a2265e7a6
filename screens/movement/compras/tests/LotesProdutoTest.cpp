// The lots of a product over the real lot movements: product mode over
// two stores, document mode, the "none" dates, the not-yet-separated
// quantity, and the lots screen as a real window.
#include "AnaliseComprasTest.h"

#include <screens/movement/compras/frm_loteporproduto.h>

#ifdef HOLVEX_COM_QT
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>
#endif

namespace {

class LotesProdutoTest : public AnaliseComprasTest {
public:
    void SetUp() override {
        AnaliseComprasTest::SetUp();
        Db().Exec("DELETE FROM movimento_lote; DELETE FROM movimento_orcamento; DELETE FROM movimento_industria; "
                  "INSERT INTO fornecedor (codigo, razao_social) VALUES (41, 'FORNECEDOR NORTE'), "
                  "(42, 'FORNECEDOR SUL')");
        Produto("L1", "DIPIRONA 500MG", 0, "controle_lote = 1, locacao_1 = 'A-01'");
        Produto("N1", "ALGODAO 50G", 0, "controle_lote = 0");
    }
    // A lot movement: company, supplier, lot, manufacture, expiry, current,
    // entry and exit quantities, status and sequence.
    void Lote(int empresa, const char* produto, int fornecedor, const char* lote, const char* fabricacao,
              const char* vencimento, double atual, const char* status, int sequencia = 0, double entrada = 0,
              double saida = 0) {
        Db().Exec("INSERT INTO movimento_lote (empresa, codigo_produto, codigo_fornecedor, numero_lote, "
                  "data_fabricacao, data_vencimento, qtde_atual, qtde_entrada, qtde_saida, status, sequencia) "
                  "VALUES (" + std::to_string(empresa) + ", " + Q(produto) + ", " + std::to_string(fornecedor) + ", " +
                  Q(lote) + ", " + Q(fabricacao) + ", " + Q(vencimento) + ", " + std::to_string(atual) + ", " +
                  std::to_string(entrada) + ", " + std::to_string(saida) + ", " + Q(status) + ", " +
                  std::to_string(sequencia) + ")");
    }
    std::shared_ptr<frm_loteporproduto> Abre(const std::string& produto, const std::string& sequencia = "",
                                             const std::string& status = "") {
        auto t = ui::New<frm_loteporproduto>();
        t->strCodProduto = produto;
        t->strSequencia = sequencia;
        t->strStatus = status;
        t->lbl_descricao.SetCaption("DIPIRONA 500MG");
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // Each row as "lot supplier name manufacture expiry quantity location|".
    static std::string Linhas(const ui::Grid& g) {
        std::string r;
        for (int l = g.RowBase(); l < g.RowBase() + g.Rows(); ++l) {
            if (!g.IsDataRow(l)) continue;
            for (const char* c : {"Numero Lote", "Cod.Fornecedor", "Razao Social", "Fabricação", "Vencimento",
                                  "Quantidade", "Locacao"})
                r += g.CellText(l, c) + ";";
            r += "|";
        }
        return r;
    }
};

// Product mode lists each lot of every store once, with this store's
// current quantity (highest lote_seq of its rows); the box keeps only the
// lots above 0; the totals add positive quantities only.
TEST_F(LotesProdutoTest, ProductModeShowsEachLotWithTheStoresQuantity) {
    Lote(3, "L1", 41, "A100", "2025-01-10", "2026-06-30", 10, "E");
    Lote(3, "L1", 41, "A100", "2025-01-10", "2026-06-30", 7.5, "S");  // later row of the same lot: its quantity
    Lote(3, "L1", 42, "B200", "2050-01-01", "2050-12-31", -2, "I");
    Lote(3, "L1", 42, "C300", "2025-03-01", "2026-01-15", 0, "AC");
    Lote(4, "L1", 41, "D400", "2025-02-01", "2026-03-01", 30, "E");  // another store's lot: not listed
    auto t = Abre("L1");
    EXPECT_EQ(Linhas(t->grid), "A100;41;FORNECEDOR NORTE;10/01/2025;30/06/2026;7,500;A-01;|");
    EXPECT_EQ(t->lbl_TotalGeral.Caption(), "7,500");
    ui::user::Click(t->chk_apenasquantidade);
    EXPECT_EQ(Linhas(t->grid),
              "C300;42;FORNECEDOR SUL;01/03/2025;15/01/2026;0,000;A-01;|"
              "A100;41;FORNECEDOR NORTE;10/01/2025;30/06/2026;7,500;A-01;|"
              "B200;42;FORNECEDOR SUL;;;-2,000;A-01;|");
    EXPECT_EQ(t->lbl_TotalGeral.Caption(), "7,500");
    EXPECT_EQ(t->lbl_QtdeNSeparadas.Caption(), "0.00");
    EXPECT_TRUE(t->lbl_QtdeNSeparadas.Visible());
    t->Unload();
}

// Document mode: every lot movement of the document, the same lot twice,
// exit quantity before entry quantity; the box and the pair do not apply.
// A sequence or a status alone is product mode.
TEST_F(LotesProdutoTest, DocumentModeListsTheDocumentsMovements) {
    Lote(3, "L1", 41, "A100", "2025-01-10", "2026-06-30", 10, "S", 77, 0, 4);
    Lote(4, "L1", 41, "A100", "2025-01-10", "2026-06-30", 10, "S", 77, 6, 0);
    Lote(3, "L1", 42, "B200", "2025-01-10", "2026-01-30", 3, "S", 78, 0, 9);  // another document
    Lote(3, "L1", 42, "C300", "2025-01-10", "2026-02-28", 5, "E", 77, 5, 0);  // another status
    auto t = Abre("L1", "77", "S");
    // Store 4's document 77 is another document: its lot row stays out.
    EXPECT_EQ(Linhas(t->grid), "A100;41;FORNECEDOR NORTE;10/01/2025;30/06/2026;4,000;A-01;|");
    EXPECT_EQ(t->lbl_TotalGeral.Caption(), "4,000");
    EXPECT_FALSE(t->lbl_QtdeNSeparadas.Visible());
    EXPECT_FALSE(t->lblNSeparadas.Visible());
    ui::user::Click(t->chk_apenasquantidade);
    EXPECT_EQ(t->grid.DataRowCount(), 1);
    t->Unload();

    for (auto [sequencia, status] : {std::pair{"77", ""}, std::pair{"", "S"}, std::pair{"77", "  "}}) {
        SCOPED_TRACE(std::string(sequencia) + "/" + status);
        auto p = Abre("L1", sequencia, status);
        EXPECT_EQ(p->grid.DataRowCount(), 1);  // C300, the one stock lot of this store above 0
        EXPECT_TRUE(p->lbl_QtdeNSeparadas.Visible());
        p->Unload();
    }
}

// What open documents hold of the product and is not yet in lots: sales
// items, raw material and production of pending orders, each without a lot
// movement of its kind; equal parts both count.
TEST_F(LotesProdutoTest, NotYetSeparatedSumsTheThreeParts) {
    Db().Exec("INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, sequencia, ordem_item, "
              "codigo_do_produto, quantidade, status) VALUES "
              "(1, 3, 1, 10, 1, 'L1', 2, 'R'), (2, 4, 2, 11, 1, 'L1', 2, 'V'), (3, 3, 3, 12, 1, 'L1', 5, 'ES'), "
              "(4, 3, 4, 13, 1, 'L1', 100, 'C'), (5, 3, 5, 14, 1, 'L1', NULL, 'R'), (6, 3, 6, 15, 1, 'L1', 2, 'V'); "
              "INSERT INTO movimento_industria (empresa, numero_pedido, codigo_produto, quantidade, codigo_mp, "
              "quantidade_mp, status) VALUES (3, 20, 'X9', 1, 'L1', 3, 'P'), (3, 21, 'L1', 4, 'X9', 1, 'P'), "
              "(3, 22, 'L1', 50, 'X9', 1, 'F'), (4, 23, 'L1', 8, 'X9', 1, 'P')");
    Lote(3, "L1", 41, "A100", "2025-01-10", "2026-06-30", 1, "S", 12);   // sale 12 separated
    Lote(3, "L1", 41, "A100", "2025-01-10", "2026-06-30", 1, "I", 23);   // production 23 separated
    Lote(4, "L1", 41, "A100", "2025-01-10", "2026-06-30", 1, "S", 10);   // store 4's sale 10
    Lote(4, "L1", 41, "A100", "2025-01-10", "2026-06-30", 1, "I", 21);   // store 4's production 21
    auto t = Abre("L1");
    // 2 + 2 (equal parts) + 0 (null) + 3 (raw material) + 4 (production):
    // store 4's sale item and production order are that store's, and its
    // lots of sale 10 and production 21 separate nothing of this store's.
    EXPECT_EQ(t->lbl_QtdeNSeparadas.Caption(), "11,000");
    t->Unload();
}

// Nothing to show: a product without lot control, a code with a quote.
TEST_F(LotesProdutoTest, NoLotsShowZerosAndAQuoteBreaksNothing) {
    Lote(3, "N1", 41, "A100", "2025-01-10", "2026-06-30", 10, "E");
    Db().Exec("INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, sequencia, ordem_item, "
              "codigo_do_produto, quantidade, status) VALUES (1, 3, 1, 10, 1, 'N1', 2, 'R')");
    for (const char* codigo : {"N1", "L1' OR '1'='1"}) {
        SCOPED_TRACE(codigo);
        auto t = Abre(codigo);
        EXPECT_EQ(t->grid.DataRowCount(), 0);
        EXPECT_EQ(t->lbl_TotalGeral.Caption(), "0");
        EXPECT_EQ(t->lbl_QtdeNSeparadas.Caption(), "0.00");
        t->Unload();
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Esc closes from the grid as from anywhere; the next opening starts blank.
TEST_F(LotesProdutoTest, EscClosesOnceAndTheNextOpeningStartsBlank) {
    Lote(3, "L1", 41, "A100", "2025-01-10", "2026-06-30", 10, "E");
    auto t = Abre("L1");
    ASSERT_EQ(t->ActiveControl(), &t->grid);
    ui::user::Keystroke(*t, ui::vbKeyEscape);
    EXPECT_FALSE(t->Visible());
    EXPECT_EQ(t->strCodProduto, "");
    EXPECT_EQ(t->strSequencia, "");
}

#ifdef HOLVEX_COM_QT
TEST_F(LotesProdutoTest, TheLotsArePicturedAsARealWindow) {
    Lote(3, "L1", 41, "A100", "2025-01-10", "2026-06-30", 12, "E");
    Lote(3, "L1", 42, "B200", "2025-02-01", "2026-09-30", 30, "E");
    Lote(3, "L1", 42, "C300", "2050-01-01", "2050-12-31", 4.5, "I");
    Db().Exec("INSERT INTO movimento_orcamento (pk_codigo, empresa, numero_pedido, sequencia, ordem_item, "
              "codigo_do_produto, quantidade, status) VALUES (1, 3, 1, 10, 1, 'L1', 2, 'R')");
    uiqt::test::PicturePlatform janelas;
    const auto pasta = PastaFiguras();
    auto t = Abre("L1");
    janelas.ProcessEvents();
    EXPECT_EQ(t->lbl_TotalGeral.Caption(), "46,500");
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, pasta / "frm_loteporproduto.png"));
    t->Unload();
    janelas.ProcessEvents();
}
#endif

}  // namespace
