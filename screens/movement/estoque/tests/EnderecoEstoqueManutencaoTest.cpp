// Stock per address over the real product, stock, address and balance
// tables: the maintenance screen's search, balances and hand-over to its
// dialogs, the transfer's linked figures and checks, and the insert and
// withdraw checks against the balances as the database holds them.
#include "TelasEstoqueTest.h"

#include <screens/movement/estoque/frm_consulta_mov_end_estoque.h>
#include <screens/movement/estoque/frm_consulta_saldo_endereco_estoque.h>
#include <screens/movement/estoque/frm_insercao_endereco_estoque.h>
#include <screens/movement/estoque/frm_processa_endereco_estoque.h>
#include <screens/movement/estoque/frm_transferencia_endereco_estoque.h>
#include <screens/registration/tests/CaixaPorTab.h>

#include <controllers/testing/FalsosControladores.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <rt/Format.h>
#include <testsupport/TwoStores.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#ifdef HOLVEX_COM_QT
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>
#endif

namespace {

// Drives the stock-per-address screens through simulated keys, clicks and typing, then compares
// what they show with what the database holds. This base fixture leaves three addresses and two
// product groups in the tables, and the derived fixtures add products, balances and adjustments
// for store 3 before a screen is opened. A test announces the message box or modal dialog it
// awaits, performs the action, reads the text shown and finally reads the stored balance. Rows
// copied to store 4 with other quantities show whether a screen looks past its own store.
class EnderecoEstoqueTest : public TelasEstoqueTest {
protected:
    // The base SetUp runs first because the statements here need its database. Products, stock,
    // groups, adjustments and movements are emptied, so row counts and adjustment keys begin from
    // nothing in a test that adds its own.
    void SetUp() override {
        TelasEstoqueTest::SetUp();
        Db().Exec("DELETE FROM produto; DELETE FROM estoque; DELETE FROM grupo; "
                  "DELETE FROM tb_acerto_endereco_estoque; DELETE FROM tb_movimento_endereco_estoque; "
                  "INSERT INTO grupo (codigo, nome) VALUES ('01', 'Ferragens'), ('02', 'Tintas')");
        Endereco(1, "DEPOSITO A", true, true);
        Endereco(2, "DEPOSITO B", true, true);
        Endereco(3, "PRATELEIRA", true, true);
    }
    // Writes the product and its stock row together, the stock for store 3. The code and
    // description are quoted by Literal, while the group is pasted between quotes as it stands, so
    // pass a plain code such as 01 or 02 from SetUp. The running subcode gives products of one
    // test different subcodes. The quantity goes through std::to_string and so carries six
    // decimals.
    void ProdutoEstoque(const std::string& codigo, const std::string& descricao, const char* grupo, double estoque) {
        Db().Exec("INSERT INTO produto (codigo, subcodigo, descricao, unidade, codigo_grupo, inativo, custo) VALUES (" +
                  Db().Literal(codigo) + ", " + std::to_string(++subcodigo) + ", " + Db().Literal(descricao) +
                  ", 'UN', '" + grupo + "', 0, 0); INSERT INTO estoque (empresa, codigo_do_produto, "
                  "codigo_do_grupo, quantidade) VALUES (3, " + Db().Literal(codigo) + ", '" + grupo + "', " +
                  std::to_string(estoque) + ")");
    }
    // The stored balance of the product at the address, as text (store 3's).
    std::string Saldo(int endereco, const std::string& produto) {
        // The cast to numeric(15,3) rounds, so a stored 3.4567 reads as "3.457", with a point and
        // not the screens' comma. A missing row gives "nenhum", which keeps it distinct from a row
        // holding zero, "0.000". Two rows for the same store, address and product would make the
        // scalar subquery fail. The using declaration below keeps the base fixture's Saldo, which
        // writes a balance, visible beside this reader.
        return Db().QueryValue("SELECT coalesce((SELECT quantidade::numeric(15,3)::text FROM "
                               "tb_endereco_estoque_saldo WHERE fk_empresa = 3 AND fk_endereco_estoque = " +
                               std::to_string(endereco) +
                               " AND fk_produto = " + Db().Literal(produto) + "), 'nenhum')")
            .value_or("?");
    }
    using TelasEstoqueTest::Saldo;
    // Stands in for the parameters a dialog gets from its caller: stock quantities with three
    // decimals, so 10 is shown as "10,000". The number of decimals and the format string must
    // agree. A new object comes back from every call, so a dialog cannot alter another's settings.
    std::shared_ptr<cDPParametrosSistema> Parametros3() {
        auto p = std::make_shared<cDPParametrosSistema>();
        p->FormatoDecimalEstoque = "##,###,##0.000";
        p->CasasDecimaisEstoque = 3;
        return p;
    }
    // Cells are parted by ";" and a row is closed by "|", so one string comparison covers the
    // number of rows, their order and the text of every column. An empty grid gives an empty
    // string.
    static std::string Linhas(const ui::Grid& g) {
        std::string r;
        for (int l = 0; l < g.DataRowCount(); ++l) {
            for (int c = 0; c < g.Cols(); ++c) r += g.CellText(l, c) + (c + 1 < g.Cols() ? ";" : "");
            r += "|";
        }
        return r;
    }
    // Reaches the box as a clerk does (Tab from the box before, or where the
    // screen put the focus), types the text over what it shows and leaves
    // the box (its recomputation runs) for the next one.
    static void Digita(ui::TextBox& caixa, const std::string& texto, ui::Control& depois) {
        // A box that Tab does not reach is reported by name but does not stop the test: the text
        // is still typed, so the later checks show their own results too.
        EXPECT_TRUE(caixa_por_tab::Chega(caixa)) << caixa.Name() << " never reached by Tab";
        ui::user::Type(caixa, texto);
        ui::user::Focus(depois);
    }
    // The controller fakes behind the screens. Tests queue the answer of a lookup with Escolhe and
    // read the printouts handed over from movimentosEndereco. As a member it is built before SetUp
    // and lives as long as the fixture, which gtest makes anew for every test.
    Falsos falsos;
    // Raised before use, so the first product of a test gets subcode 1.
    int subcodigo = 0;
};

// --- The maintenance screen -------------------------------------------------

class ManutencaoTest : public EnderecoEstoqueTest {
protected:
    // The three products differ in what the filters can see. P1 is in group 01 with balances at
    // addresses 1 and 2, P2 is in group 01 with no balance, and T1 is in group 02 with a balance
    // at address 2 only. Adding a balance or changing a group here alters the expected lists of
    // the tests below.
    void SetUp() override {
        EnderecoEstoqueTest::SetUp();
        ProdutoEstoque("P1", "PARAFUSO", "01", 20);
        ProdutoEstoque("P2", "ARRUELA", "01", 8);
        ProdutoEstoque("T1", "TINTA BRANCA", "02", 5);
        Saldo(1, "P1", 10);
        // Four decimals on purpose of the checks below: the screen shows 3,457, so a figure taken
        // from the grid can be told from the stored 3.4567.
        Saldo(2, "P1", 3.4567);
        Saldo(2, "T1", 5);
    }
    // Shown modeless so that Show returns and the test can go on to press keys. The returned
    // pointer keeps the screen object alive for the test.
    std::shared_ptr<frm_consulta_saldo_endereco_estoque> Abre() {
        auto t = ui::New<frm_consulta_saldo_endereco_estoque>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // Sets the text directly and sends Return to the box's parent, where the code lookup is
    // triggered. The focus must be on the box first, since the key is not sent to the box itself.
    // Unlike Digita, this does not check that Tab reaches the box.
    static void Enter(ui::TextBox& caixa, const std::string& texto) {
        ui::user::Focus(caixa);
        caixa.SetText(texto);
        ui::user::Keystroke(caixa.Parent(), ui::vbKeyReturn);
    }
};

TEST_F(ManutencaoTest, TheFiltersListTheProductsAndTheirBalances) {
    auto t = Abre();
    // With no filter the three products come back, P2 before P1: the order follows the
    // descriptions ARRUELA, PARAFUSO, TINTA BRANCA and not the codes.
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Linhas(t->ufgListagemProdutos),
              "P2;ARRUELA;UN;8,000|P1;PARAFUSO;UN;20,000|T1;TINTA BRANCA;UN;5,000|");
    // A code that is not a number filters no address.
    t->utxtCodigoEnderecoEstoque.SetText("A1");
    // The text was set without Enter, so the code lookup has not run and only the search meets
    // "A1". It still lists the three products, and the check for an empty box list further down
    // shows that no message was raised.
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(t->ufgListagemProdutos.DataRowCount(), 3);
    // Group and address looked up by Enter; then both filter.
    Enter(t->utxtCodigoGrupoProduto, "01");
    EXPECT_EQ(t->utxtDescricaoGrupoProduto.Text(), "Ferragens");
    Enter(t->utxtCodigoEnderecoEstoque, "2");
    EXPECT_EQ(t->utxtDescricaoEnderecoEstoque.Text(), "DEPOSITO B");
    ui::user::Click(t->ubPesquisar);
    // Both filters must hold. Group 01 leaves P1 and P2, address 2 leaves P1 and T1, and only P1
    // is in both.
    EXPECT_EQ(Linhas(t->ufgListagemProdutos), "P1;PARAFUSO;UN;20,000|");
    EXPECT_TRUE(caixas->Boxes().empty());
    // The balances of the row double-clicked; another row empties them.
    ui::user::DoubleClickCell(t->ufgListagemProdutos, 0, 0);
    // The address filter picks products, not balances: with address 2 still in the box, the
    // balance at address 1 is listed as well. The stored 3.4567 appears rounded as 3,457.
    EXPECT_EQ(Linhas(t->ufgListagemEnderecos), "1;DEPOSITO A;10,000|2;DEPOSITO B;3,457|");
    t->utxtCodigoEnderecoEstoque.SetText("");
    // A new search also empties the balances, before a row is clicked. Only the address was
    // cleared, so group 01 still filters: the list is P2 then P1, and row 1, double-clicked next,
    // is P1 with its two balances.
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(t->ufgListagemEnderecos.DataRowCount(), 0);
    ui::user::DoubleClickCell(t->ufgListagemProdutos, 1, 0);
    ASSERT_EQ(t->ufgListagemEnderecos.DataRowCount(), 2);
    ui::user::ClickCell(t->ufgListagemProdutos, 0, 0);
    EXPECT_EQ(t->ufgListagemEnderecos.DataRowCount(), 0);
}

// Store 4 stocks the same products and keeps balances at the same
// addresses (T1 at address 1 only there): the list is store 3's stock, each
// product once, the address filter and the balances store 3's.
TEST_F(ManutencaoTest, AnotherStoresStockAndBalancesAreNotListed) {
    // The copy gives store 4 the same keys, and the changed quantities make a mix-up visible: a
    // stock of 77,000, a balance of 66,000 or a product listed twice would break the exact texts
    // below.
    testsupport::CopyStoreRows(Db(), {"estoque", "tb_endereco_estoque_saldo"}, 3, 4);
    Db().Exec("UPDATE estoque SET quantidade = 77 WHERE empresa = 4; "
              "UPDATE tb_endereco_estoque_saldo SET quantidade = 66 WHERE fk_empresa = 4; "
              "INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) "
              "VALUES (4, 1, 'T1', 1)");
    auto t = Abre();
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Linhas(t->ufgListagemProdutos),
              "P2;ARRUELA;UN;8,000|P1;PARAFUSO;UN;20,000|T1;TINTA BRANCA;UN;5,000|");
    // In store 3 only P1 has a balance at address 1. T1 has one there in store 4 alone, so it
    // would join the list if the address filter ignored the store.
    Enter(t->utxtCodigoEnderecoEstoque, "1");
    ui::user::Click(t->ubPesquisar);
    EXPECT_EQ(Linhas(t->ufgListagemProdutos), "P1;PARAFUSO;UN;20,000|");
    ui::user::DoubleClickCell(t->ufgListagemProdutos, 0, 0);
    EXPECT_EQ(Linhas(t->ufgListagemEnderecos), "1;DEPOSITO A;10,000|2;DEPOSITO B;3,457|");
}

