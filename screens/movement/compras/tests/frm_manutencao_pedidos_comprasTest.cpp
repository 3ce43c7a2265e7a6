// The purchase-order maintenance screen driven as a user drives it, over the
// real order, item, supplier, parameter, user and rights tables: the first
// search, the lists, the items read once per search, the four status
// changes under the real supervisor dialog, open, insert and print.
#include <screens/movement/tests/RelatoriosGravados.h>
#include <screens/movement/tests/TelasMovimentoTest.h>

#include <screens/movement/FacesTelas.h>
#include <screens/movement/TelasMovimento.h>
#include <screens/movement/cDisplayMovimentos.h>
#include <screens/movement/compras/frm_manutencao_pedidos_compras.h>
#include <screens/registration/frame/Senha.h>

#include <core/cUtlGeral.h>
#include <creators/cCrdMovimento.h>
#include <domain/compras/dtoTelaManutencaoPedidosCompras.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapPedidoCompra.h>
#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>
#include <domain/pedidos/cDPPedidoCompra.h>
#include <domain/produtos/cDPProduto.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#ifdef HOLVEX_COM_QT
#include <uiqt/Platform.h>
#include <uiqt/testing/PicturePlatform.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#endif

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Situacao = eTipoSituacaoPedido;

// The entry screen as the maintenance screen meets it: the orders handed over.
class EntradaGravada : public face::movimento_pedido_mercadoria {
public:
    // Numbers in the order of the calls, so a test can compare the whole sequence; a 0 is the call
    // that asks for a new order.
    std::vector<int32_t> abertos;
    void AbrePedido(int32_t numero) override {
        // The real screen handles the order first and the number is recorded afterwards, so an
        // exception from the real call leaves no entry behind.
        face::movimento_pedido_mercadoria::AbrePedido(numero);
        abertos.push_back(numero);
    }
};

