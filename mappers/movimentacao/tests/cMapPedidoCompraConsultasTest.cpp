/*
 * Checks what the order, movement and item mappers read back from a test database. Each test saves
 * orders or inserts rows, in most cases bends some rows with direct SQL, and then reads through
 * the mappers. Lists and reports hand their rows back in the colGeral of a request object, and the
 * tests flatten them into one string, so content and row order are compared together. The shared
 * caixas keeps the dialogs shown: an empty list means the read raised no message, and an expected
 * dialog is queued before the call that shows it.
 */
#include "MapeadoresMovimentacaoFixture.h"

#include <mappers/movimentacao/cMapItemMovimentacao.h>
#include <mappers/movimentacao/cMapMovimentacao.h>
#include <mappers/movimentacao/cMapPedidoCompra.h>

#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/compras/dtoTelaManutencaoPedidosCompras.h>
#include <domain/compras/dtoTelaRelPedidosCompra.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/movimentacao/cDPNotasFiscais.h>
#include <domain/movimentacao/cDPTransportes.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPDadosProduto.h>

#include <core/cColecaoMetaDados.h>

#include <dlg/Dialogs.h>
#include <rt/Convert.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Adds to the base fixture the registers that the reads join to. The expected strings rely on
// their fixed codes and names: suppliers 41 and 42, employee 8, billing form 2, carriers 7 and 9,
// company 3.
class PedidoCompraConsultasTest : public MapeadoresMovimentacaoTest {
protected:
    void SetUp() override {
        MapeadoresMovimentacaoTest::SetUp();
        // Supplier names run against their codes (42 is Alfa, 41 is Zeta), so a list sorted by
        // code instead of by name gives a different string.
        Db().Exec(
            "DELETE FROM fornecedor; DELETE FROM cadastro_cidades; DELETE FROM funcionario; "
            "DELETE FROM forma_faturamento; DELETE FROM transportadora; DELETE FROM produto; DELETE FROM grupo; "
            "DELETE FROM cadastro_unidades; DELETE FROM tb_dados_produto; DELETE FROM tb_email; "
            "DELETE FROM tb_email_fornecedor; DELETE FROM estoque WHERE codigo_do_produto <> '0'; "
            "INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'Curitiba', 'PR'); "
            "INSERT INTO fornecedor (codigo, razao_social, codigo_cidade) VALUES (41, 'Zeta Ferragens', 1), "
            "(42, 'Alfa Parafusos', 1); "
            "INSERT INTO funcionario (codigo, nome) VALUES (8, 'Bruna'); "
            "INSERT INTO forma_faturamento (codigo, descricao) VALUES (2, 'Boleto'); "
            "INSERT INTO transportadora (codigo, nome) VALUES (7, 'Rápido Sul'), (9, 'Via Norte'); "
            "INSERT INTO cadastro_unidades (codigo, unidade) VALUES (2, 'CX'); "
            "INSERT INTO grupo (codigo, nome) VALUES ('01', 'Ferragens'), ('02', 'Tintas')");
        // The product's own costs and last purchase price are 98, 97 and 99, far from the 12.5 and
        // 13.1 stored with an order. A read that took them from the product instead of the order
        // would show at once.
        for (const char* p : {"P1", "P2", "P3"}) {
            const std::string c = Db().Literal(p);
            Db().Exec("INSERT INTO produto (codigo, descricao, codigo_grupo, codigo_unidade, custo, custo_medio, "
                      "ultimo_precocompra) VALUES (" + c + ", 'Produto " + p + "', '01', 2, 98, 97, 99); "
                      "INSERT INTO tb_dados_produto (fk_empresa, fk_produto, custo_financeiro, curva_abc, "
                      "giro_periodo, ponto_pedido, margem_de_contribuicao, preco_sugerido, qtde_sugestao_compras, "
                      "cobertura_estoque, venda_periodo, estoque_maximo_sugerido, estoque_minimo_sugerido, "
                      "tempo_reposicao) VALUES (3, " + c + ", 0, 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); "
                      "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo) VALUES (3, " + c + ", '01')");
        }
    }