TEST_F(ManutencaoTest, UnknownCodesAreRefusedAndEmptied) {
    // Store 4's address 9, replicated here, is no address of this store.
    Db().Exec("INSERT INTO tb_endereco_estoque (pk_endereco_estoque, fk_empresa, descricao, permitir_entrada, "
              "permitir_saida, permitir_outras) VALUES (9, 4, 'DA LOJA 4', true, true, true)");
    auto t = Abre();
    struct Caso {
        ui::TextBox& codigo;
        ui::TextBox& descricao;
        const char* texto;
    };
    // Four codes, three boxes. 99 exists nowhere, while 9 exists in the address table but under
    // store 4, so a lookup by key alone would find it. The group, product and address lookups
    // share one message.
    for (const Caso& c : {Caso{t->utxtCodigoGrupoProduto, t->utxtDescricaoGrupoProduto, "77"},
                          Caso{t->utxtCodigoProduto, t->utxtDescricaoProduto, "X9"},
                          Caso{t->utxtCodigoEnderecoEstoque, t->utxtDescricaoEnderecoEstoque, "99"},
                          Caso{t->utxtCodigoEnderecoEstoque, t->utxtDescricaoEnderecoEstoque, "9"}}) {
        SCOPED_TRACE(c.codigo.Name());
        // Filled beforehand so that the empty description checked below proves the refusal cleared
        // it, and not that it was empty from the start.
        c.descricao.SetText("antes");
        caixas->ExpectMsgBox();
        Enter(c.codigo, c.texto);
        EXPECT_EQ(UltimaCaixa(), "Cadastro não encontrado!");
        EXPECT_EQ(c.codigo.Text(), "");
        EXPECT_EQ(c.descricao.Text(), "");
    }
    // An empty box: the lookup, its choice written into both boxes.
    falsos.Escolhe("P2", "ARRUELA");
    Enter(t->utxtCodigoProduto, "");
    EXPECT_EQ(t->utxtCodigoProduto.Text(), "P2");
    EXPECT_EQ(t->utxtDescricaoProduto.Text(), "ARRUELA");
    // Leaving an emptied box empties its description.
    ui::user::Focus(t->utxtCodigoProduto);
    t->utxtCodigoProduto.SetText("");
    ui::user::Focus(t->utxtCodigoEnderecoEstoque);
    EXPECT_EQ(t->utxtDescricaoProduto.Text(), "");
}

// Without a product row none of the three dialogs opens; with one, each
// gets the product and the selected address with its balance as shown,
// and the balances are read again when it closes.
TEST_F(ManutencaoTest, TheDialogsGetTheRowsAndTheBalancesAreReadAgain) {
    auto t = Abre();
    const std::pair<std::function<void()>, const char*> recusas[] = {
        {[&] { ui::user::PressKey(*t, ui::vbKeyF2); }, "Para realizar a transferência, um produto deve ser selecionado!"},
        {[&] { ui::user::PressKey(*t, ui::vbKeyF3); }, "Para realizar a inserção, um produto deve ser selecionado!"},
        {[&] { ui::user::Click(t->UbRetirar); }, "Para realizar a retirada, um produto deve ser selecionado!"},
    };
    // Nothing has been searched yet, so the product grid has no row to select. The message names
    // the operation, which tells the three actions apart although the cause is the same.
    for (const auto& [acao, mensagem] : recusas) {
        caixas->ExpectMsgBox();
        acao();
        EXPECT_EQ(UltimaCaixa(), mensagem);
    }
    ui::user::PressKey(*t, ui::vbKeyF1);
    ui::user::DoubleClickCell(t->ufgListagemProdutos, 1, 0);  // P1
    ui::user::ClickCell(t->ufgListagemEnderecos, 1, 0);       // DEPOSITO B, 3,4567 shown 3,457
    std::string visto;
    // The handler runs while F2 below holds the dialog open. It copies what the dialog received
    // into visto, changes the balance in the database and then closes the dialog with its own F2,
    // without confirming a transfer.
    telas->ExpectModal<frm_transferencia_endereco_estoque>(
        "frm_transferencia_endereco_estoque", [&](frm_transferencia_endereco_estoque& d) {
            visto = d.utxtCodigoProduto.Text() + ";" + d.utxtDescricaoProduto.Text() + ";" +
                    d.utxtCodigoEnderecoOrigem.Text() + ";" + d.utxtDescricaoEnderecoOrigem.Text() + ";" +
                    std::to_string(d.dblQtdOriginalOrigem) + ";" + d.utxtEstoqueOrigemOriginal.Text() + ";" +
                    d.utxtEstoqueDestinoOriginal.Text() + ";" + d.utxtCodigoEnderecoDestino.Text();
            // Changed while the dialog is open, so the 1,000 expected in the grid afterwards can
            // only come from a fresh read of the balances.
            Db().Exec("UPDATE tb_endereco_estoque_saldo SET quantidade = 1 WHERE fk_produto = 'P1' AND "
                      "fk_endereco_estoque = 2");
            ui::user::PressKey(d, ui::vbKeyF2);
        });
    ui::user::PressKey(*t, ui::vbKeyF2);
    // The origin's number is 3.457000, taken from the rounded figure in the grid; the stored
    // 3.4567 would print as 3.456700. The destination is handed over empty, with a balance of
    // 0,000.
    EXPECT_EQ(visto, "P1;PARAFUSO;2;DEPOSITO B;3.457000;3,457;0,000;");
    EXPECT_EQ(Linhas(t->ufgListagemEnderecos), "1;DEPOSITO A;10,000|2;DEPOSITO B;1,000|");

    for (bool retirar : {false, true}) {
        SCOPED_TRACE(retirar);
        // The balances grid was filled again when the dialog before closed, so the address row is
        // selected anew on both passes. Row 0 is address 1 with 10,000.
        ui::user::ClickCell(t->ufgListagemEnderecos, 0, 0);
        telas->ExpectModal<frm_insercao_endereco_estoque>(
            "frm_insercao_endereco_estoque", [&](frm_insercao_endereco_estoque& d) {
                visto = std::string(d.bolRetirar ? "retirar" : "inserir") + ";" + d.lblTela.Caption() + ";" +
                        d.ulblQtdInserir.Caption() + ";" + d.utxtEstoque.Text() + ";" +
                        d.utxtCodigoEnderecoEstoque.Text() + ";" + d.utxtSaldo.Text() + ";" + d.utxtQtdInserir.Text();
                ui::user::PressKey(d, ui::vbKeyF2);
            });
        if (retirar)
            ui::user::Click(t->UbRetirar);
        else
            ui::user::PressKey(*t, ui::vbKeyF3);
        // The same form serves both operations and is told apart by bolRetirar, its title and the
        // caption of the quantity box. Stock 20,000, address 1, balance 10,000 and a quantity of
        // 0,000 are handed over alike in both.
        EXPECT_EQ(visto, retirar ? "retirar;Retirar produto do endereço de estoque;Qtde para retirar;20,000;1;10,000;0,000"
                                 : "inserir;Inserir Produto no Endereço de Estoque;Qtd para Inserir;20,000;1;10,000;0,000");
    }
}