// A test creates its orders with Pedido, opens the screen with Abre and searches with Status. The
// recorder for the reports and the replaced entry screen are in place before the screen opens,
// because SetUp installs both.
class ManutencaoPedidosTest : public TelasMovimentoTest {
protected:
    void SetUp() override {
        TelasMovimentoTest::SetUp();
        // Leftovers are cleared before the fixed rows go in: suppliers 41 and 42, payment form 2,
        // carrier 7, and products P1 and P2 in unit 2. Pedido refers to these codes, so a changed
        // code must change there too. Stock rows of product '0' are kept.
        Db().Exec(
            "DELETE FROM tb_movimentacao; DELETE FROM tb_pedido_compra; DELETE FROM tb_item_movimentacao; "
            "DELETE FROM tb_item_pedidocompra; DELETE FROM tb_transporte; DELETE FROM tb_tributo_itemmovimentacao; "
            "DELETE FROM tb_notas_fiscais; DELETE FROM tb_prazo_faturamento; "
            "DELETE FROM tb_parametro_calculo_movimentacao; DELETE FROM fornecedor; DELETE FROM cadastro_cidades; "
            "DELETE FROM forma_faturamento; DELETE FROM transportadora; DELETE FROM produto; "
            "DELETE FROM cadastro_unidades; DELETE FROM dados_impressora; DELETE FROM usuario; DELETE FROM menu; "
            "DELETE FROM log_senhas; DELETE FROM log_senhas_tmp; DELETE FROM funcionario; "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'Curitiba', 'PR'); "
            "INSERT INTO fornecedor (codigo, razao_social, codigo_cidade) VALUES (41, 'Zeta Ferragens', 1), "
            "(42, 'Alfa Parafusos', 1); "
            "INSERT INTO forma_faturamento (codigo, descricao) VALUES (2, 'Boleto'); "
            "INSERT INTO transportadora (codigo, nome) VALUES (7, 'Rápido Sul'); "
            "INSERT INTO cadastro_unidades (codigo, unidade) VALUES (2, 'CX'); "
            "DELETE FROM grupo; DELETE FROM tb_dados_produto; DELETE FROM estoque WHERE codigo_do_produto <> '0'; "
            "INSERT INTO grupo (codigo, nome) VALUES ('01', 'Ferragens'); "
            "INSERT INTO produto (codigo, descricao, codigo_grupo, codigo_unidade) VALUES ('P1', 'Parafuso', '01', 2), "
            "('P2', 'Porca', '01', 2); "
            "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo) VALUES (3, 'P1', '01'), (3, 'P2', '01')");
        // Authorisation is in use by default; StatusButtonsUnderTheSupervisor replaces the row
        // where it needs the other case.
        Parametros(1);
        std::string clara = "abc";
        const std::string senha = cUtlGeral().Kriptografa(clara);
        // Both users share one encrypted password, but the four menu rights are given to user 10
        // alone, one for each status change tried below.
        Db().Exec("INSERT INTO usuario (codigo, nome, senha, inativo, empresa) VALUES (5, 'OPERADOR', '" + senha +
                  "', 0, 3), (10, 'SUPERVISOR', '" + senha + "', 0, 3); "
                  "INSERT INTO menu (empresa, usuario, nome, sistema) VALUES (3, 10, 'Autoriza Pedido', 1), "
                  "(3, 10, 'Confirma Pedido', 1), (3, 10, 'Fecha Pedido', 1), (3, 10, 'Cancela Pedido', 1)");
        // The factory holds its own shared pointer and returns the same recorder on every
        // creation, so what the screen prints can be read from relatorios in the test.
        registroRelatorios = std::make_unique<com::ScopedClassRegistration>(
            "Gastiq.cDisplaydeRelatorios", [r = relatorios] { return rt::ObjectPtr(r); });
        // The factory stores what it builds in entrada. The pointer therefore stays null until an
        // entry screen is really created, and a second creation would replace it; two tests below
        // rely on this.
        trocaEntrada = std::make_unique<telas_movimento::TrocaTela>("movimento_pedido_mercadoria", [this] {
            entrada = ui::New<EntradaGravada>();
            return entrada;
        });
    }
    void TearDown() override {
        // The entry screen's factory captures this, so the replacement is withdrawn while the
        // fixture is still whole, and before the base class tears down what it set up.
        trocaEntrada.reset();
        registroRelatorios.reset();
        TelasMovimentoTest::TearDown();
    }

    // Replaces the whole parameter row instead of updating it, so there is one row however often
    // it is called. Call it before Abre: the state of the authorise button is checked as soon as
    // the screen is open.
    void Parametros(int autoriza) {
        Db().Exec("DELETE FROM dados_impressora; INSERT INTO dados_impressora (fk_empresa, decimal_estoque, "
                  "decimal_venda, utiliza_autoriza_pedido_compra) VALUES (3, 3, 2, " + std::to_string(autoriza) + ")");
    }

    // An order of company 3 saved through the real mapper, then given its
    // status, delivery date (0: none) and total in the database.
    int32_t Pedido(Situacao situacao, rt::Date entrega, const std::string& total, int32_t fornecedor = 41) {
        auto pedido = std::make_shared<cDPPedidoCompra>();
        pedido->DPFornecedor()->Codigo = fornecedor;
        // The order is saved as open whatever status was asked for; the requested one is written
        // by the UPDATE below, so an order can start in any status without passing through the
        // buttons.
        pedido->SituacaoPedido = Situacao::Aberto;
        auto mov = pedido->Movimentacao();
        mov->Empresa()->Codigo = 3;
        mov->TelaOrigem = eTipoTela::PedidoCompra;
        mov->DataCriacao = rt::DateSerial(2024, 3, 4);
        mov->DataSaida = rt::DateSerial(2024, 3, 4);
        mov->DataEntrega = entrega;
        mov->DPFormaFaturamento()->Codigo = 2;
        int16_t ordem = 0;
        // The two items differ in product, order and quantity, which lets a test tell the rows
        // apart and check their sequence.
        for (const char* codigo : {"P1", "P2"}) {
            auto item = std::make_shared<cDPItemMovimentacao>();
            item->cDPProduto()->Codigo = codigo;
            item->cDPProduto()->DPUnidade()->Codigo = 2;
            item->Ordem = ++ordem;
            // Raw currency counts ten-thousandths: for ordem 1, (4 + 1) * 10000 + 5000 = 55000,
            // that is 5.5, and for ordem 2 it is 65000, that is 6.5. The gross value 125000 is
            // 12.50.
            item->Quantidade = rt::Currency::FromRaw((4 + ordem) * 10000 + 5000);
            item->ValorBruto = rt::Currency::FromRaw(125000);
            item->DPItemPedidoCompra()->SituacaoItem = Situacao::Aberto;
            // Just the first item has a carrier, yet the orders list is expected to show that
            // carrier's name for the order.
            if (ordem == 1) item->DPTransportes()->Transportadora()->Codigo = 7;
            mov->AdicioneItemMovimentacao(item);
        }
        bool alterar = false;
        auto mapa = cCrdMovimento().CrieMapPedidoCompra();
        // A non-fatal check, because the ASSERT macros need a function returning void. The test on
        // mapa comes first so that a missing mapper fails the check instead of being dereferenced.
        EXPECT_TRUE(mapa && mapa->SalvarPedidoCompra(pedido, alterar));
        // Both keys are read after the save, since nothing here assigns them before it; the
        // statements below find the rows by them.
        const std::string n = std::to_string(pedido->NumeroPedido);
        const std::string mv = std::to_string(mov->Identificador);
        // The total is pasted into the SQL as it stands, so callers write it with a decimal point,
        // as in "4000.5". The items receive the same status number as the order. A default
        // rt::Date ends as NULL in data_entrega.
        Db().Exec("UPDATE tb_pedido_compra SET situacao = " + std::to_string(static_cast<int>(situacao)) +
                  " WHERE numeropedido = " + n + "; UPDATE tb_item_pedidocompra SET situacao_item = " +
                  std::to_string(static_cast<int>(situacao)) + " WHERE fk_movimentacao = " + mv +
                  "; UPDATE tb_notas_fiscais SET total_nota = " + total + " WHERE fk_movimentacao = " + mv +
                  (entrega == rt::Date() ? "; UPDATE tb_movimentacao SET data_entrega = NULL WHERE pk_movimentacao = " + mv
                                         : std::string()));
        return pedido->NumeroPedido;
    }
    // Gives the status as the database's text, so callers compare it with the enum value turned
    // into a string, for example "1" for Aberto.
    std::string SituacaoNoBanco(int32_t numero) {
        return Linhas("SELECT situacao FROM tb_pedido_compra WHERE numeropedido = " + std::to_string(numero));
    }

    std::shared_ptr<frm_manutencao_pedidos_compras> Abre() {
        auto tela = ui::New<frm_manutencao_pedidos_compras>();
        tela->Show();
        return tela;
    }
    // Every order of the status: on the supplier's name, where nothing
    // typed matches every name (on the order number an empty text is the
    // number 0).
    static void Status(frm_manutencao_pedidos_compras& t, const char* texto) {
        // Both lists are set before the click, because the search works from the values chosen at
        // that moment. The other filters stay as the test left them, which the date test uses.
        ui::user::ChooseItem(t.cbo_status, texto);
        ui::user::ChooseItem(t.cbo_campo, "Nome Fornecedor");
        ui::user::Click(t.cmdPEsquisar);
    }
    // Joins the cells of a column from top to bottom with commas. Amounts contain commas
    // themselves, so "5,500,6,500" is the two cells 5,500 and 6,500. A grid without rows gives an
    // empty string, and empty cells at the top leave no separator.
    static std::string Coluna(const ui::Grid& g, int coluna) {
        std::string r;
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            r += (r.empty() ? "" : ",") + g.CellText(l, coluna);
        return r;
    }
    // Finds the row by the order number in column 3. The result 0 means not listed; it cannot be
    // mistaken for a row, since the first data row is 1 in these grids.
    static int LinhaDo(const ui::Grid& g, int32_t numero) {
        for (int l = g.RowBase(); l < g.RowBase() + g.DataRowCount(); ++l)
            if (g.CellText(l, 3) == std::to_string(numero)) return l;
        return 0;
    }


    // Created with the fixture, before SetUp copies the pointer into the factory.
    std::shared_ptr<RelatoriosGravados> relatorios = std::make_shared<RelatoriosGravados>();
    std::unique_ptr<com::ScopedClassRegistration> registroRelatorios;
    // The entry screen built last, or null while none was built.
    std::shared_ptr<EntradaGravada> entrada;
    std::unique_ptr<telas_movimento::TrocaTela> trocaEntrada;
};

