/*
 * Writes and deletes the item rows of a movement together with the transport, tax and order rows
 * that belong to them, each through its own mapper. A change does not update items: it removes the
 * stored ones and inserts the collection again, so each item ends up with a new key. Transports
 * are the exception, kept and updated by key, which is why those no longer used are looked up and
 * deleted separately. Steps run parents before children on writing and children before parents on
 * deleting, and the first one that fails returns false.
 */
#include <mappers/movimentacao/cMapItemMovimentacao.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ChaveDaLoja.h>
#include <mappers/frame/ColunasSql.h>
#include <mappers/movimentacao/DoMovimento.h>
#include <mappers/movimentacao/cMapItemPedidoCompra.h>
#include <mappers/movimentacao/cMapTransportes.h>
#include <mappers/movimentacao/cMapTributoItem.h>

#include <domain/movimentacao/cDPItemMovimentacao.h>
#include <domain/movimentacao/cDPMovimentacao.h>

#include <ado/Recordset.h>
#include <com/Registry.h>

#include <set>

COM_REGISTER_CLASS(cMapItemMovimentacao, "Jarnel.cMapItemMovimentacao");

cMapItemMovimentacao::cMapItemMovimentacao() : cMapeador("cMapItemMovimentacao", Nivel::Proprio) {}

bool cMapItemMovimentacao::PersisteDadosItemMovimentacao(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao,
                                                         bool bolAlterar) {
    return Protege("PersisteDadosItemMovimentacao", false, [&] {
        auto& mov = prop::Definido(cDPMovimentacao);
        // The order matters: the dropped transports are found through the stored item rows, so
        // once those are deleted nothing would lead to them any more.
        if (bolAlterar && (!ExcluiTransportesRetirados(mov) || !ExcluirItemMovimentacao(cDPMovimentacao)))
            return false;
        cMapTransportes transportes;
        cMapTributoItem tributos;
        std::unique_ptr<cMapItemPedidoCompra> itensPedido;
        const bool dePedido = mov.TelaOrigem == eTipoTela::PedidoCompra;
        if (dePedido) itensPedido = std::make_unique<cMapItemPedidoCompra>();
        for (const auto& elemento : *mov.ItemMovimentacao()) {
            auto item = elemento.AsObject<cDPItemMovimentacao>();
            // Key and company are read from the item's own parent, not from the argument, so each
            // item must already be tied to its movement.
            auto& dono = prop::Definido(item->Movimentacao());
            const int32_t empresa = movimento::Empresa(dono);
            auto transporte = item->DPTransportes();
            transporte->Empresa = dono.Empresa();
            // Saved before the item because the item row stores the transport's key.
            if (!transportes.PersisteDadosTransportes(transporte, bolAlterar)) return false;
            // A fresh key is given on a change too, since the old row is gone. It is set on the
            // object before the taxes and the order item are saved.
            item->Identificador =
                ProximaChaveDaLoja(Gerente(), Utl(), "tb_item_movimentacao_pk_item_movimentacao_seq");
            auto produto = item->cDPProduto();
            ColunasSql c;
            c.Numero("pk_item_movimentacao", item->Identificador)
                .Numero("fk_movimentacao", dono.Identificador)
                .Numero("fk_empresa", empresa)
                .Valor("quantidade", item->Quantidade)
                .Numero("ordem", item->Ordem)
                .Valor("valor_bruto", item->ValorBruto)
                .Valor("valor_desconto", item->ValorDesconto)
                .Texto("fk_produto", produto->Codigo)
                .CodigoOuNulo("fk_unidade", produto->DPUnidade()->Codigo)
                .CodigoOuNulo("fk_transporte", transporte->Identificador)
                .Texto("cfop", item->CFOP)
                .Texto("cst", item->CST)
                .Texto("cst_pis", item->CSTPIS)
                .Texto("cst_cofins", item->CstCofins)
                .Texto("cst_ipi", item->CSTIPI)
                .Valor("desconto_penota", item->DescontoPeNota)
                .Valor("outras_despesas", item->OutrasDespesas)
                .Valor("despesas_acessorias", item->DespesasAcessorias)
                .Valor("valor_bonificacao", item->ValorBonificacao);
            if (!Gerente().InserirRecordset("tb_item_movimentacao", c.Colunas(), c.Valores(), empresa, false))
                return false;
            if (!tributos.PersisteDadosTributoMovimentacao(item, bolAlterar)) return false;
            if (dePedido) {
                auto itemPedido = item->DPItemPedidoCompra();
                // Ties the order item to its parent, which by now has its new key, before handing
                // it to the mapper.
                itemPedido->DPItemMovimentacao.LigaAoPai(item);
                if (!itensPedido->PersisteDadosItemPedido(itemPedido, bolAlterar)) return false;
            }
        }
        return true;
    });
}

bool cMapItemMovimentacao::ExcluirItemMovimentacao(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao) {
    return Protege("ExcluirItemMovimentacao", false, [&] {
        auto& mov = prop::Definido(cDPMovimentacao);
        if (!cMapTributoItem().ExcluirTributoMovimentacao(cDPMovimentacao)) return false;
        // Runs for movements of any screen, whereas the save writes order items only for the
        // purchase-order screen.
        if (!cMapItemPedidoCompra().ExcluirItemPedidoCompra(cDPMovimentacao)) return false;
        return Gerente().DeleteSintetico("tb_item_movimentacao", movimento::Linhas(mov), movimento::Empresa(mov), false,
                                         false);
    });
}

// Takes the stored keys minus those still held by the collection: with 5, 6 and 9 stored and 5 and
// 9 kept, only 6 is deleted. It must run before the save changes any transport key in the objects.
bool cMapItemMovimentacao::ExcluiTransportesRetirados(const cDPMovimentacao& mov) {
    std::set<int32_t> mantidos;
    for (const auto& elemento : *mov.ItemMovimentacao())
        if (auto item = elemento.AsObject<cDPItemMovimentacao>()) mantidos.insert(item->DPTransportes()->Identificador);
    auto rs = Consulta("SELECT fk_transporte FROM tb_item_movimentacao WHERE " + movimento::Linhas(mov) +
                       " AND fk_transporte IS NOT NULL ORDER BY fk_transporte");
    // A query that gives no recordset stops the change here, before any row has been deleted.
    if (!rs) return false;
    std::string retirados;
    for (; !rs->Eof(); rs->MoveNext()) {
        const int32_t chave = campo::Longo(*rs, "fk_transporte");
        if (!mantidos.count(chave)) retirados += (retirados.empty() ? "" : ", ") + std::to_string(chave);
    }
    rs->Close();
    // Nothing to remove is a success; going on would build an empty IN list, which is not valid
    // SQL.
    if (retirados.empty()) return true;
    // By their keys, so that the replicated delete takes the same rows at
    // every store, and only this store's.
    const int32_t empresa = movimento::Empresa(mov);
    return Gerente().DeleteSintetico(
        "tb_transporte", "fk_empresa = " + std::to_string(empresa) + " AND pk_transporte IN (" + retirados + ")",
        empresa, false, false);
}