#ifdef HOLVEX_COM_QT
TEST_F(ManutencaoTest, TheScreenIsPicturedAsARealWindow) {
    // Declared before the screen, so it is destroyed after it. The Unload and the last round of
    // events at the end close the window while the platform still exists.
    uiqt::test::PicturePlatform janelas;
    const auto pasta = PastaFiguras();
    auto t = Abre();
    ui::user::PressKey(*t, ui::vbKeyF1);
    ui::user::DoubleClickCell(t->ufgListagemProdutos, 1, 0);
    // Lets pending window events be handled before the picture is saved.
    janelas.ProcessEvents();
    EXPECT_EQ(t->ufgListagemEnderecos.DataRowCount(), 2);
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, pasta / "frm_consulta_saldo_endereco_estoque.png"));
    t->Unload();
    janelas.ProcessEvents();
}
#endif

// --- The transfer -------------------------------------------------------------

class TransferenciaTest : public EnderecoEstoqueTest {
protected:
    // P1 has 50 in stock, well above the balances these tests write at the addresses.
    void SetUp() override {
        EnderecoEstoqueTest::SetUp();
        ProdutoEstoque("P1", "PARAFUSO", "01", 50);
    }
    // The dialog as the maintenance screen opens it, origin 1 with its balance.
    std::shared_ptr<frm_transferencia_endereco_estoque> Abre(double origem) {
        auto d = ui::New<frm_transferencia_endereco_estoque>();
        // The fields are filled before Show, in the state the dialog would be handed over in.
        // Nothing here reads the database, so a test must store the same balance at address 1 that
        // it passes as origem.
        d->cDPParametros = Parametros3();
        const std::string zero = "0,000";
        for (ui::TextBox* c : {&d->utxtQtdTransferencia, &d->utxtEstoqueOrigem, &d->utxtEstoqueDestino,
                               &d->utxtEstoqueOrigemOriginal, &d->utxtEstoqueDestinoOriginal})
            c->SetText(zero);
        d->utxtCodigoProduto.SetText("P1");
        d->utxtDescricaoProduto.SetText("PARAFUSO");
        d->utxtCodigoEnderecoOrigem.SetText("1");
        d->utxtDescricaoEnderecoOrigem.SetText("DEPOSITO A");
        d->dblQtdOriginalOrigem = origem;
        // The origin balance is kept twice, as the number in dblQtdOriginalOrigem and as text in
        // two boxes, one for the new balance and one for the original. A value of 10.3 is shown as
        // "10,300". This must follow the loop above, which sets both boxes to zero.
        d->utxtEstoqueOrigem.SetText(d->cDPParametros ? rt::Format(rt::Variant(origem), "##,###,##0.000") : zero);
        d->utxtEstoqueOrigemOriginal.SetText(d->utxtEstoqueOrigem.Text());
        d->Show(ui::Modality::Modeless);
        return d;
    }
    // Enter makes the dialog look the code up and fill the destination's description and balance.
    // Tests that need an unconfirmed code set the box's text themselves afterwards.
    static void Destino(frm_transferencia_endereco_estoque& d, const std::string& codigo) {
        ui::user::Focus(d.utxtCodigoEnderecoDestino);
        d.utxtCodigoEnderecoDestino.SetText(codigo);
        ui::user::Keystroke(d, ui::vbKeyReturn);
    }
    // Before the bar stand the original balances, origin then destination. After it stand the
    // quantity and the new balances in the same order, so "10,000 3,000 | 4,000 6,000 7,000" reads
    // as 4 moved from 10 to 3.
    static std::string Figuras(const frm_transferencia_endereco_estoque& d) {
        return d.utxtEstoqueOrigemOriginal.Text() + " " + d.utxtEstoqueDestinoOriginal.Text() + " | " +
               d.utxtQtdTransferencia.Text() + " " + d.utxtEstoqueOrigem.Text() + " " + d.utxtEstoqueDestino.Text();
    }
};