TEST_F(ManutencaoPedidosTest, FreshScreenSearchesOpenOrdersWithoutDatesFromTheFirstField) {
    const rt::ScopedClock relogio{rt::Now()};  // the screen's today and the expected one, midnight or not
    const int32_t aberto = Pedido(Situacao::Aberto, rt::DateSerial(2024, 3, 20), "100");
    // An authorised order that the search for open ones must leave out; without it a search
    // ignoring the status would pass as well.
    Pedido(Situacao::Autorizado, rt::DateSerial(2024, 3, 20), "100");
    auto t = Abre();
    EXPECT_EQ(t->cbo_status.Text(), "Aberto");
    EXPECT_EQ(t->cbo_status.ListCount(), 7);
    EXPECT_EQ(t->cbo_campo.Text(), "Numero Pedido");
    EXPECT_EQ(t->cbo_campo.ListCount(), 4);
    EXPECT_EQ(t->cbo_criterio.Text(), "contém");
    EXPECT_EQ(t->cbo_tipodedatas.Text(), "Selecionar");
    const std::string hoje = rt::Format(rt::Variant(rt::Today()), "dd/mm/yyyy");
    EXPECT_EQ(t->dt_DataInicial.Text(), hoje);
    EXPECT_EQ(t->dt_DataFinal.Text(), hoje);
    // Follows from Parametros(1) in SetUp.
    EXPECT_TRUE(t->ubAutorizar.Enabled());

    // This search runs with the untouched filters to check the request they produce. The rows are
    // checked after the Status call further down, since an empty text on the order number looks
    // for number 0.
    ui::user::Click(t->cmdPEsquisar);
    const auto& r = *t->Requisicao();
    EXPECT_EQ(r.Empresa, 3);
    EXPECT_EQ(r.StatusPedido, 1);
    EXPECT_EQ(r.IndexCampo, 0);
    EXPECT_EQ(r.Campo, "Numero Pedido");
    EXPECT_EQ(r.Criterio, 0);
    EXPECT_EQ(r.TipoData, 0);
    EXPECT_EQ(r.DataInicial, hoje);
    EXPECT_EQ(r.DataFinal, hoje);
    Status(*t, "Aberto");
    EXPECT_EQ(Coluna(t->grdpedidos, 3), std::to_string(aberto));
    // After a search that found rows the focus is in the list, ready for the keyboard.
    EXPECT_EQ(t->ActiveControl(), &t->grdpedidos);
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Every status listed with its icon and text; the amounts, the remainder,
// the carrier, an empty forecast for an order without delivery date; the
// first row selected with its items; the amounts sorted as numbers.
TEST_F(ManutencaoPedidosTest, OrdersListShowsEveryColumnAndSortsAmountsAsNumbers) {
    std::map<Situacao, int32_t> numeros;
    // The totals are picked so that sorting as text would give another order: "1.000,00" would
    // come before "200,00", and "5,00" after "4.000,50".
    const std::pair<Situacao, const char*> situacoes[] = {
        {Situacao::Aberto, "1000"},    {Situacao::Autorizado, "200"}, {Situacao::Confirmado, "30"},
        {Situacao::Fechado, "4000.5"}, {Situacao::Cancelado, "5"},    {Situacao::FechadoAut, "60"}};
    // Orders are created in the sequence of the table, so FechadoAut is the newest and is expected
    // in the first row. Confirmado is the one saved without a delivery date.
    for (const auto& [s, total] : situacoes)
        numeros[s] = Pedido(s, s == Situacao::Confirmado ? rt::Date() : rt::DateSerial(2024, 3, 20), total);
    // Two units received on both items at 12.50 make 2 * 2 * 12.50 = 50, so the open order of 1000
    // has 950 remaining. The other orders received nothing and their remainder equals the total.
    Db().Exec("UPDATE tb_item_pedidocompra SET quantidade_recebida = 2 WHERE fk_movimentacao = (SELECT "
              "fk_movimentacao FROM tb_pedido_compra WHERE numeropedido = " +
              std::to_string(numeros[Situacao::Aberto]) + ")");
    auto t = Abre();
    Status(*t, "Todos");
    auto& g = t->grdpedidos;
    ASSERT_EQ(g.DataRowCount(), 6);
    // The icon number in a cell is one less than the position the image list returns, hence the
    // subtraction.
    const int autorizado = t->imgIcones.Index("AUTORIZADO") - 1;
    const int naoAutorizado = t->imgIcones.Index("NAOAUTORIZADO") - 1;
    struct Esperado {
        Situacao s;
        const char* status;
        const char* valor;
        const char* restante;
        const char* previsao;
    };
    const Esperado esperados[] = {
        {Situacao::Aberto, "Aberto", "1.000,00", "950,00", "20/03/2024"},
        {Situacao::Autorizado, "Autorizado", "200,00", "200,00", "20/03/2024"},
        {Situacao::Confirmado, "Confirmado", "30,00", "30,00", ""},
        {Situacao::Fechado, "Fechado", "4.000,50", "4.000,50", "20/03/2024"},
        {Situacao::Cancelado, "Cancelado", "5,00", "5,00", "20/03/2024"},
        {Situacao::FechadoAut, "Fechado Aut.", "60,00", "60,00", "20/03/2024"},
    };
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.status);
        const int l = LinhaDo(g, numeros[e.s]);
        // Stops the test when the order is missing, because row 0 holds no order and the cell
        // checks below would report misleading differences.
        ASSERT_GT(l, 0);
        // The icon separates open from everything else: a cancelled order also carries the
        // authorised one.
        EXPECT_EQ(g.CellIcon(l, 1), e.s == Situacao::Aberto ? naoAutorizado : autorizado);
        EXPECT_EQ(g.CellText(l, 2), e.status);
        EXPECT_EQ(g.CellText(l, 4), "04/03/2024");
        EXPECT_EQ(g.CellText(l, 5), "Zeta Ferragens");
        EXPECT_EQ(g.CellText(l, 6), e.valor);
        EXPECT_EQ(g.CellText(l, 7), e.restante);
        EXPECT_EQ(g.CellText(l, 8), "Boleto");
        EXPECT_EQ(g.CellText(l, 9), "Rápido Sul");
        EXPECT_EQ(g.CellText(l, 10), e.previsao);
    }
    // The newest order first and selected; the items list is emptied after
    // the search and shows the items of the order clicked.
    EXPECT_EQ(g.SelectedRow(), 1);
    EXPECT_EQ(g.CellText(1, 3), std::to_string(numeros[Situacao::FechadoAut]));
    EXPECT_EQ(t->grdprodutos.DataRowCount(), 0);
    // Another order is clicked first, so the items checked below must have replaced those of a
    // different order. The received quantity 2,000 in column 6 belongs to the open order alone.
    ui::user::ClickCell(g, LinhaDo(g, numeros[Situacao::Cancelado]), 2);
    ui::user::ClickCell(g, LinhaDo(g, numeros[Situacao::Aberto]), 2);
    EXPECT_EQ(Coluna(t->grdprodutos, 1), "P1,P2");
    EXPECT_EQ(Coluna(t->grdprodutos, 2), "Parafuso,Porca");
    EXPECT_EQ(Coluna(t->grdprodutos, 3), "CX,CX");
    EXPECT_EQ(Coluna(t->grdprodutos, 4), "0,000,0,000");
    // Three decimals for quantities and two for prices, the same numbers that Parametros writes to
    // decimal_estoque and decimal_venda.
    EXPECT_EQ(Coluna(t->grdprodutos, 5), "5,500,6,500");
    EXPECT_EQ(Coluna(t->grdprodutos, 6), "2,000,2,000");
    EXPECT_EQ(Coluna(t->grdprodutos, 7), "12,50,12,50");
    EXPECT_EQ(Coluna(t->grdprodutos, 8), "Aberto,Aberto");

    // The first click on a header sorts upwards and the second reverses it; a click on another
    // header starts upwards again.
    ui::user::ClickHeader(g, 6);
    EXPECT_EQ(Coluna(g, 6), "5,00,30,00,60,00,200,00,1.000,00,4.000,50");
    ui::user::ClickHeader(g, 6);
    EXPECT_EQ(Coluna(g, 6), "4.000,50,1.000,00,200,00,60,00,30,00,5,00");
    ui::user::ClickHeader(g, 7);
    // The open order's 950,00 takes the place of its 1.000,00, which shows that the remainder is
    // sorted by its own values.
    EXPECT_EQ(Coluna(g, 7), "5,00,30,00,60,00,200,00,950,00,4.000,50");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// An order's items come from the database the first time it is selected