    // A saved order: billing form 2, its second item's carrier 7.
    std::shared_ptr<cDPPedidoCompra> Salvo(int itens = 2, int32_t fornecedor = 41,
                                           rt::Date criacao = rt::DateSerial(2024, 3, 4)) {
        auto pedido = Pedido(itens);
        pedido->DPFornecedor()->Codigo = fornecedor;
        auto mov = pedido->Movimentacao();
        mov->DataCriacao = criacao;
        mov->DPFormaFaturamento()->Codigo = 2;
        // An order of one item has no P2, so it stays without a carrier; the maintenance list test
        // relies on that for its row with carrier "0".
        if (itens >= 2) mov->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant("P2"))
                            ->DPTransportes()->Transportadora()->Codigo = 7;
        bool alterar = false;
        // GoogleTest's ASSERT macros need a function that returns void, so a failed save is only
        // recorded here and the caller goes on with the order.
        EXPECT_TRUE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
        return pedido;
    }
    static std::shared_ptr<cDPPedidoCompra> PeloNumero(int32_t numero) {
        auto pedido = std::make_shared<cDPPedidoCompra>();
        pedido->NumeroPedido = numero;
        pedido->Movimentacao()->Empresa()->Codigo = 3;
        return pedido;
    }
    // Each code is followed by a space, the last one too, so an expected string reads "P1 P2 " and
    // covers which items were read and in what order.
    static std::string Produtos(const cDPMovimentacao& mov) {
        std::string r;
        for (const auto& e : *mov.ItemMovimentacao()) r += e.AsObject<cDPItemMovimentacao>()->cDPProduto()->Codigo + " ";
        return r;
    }
};

TEST_F(PedidoCompraConsultasTest, PedidoSalvoLidoDeVoltaInteiro) {
    auto salvo = Salvo(2);
    auto pedido = PeloNumero(salvo->NumeroPedido);
    ASSERT_TRUE(cMapPedidoCompra().ObtemPedidoCompra(pedido));
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(pedido->NumeroPedidoFornecedor, "PF-9");
    EXPECT_EQ(pedido->NomeVendedorFornecedor, "Rosa d'Ávila");
    EXPECT_EQ(pedido->SituacaoPedido, eTipoSituacaoPedido::Aberto);
    EXPECT_EQ(pedido->DPFornecedor()->DPPessoa()->RazaoSocial, "Zeta Ferragens");

    auto mov = pedido->Movimentacao();
    EXPECT_EQ(mov->Identificador, salvo->Movimentacao()->Identificador);
    EXPECT_EQ(mov->DataCriacao, rt::DateSerial(2024, 3, 4));
    EXPECT_EQ(mov->DataEntrega, rt::DateSerial(2024, 3, 20));
    EXPECT_EQ(mov->DataSaida, rt::Date());
    EXPECT_EQ(mov->Observacao, "Entregar pela manhã");
    EXPECT_EQ(mov->DPFuncionario()->DPPessoa()->RazaoSocial, "Bruna");
    EXPECT_EQ(mov->DPFormaFaturamento()->Descricao, "Boleto");
    // FromRaw counts ten-thousandths: 2600000 is 260, and further down 125000 is 12.5 and 131000
    // is 13.1.
    EXPECT_EQ(mov->DPNotas()->TotalNota, rt::Currency::FromRaw(2600000));
    EXPECT_EQ(mov->ColecaoPrazos()->Count(), 2);
    EXPECT_EQ(mov->PararametrosCalculo()->Count() > 0, true);

    // Items in ordem, with their products, transports, order items and taxes.
    ASSERT_EQ(Produtos(*mov), "P1 P2 ");
    auto p1 = mov->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant("P1"));
    auto p2 = mov->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant("P2"));
    EXPECT_EQ(p1->Quantidade, rt::Currency(4));
    EXPECT_EQ(p1->ValorBruto, rt::Currency::FromRaw(125000));
    EXPECT_EQ(p1->CFOP, "1102");
    EXPECT_EQ(p1->cDPProduto()->Descricao, "Produto P1");
    EXPECT_EQ(p1->cDPProduto()->DPUnidade()->Unidade, "CX");
    // The price and cost stored with the order, not the product's newer ones.
    EXPECT_EQ(p1->cDPProduto()->DadosProduto()->PrecoUltimaCompra, rt::Currency::FromRaw(125000));
    EXPECT_EQ(p1->cDPProduto()->DadosProduto()->UltimoCusto, rt::Currency::FromRaw(131000));
    EXPECT_EQ(p1->DPItemPedidoCompra()->SituacaoItem, eTipoSituacaoPedido::Aberto);
    EXPECT_GT(p1->DPItemPedidoCompra()->Identificador, 0);
    EXPECT_EQ(p1->DPTransportes()->ValorFrete, rt::Currency(2));
    // Salvo gives a carrier to P2 alone, so P1 has a transport with its freight of 2 but carrier
    // code 0.
    EXPECT_EQ(p1->DPTransportes()->Transportadora()->Codigo, 0);
    EXPECT_EQ(p2->DPTransportes()->Transportadora()->Nome, "Rápido Sul");
    EXPECT_EQ(rt::CCur(p1->ObtenhaValorTributo(eTipoTributo::ICMS, eTipoValor::Percentual)), rt::Currency(18));
    EXPECT_EQ(rt::CCur(p2->ObtenhaValorTributo(eTipoTributo::IPI, eTipoValor::Percentual)), rt::Currency(5));
}