TEST_F(TransferenciaTest, TheLinkedFiguresAndWhatIsSent) {
    // origem and destino are the balances before the transfer, and figuras is the screen text
    // after typing, as Figuras builds it. The two last fields are the stored balances after
    // confirming, read by Saldo and therefore written with a point.
    struct Caso {
        const char* nome;
        double origem, destino;
        std::function<void(frm_transferencia_endereco_estoque&)> digita;
        const char* figuras;
        const char* saldoOrigem;
        const char* saldoDestino;
    };
    // Typing in one box recomputes the other two so that the sum of the balances stays the same.
    // With 10 and 5, a new origin of 12 takes 2 from the destination, leaving 3, and the quantity
    // is shown as a positive 2,000. In the last case 9.2 + 1.1 in binary doubles falls just short
    // of 10.3, so a sum check by exact equality would refuse a correct transfer.
    const Caso casos[] = {
        {"4 transferidos", 10, 3,
         [](auto& d) { Digita(d.utxtQtdTransferencia, "4", d.utxtEstoqueOrigem); },
         "10,000 3,000 | 4,000 6,000 7,000", "6.000", "7.000"},
        {"origem depois 12: do destino para a origem", 10, 5,
         [](auto& d) { Digita(d.utxtEstoqueOrigem, "12", d.utxtEstoqueDestino); },
         "10,000 5,000 | 2,000 12,000 3,000", "12.000", "3.000"},
        {"origem zerada", 10, 0, [](auto& d) { Digita(d.utxtEstoqueOrigem, "0", d.utxtEstoqueDestino); },
         "10,000 0,000 | 10,000 0,000 10,000", "0.000", "10.000"},
        {"meia unidade", 10, 0, [](auto& d) { Digita(d.utxtQtdTransferencia, "0,5", d.utxtEstoqueOrigem); },
         "10,000 0,000 | 0,500 9,500 0,500", "9.500", "0.500"},
        {"9,2 + 1,1 contra 10,3", 10.3, 0, [](auto& d) { Digita(d.utxtEstoqueOrigem, "9,2", d.utxtEstoqueDestino); },
         "10,300 0,000 | 1,100 9,200 1,100", "9.200", "1.100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database. Adjustments are cleared too, because the count at the end
        // of the loop expects the two of the current case only.
        Db().Exec("DELETE FROM tb_endereco_estoque_saldo; DELETE FROM tb_acerto_endereco_estoque");
        Saldo(1, "P1", c.origem);
        // A destination of 0 means no balance row at all, not a row holding zero. In those cases
        // the transfer has to create the row: the expected "10.000" would otherwise read "nenhum".
        if (c.destino > 0) Saldo(2, "P1", c.destino);
        auto d = Abre(c.origem);
        Destino(*d, "2");
        EXPECT_EQ(d->utxtDescricaoEnderecoDestino.Text(), "DEPOSITO B");
        c.digita(*d);
        EXPECT_EQ(Figuras(*d), c.figuras);
        caixas->ExpectMsgBox();
        ui::user::PressKey(*d, ui::vbKeyF1);
        EXPECT_EQ(UltimaCaixa(), "Transferência realizada com sucesso!");
        // A successful transfer closes the dialog by itself, so there is no Unload here.
        EXPECT_FALSE(d->IsLoaded());
        EXPECT_EQ(Saldo(1, "P1"), c.saldoOrigem);
        EXPECT_EQ(Saldo(2, "P1"), c.saldoDestino);
        // A transfer is logged as two adjustments for its two sides, also when the quantity flows
        // from the destination back to the origin.
        EXPECT_EQ(Db().CountRows("tb_acerto_endereco_estoque"), 2);
    }
}

// Each refusal leaves the dialog open and the balances as they were.
TEST_F(TransferenciaTest, TheChecksRefuseAndWriteNothing) {
    struct Caso {
        const char* nome;
        std::function<void(frm_transferencia_endereco_estoque&)> prepara;
        const char* mensagem;
    };
    // Every case starts with origin 10 and destination 3, address 2 already looked up and a
    // quantity of 0,000. Some cases would fail more than one check, so the expected messages also
    // fix the order of the checks: changing that order changes which message a clerk sees.
    const Caso casos[] = {
        {"novo saldo digitado e F1 sem sair da caixa",
         [](auto& d) {
             // The focus stays in the box, so the linked figures are not recomputed: the origin
             // reads 8 while the destination is still 3,000. Their sum is 11 against the original
             // 13, and that is named before the quantity, which is still zero.
             ui::user::Focus(d.utxtEstoqueOrigem);
             d.utxtEstoqueOrigem.SetText("");
             ui::user::Type(d.utxtEstoqueOrigem, "8");
         },
         "Valor da soma dos endereços inválido!"},
        {"caixa esvaziada",
         [](auto& d) {
             // F1 comes while the focus is still in the emptied box, so the confirmation meets the
             // empty text itself and not what leaving the box might make of it.
             ui::user::Focus(d.utxtQtdTransferencia);
             d.utxtQtdTransferencia.SetText("");
         },
         "A quantidade de transfêrencia e as quantidades dos estoques devem ser informadas!"},
        {"nada transferido", [](auto&) {}, "A quantidade da transferência deve ser maior que 0!"},
        {"origem abaixo de zero",
         [](auto& d) { Digita(d.utxtEstoqueOrigem, "-0,001", d.utxtEstoqueDestino); },
         "A quantidade dos estoques não podem ser menor que 0!"},
        {"mesmo código digitado sem Enter",
         [](auto& d) {
             // The quantity is typed first so that the figures are acceptable. Address 2 was
             // already found, and the code is then replaced without Enter, so the equality check
             // made on Enter does not run and the confirmation has to make its own.
             Digita(d.utxtQtdTransferencia, "2", d.utxtEstoqueOrigem);
             d.utxtCodigoEnderecoDestino.SetText("1");
         },
         "A origem não pode ser igual o destino!"},
        {"origem sem endereço",
         [](auto& d) {
             // The quantity is still 0,000 in this case, so the missing origin is reported ahead
             // of the quantity.
             d.utxtCodigoEnderecoOrigem.SetText("");
             d.utxtDescricaoEnderecoOrigem.SetText("");
         },
         "O Endereço de origem deve ser informado!"},
        {"quantidade com ponto decimal e F1 sem sair da caixa",
         [](auto& d) {
             // A point may only separate thousands, so "2.5" is neither 2,5 nor 25. The text is
             // kept and quoted in the message.
             ui::user::Focus(d.utxtQtdTransferencia);
             d.utxtQtdTransferencia.SetText("");
             ui::user::Type(d.utxtQtdTransferencia, "2.5");
         },
         "Qtd da Transferência: \"2.5\" não é um número válido (use a vírgula para os decimais e o ponto só para "
         "separar os milhares: 1.234,56)."},
        {"destino digitado sem Enter e inexistente",
         [](auto& d) {
             // The figures are valid here, which leaves the code as the only cause. Address 99
             // does not exist, and the confirmation treats it like a destination that was not
             // given.
             Digita(d.utxtQtdTransferencia, "2", d.utxtEstoqueOrigem);
             d.utxtCodigoEnderecoDestino.SetText("99");
         },
         "O Endereço de destino deve ser informado!"},
    };
    // Stored once before the loop and not restored between cases, so the checks after the loop
    // cover every refusal together.
    Saldo(1, "P1", 10);
    Saldo(2, "P1", 3);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto d = Abre(10);
        Destino(*d, "2");
        c.prepara(*d);
        caixas->ExpectMsgBox();
        ui::user::PressKey(*d, ui::vbKeyF1);
        EXPECT_EQ(UltimaCaixa(), c.mensagem);
        EXPECT_TRUE(d->IsLoaded());
        // The refusal left the dialog open, so it is closed here before the next case opens its
        // own.
        d->Unload();
    }
    EXPECT_EQ(Saldo(1, "P1"), "10.000");
    EXPECT_EQ(Saldo(2, "P1"), "3.000");
    EXPECT_EQ(Db().CountRows("tb_acerto_endereco_estoque"), 0);
}

// A destination code typed without Enter is read at the confirmation: the
// quantity typed moves between the balances of the address in the box.
TEST_F(TransferenciaTest, ATypedCodeIsReadAtTheConfirmation) {
    Saldo(1, "P1", 10);
    Saldo(2, "P1", 3);
    Saldo(3, "P1", 1);
    auto d = Abre(10);
    Destino(*d, "2");
    Digita(d->utxtQtdTransferencia, "4", d->utxtEstoqueOrigem);
    d->utxtCodigoEnderecoDestino.SetText("3");
    caixas->ExpectMsgBox();
    ui::user::PressKey(*d, ui::vbKeyF1);
    EXPECT_EQ(UltimaCaixa(), "Transferência realizada com sucesso!");
    // The 4 is applied to address 3's own balance, 1 + 4 = 5. The destination figure computed
    // while address 2 was loaded, 3 + 4 = 7, is not written anywhere, and address 2 keeps its 3.
    EXPECT_EQ(Saldo(1, "P1"), "6.000");
    EXPECT_EQ(Saldo(2, "P1"), "3.000");
    EXPECT_EQ(Saldo(3, "P1"), "5.000");
}

// Enter on a code equal to the other side's: refused, that side cleared;
// an address without the product's balance shows 0 and may receive it; an
// origin without a balance is emptied.
TEST_F(TransferenciaTest, EnterOnTheCodes) {
    Saldo(1, "P1", 10);
    auto d = Abre(10);
    caixas->ExpectMsgBox();
    Destino(*d, "1");
    EXPECT_EQ(UltimaCaixa(), "A origem não pode ser igual o destino!");
    EXPECT_EQ(d->utxtCodigoEnderecoDestino.Text() + "|" + d->utxtDescricaoEnderecoDestino.Text(), "|");
    Destino(*d, "3");
    EXPECT_EQ(d->utxtDescricaoEnderecoDestino.Text(), "PRATELEIRA");
    EXPECT_EQ(Figuras(*d), "10,000 0,000 | 0,000 10,000 0,000");
    // Typing the destination's new balance works backwards: 2,5 over an original 0 means 2,5
    // moved, which leaves 7,5 at the origin.
    Digita(d->utxtEstoqueDestino, "2,5", d->utxtQtdTransferencia);
    EXPECT_EQ(Figuras(*d), "10,000 0,000 | 2,500 7,500 2,500");
    // An origin code where the product has nothing.
    ui::user::Focus(d->utxtCodigoEnderecoOrigem);
    // Address 2 exists but holds none of P1 in this test. On the destination side that was
    // accepted as a zero balance; as an origin it is emptied, since there would be nothing to take
    // from it.
    d->utxtCodigoEnderecoOrigem.SetText("2");
    ui::user::Keystroke(*d, ui::vbKeyReturn);
    EXPECT_EQ(d->utxtCodigoEnderecoOrigem.Text() + "|" + d->utxtDescricaoEnderecoOrigem.Text(), "|");
    EXPECT_EQ(d->utxtEstoqueOrigemOriginal.Text(), "0,000");
    d->Unload();
    // The pointer keeps the object alive after Unload, so the field can still be read. The number
    // behind the box is 0 as well, no longer the 10 it was opened with.
    EXPECT_EQ(d->dblQtdOriginalOrigem, 0);
}

#ifdef HOLVEX_COM_QT
// The dialog with a transfer typed in, as a real window: each caption whole
// over its boxes ("Endereço de Origem" and "Endereço de Destino" over the
// code and the description beside it; the picture check names one cut).
TEST_F(TransferenciaTest, TheDialogIsPicturedAsARealWindow) {
    uiqt::test::PicturePlatform janelas;
    Saldo(1, "P1", 10);
    Saldo(2, "P1", 3);
    // The balances and the quantity are those of the first case of the linked figures, so the
    // picture shows a filled dialog with known numbers.
    auto d = Abre(10);
    Destino(*d, "2");
    Digita(d->utxtQtdTransferencia, "4", d->utxtEstoqueOrigem);
    janelas.ProcessEvents();
    EXPECT_EQ(Figuras(*d), "10,000 3,000 | 4,000 6,000 7,000");
    EXPECT_TRUE(uiqt::SaveFormPicture(*d, PastaFiguras() / "frm_transferencia_endereco_estoque.png"));
    d->Unload();
    janelas.ProcessEvents();
}
#endif

// --- Insert and withdraw ------------------------------------------------------