// after a search; selecting it again shows what was read then.
TEST_F(ManutencaoPedidosTest, ItemsAreReadOncePerSearch) {
    const int32_t a = Pedido(Situacao::Aberto, rt::DateSerial(2024, 3, 20), "10");
    const int32_t b = Pedido(Situacao::Aberto, rt::DateSerial(2024, 3, 20), "20");
    auto t = Abre();
    Status(*t, "Aberto");
    auto& g = t->grdpedidos;
    // The fill selected b, the newest, and read its items.
    ASSERT_EQ(LinhaDo(g, b), 1);
    // Reads the items of a before the product is renamed, so both orders have been read by then.
    ui::user::ClickCell(g, LinhaDo(g, a), 2);
    EXPECT_EQ(Coluna(t->grdprodutos, 2), "Parafuso,Porca");
    // The new name exists only in the database. The old one still shown for a and b proves that
    // selecting them again reads nothing, and the new one after the next search proves that the
    // search discards what was read.
    Db().Exec("UPDATE produto SET descricao = 'Parafuso Novo' WHERE codigo = 'P1'");
    ui::user::ClickCell(g, LinhaDo(g, b), 2);
    EXPECT_EQ(Coluna(t->grdprodutos, 2), "Parafuso,Porca");
    ui::user::ClickCell(g, LinhaDo(g, a), 2);
    EXPECT_EQ(Coluna(t->grdprodutos, 2), "Parafuso,Porca");
    ui::user::Click(t->cmdPEsquisar);
    ui::user::ClickCell(g, LinhaDo(g, a), 2);
    EXPECT_EQ(Coluna(t->grdprodutos, 2), "Parafuso Novo,Porca");
}

