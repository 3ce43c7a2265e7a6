/*
 * Writes and closes the purchase-order side of each item in tb_item_pedidocompra, and works out
 * how much of a product is still to be received. Each method starts from a data object and walks
 * its links (order item, item, movement) to get the company and keys, so those links must be set
 * before the call. Rows go in one at a time, are deleted or given a new status for a whole
 * movement at once, and are closed item by item. The values change through Gerente(), while the
 * queries run through Consulta.
 */
#include <mappers/movimentacao/cMapItemPedidoCompra.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ChaveDaLoja.h>
#include <mappers/frame/ColunasSql.h>
#include <mappers/movimentacao/DoMovimento.h>

#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>
#include <domain/pedidos/cDPItemPedidoCompra.h>
#include <domain/pedidos/cDPPedidoCompra.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapItemPedidoCompra, "Jarnel.cMapItemPedidoCompra");

cMapItemPedidoCompra::cMapItemPedidoCompra() : cMapeador("cMapItemPedidoCompra", Nivel::Proprio) {}

// Inserts one row and has no update branch. The item and its movement must already have their
// keys, because both are written here as foreign keys; a save therefore stores the header, then
// the item, then this row.
bool cMapItemPedidoCompra::PersisteDadosItemPedido(const std::shared_ptr<cDPItemPedidoCompra>& cDPItemPC,
                                                   bool bolAlterar) {
    return Protege("PersisteDadosItemPedido", false, [&] {
        auto& itemPedido = prop::Definido(cDPItemPC);
        auto& item = prop::Definido(itemPedido.DPItemMovimentacao());
        auto& mov = prop::Definido(item.Movimentacao());
        const int32_t empresa = movimento::Empresa(mov);
        // The new key goes into the object before the insert runs, so after a failed insert the
        // object holds a key that has no row.
        itemPedido.Identificador =
            ProximaChaveDaLoja(Gerente(), Utl(), "tb_item_pedidocompra_pk_itempedidocompra_seq");
        // These two values come from the product data in memory, not from a query. For an order
        // that was read back, ObtemItensPedidoCompra has already put the stored price and cost
        // there, and those are what get written again.
        auto dados = item.cDPProduto()->DadosProduto();
        ColunasSql c;
        c.Numero("fk_empresa", empresa)
            .Numero("pk_itempedidocompra", itemPedido.Identificador)
            .Numero("fk_item_movimentacao", item.Identificador)
            .Numero("fk_movimentacao", mov.Identificador)
            .Numero("situacao_item", static_cast<int32_t>(itemPedido.SituacaoItem))
            .Valor("preco_compra_anterior", dados->PrecoUltimaCompra)
            .Valor("custo_anterior", dados->UltimoCusto)
            .Valor("quantidade_recebida", itemPedido.QuantidadeRecebida);
        return Gerente().InserirRecordset("tb_item_pedidocompra", c.Colunas(), c.Valores(), empresa, false);
    });
}

bool cMapItemPedidoCompra::ExcluirItemPedidoCompra(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao) {
    return Protege("ExcluirItemPedidoCompra", false, [&] {
        auto& mov = prop::Definido(cDPMovimentacao);
        // The condition covers the movement, not one item, so a single call removes the order data
        // of all its items.
        return Gerente().DeleteSintetico("tb_item_pedidocompra", movimento::Linhas(mov), movimento::Empresa(mov),
                                         false, false);
    });
}

bool cMapItemPedidoCompra::AtualizaStatusTodosItemPedido(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) {
    return Protege("AtualizaStatusTodosItemPedido", false, [&] {
        auto& pedido = prop::Definido(DPPedidoCompra);
        auto& mov = *pedido.Movimentacao();
        ColunasSql c;
        // This is the only column in the update. Received quantities, prices and costs stay as
        // they are, and an item's previous status plays no part.
        c.Numero("situacao_item", static_cast<int32_t>(pedido.SituacaoPedido));
        return Gerente().AlterarRecordset("tb_item_pedidocompra", c.Atribuicoes(), movimento::Linhas(mov),
                                          movimento::Empresa(mov), false);
    });
}