class InsercaoTest : public EnderecoEstoqueTest {
protected:
    void SetUp() override {
        EnderecoEstoqueTest::SetUp();
        ProdutoEstoque("P1", "PARAFUSO", "01", 10);
    }
    // The address is only written into its box, not looked up, so its description and balance are
    // not filled here. A test that confirms right away therefore depends on the dialog finding the
    // balance by itself. The stock text of 10,000 repeats the 10 stored by SetUp, and the two must
    // be changed together. Pass an empty string for no address.
    std::shared_ptr<frm_insercao_endereco_estoque> Abre(bool retirar, const char* endereco) {
        auto d = ui::New<frm_insercao_endereco_estoque>();
        d->cDPParametros = Parametros3();
        d->bolRetirar = retirar;
        d->utxtCodigoProduto.SetText("P1");
        d->utxtDescricaoProduto.SetText("PARAFUSO");
        d->utxtEstoque.SetText("10,000");
        d->utxtQtdInserir.SetText("0,000");
        d->utxtCodigoEnderecoEstoque.SetText(endereco);
        d->Show(ui::Modality::Modeless);
        return d;
    }
};

// E = 10 throughout; B at address 1, the rest of T at address 2.
#ifdef HOLVEX_COM_QT
// Both faces of the dialog, inserting and withdrawing, as real windows.
TEST_F(InsercaoTest, TheDialogIsPicturedInsertingAndWithdrawing) {
    uiqt::test::PicturePlatform janelas;
    Saldo(1, "P1", 4);
    for (const auto& [retirar, arquivo] : {std::pair{false, "frm_insercao_endereco_estoque.png"},
                                           std::pair{true, "frm_insercao_endereco_estoque_retirar.png"}}) {
        auto d = Abre(retirar, "1");
        // As the maintenance screen titles it.
        if (retirar) d->lblTela.SetCaption("Retirar produto do endereço de estoque");
        // Written by hand because Abre puts in the code without running the lookup.
        d->utxtDescricaoEnderecoEstoque.SetText("DEPOSITO A");
        Digita(d->utxtQtdInserir, "2", d->utxtCodigoEnderecoEstoque);
        janelas.ProcessEvents();
        // The test sets the title but not this caption: the dialog derives it from bolRetirar,
        // which is why Abre sets that flag before Show.
        EXPECT_EQ(d->ulblQtdInserir.Caption(), retirar ? "Qtde para retirar" : "Qtd para Inserir");
        EXPECT_TRUE(uiqt::SaveFormPicture(*d, PastaFiguras() / arquivo));
        d->Unload();
        janelas.ProcessEvents();
    }
}
#endif