// A product registered without cost (its costs Null) is an ordinary
// product: its order is searched, selected and printed without an error box.
TEST_F(ManutencaoPedidosTest, AnOrderOfAProductWithoutCostIsListedAndPrinted) {
    // Costs are emptied in both places that hold them, the product and its data for company 3. The
    // SELECT makes one such row for each of P1 and P2, and this happens before the order is saved,
    // so the save meets the nulls too.
    Db().Exec("UPDATE produto SET custo = NULL, custo_medio = NULL; "
              "INSERT INTO tb_dados_produto (fk_empresa, fk_produto, custo_financeiro, curva_abc, qtde_sugestao_compras, "
              "giro_periodo, ponto_pedido, margem_de_contribuicao, preco_sugerido, cobertura_estoque, venda_periodo, "
              "estoque_maximo_sugerido, estoque_minimo_sugerido, tempo_reposicao) "
              "SELECT 3, codigo, NULL, 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM produto");
    const int32_t numero = Pedido(Situacao::Confirmado, rt::Date(), "10");
    auto t = Abre();
    Status(*t, "Confirmado");
    ASSERT_EQ(LinhaDo(t->grdpedidos, numero), 1);
    ui::user::ClickCell(t->grdpedidos, 1, 2);
    EXPECT_EQ(Coluna(t->grdprodutos, 2), "Parafuso,Porca");
    ui::user::Click(t->USButton1);
    // One print of this order; false is the flag for the supplier's observation.
    EXPECT_EQ(relatorios->impressos, (std::vector<std::pair<int32_t, bool>>{{numero, false}}));
    EXPECT_TRUE(caixas->Boxes().empty());
}

// One button press to try: the status the order starts in, the one it must reach, and the message
// that confirms it. When the supervisor refuses, de is also the status that must still be in the
// database.
struct Acao {
    const char* botao;
    int autoriza;  // UtilizaAutorizaPedCompra
    Situacao de, para;
    const char* sucesso;
};

