#pragma once
// Purchase orders (tb_pedido_compra on top of a movement header): the whole
// order saved, deleted or moved to another status in one transaction. Made
// by cCrdMovimento.CrieMapPedidoCompra; one level of the shared connection
// for the object's life. A save hands this mapper's manager down to the
// movement-header and term mappers.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapPedidoCompra.h>

#include <memory>
#include <string>
#include <vector>

class cMapPedidoCompra : public cMapeador, public cIMapPedidoCompra {
public:
    cMapPedidoCompra();

    // One transaction; on a failure everything is rolled back and
    // "Inconsistência na atualização dos dados" is shown. A new order ends
    // with its own number in NumeroPedido and its movement key in the
    // movement's Identificador.
    bool SalvarPedidoCompra(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra, bool& bolAlterar) override;
    // One transaction, then "Registros excluídos com sucesso!", or
    // "Inconsistência na exclusão de registros" after the rollback.
    bool ExcluirPedidoCompra(const std::shared_ptr<cDPPedidoCompra>& cDPPedidoCompras) override;
    // The status held in SituacaoPedido written into the order items and the
    // order, in one transaction; no audit row, no message of its own.
    bool AlteraStatusPedido(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) override;

    // The stored order of NumeroPedido in its movement's company, with its
    // supplier, whole movement and terms; False when there is none (the
    // order is left as it was).
    bool ObtemPedidoCompra(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) override;
    // The open orders (status 1) of the product the request's condition
    // names (IM.fk_produto), by supplier name and delivery date, into
    // colGeral under their numbers. True also when there are none.
    bool ObtemPedidoCompraEmAberto(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTelaAnalise) override;
    void PreencheComboPesquisaPadrao(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                     std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    // One row per order, newest first, into colGeral under its number: the
    // carrier is that of the order's item of lowest ordem. The condition
    // arrives over the search fields. Always False; the result is colGeral.
    bool MontaConsultaTelaManutencao(std::shared_ptr<dtoTelaManutencaoPedidosCompras>& dtoTela) override;
    // One item per product keyed by its code: summed quantities and the
    // quantity-weighted mean of the unit values.
    bool ObtemRelSinteticoPedidoCompra(std::shared_ptr<dtoTelaRelPedidosCompra>& dtoTela) override;
    // One item per order item, in order-number order, keyed "1", "2", ...,
    // each with its own order's supplier, terms and dates.
    bool ObtemRelPedidoCompraAnalitico(std::shared_ptr<dtoTelaRelPedidosCompra>& dtoTela) override;
    // The supplier's addresses marked to receive documents joined by ",";
    // empty when none.
    std::string ObterEmailsFornecedor(std::string& strCodigoFornecedor) override;

    // The save, the delete and the status update of the order row, without
    // a transaction of their own.
    bool PersisteDadosPedidoCompra(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra, bool bolAlterar);
    bool Excluir(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra);
    bool AtualizaStatusPedido(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra);

private:
    bool PreencheObjeto(ado::Recordset& rs, cDPPedidoCompra& pedido);
    std::shared_ptr<cCondicao> ObtemFiltrosManutencaoPedidos(const dtoTelaManutencaoPedidosCompras& dto);
    std::shared_ptr<cCondicao> ObtemFiltrosRelPedidoSintetico(const dtoTelaRelPedidosCompra& dto);
};