TEST_F(InsercaoTest, TheQuantityAgainstStockBalanceAndTotal) {
    // b is the balance at address 1 before the operation and outros the one at address 2. q is the
    // typed quantity and saldo what address 1 must hold afterwards, unchanged after a refusal.
    struct Caso {
        const char* nome;
        bool retirar;
        double b, outros;
        const char* q;
        const char* mensagem;
        const char* saldo;
    };
    // Names like 10/4/7/4 give stock, balance, quantity and total. An insert is checked twice: 4 +
    // 7 = 11 passes the stock of 10 at the address itself, while 0 + 5 fits there but 6 + 5 = 11
    // exceeds it over the addresses together, with a message of its own. A withdrawal is limited
    // by the address's balance, so 5 of 2 is refused.
    const Caso casos[] = {
        {"10/4/6/4 aceito", false, 4, 0, "6", "Inserção realizada com sucesso!", "10.000"},
        {"10/4/7/4 passa do estoque", false, 4, 0, "7",
         "A quantidade de inserção/retirada deve ser menor ou igual a quantidade do estoque!", "4.000"},
        {"10/0/5/6 passa do total, sem pesquisa do endereço", false, 0, 6, "5",
         "A soma do saldo a ser inserido/Reridado com o total de saldo nos endereços de estoque deve ser menor ou "
         "igual ao estoque do produto!",
         "0.000"},
        {"meia unidade", false, 0, 0, "0,5", "Inserção realizada com sucesso!", "0.500"},
        {"zero", false, 4, 0, "0", "A quantidade de inserção/retirada deve ser maior que 0!", "4.000"},
        {"retirar 5 de 2", true, 2, 0, "5",
         "A quantidade de inserção/retirada deve ser menor ou igual a quantidade do estoque!", "2.000"},
        {"retirar 2 de 2", true, 2, 3, "2", "Retirada realizada com sucesso!", "0.000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Db().Exec("DELETE FROM tb_endereco_estoque_saldo");
        // A balance of 0 is written here as a row, so the refused case reads "0.000" and not
        // "nenhum". A zero at address 2 is left out instead. After withdrawing 2 of 2 the row also
        // remains, holding zero.
        Saldo(1, "P1", c.b);
        if (c.outros > 0) Saldo(2, "P1", c.outros);
        auto d = Abre(c.retirar, "1");
        Digita(d->utxtQtdInserir, c.q, d->utxtCodigoEnderecoEstoque);
        caixas->ExpectMsgBox();
        ui::user::PressKey(*d, ui::vbKeyF1);
        EXPECT_EQ(UltimaCaixa(), c.mensagem);
        EXPECT_EQ(Saldo(1, "P1"), c.saldo);
        // A refusal leaves the dialog open, while an accepted operation may already have closed
        // it.
        if (d->IsLoaded()) d->Unload();
    }
}

// Store 4 keeps its own balance of P1 at the same address: an insert and a
// withdrawal here count and change store 3's balance only.
TEST_F(InsercaoTest, AnotherStoresBalanceAtTheSameAddressIsNeitherCountedNorChanged) {
    Saldo(1, "P1", 4);
    testsupport::CopyStoreRows(Db(), "tb_endereco_estoque_saldo", 3, 4);
    Db().Exec("UPDATE tb_endereco_estoque_saldo SET quantidade = 9 WHERE fk_empresa = 4");
    // Created after store 4's rows are copied and set to 9, so this preparation does not count as
    // a change and only what the dialogs do is recorded.
    testsupport::StoreChangeRecorder loja4(Db(), {"tb_endereco_estoque_saldo"}, 4);
    // The order of the two cases matters, since the second starts from the first's result: 4 + 6 =
    // 10, then 10 - 3 = 7. Counting store 4's 9 would push the insert past the stock of 10 and
    // have it refused.
    for (const auto& [retirar, q, mensagem, saldo] :
         {std::tuple{false, "6", "Inserção realizada com sucesso!", "10.000"},
          std::tuple{true, "3", "Retirada realizada com sucesso!", "7.000"}}) {
        SCOPED_TRACE(mensagem);
        auto d = Abre(retirar, "1");
        Digita(d->utxtQtdInserir, q, d->utxtCodigoEnderecoEstoque);
        caixas->ExpectMsgBox();
        ui::user::PressKey(*d, ui::vbKeyF1);
        EXPECT_EQ(UltimaCaixa(), mensagem);
        EXPECT_EQ(Saldo(1, "P1"), saldo);
        if (d->IsLoaded()) d->Unload();
    }
    EXPECT_TRUE(loja4.Changes().empty()) << loja4.Describe();
}

// A quantity that is no number as a Brazilian writes it is refused by name
// when the box is left (the focus back on it) and again at F1: nothing moves
// ("12.5" was once read as 125).
TEST_F(InsercaoTest, AQuantityThatIsNoBrazilianNumberIsRefusedByName) {
    Saldo(1, "P1", 4);
    const std::string recusa = "Qtd para Inserir: \"12.5\" não é um número válido (use a vírgula para os decimais e o "
                               "ponto só para separar os milhares: 1.234,56).";
    auto d = Abre(false, "1");
    caixas->ExpectMsgBox();
    // Digita tries to move on to the address box, but the refusal brings the focus back, which the
    // checks below confirm together with the untouched text.
    Digita(d->utxtQtdInserir, "12.5", d->utxtCodigoEnderecoEstoque);
    EXPECT_EQ(UltimaCaixa(), recusa);
    EXPECT_EQ(d->ActiveControl(), &d->utxtQtdInserir);
    EXPECT_EQ(d->utxtQtdInserir.Text(), "12.5");
    // A second box has to be announced: F1 checks the text again, and having been refused once
    // does not let it through.
    caixas->ExpectMsgBox();
    ui::user::PressKey(*d, ui::vbKeyF1);
    EXPECT_EQ(UltimaCaixa(), recusa);
    EXPECT_TRUE(d->IsLoaded());
    EXPECT_EQ(Saldo(1, "P1"), "4.000");
    d->Unload();
}

// The address as its box shows it at the confirmation, however the box was
// left: a code typed over one Enter found takes its own balance, one that
// names no address is emptied and refused, nothing written (an insert
// created a balance at the unknown address).
TEST_F(InsercaoTest, AnAddressTypedWithoutEnterIsLookedUpAtTheConfirmation) {
    struct Caso {
        const char* nome;
        bool retirar;
        const char* digitado;  // typed over address 1, found by Enter
        const char* mensagem;
        const char* saldos;  // at addresses 1, 2 and 9 afterwards
    };
    // The starting balances are 4 and 5, a total of 9 against a stock of 10, so inserting 1 at
    // address 2 just fits and gives 6. The "nenhum" at address 9 shows that no balance row is
    // created for an unknown address.
    const Caso casos[] = {
        {"inserir, outro endereço", false, "2", "Inserção realizada com sucesso!", "4.000 6.000 nenhum"},
        {"inserir, endereço que não existe", false, "9", "O Endereço de Estoque deve ser informado!",
         "4.000 5.000 nenhum"},
        {"retirar, outro endereço", true, "2", "Retirada realizada com sucesso!", "4.000 4.000 nenhum"},
        {"retirar, endereço que não existe", true, "9", "O Endereço de Estoque deve ser informado!",
         "4.000 5.000 nenhum"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Db().Exec("DELETE FROM tb_endereco_estoque_saldo");
        Saldo(1, "P1", 4);
        Saldo(2, "P1", 5);
        auto d = Abre(c.retirar, "");
        // The box is passed as its own next control, so the focus stays on it and the Return that
        // follows looks up this code.
        Digita(d->utxtCodigoEnderecoEstoque, "1", d->utxtCodigoEnderecoEstoque);
        ui::user::Keystroke(*d, ui::vbKeyReturn);
        // Fatal on purpose of the steps after it: without address 1's description and balance
        // loaded, the check that a new code clears them would prove nothing.
        ASSERT_EQ(d->utxtDescricaoEnderecoEstoque.Text() + "|" + d->utxtSaldo.Text(), "DEPOSITO A|4,000");
        Digita(d->utxtCodigoEnderecoEstoque, c.digitado, d->utxtQtdInserir);
        EXPECT_EQ(d->utxtDescricaoEnderecoEstoque.Text(), "");  // not address 1's beside another code
        Digita(d->utxtQtdInserir, "1", d->utxtCodigoEnderecoEstoque);
        caixas->ExpectMsgBox();
        ui::user::PressKey(*d, ui::vbKeyF1);
        EXPECT_EQ(UltimaCaixa(), c.mensagem);
        EXPECT_EQ(Saldo(1, "P1") + " " + Saldo(2, "P1") + " " + Saldo(9, "P1"), c.saldos);
        // After the unknown code the dialog stays open with the code emptied, ready for another
        // one. In the other cases the operation succeeded.
        if (std::string(c.digitado) == "9") {
            EXPECT_TRUE(d->IsLoaded());
            EXPECT_EQ(d->utxtCodigoEnderecoEstoque.Text(), "");
        }
        if (d->IsLoaded()) d->Unload();
    }
}

TEST_F(InsercaoTest, EmptyQuantityAndAddress) {
    auto d = Abre(false, "");
    ui::user::Focus(d->utxtQtdInserir);
    d->utxtQtdInserir.SetText("");
    caixas->ExpectMsgBox();
    ui::user::PressKey(*d, ui::vbKeyF1);
    // The quantity is empty as well, so this fixes the order: the address is asked for first.
    EXPECT_EQ(UltimaCaixa(), "O Endereço de Estoque deve ser informado!");
    // The lookup's choice, with its own balance.
    Saldo(3, "P1", 2);
    falsos.Escolhe("3", "PRATELEIRA");
    ui::user::Focus(d->utxtCodigoEnderecoEstoque);
    ui::user::Keystroke(*d, ui::vbKeyReturn);
    EXPECT_EQ(d->utxtDescricaoEnderecoEstoque.Text() + "|" + d->utxtSaldo.Text(), "PRATELEIRA|2,000");
    // The emptied box keeps the focus up to F1, so the confirmation meets an empty text. Had the
    // box been left first, it would hold 0,000, as the last step shows.
    ui::user::Focus(d->utxtQtdInserir);
    d->utxtQtdInserir.SetText("");
    caixas->ExpectMsgBox();
    ui::user::PressKey(*d, ui::vbKeyF1);
    EXPECT_EQ(UltimaCaixa(), "A quantidade de inserção/retirada deve ser informada!");
    // Leaving the empty box gives a formatted zero.
    ui::user::Focus(d->utxtCodigoEnderecoEstoque);
    EXPECT_EQ(d->utxtQtdInserir.Text(), "0,000");
    d->Unload();
}

// --- Reprocessing of the balances ------------------------------------------

class ReprocessamentoTest : public EnderecoEstoqueTest {
protected:
    // The adjustments add up to 7 + 5 = 12 for product 1 at address 1 against a balance of 10, to
    // 5 against 5 at address 2, and to 3.004 against 3 for product 2. That gives one visible
    // difference, one match and one difference too small for the two decimals shown.
    void SetUp() override {
        EnderecoEstoqueTest::SetUp();
        Parametros(2);  // stock in 2 decimals: a difference of 0,004 shows 0,00
        ProdutoEstoque("1", "PARAFUSO", "01", 50);
        ProdutoEstoque("2", "ARRUELA", "01", 50);
        Saldo(1, "1", 10);
        Saldo(2, "1", 5);
        Saldo(1, "2", 3);
        Acerto("1", 1, 7);
        Acerto("1", 1, 5);
        Acerto("1", 2, 5);
        Acerto("2", 1, 3.004);
    }
    // A balance adjustment of the product at the address, as a movement.
    void Acerto(const std::string& produto, int endereco, double quantidade) {
        // One number serves as the adjustment's key and as the movement's reference to it. The
        // movement carries no quantity of its own; the amount stands only in the adjustment, so
        // the two rows have to be written together.
        const std::string n = std::to_string(++acertos);
        Db().Exec("INSERT INTO tb_acerto_endereco_estoque (pk_acerto_endereco_estoque, data_hora, fk_empresa, "
                  "fk_produto, fk_endereco_estoque, quantidade) VALUES (" + n + ", now(), 3, " +
                  Db().Literal(produto) + ", " + std::to_string(endereco) + ", " + std::to_string(quantidade) +
                  "); INSERT INTO tb_movimento_endereco_estoque (fk_empresa, fk_produto, fk_endereco_estoque, "
                  "tipo_movimentacao, fk_acerto_endereco_estoque) VALUES (3, " + Db().Literal(produto) + ", " +
                  std::to_string(endereco) + ", 'T', " + n + ")");
    }
    std::shared_ptr<frm_processa_endereco_estoque> Abre() {
        auto t = ui::New<frm_processa_endereco_estoque>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    // Each row: product, address, balance, movements, difference.
    static std::string Linhas(const ui::Grid& g) {
        // Hides the base fixture's Linhas within this class and picks only the columns compared
        // here. A row reads like "1@1 10,00 12,00 2,00|": product 1 at address 1, balance 10,
        // movements 12, difference 2.
        std::string r;
        for (int l = 0; l < g.DataRowCount(); ++l)
            r += g.CellText(l, 0) + "@" + g.CellText(l, 3) + " " + g.CellText(l, 5) + " " + g.CellText(l, 6) + " " +
                 g.CellText(l, 7) + "|";
        return r;
    }
    // The update's box: its text, and 16 (critical) or 64 (information).
    std::string Atualiza(frm_processa_endereco_estoque& t) {
        // The icon is part of the returned text, so a test that compares the whole string also
        // notices a success shown as an error.
        caixas->ExpectMsgBox();
        ui::user::Click(t.ubAtualizarSaldoEndereco);
        return caixas->LastBox().prompt + " (" + std::to_string(caixas->LastBox().Icon()) + ")";
    }
    // In the order product 1 at address 1, product 1 at address 2, product 2 at address 1. Three
    // decimals are read although the screen shows two, which is what makes the 0.004 visible.
    std::string Saldos() { return Saldo(1, "1") + " " + Saldo(2, "1") + " " + Saldo(1, "2"); }
    int acertos = 0;
};

TEST_F(ReprocessamentoTest, TheBalancesReachTheirMovementsExactly) {
    auto t = Abre();
    EXPECT_EQ(t->lblTela.Caption(), "Processamento dos Endereços de estoque");
    // Before a search the grid is empty, so the update is refused and not reported as a success
    // with nothing done.
    EXPECT_EQ(Atualiza(*t), "Não há itens a serem atualizados! (16)");
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Linhas(t->ufgGradeItens), "1@1 10,00 12,00 2,00|1@2 5,00 5,00 0,00|2@1 3,00 3,00 0,00|");
    // Sorting the grid changes nothing of what is sent.
    ui::user::ClickHeader(t->ufgGradeItens, 7);
    EXPECT_EQ(Atualiza(*t), "Atualização realizada com sucesso! (64)");
    // Product 2 reaches 3.004 although its difference was shown as 0,00: the update uses the exact
    // figures, not the rounded text of the grid.
    EXPECT_EQ(Saldos(), "12.000 5.000 3.004");
    EXPECT_EQ(Linhas(t->ufgGradeItens), "1@1 12,00 12,00 0,00|1@2 5,00 5,00 0,00|2@1 3,00 3,00 0,00|");
    // The grid was read again after the update, and no difference is left to send, not even the
    // one the two decimals had hidden.
    EXPECT_EQ(Atualiza(*t), "Não há itens a serem atualizados! (16)");
    // Filtered by a product code typed without Enter.
    t->utxtCodigoProduto.SetText("2");
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Linhas(t->ufgGradeItens), "2@1 3,00 3,00 0,00|");
}

// Store 4 logs the same movements at the same addresses and keeps its own
// balances of them: the comparison and the update are store 3's alone.
TEST_F(ReprocessamentoTest, AnotherStoresBalancesAndMovementsAreNeitherComparedNorUpdated) {
    // The movements are copied along with the balances, so both sides of the comparison have a
    // store 4 counterpart. Adding 100 to that store's balances keeps them clearly apart from store
    // 3's 10, 5 and 3.
    testsupport::CopyStoreRows(Db(), {"tb_endereco_estoque_saldo", "tb_movimento_endereco_estoque"}, 3, 4);
    Db().Exec("UPDATE tb_endereco_estoque_saldo SET quantidade = quantidade + 100 WHERE fk_empresa = 4");
    // Starts after the increase of 100, so a recorded change can only come from the screen's
    // update.
    testsupport::StoreChangeRecorder loja4(Db(), {"tb_endereco_estoque_saldo"}, 4);
    auto t = Abre();
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Linhas(t->ufgGradeItens), "1@1 10,00 12,00 2,00|1@2 5,00 5,00 0,00|2@1 3,00 3,00 0,00|");
    EXPECT_EQ(Atualiza(*t), "Atualização realizada com sucesso! (64)");
    EXPECT_EQ(Saldos(), "12.000 5.000 3.004");
    EXPECT_TRUE(loja4.Changes().empty()) << loja4.Describe();
}