// Maps the label used in the table to the button. A label it does not know falls through to the
// cancel button, so a new row with another button needs its own line here.
ui::CommandButton& Botao(frm_manutencao_pedidos_compras& t, const std::string& b) {
    if (b == "Autorizar") return t.ubAutorizar;
    if (b == "Confirmação") return t.ubConfirmar;
    if (b == "Fecha Pedido") return t.ubFecha;
    return t.ubCancelar;
}

// Each button from a status it accepts: the question, the supervisor, the
// new status written, the list searched again with its items emptied; a
// supervisor who cancels changes nothing.
TEST_F(ManutencaoPedidosTest, StatusButtonsUnderTheSupervisor) {
    // Confirmation appears twice because the parameter decides where it may start: from Autorizado
    // when authorisation is in use, straight from Aberto when it is not.
    const Acao acoes[] = {
        {"Autorizar", 1, Situacao::Aberto, Situacao::Autorizado, "Pedido de compra autorizado com sucesso!"},
        {"Confirmação", 1, Situacao::Autorizado, Situacao::Confirmado, "Pedido de compra confirmado com sucesso!"},
        {"Confirmação", 0, Situacao::Aberto, Situacao::Confirmado, "Pedido de compra confirmado com sucesso!"},
        {"Fecha Pedido", 1, Situacao::Confirmado, Situacao::Fechado, "Pedido de compra fechado com sucesso!"},
        {"Cancelar", 1, Situacao::Autorizado, Situacao::Cancelado, "Pedido de compra cancelado com sucesso!"},
    };
    for (const Acao& a : acoes) {
        for (bool consente : {false, true}) {
            SCOPED_TRACE(std::string(a.botao) + (consente ? " consentido" : " recusado") +
                         (a.autoriza ? "" : " sem autorização"));
            // Every pass begins with no orders, so the list holds exactly the one created below
            // and row 1 can be checked directly.
            Db().Exec("DELETE FROM tb_pedido_compra; DELETE FROM log_senhas");
            Parametros(a.autoriza);
            const int32_t n = Pedido(a.de, rt::DateSerial(2024, 3, 20), "10");
            auto t = Abre();
            EXPECT_EQ(t->ubAutorizar.Enabled(), a.autoriza == 1);
            // Searching all statuses keeps the order listed after its status changes. With the
            // starting status as filter it would drop out of the repeated search and row 1 would
            // be gone.
            Status(*t, "Todos");
            ASSERT_EQ(t->grdpedidos.DataRowCount(), 1);
            EXPECT_EQ(t->PedidoSelecionado()->NumeroPedido, n);
            // The answers are queued before the click, in the order the dialogs appear: yes to the
            // question, then the supervisor, then the success message. That last one is queued
            // only with consent, since a refusal ends without it.
            caixas->ExpectMsgBox(dlg::vbYes);
            Supervisor(consente);
            if (consente) caixas->ExpectMsgBox();
            ui::user::Click(Botao(*t, a.botao));
            EXPECT_EQ(SituacaoNoBanco(n), std::to_string(static_cast<int>(consente ? a.para : a.de)));
            if (consente) {
                EXPECT_EQ(caixas->LastBox().prompt, a.sucesso);
                EXPECT_EQ(t->grdpedidos.CellText(1, 2),
                          cDPPedidoCompra().RetornaDescricaoEnumSituacaoPedido(a.para));
                // The repeated search empties the items although the order is listed again.
                EXPECT_EQ(t->grdprodutos.DataRowCount(), 0);
            }
            // The screen is closed and the recorded boxes cleared, so the next pass opens its own
            // screen and LastBox cannot return a message from this one.
            t->Unload();
            caixas->Clear();
        }
    }
}

// Before any row was chosen, and after a search that lists nothing, the
// buttons act on an empty order: the controller refuses with an empty
// status text.
TEST_F(ManutencaoPedidosTest, WithNoOrderListedTheButtonsActOnNothing) {
    // Exists in the database throughout, so the last status check can show that the refused
    // buttons did not touch it.
    const int32_t n = Pedido(Situacao::Aberto, rt::DateSerial(2024, 3, 20), "10");
    auto t = Abre();
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubConfirmar);
    // The text ends in a space because the status name that would follow it is empty.
    EXPECT_EQ(caixas->LastBox().prompt, "Não é possível efetuar a confirmação do pedido com status ");

    // One order is listed and selected first, then a search finds none. The cancel button must no
    // longer act on the order selected before, which the empty status in the message confirms.
    Status(*t, "Aberto");
    ASSERT_EQ(t->grdpedidos.DataRowCount(), 1);
    Status(*t, "Cancelado");
    EXPECT_EQ(t->grdpedidos.DataRowCount(), 0);
    caixas->ExpectMsgBox();
    ui::user::Click(t->ubCancelar);
    EXPECT_EQ(caixas->LastBox().prompt, "Não é possível efetuar o cancelamento do pedido com status ");
    EXPECT_EQ(SituacaoNoBanco(n), "1");
    // Nothing listed: nothing opened, nothing printed.
    ui::user::Click(t->ubAlterar);
    // No message box is queued for these two clicks: opening and printing without a selection end
    // silently.
    ui::user::Click(t->USButton1);
    EXPECT_FALSE(entrada);
    EXPECT_TRUE(relatorios->impressos.empty());
}