// Looks at the product's open order items in the whole company, not just those of the movement
// passed in. That movement supplies the company and then receives the date, and the item receives
// the quantity.
rt::Variant cMapItemPedidoCompra::VerificaQuantidadeDataEntrega(std::shared_ptr<cDPItemPedidoCompra>& DPItemPedidoCompra,
                                                                bool bolComSolicitacaoCompra) {
    return Protege("cIMapItemPedidoCompra_VerificaQuantidadeDataEntrega", rt::Variant(), [&] {
        // With purchase requests the stored rule compares the request's
        // movement with a Null, which is never true: its pending sum is Null
        // and nothing ever changes. Nothing in the system asks for it.
        if (bolComSolicitacaoCompra) return rt::Variant();
        auto& itemPedido = prop::Definido(DPItemPedidoCompra);
        auto& item = prop::Definido(itemPedido.DPItemMovimentacao());
        auto& mov = prop::Definido(item.Movimentacao());
        // One row comes back per delivery date, newest first. COALESCE counts a Null received
        // quantity as 0; without it the difference would be Null and SUM would skip the item. Two
        // items for the same date, 10 ordered with 4 received and 5 ordered with Null received,
        // give 6 + 5 = 11 pending.
        auto rs = Consulta(
            "SELECT MV.data_entrega, SUM(IM.quantidade - COALESCE(IP.quantidade_recebida, 0)) AS pendente "
            "FROM tb_movimentacao MV "
            "INNER JOIN tb_pedido_compra PC ON PC.fk_movimentacao = MV.pk_movimentacao AND PC.fk_empresa = MV.fk_empresa "
            "INNER JOIN tb_item_movimentacao IM ON IM.fk_movimentacao = MV.pk_movimentacao AND IM.fk_empresa = MV.fk_empresa "
            "INNER JOIN tb_item_pedidocompra IP ON IP.fk_item_movimentacao = IM.pk_item_movimentacao AND IP.fk_empresa = IM.fk_empresa "
            "WHERE MV.fk_empresa = " + std::to_string(movimento::Empresa(mov)) +
            " AND PC.situacao NOT IN (4, 5) AND IP.situacao_item = 1 AND " +
            Utl().sqlTexto("", 2, "IM.fk_produto = ", rt::Variant(item.cDPProduto()->Codigo)) +
            " GROUP BY MV.data_entrega ORDER BY MV.data_entrega DESC");
        // A query that gives no recordset returns the same Empty as a normal run, so the caller
        // can only look at the movement and item to see whether anything was written.
        if (!rs) return rt::Variant();
        // Only the first row, the newest date, is read. If that date has 0 pending and an older
        // one has 8, nothing is written.
        if (!rs->Eof()) {
            const rt::Currency pendente = campo::Moeda(*rs, "pendente");
            // Date and quantity are written together or not at all. With 10 ordered and 12
            // received the sum is -2, and both keep their earlier values.
            if (pendente > rt::Currency()) {
                mov.DataEntrega = campo::Data(*rs, "data_entrega");
                item.Quantidade = pendente;
            }
        }
        rs->Close();
        return rt::Variant();
    });
}

// Works through the items in order and stops at the first one that fails. Items before it have
// already been updated and nothing here puts them back, so undoing them is up to the transaction
// around the call.
bool cMapItemPedidoCompra::AtualizaQtdeRecebidaItem(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) {
    return Protege("cIMapItemPedidoCompra_AtualizaQtdeRecebidaItem", false, [&] {
        auto& pedido = prop::Definido(DPPedidoCompra);
        auto mov = pedido.Movimentacao();
        const int32_t empresa = movimento::Empresa(*mov);
        auto itens = mov->ItemMovimentacao();
        // Positions run from 1 to Count inclusive. An order without items skips the loop and
        // returns true.
        for (int32_t posicao = 1; posicao <= itens->Count(); ++posicao) {
            auto item = itens->ItemAs<cDPItemMovimentacao>(rt::Variant(posicao));
            const std::string& produto = item->cDPProduto()->Codigo;
            // The row must match the item key and also the product code held in memory, so an item
            // whose stored product differs counts as not found.
            auto rs = Consulta(
                "SELECT IP.quantidade_recebida FROM tb_item_movimentacao IM INNER JOIN tb_item_pedidocompra IP ON "
                "IM.pk_item_movimentacao = IP.fk_item_movimentacao WHERE IM.fk_empresa = " +
                std::to_string(empresa) + " AND IM.pk_item_movimentacao = " + std::to_string(item->Identificador) +
                " AND " + Utl().sqlTexto("", 2, "IM.fk_produto = ", rt::Variant(produto)));
            if (!rs) return false;
            if (rs->Eof()) {
                rs->Close();
                Erros().Alerta("Item " + produto + " do Pedido de Compra " +
                                   std::to_string(item->Movimentacao()->PedidoCompra()->NumeroPedido) +
                                   "Mercadoria Não Localizada para atualização",
                               64);
                return false;
            }
            const rt::Currency recebida = campo::Moeda(*rs, "quantidade_recebida");
            // The quantity is already copied into recebida, so the recordset can be closed before
            // the same row is updated.
            rs->Close();
            ColunasSql c;
            c.Numero("situacao_item", static_cast<int32_t>(eTipoSituacaoPedido::Fechado))
                .Valor("quantidade_recebida", recebida);
            // The row was just read: an update that does not go through is a
            // failure, not a close to report as done.
            if (!Gerente().AlterarRecordset("tb_item_pedidocompra", c.Atribuicoes(),
                                            "fk_empresa = " + std::to_string(empresa) +
                                                " AND fk_item_movimentacao = " + std::to_string(item->Identificador),
                                            empresa, false))
                return false;
        }
        return true;
    });
}