// A balance another workstation changed after the search, or one that is
// gone: nothing of the update stays, and the grid keeps the search.
TEST_F(ReprocessamentoTest, AChangedOrVanishedBalanceUndoesTheWholeUpdate) {
    struct Caso {
        const char* nome;
        const char* depoisDaPesquisa;
        const char* mensagem;
        const char* saldos;
    };
    // Both cases disturb product 2 only. Product 1 at address 1 still has a valid change from 10
    // to 12 waiting, and its expected 10.000 shows that one failing row undoes the others. In the
    // first case the search saw 3 and the update finds 2.5.
    const Caso casos[] = {
        {"alterado", "UPDATE tb_endereco_estoque_saldo SET quantidade = 2.5 WHERE fk_produto = '2'",
         "Ocorreu um erro na Atualização: O saldo do produto 2 no endereço 1 foi alterado depois da pesquisa. "
         "Pesquise novamente! (16)",
         "10.000 5.000 2.500"},
        {"sumido", "DELETE FROM tb_endereco_estoque_saldo WHERE fk_produto = '2'",
         "Ocorreu um erro na Atualização: Saldo do endereço de estoque não encontrado! (16)", "10.000 5.000 nenhum"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Only the balances are restored for the next case; the movements written by SetUp stay as
        // they are.
        Db().Exec("DELETE FROM tb_endereco_estoque_saldo");
        Saldo(1, "1", 10);
        Saldo(2, "1", 5);
        Saldo(1, "2", 3);
        auto t = Abre();
        ui::user::PressKey(*t, ui::vbKeyF1);
        // Taken between the search and the outside change, so the last check shows that a failed
        // update does not reload the grid.
        const std::string antes = Linhas(t->ufgGradeItens);
        Db().Exec(c.depoisDaPesquisa);
        EXPECT_EQ(Atualiza(*t), c.mensagem);
        EXPECT_EQ(Saldos(), c.saldos);
        EXPECT_EQ(Linhas(t->ufgGradeItens), antes);
        t->Unload();
    }
}

// --- The movement lookup --------------------------------------------------

class MovimentacaoTest : public EnderecoEstoqueTest {
protected:
    // One adjustment in, one out and one of zero, on three days and two addresses. Over the whole
    // month the totals are 7 in, 3 out and a final balance of 4, and the zero still counts as a
    // row.
    void SetUp() override {
        EnderecoEstoqueTest::SetUp();
        ProdutoEstoque("P1", "PARAFUSO", "01", 50);
        Acerto(1, "2026-03-10", 1, 7);
        Acerto(2, "2026-03-11", 2, -3);
        Acerto(3, "2026-03-12", 1, 0);
    }
    // The key is given by the test and not counted up, because it appears in the grid's first
    // column and is the number that the document filter looks for.
    void Acerto(int chave, const char* dia, int endereco, double quantidade) {
        const std::string n = std::to_string(chave);
        Db().Exec("INSERT INTO tb_acerto_endereco_estoque (pk_acerto_endereco_estoque, data_hora, fk_empresa, "
                  "fk_produto, fk_endereco_estoque, quantidade) VALUES (" + n + ", '" + dia + " 10:00', 3, 'P1', " +
                  std::to_string(endereco) + ", " + std::to_string(quantidade) +
                  "); INSERT INTO tb_movimento_endereco_estoque (fk_empresa, fk_produto, fk_endereco_estoque, "
                  "tipo_movimentacao, fk_acerto_endereco_estoque) VALUES (3, 'P1', " + std::to_string(endereco) +
                  ", 'T', " + n + ")");
    }
    std::shared_ptr<frm_consulta_mov_end_estoque> Abre() {
        auto t = ui::New<frm_consulta_mov_end_estoque>();
        t->Show(ui::Modality::Modeless);
        return t;
    }
    static void Periodo(frm_consulta_mov_end_estoque& t, const char* de, const char* ate) {
        t.udpDataInicial.SetValue(rt::Variant(std::string(de)));
        t.udpDataFinal.SetValue(rt::Variant(std::string(ate)));
    }
    // The rows sorted, then the three totals.
    static std::string Resultado(const frm_consulta_mov_end_estoque& t) {
        // The rows are sorted as text, so the order in which the screen lists them is not
        // compared. With eight columns, the seven inner gaps get a separator.
        std::vector<std::string> linhas;
        for (int l = 0; l < t.ufgListagem.DataRowCount(); ++l) {
            std::string r;
            for (int c = 0; c < t.ufgListagem.Cols(); ++c) r += t.ufgListagem.CellText(l, c) + (c < 7 ? ";" : "");
            linhas.push_back(r);
        }
        std::sort(linhas.begin(), linhas.end());
        std::string r;
        for (const auto& l : linhas) r += l + "|";
        // A blank comes before the totals even without rows, so an empty result reads " 0,000
        // 0,000 0,000".
        return r + " " + t.utxtTotalEntrada.Text() + " " + t.utxtTotalSaida.Text() + " " + t.utxtSaldoFinal.Text();
    }
};

TEST_F(MovimentacaoTest, TheMovementsOfThePeriodWithTheirTotals) {
    const rt::ScopedClock relogio{rt::Now()};  // the screen's today and the expected one, midnight or not
    auto t = Abre();
    ASSERT_EQ(t->ucbTipoMovimentacao.ListCount(), 7);
    EXPECT_EQ(t->ucbTipoMovimentacao.Text(), "ACERTO DE ENDEREÇO");
    EXPECT_EQ(t->udpDataInicial.Text(), rt::Format(rt::Variant(rt::Today()), "dd/mm/yyyy"));
    // The grid ends above the totals row, whatever was searched.
    const int totais = t->lblTotalEntrada.Top();
    EXPECT_LE(t->ufgListagem.Top() + t->ufgListagem.Height(), totais);
    Periodo(*t, "01/03/2026", "31/03/2026");
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Resultado(*t),
              "1;P1;PARAFUSO;UN;7,000;1 - DEPOSITO A;ACERTO DE ENDEREÇO;10/03/2026|"
              "2;P1;PARAFUSO;UN;-3,000;2 - DEPOSITO B;ACERTO DE ENDEREÇO;11/03/2026|"
              "3;P1;PARAFUSO;UN;0,000;1 - DEPOSITO A;ACERTO DE ENDEREÇO;12/03/2026| 7,000 3,000 4,000");
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* documento;
        const char* endereco;
        int linhas;
        const char* totais;
    };
    // The stored movements are adjustments throughout, yet SAIDA without a number lists all three:
    // the type alone filters nothing. With ACERTO DE ENDEREÇO the number 2 finds the single
    // adjustment of -3, shown as 3,000 going out. Address 1 keeps adjustments 1 and 3, which are 7
    // and 0.
    const Caso casos[] = {
        {"o ajuste 2", "ACERTO DE ENDEREÇO", "2", "", 1, "0,000 3,000 -3,000"},
        {"venda cancelada ignora o número", "VENDA CANCELADA", "2", "", 3, "7,000 3,000 4,000"},
        {"saída sem número: todos os tipos", "SAIDA", "", "", 3, "7,000 3,000 4,000"},
        {"um endereço", "ACERTO DE ENDEREÇO", "", "1", 2, "7,000 0,000 7,000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Type, number and address are set in every case, with empty text where unused, so no
        // filter is carried over from the case before. The period stays March.
        ui::user::ChooseItem(t->ucbTipoMovimentacao, std::string(c.tipo));
        t->utxtNDocumento.SetText(c.documento);
        t->utxtCodigoEnderecoEstoque.SetText(c.endereco);
        ui::user::Click(t->ubPesquisar);
        EXPECT_EQ(t->ufgListagem.DataRowCount(), c.linhas);
        const std::string r = Resultado(*t);
        // Cuts off the rows: the last bar and the blank after it are skipped, leaving the three
        // totals.
        EXPECT_EQ(r.substr(r.rfind('|') + 2), c.totais);
        EXPECT_LE(t->ufgListagem.Top() + t->ufgListagem.Height(), totais);
    }
    // A reversed period lists nothing; a number that is not whole is refused.
    t->utxtNDocumento.SetText("");
    t->utxtCodigoEnderecoEstoque.SetText("");
    Periodo(*t, "31/03/2026", "01/03/2026");
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(Resultado(*t), " 0,000 0,000 0,000");
    t->utxtNDocumento.SetText("1,5");
    caixas->ExpectMsgBox();
    ui::user::PressKey(*t, ui::vbKeyF1);
    EXPECT_EQ(UltimaCaixa(), "O Nº Documento deve ser um número inteiro!");
}