// The selected order opens in the kept entry screen (a second one takes the
// entry screen still open to the front with the new number), Inserir opens
// it on a new order, Imprimir prints the selected one without the
// supplier's observation.
TEST_F(ManutencaoPedidosTest, OpenInsertAndPrintTheSelectedOrder) {
    const int32_t a = Pedido(Situacao::Aberto, rt::DateSerial(2024, 3, 20), "10");
    const int32_t b = Pedido(Situacao::Aberto, rt::DateSerial(2024, 3, 20), "20");
    auto t = Abre();
    Status(*t, "Aberto");
    auto& g = t->grdpedidos;
    ui::user::DoubleClickCell(g, LinhaDo(g, a), 2);
    ASSERT_TRUE(entrada);
    // Keeps the first screen for comparison. If a later opening built another one, the factory
    // would overwrite entrada and the equality check below would fail.
    auto primeira = entrada;
    EXPECT_TRUE(primeira->Visible());
    // Opening the order left the entry screen in front, so the maintenance screen is brought back
    // before the next click, as a user would do.
    ui::user::Activate(*t);
    ui::user::ClickCell(g, LinhaDo(g, b), 2);
    ui::user::Click(t->ubAlterar);
    ui::user::Activate(*t);
    ui::user::Click(t->ubInserir);
    EXPECT_EQ(entrada, primeira);
    // The double click passed a, the open button b, and the insert button 0, all to the same
    // screen.
    EXPECT_EQ(primeira->abertos, (std::vector<int32_t>{a, b, 0}));
    EXPECT_EQ(ui::ActiveForm(), primeira.get());

    ui::user::Activate(*t);
    ui::user::ClickCell(g, LinhaDo(g, b), 2);
    ui::user::Click(t->USButton1);
    EXPECT_EQ(relatorios->impressos, (std::vector<std::pair<int32_t, bool>>{{b, false}}));
}

// A date typed that is none is refused before the search: the message names
// the box, the focus goes there, the list stays as it was.
TEST_F(ManutencaoPedidosTest, AnImpossibleDateIsRefusedBeforeTheSearch) {
    const int32_t numero = Pedido(Situacao::Aberto, rt::DateSerial(2024, 3, 20), "100");
    auto t = Abre();
    // The period is applied to the delivery date; 20/03/2024 lies between 01/03/2024 and
    // 31/03/2024, so the valid search lists the order.
    ui::user::ChooseItem(t->cbo_tipodedatas, "Data entrega");
    for (ui::DateBox* data : {&t->dt_DataInicial, &t->dt_DataFinal}) {
        SCOPED_TRACE(data->Name());
        // Both dates are set again on each pass, because the previous one left the impossible date
        // in its box.
        t->dt_DataInicial.SetText("01/03/2024");
        t->dt_DataFinal.SetText("31/03/2024");
        Status(*t, "Aberto");
        ASSERT_EQ(Coluna(t->grdpedidos, 3), std::to_string(numero));
        // February has no 31st, so the text has the shape of a date without being one.
        data->SetText("31/02/2024");
        caixas->ExpectMsgBox();
        ui::user::Click(t->cmdPEsquisar);
        EXPECT_EQ(caixas->LastBox().prompt,
                  std::string(data == &t->dt_DataInicial ? "Data Inicial" : "Data Final") + " não é uma data válida!");
        // A single box means that the valid date was not reported as well and that nothing further
        // complained after the refusal.
        EXPECT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(t->ActiveControl(), data);
        EXPECT_EQ(Coluna(t->grdpedidos, 3), std::to_string(numero));
        caixas->Clear();
    }
}