// An item without tax rows must survive the read, and so must those after it. P2 sits in the
// middle of three, so a read that stops or skips at the gap loses P2 or P3.
TEST_F(PedidoCompraConsultasTest, ItemSemTributosLidoEOsSeguintesTambem) {
    auto salvo = Salvo(3);
    Db().Exec("DELETE FROM tb_tributo_itemmovimentacao WHERE fk_item_movimentacao = (SELECT pk_item_movimentacao "
              "FROM tb_item_movimentacao WHERE fk_produto = 'P2')");
    auto mov = std::make_shared<cDPMovimentacao>();
    mov->Identificador = salvo->Movimentacao()->Identificador;
    mov->Empresa()->Codigo = 3;
    ASSERT_TRUE(cMapItemMovimentacao().ObtemItensMovimentacao(mov));
    EXPECT_EQ(Produtos(*mov), "P1 P2 P3 ");
    EXPECT_EQ(mov->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant("P2"))->Tributo()->Count(), 0);
    EXPECT_EQ(mov->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant("P3"))->Tributo()->Count(), 2);
    EXPECT_TRUE(caixas->Boxes().empty());

    // Saved again as read, the order keeps every item.
    auto pedido = PeloNumero(salvo->NumeroPedido);
    ASSERT_TRUE(cMapPedidoCompra().ObtemPedidoCompra(pedido));
    // The order was read into a new object, so its origin screen is set by hand before saving.
    // With alterar true the save rewrites the items from the object, and an item lost in the read
    // would vanish from the table.
    pedido->Movimentacao()->TelaOrigem = eTipoTela::PedidoCompra;
    bool alterar = true;
    ASSERT_TRUE(cMapPedidoCompra().SalvarPedidoCompra(pedido, alterar));
    EXPECT_EQ(Linhas("SELECT fk_produto FROM tb_item_movimentacao ORDER BY ordem"), "P1|P2|P3");
}

TEST_F(PedidoCompraConsultasTest, CabecalhoComNulosEMovimentoInexistente) {
    Db().Exec("INSERT INTO tb_movimentacao (pk_movimentacao, fk_empresa) VALUES (500, 3)");
    auto mov = std::make_shared<cDPMovimentacao>();
    mov->Identificador = 500;
    mov->Empresa()->Codigo = 3;
    // A date is put in beforehand, so the empty date expected below proves that the NULL column
    // was applied and not merely that nothing was read.
    mov->DataEntrega = rt::DateSerial(2020, 1, 1);
    // The result is false although the header was found and applied, as the cleared DataEntrega
    // shows. A caller cannot take false to mean that the object was left as it was.
    EXPECT_FALSE(cMapMovimentacao().ObtemMovimentacao(mov));
    EXPECT_EQ(mov->DataCriacao, rt::Date());
    EXPECT_EQ(mov->DataEntrega, rt::Date());
    EXPECT_EQ(mov->DataSaida, rt::Date());
    EXPECT_EQ(mov->DPFuncionario()->Codigo, 0);
    EXPECT_EQ(mov->DPFuncionario()->DPPessoa()->RazaoSocial, "");
    EXPECT_EQ(mov->DPFormaFaturamento()->Codigo, 0);
    EXPECT_EQ(mov->ItemMovimentacao()->Count(), 0);
    EXPECT_TRUE(caixas->Boxes().empty());

    // Key 501 has no row. The text set here must still be there afterwards, so the read may not
    // clear the object before it finds the header.
    auto outro = std::make_shared<cDPMovimentacao>();
    outro->Identificador = 501;
    outro->Empresa()->Codigo = 3;
    outro->Observacao = "como estava";
    EXPECT_FALSE(cMapMovimentacao().ObtemMovimentacao(outro));
    EXPECT_EQ(outro->Observacao, "como estava");

    auto pedido = PeloNumero(777);
    pedido->NumeroPedidoFornecedor = "intacto";
    EXPECT_FALSE(cMapPedidoCompra().ObtemPedidoCompra(pedido));
    EXPECT_EQ(pedido->NumeroPedidoFornecedor, "intacto");
    EXPECT_EQ(pedido->NumeroPedido, 777);
}