// Printing hands the last search's rows with that search's period; before
// any search it does nothing.
TEST_F(MovimentacaoTest, ThePrintoutKeepsTheSearchsPeriod) {
    auto t = Abre();
    ui::user::PressKey(*t, ui::vbKeyF2);
    EXPECT_TRUE(falsos->movimentosEndereco.empty());
    Periodo(*t, "01/03/2026", "31/03/2026");
    ui::user::PressKey(*t, ui::vbKeyF1);
    // Typed but not searched, so the boxes now disagree with the rows in the grid.
    Periodo(*t, "01/04/2026", "30/04/2026");
    ui::user::PressKey(*t, ui::vbKeyF2);
    // Exactly one printout also confirms that the F2 before the search left none behind. The check
    // is fatal because the next line reads the first element.
    ASSERT_EQ(falsos->movimentosEndereco.size(), 1u);
    const auto& [cabecalho, linhas] = falsos->movimentosEndereco[0];
    EXPECT_EQ(cabecalho->Periodo, "01/03/2026 até 31/03/2026");
    EXPECT_EQ(linhas->Count(), 3);
}

// A period box left empty or holding no date is named before anything is
// searched (the search would have ended in the error report), the focus on
// it, and the grid keeps what it showed.
TEST_F(MovimentacaoTest, APeriodBoxEmptyOrWithoutADateIsNamedBeforeTheSearch) {
    // caixa is a pointer to a member, since the table is built before the screen exists. It names
    // the date box that must hold the focus after the refusal.
    struct Caso {
        const char* inicial;
        const char* final;
        const char* mensagem;
        ui::DateBox frm_consulta_mov_end_estoque::*caixa;
    };
    using Tela = frm_consulta_mov_end_estoque;
    // An empty box and an impossible date have separate messages. February has no day 31 and there
    // is no month 34. A mask with only one digit filled in counts as an invalid date, not as an
    // empty box.
    const Caso casos[] = {
        {"", "31/03/2026", "Data Inicial vazia!", &Tela::udpDataInicial},
        {"31/02/2026", "31/03/2026", "Data Inicial não é uma data válida!", &Tela::udpDataInicial},
        {"01/03/2026", "", "Data Final vazia!", &Tela::udpDataFinal},
        {"01/03/2026", "12/34/5678", "Data Final não é uma data válida!", &Tela::udpDataFinal},
        {"01/03/2026", "1 /  /    ", "Data Final não é uma data válida!", &Tela::udpDataFinal},
    };
    auto t = Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // A valid search first puts three rows in the grid, so their presence after the refusal
        // shows that the grid was not touched.
        Periodo(*t, "01/03/2026", "31/03/2026");
        ui::user::PressKey(*t, ui::vbKeyF1);
        ASSERT_EQ(t->ufgListagem.DataRowCount(), 3);
        t->udpDataInicial.SetText(c.inicial);
        t->udpDataFinal.SetText(c.final);
        // Moves the focus away from the date boxes. Without this, the later focus check could pass
        // although the refusal had not moved it.
        ui::user::Focus(t->utxtNDocumento);
        caixas->Clear();
        caixas->ExpectMsgBox();
        ui::user::PressKey(*t, ui::vbKeyF1);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(UltimaCaixa(), c.mensagem);
        EXPECT_EQ(t->ActiveControl(), &((*t).*c.caixa));
        EXPECT_EQ(t->ufgListagem.DataRowCount(), 3);
    }
}

// --- The address code of the three screens ---------------------------------

class CodigoEnderecoTest : public EnderecoEstoqueTest {
protected:
    // Enter on each refused text in the address box, then the search with
    // a code past the column: each named, the focus kept on the box, the
    // description and the grid as they were (the sentinel row stays).
    template <class Tela>
    void Confere(Tela& t, ui::Grid& grade, const std::function<void()>& pesquisa) {
        // Works for a screen that has the address code, its description and the product code under
        // these member names. The caller supplies the grid and the action that starts the search,
        // as these differ between the screens.
        const std::string invalido = "\" não é um número válido (use a vírgula para os decimais e o ponto só para "
                                     "separar os milhares: 1.234,56).";
        const std::string grande = "Endereço de Estoque: valor maior que o permitido (máximo 2.147.483.647).";
        const std::pair<const char*, std::string> casos[] = {
            {"abc", "Endereço de Estoque: \"abc" + invalido},
            {"'", "Endereço de Estoque: \"'" + invalido},
            {"12,5", "Endereço de Estoque: informe um número inteiro."},
            {"12345678901234567890", grande},
        };
        for (const auto& [texto, mensagem] : casos) {
            SCOPED_TRACE(texto);
            t.utxtDescricaoEnderecoEstoque.SetText("antes");
            ui::user::Focus(t.utxtCodigoEnderecoEstoque);
            t.utxtCodigoEnderecoEstoque.SetText(texto);
            caixas->Clear();
            caixas->ExpectMsgBox();
            ui::user::Keystroke(t, ui::vbKeyReturn);
            ASSERT_EQ(caixas->Boxes().size(), 1u);
            EXPECT_EQ(UltimaCaixa(), mensagem);
            EXPECT_EQ(t.ActiveControl(), &t.utxtCodigoEnderecoEstoque);
            EXPECT_EQ(t.utxtCodigoEnderecoEstoque.Text(), texto);
            EXPECT_EQ(t.utxtDescricaoEnderecoEstoque.Text(), "antes");
        }
        // The search's result would replace this made-up row, so finding it afterwards shows that
        // the refusal came before the grid was touched.
        grade.RemoveAllRows();
        grade.SetCellText(grade.AddRow(), 0, "antes");
        t.utxtCodigoEnderecoEstoque.SetText("12345678901234567890");
        // The focus is put on another box so that its return to the address code is the refusal's
        // doing.
        ui::user::Focus(t.utxtCodigoProduto);
        caixas->Clear();
        caixas->ExpectMsgBox();
        pesquisa();
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(UltimaCaixa(), grande);
        EXPECT_EQ(t.ActiveControl(), &t.utxtCodigoEnderecoEstoque);
        // Fatal, because the next line reads a cell of the row.
        ASSERT_EQ(grade.DataRowCount(), 1);
        EXPECT_EQ(grade.CellText(0, 0), "antes");
        // A known code is still looked up on Enter.
        ui::user::Focus(t.utxtCodigoEnderecoEstoque);
        t.utxtCodigoEnderecoEstoque.SetText("2");
        caixas->Clear();
        ui::user::Keystroke(t, ui::vbKeyReturn);
        EXPECT_EQ(t.utxtDescricaoEnderecoEstoque.Text(), "DEPOSITO B");
        EXPECT_TRUE(caixas->Boxes().empty());
    }
};

TEST_F(CodigoEnderecoTest, AnAddressCodeThatIsNoCodeIsNamedOnEveryScreenThatFiltersByIt) {
    {
        // The screens run in separate blocks, so the pointer to one is released before the next is
        // opened, and the trace names the screen whose check failed.
        SCOPED_TRACE("manutenção");
        auto t = ui::New<frm_consulta_saldo_endereco_estoque>();
        t->Show(ui::Modality::Modeless);
        Confere(*t, t->ufgListagemProdutos, [&] { ui::user::PressKey(*t, ui::vbKeyF1); });
    }
    {
        SCOPED_TRACE("movimentação");
        auto t = ui::New<frm_consulta_mov_end_estoque>();
        t->Show(ui::Modality::Modeless);
        // Here the search is started by its button, in the other two screens by F1, so the refusal
        // is tested on both ways in.
        Confere(*t, t->ufgListagem, [&] { ui::user::Click(t->ubPesquisar); });
    }
    {
        SCOPED_TRACE("processamento");
        auto t = ui::New<frm_processa_endereco_estoque>();
        t->Show(ui::Modality::Modeless);
        Confere(*t, t->ufgGradeItens, [&] { ui::user::PressKey(*t, ui::vbKeyF1); });
    }
}

}  // namespace