// Enter forward and Esc back along the filter fields; a date left with day
// and month gets the current year.
TEST_F(ManutencaoPedidosTest, FilterFieldsChainAndDateYear) {
    const rt::ScopedClock relogio{rt::Now()};  // the screen's today and the expected one, midnight or not
    auto t = Abre();
    // The expected sequence of the focus. The search button is last, and the loop stops on
    // reaching it, so Enter is never pressed there and no search runs.
    const std::vector<ui::Control*> cadeia = {&t->cbo_status,   &t->cbo_campo,       &t->cbo_criterio,
                                              &t->txt_condicao, &t->cbo_tipodedatas, &t->dt_DataInicial,
                                              &t->dt_DataFinal, &t->cmdPEsquisar};
    t->cbo_status.SetFocus();
    for (size_t i = 1; i < cadeia.size(); ++i) {
        ui::user::PressKey(*t, ui::vbKeyReturn);
        EXPECT_EQ(t->ActiveControl(), cadeia[i]) << i;
    }
    t->dt_DataFinal.SetFocus();
    // Starts at index 6, the final date, and goes down to 1, expecting the field before each time;
    // the last step lands on the status list.
    for (size_t i = cadeia.size() - 2; i > 0; --i) {
        ui::user::PressKey(*t, ui::vbKeyEscape);
        EXPECT_EQ(t->ActiveControl(), cadeia[i - 1]) << i;
    }
    // Esc on the first field has nowhere to go back to, so the focus stays.
    ui::user::PressKey(*t, ui::vbKeyEscape);
    EXPECT_EQ(t->ActiveControl(), &t->cbo_status);

    t->dt_DataInicial.SetFocus();
    // Emptied first, since the box opens with today's date and the four digits must be all it
    // holds.
    t->dt_DataInicial.SetText("");
    ui::user::Type(t->dt_DataInicial, "0503");
    // Moving the focus away is what completes the date: 0503 becomes 05/03 of the current year.
    t->dt_DataFinal.SetFocus();
    EXPECT_EQ(t->dt_DataInicial.Text(), "05/03/" + std::to_string(rt::Year(rt::Today())));
}

// One screen from the display, the second call refused by its open test;
// closing it lets the next call build a fresh one.
TEST_F(ManutencaoPedidosTest, TheDisplayOpensOneMaintenanceScreen) {
    cDisplayMovimentos display;
    display.ConsultaPedidoMercadoria();
    // The form is found by its caption, so this text must match the screen's title exactly.
    ui::Form* primeira = ui::FindOpenForm("Manutenção Pedidos de Compras");
    ASSERT_NE(primeira, nullptr);
    caixas->ExpectMsgBox();
    display.ConsultaPedidoMercadoria();
    EXPECT_EQ(caixas->LastBox().prompt, "Tela já se encontra aberta");
    // The cast relies on the caption belonging to this screen alone. The pointer is not used after
    // the click, because that closes the form.
    ui::user::Click(static_cast<frm_manutencao_pedidos_compras*>(primeira)->ubSair);
    EXPECT_EQ(ui::FindOpenForm("Manutenção Pedidos de Compras"), nullptr);
    display.ConsultaPedidoMercadoria();
    EXPECT_NE(ui::FindOpenForm("Manutenção Pedidos de Compras"), nullptr);
}

#ifdef HOLVEX_COM_QT
TEST_F(ManutencaoPedidosTest, PictureOfTheScreenWithOrdersListed) {
    Pedido(Situacao::Aberto, rt::DateSerial(2024, 3, 20), "1000");
    // The second order has the other supplier and no delivery date, so the picture shows different
    // rows and an empty forecast.
    Pedido(Situacao::Autorizado, rt::Date(), "200", 42);
    // The platform is declared before the screen and so outlives it, as locals are destroyed in
    // reverse order.
    uiqt::Platform qt;
    uiqt::test::PictureCheck verifica;
    auto t = Abre();
    Status(*t, "Todos");
    // Lets Qt handle the pending layout and paint events before the picture is taken.
    qt.ProcessEvents();
    // The picture goes under the build directory when the variable is set, otherwise under the
    // current one.
    const char* raiz = std::getenv("PROJECT_BINARY_DIR");
    const auto pasta = std::filesystem::path(raiz ? raiz : ".") / "screenshots";
    std::filesystem::create_directories(pasta);
    EXPECT_TRUE(uiqt::SaveFormPicture(*t, pasta / "frm_manutencao_pedidos_compras.png"));
    // The legend: each icon drawn, its caption beside it, clear of the other icon.
    QWidget* icones[] = {uiqt::WidgetOf(t->picAutorizado), uiqt::WidgetOf(t->picNaoAutorizado)};
    QWidget* rotulos[] = {uiqt::WidgetOf(t->lblLegenda), uiqt::WidgetOf(t->lblLegendaNaoAutorizado)};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(icones[i] && rotulos[i]);
        const QImage imagem = icones[i]->grab().toImage();
        // The top left pixel is taken as background and an icon counts as drawn once one pixel
        // differs from it. An icon filling its box with a single colour would fail this check.
        const QRgb fundo = imagem.pixel(0, 0);
        bool desenhado = false;
        for (int y = 0; y < imagem.height() && !desenhado; ++y)
            for (int x = 0; x < imagem.width() && !desenhado; ++x) desenhado = imagem.pixel(x, y) != fundo;
        EXPECT_TRUE(desenhado) << "icon " << i;
        // The caption starts at or after the icon's right edge, with a gap of at most 9 pixels.
        EXPECT_GE(rotulos[i]->x(), icones[i]->geometry().right());
        EXPECT_LT(rotulos[i]->x() - icones[i]->geometry().right(), 10);
    }
    // The first caption must end before the second icon begins, otherwise the legend would
    // overlap.
    EXPECT_LE(rotulos[0]->geometry().right(), icones[1]->x());
    // Closed while the platform still exists, and the events that follow from it are handled
    // before the platform goes.
    t->Unload();
    qt.ProcessEvents();
}
#endif

} // namespace