TEST_F(PedidoCompraConsultasTest, ListaDeManutencaoUmaLinhaPorPedido) {
    // One item and no carrier, created on 1 March, status 2 further down; the other order was
    // created on 10 March and stays at status 1. Status and creation date can therefore tell them
    // apart.
    auto semTransportadora = Salvo(1, 42, rt::DateSerial(2024, 3, 1));
    auto duas = Salvo(2, 41, rt::DateSerial(2024, 3, 10));
    // The first item by ordem names carrier 9, the second carrier 7.
    Db().Exec("UPDATE tb_transporte SET fk_transportadora = 9 WHERE pk_transporte = (SELECT fk_transporte FROM "
              "tb_item_movimentacao WHERE fk_movimentacao = " + std::to_string(duas->Movimentacao()->Identificador) +
              " AND ordem = 1)");
    // Both items get 2 received, so the order's received total is 2 x 12.5 + 2 x 12.5 = 50, the
    // last figure of its expected row.
    Db().Exec("UPDATE tb_item_pedidocompra SET quantidade_recebida = 2 WHERE fk_movimentacao = " +
              std::to_string(duas->Movimentacao()->Identificador));
    Db().Exec("UPDATE tb_pedido_compra SET situacao = 2 WHERE numeropedido = " +
              std::to_string(semTransportadora->NumeroPedido));
    cMapPedidoCompra mapa;
    std::shared_ptr<cColecaoMetaDados> campos;
    std::vector<std::shared_ptr<cDPMetaDados>> metadados;
    mapa.PreencheComboPesquisaPadrao(campos, metadados);
    ASSERT_EQ(metadados.size(), 4u);

    // Runs the query with one set of filters and flattens each order into number, status,
    // supplier, billing form, carrier, note total and received total. The range is fixed at 5 to
    // 31 March, so tipoData alone decides whether it counts and for which date.
    auto lista = [&](std::shared_ptr<cCondicao> condicao, uint8_t status, uint8_t tipoData) {
        auto dto = std::make_shared<dtoTelaManutencaoPedidosCompras>();
        dto->Empresa = 3;
        dto->Condicao = std::move(condicao);
        dto->StatusPedido = status;
        dto->TipoData = tipoData;
        dto->DataInicial = "05/03/2024";
        dto->DataFinal = "31/03/2024";
        // False is expected even when rows are listed, so the rows in colGeral are the result to
        // look at, not the return value.
        EXPECT_FALSE(mapa.MontaConsultaTelaManutencao(dto));
        std::string r;
        for (const auto& e : *dto->colGeral()) {
            auto p = e.AsObject<cDPPedidoCompra>();
            auto mov = p->Movimentacao();
            auto item = mov->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant(1));
            r += (r.empty() ? "" : "|") + std::to_string(p->NumeroPedido) + "," +
                 std::to_string(static_cast<int>(p->SituacaoPedido)) + "," + p->DPFornecedor()->DPPessoa()->RazaoSocial +
                 "," + mov->DPFormaFaturamento()->Descricao + "," + item->DPTransportes()->Transportadora()->Nome +
                 "," + rt::CStr(rt::Variant(mov->DPNotas()->TotalNota)) + "," + rt::CStr(rt::Variant(p->TotalRecebido));
        }
        return r;
    };
    const std::string a = std::to_string(semTransportadora->NumeroPedido), b = std::to_string(duas->NumeroPedido);
    // Newest first; two carriers give one row, the carrier of the first
    // item; none gives "0"; the received total is 2 x 12.5 per item.
    EXPECT_EQ(lista(nullptr, 0, 0), b + ",1,Zeta Ferragens,Boleto,Via Norte,260,50|" + a +
                                         ",2,Alfa Parafusos,Boleto,0,260,0");
    EXPECT_EQ(lista(nullptr, 2, 0), a + ",2,Alfa Parafusos,Boleto,0,260,0");
    // Kind 1 goes by creation date: 10 March is inside 5 to 31 March, 1 March is not. Kind 0 above
    // leaves the range out, since it lists the order of 1 March too.
    EXPECT_EQ(lista(nullptr, 0, 1), b + ",1,Zeta Ferragens,Boleto,Via Norte,260,50");
    // Kind 2 brings both orders back, which fits the delivery date: the fixture's orders are due
    // on 20 March, whatever day they were created.
    EXPECT_EQ(lista(nullptr, 0, 2), b + ",1,Zeta Ferragens,Boleto,Via Norte,260,50|" + a +
                                         ",2,Alfa Parafusos,Boleto,0,260,0");
    EXPECT_EQ(lista(campos->CondicaoCriterio("Nome Fornecedor", "Inicia", "Alfa"), 0, 0),
              a + ",2,Alfa Parafusos,Boleto,0,260,0");
    // Both orders belong to Bruna and match, so only the start of the string is compared: the
    // number of the newest order.
    EXPECT_EQ(lista(campos->CondicaoCriterio("Nome Funcionário", "Contém", "run"), 0, 0).substr(0, b.size()), b);
    EXPECT_TRUE(caixas->Boxes().empty());
    // A condition over a column the screen does not offer is refused.
    caixas->ExpectInputBox("");
    EXPECT_EQ(lista(cColecaoMetaDados::CondicaoFixa("TM.observacoes", cCondicao::Operador::Igual,
                                                    cCondicao::Comparacao::Texto, "x"),
                    0, 0),
              "");
}

TEST_F(PedidoCompraConsultasTest, PedidosEmAbertoDoProduto) {
    auto zeta = Salvo(2, 41, rt::DateSerial(2024, 3, 1));
    auto alfa1 = Salvo(1, 42, rt::DateSerial(2024, 3, 2));
    auto alfa2 = Salvo(1, 42, rt::DateSerial(2024, 3, 3));
    auto fechado = Salvo(1, 42, rt::DateSerial(2024, 3, 4));
    // Moves alfa1's delivery to 25 March while alfa2 stays due on the 20th; alfa2 is expected
    // first of the two.
    Db().Exec("UPDATE tb_movimentacao SET data_entrega = '2024-03-25' WHERE pk_movimentacao = " +
              std::to_string(alfa1->Movimentacao()->Identificador));
    // Status 4 is Fechado. This order has P1 and the same supplier as two that are listed, so its
    // status is what keeps it out.
    Db().Exec("UPDATE tb_pedido_compra SET situacao = 4 WHERE numeropedido = " + std::to_string(fechado->NumeroPedido));
    Db().Exec("UPDATE tb_item_pedidocompra SET quantidade_recebida = 1.5 WHERE fk_movimentacao = " +
              std::to_string(zeta->Movimentacao()->Identificador));
    auto dto = std::make_shared<dtoTelaAnaliseCompras>();
    // The product goes in as a condition on the item column, and the company through the request's
    // movement, not through an Empresa field as in the other requests.
    dto->Condicao = cColecaoMetaDados::CondicaoFixa("IM.fk_produto", cCondicao::Operador::Igual,
                                                    cCondicao::Comparacao::Texto, "P1");
    dto->DPMovimentacao()->Empresa()->Codigo = 3;
    ASSERT_TRUE(cMapPedidoCompra().ObtemPedidoCompraEmAberto(dto));
    std::string r;
    for (const auto& e : *dto->colGeral()) {
        auto p = e.AsObject<cDPPedidoCompra>();
        auto item = p->Movimentacao()->ItemMovimentacao()->ItemAs<cDPItemMovimentacao>(rt::Variant(1));
        r += std::to_string(p->NumeroPedido) + "," + p->DPFornecedor()->DPPessoa()->RazaoSocial + "," +
             rt::CStr(rt::Variant(item->Quantidade)) + "," +
             rt::CStr(rt::Variant(item->DPItemPedidoCompra()->QuantidadeRecebida)) + "," + item->cDPProduto()->Codigo +
             " ";
    }
    const std::string z = std::to_string(zeta->NumeroPedido), a1 = std::to_string(alfa1->NumeroPedido),
                      a2 = std::to_string(alfa2->NumeroPedido);
    // Numbers print with a decimal comma, so "4,1,5" is 4 ordered and 1,5 received. Zeta's order
    // also holds P2, but the condition on P1 leaves a single row for it.
    EXPECT_EQ(r, a2 + ",Alfa Parafusos,4,0," + a2 + " " + a1 + ",Alfa Parafusos,4,0," + a1 + " " + z +
                     ",Zeta Ferragens,4,1,5," + z + " ");
}

TEST_F(PedidoCompraConsultasTest, RelatoriosSinteticoEAnalitico) {
    auto zeta = Salvo(1, 41, rt::DateSerial(2024, 3, 1));
    auto alfa = Salvo(2, 42, rt::DateSerial(2024, 3, 2));
    // P1: 5 at 10 in each order; P2: 1 at 10 and 3 at 20.
    Db().Exec("UPDATE tb_item_movimentacao SET quantidade = 5, valor_bruto = 10 WHERE fk_produto = 'P1'; "
              "UPDATE tb_item_movimentacao SET quantidade = 1, valor_bruto = 10 WHERE fk_produto = 'P2'");
    // Saved after the update above, so it starts with the fixture's figures. The next statement
    // sets its P1 and P2 to 3 at 20 and leaves P3 at 6 x 12.5 = 75.
    auto terceiro = Salvo(3, 41, rt::DateSerial(2024, 4, 1));
    Db().Exec("UPDATE tb_item_movimentacao SET quantidade = 3, valor_bruto = 20 WHERE fk_produto IN ('P2', 'P1') "
              "AND fk_movimentacao = " + std::to_string(terceiro->Movimentacao()->Identificador));
    Db().Exec("UPDATE produto SET codigo_grupo = '02' WHERE codigo = 'P3'");

    cMapPedidoCompra mapa;
    auto sintetico = [&](std::shared_ptr<cCondicao> condicao, const std::string& inicio, const std::string& fim) {
        auto dto = std::make_shared<dtoTelaRelPedidosCompra>();
        dto->Empresa = 3;
        dto->Condicao = std::move(condicao);
        dto->DataInicial = inicio;
        dto->DataFinal = fim;
        EXPECT_TRUE(mapa.ObtemRelSinteticoPedidoCompra(dto));
        std::string r;
        for (const auto& e : *dto->colGeral()) {
            auto i = e.AsObject<cDPItemMovimentacao>();
            // ValorLiquido is the price averaged by quantity, and the subtotal is that rounded
            // price times the quantity. For P1 over three orders, 160 / 13 becomes 12,3077, and 13
            // times that is 160,0001, not 160. P2 is (1 x 10 + 3 x 20) / 4 = 17,5, where a plain
            // average of the prices would be 15.
            r += i->cDPProduto()->Codigo + "," + rt::CStr(rt::Variant(i->Quantidade)) + "," +
                 rt::CStr(rt::Variant(i->ValorLiquido)) + "," + rt::CStr(rt::Variant(i->SubTotal)) + " ";
        }
        return r;
    };
    // 5 + 5 at 10 is 10 a unit, not 20.
    EXPECT_EQ(sintetico(nullptr, "01/03/2024", "31/03/2024"), "P1,10,10,100 P2,1,10,10 ");
    // 5 at 10, 5 at 10 and 3 at 20: 160 / 13.
    EXPECT_EQ(sintetico(nullptr, "", ""), "P1,13,12,3077,160,0001 P2,4,17,5,70 P3,6,12,5,75 ");
    EXPECT_EQ(sintetico(cColecaoMetaDados::CondicaoFixa("GP.codigo", cCondicao::Operador::Igual,
                                                        cCondicao::Comparacao::Texto, "02"),
                        "", ""),
              "P3,6,12,5,75 ");

    auto dto = std::make_shared<dtoTelaRelPedidosCompra>();
    dto->Empresa = 3;
    // Kind 0 does apply the range in this report: the April order is missing from the result. In
    // the maintenance list the same value leaves the dates out.
    dto->TipoData = 0;
    dto->DataInicial = "01/03/2024";
    dto->DataFinal = "31/03/2024";
    ASSERT_TRUE(mapa.ObtemRelPedidoCompraAnalitico(dto));
    std::string r;
    // Rows are fetched by a text key, "1", "2" and so on, so the loop also checks that the report
    // keys them in order without a gap.
    for (int i = 1; i <= dto->colGeral()->Count(); ++i) {
        auto item = dto->colGeral()->ItemAs<cDPItemMovimentacao>(rt::Variant(std::to_string(i)));
        auto mov = item->Movimentacao();
        r += std::to_string(mov->PedidoCompra()->NumeroPedido) + "," +
             mov->PedidoCompra()->DPFornecedor()->DPPessoa()->RazaoSocial + "," + item->cDPProduto()->Codigo + "," +
             std::to_string(mov->ColecaoPrazos()->Count()) + "," + mov->Observacao + " ";
    }
    const std::string z = std::to_string(zeta->NumeroPedido), a = std::to_string(alfa->NumeroPedido);
    EXPECT_EQ(r, z + ",Zeta Ferragens,P1,2,Entregar pela manhã " + a + ",Alfa Parafusos,P1,2,Entregar pela manhã " +
                     a + ",Alfa Parafusos,P2,2,Entregar pela manhã ");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// Products are written by other programs: P2 has no group, P3's group 77
// is not registered. Their items are listed in both reports like any
// other; a group chosen still lists its own products alone.
TEST_F(PedidoCompraConsultasTest, ProdutoSemGrupoCadastradoNosRelatorios) {
    auto pedido = Salvo(3, 41, rt::DateSerial(2024, 3, 1));
    // Two different cases: a NULL code, and a code that no grupo row has. An inner join to grupo
    // would drop both items from the reports.
    Db().Exec("UPDATE produto SET codigo_grupo = NULL WHERE codigo = 'P2'; "
              "UPDATE produto SET codigo_grupo = '77' WHERE codigo = 'P3'");
    cMapPedidoCompra mapa;
    auto produtos = [](const dtoTelaRelPedidosCompra& dto) {
        std::string r;
        for (const auto& e : *dto.colGeral()) r += e.AsObject<cDPItemMovimentacao>()->cDPProduto()->Codigo + " ";
        return r;
    };
    // With no group chosen, no condition is set and the three products are expected. Group 01
    // keeps P1 alone, since the updates above took the other two out of it.
    for (auto* grupo : {"", "01"}) {
        SCOPED_TRACE(grupo);
        const std::string esperado = *grupo ? "P1 " : "P1 P2 P3 ";
        // A new request for each report, so rows the summary put into colGeral cannot be taken for
        // rows of the detailed one.
        auto pedir = [&] {
            auto dto = std::make_shared<dtoTelaRelPedidosCompra>();
            dto->Empresa = 3;
            if (*grupo)
                dto->Condicao = cColecaoMetaDados::CondicaoFixa("GP.codigo", cCondicao::Operador::Igual,
                                                                cCondicao::Comparacao::Texto, grupo);
            return dto;
        };
        auto sintetico = pedir();
        ASSERT_TRUE(mapa.ObtemRelSinteticoPedidoCompra(sintetico));
        EXPECT_EQ(produtos(*sintetico), esperado);
        auto analitico = pedir();
        ASSERT_TRUE(mapa.ObtemRelPedidoCompraAnalitico(analitico));
        EXPECT_EQ(produtos(*analitico), esperado);
    }
}

// The result is one string, joined by commas without spaces, of the addresses whose
// recebe_documentos is '1'. Supplier 41 has three and gets two back. A NULL flag counts like '0',
// and a supplier with no addresses gives an empty string.
TEST_F(PedidoCompraConsultasTest, EmailsDoFornecedorMarcadosParaDocumentos) {
    Db().Exec("INSERT INTO tb_email (pk_email, email, recebe_documentos) VALUES (1, 'compras@zeta.com', '1'), "
              "(2, 'diretoria@zeta.com', '0'), (3, 'nfe@zeta.com', '1'), (4, 'vendas@alfa.com', NULL); "
              "INSERT INTO tb_email_fornecedor (fk_fornecedor, fk_email) VALUES (41, 1), (41, 2), (41, 3), (42, 4)");
    cMapPedidoCompra mapa;
    std::string zeta = "41", alfa = "42", nenhum = "99";
    EXPECT_EQ(mapa.ObterEmailsFornecedor(zeta), "compras@zeta.com,nfe@zeta.com");
    EXPECT_EQ(mapa.ObterEmailsFornecedor(alfa), "");
    EXPECT_EQ(mapa.ObterEmailsFornecedor(nenhum), "");
}

}  // namespace
