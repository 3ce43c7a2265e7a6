/*
 * Writes purchase orders: the save, the delete and the change of status. Each public operation
 * opens a transaction, hands the work to a step that has none of its own, and commits when that
 * step succeeds. An order is spread over a movement header, its row in tb_pedido_compra and its
 * payment terms, so the steps call the movement and term mappers in a fixed order. The header
 * comes first on a save, because its key is stored in the order row, and last on a delete. The
 * steps report failure by returning False, which the transaction's owner turns into a rollback.
 */
#include <mappers/movimentacao/cMapPedidoCompra.h>

#include <mappers/frame/ChaveDaLoja.h>
#include <mappers/frame/ColunasSql.h>
#include <mappers/movimentacao/DoMovimento.h>
#include <mappers/movimentacao/cMapItemPedidoCompra.h>
#include <mappers/movimentacao/cMapMovimentacao.h>
#include <mappers/movimentacao/cMapPrazo.h>

#include <core/TravaCadastro.h>

#include <domain/pedidos/cDPPedidoCompra.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

COM_REGISTER_CLASS(cMapPedidoCompra, "Jarnel.cMapPedidoCompra");

cMapPedidoCompra::cMapPedidoCompra() : cMapeador("cMapPedidoCompra", Nivel::Proprio) {}

bool cMapPedidoCompra::SalvarPedidoCompra(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra, bool& bolAlterar) {
    return Protege("cIMapPedidoCompra_SalvarPedidoCompra", false, [&] {
        auto& pedido = prop::Definido(DPPedidoCompra);
        // A save that does not commit gives every key back: saved again, the
        // new rows are inserted again and the old ones updated.
        ChavesDadas chaves;
        // The keys are noted before anything is written, since the save overwrites them in the
        // objects. The keeper is also declared ahead of the transaction, so on an early exit the
        // transaction is unwound first and the keys after it.
        chaves.Guarda(pedido.NumeroPedido);
        movimento::GuardaChaves(*pedido.Movimentacao(), chaves);
        TransacaoPersistencia transacao(Gerente());
        if (PersisteDadosPedidoCompra(DPPedidoCompra, bolAlterar)) {
            // The database is committed before the keys are made final. If the commit raised, the
            // keys would still be given back.
            transacao.Confirma();
            chaves.Confirma();
            return true;
        }
        // The rollback comes before the message, so the transaction is not held open while the
        // message is on the screen.
        transacao.Desfaz();
        Erros().Alerta("Inconsistência na atualização dos dados", 48);
        return false;
    });
}

bool cMapPedidoCompra::PersisteDadosPedidoCompra(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra,
                                                 bool bolAlterar) {
    return Protege("PersisteDadosPedidoCompra", false, [&] {
        auto& pedido = prop::Definido(DPPedidoCompra);
        // The supplier is stored only while it exists: one deleted since the
        // screen looked it up fails the order, and its delete, coming later,
        // waits for this save and then finds the order.
        const int32_t fornecedor = pedido.DPFornecedor()->Codigo;
        // An order whose supplier code is 0 or less goes on without this check.
        if (fornecedor > 0 &&
            !trava_cadastro::ParaGravar(Gerente(), "fornecedor", Utl().sqlNumero("", 2, "codigo = ", fornecedor)))
            return false;
        auto mov = pedido.Movimentacao();
        cMapMovimentacao movimentacao;
        cMapPrazo prazos;
        // Both mappers take over this manager before their first call, so the header and the terms
        // are written inside the transaction opened for the order.
        movimentacao.gPersistencia(gPersistencia());
        prazos.gPersistencia(gPersistencia());
        // The header has to be stored first: on a new order this step gives the movement the key
        // that the order row and the terms refer to.
        if (!movimentacao.PersisteDadosnaTabela(mov, bolAlterar)) return false;

        const int32_t empresa = movimento::Empresa(*mov);
        ColunasSql c;
        // The two key columns are written on an insert alone. A change finds its row through
        // movimento::Linhas and leaves them as they are.
        if (!bolAlterar) c.Numero("fk_movimentacao", mov->Identificador).Numero("fk_empresa", empresa);
        c.Numero("fk_fornecedor", pedido.DPFornecedor()->Codigo)
            .Numero("situacao", static_cast<int32_t>(pedido.SituacaoPedido))
            .Texto("numeropedidofornecedor", pedido.NumeroPedidoFornecedor)
            .Texto("nomevendedorfornecedor", pedido.NomeVendedorFornecedor);
        std::string historico;
        if (bolAlterar) {
            if (!Gerente().AlterarRecordset("tb_pedido_compra", c.Atribuicoes(), movimento::Linhas(*mov), empresa, false))
                return false;
            historico = "Alterado Pedido de Mercadoria ";
        } else {
            // Unique across the stores, like the header it stands on.
            pedido.NumeroPedido = InsereComChaveDaLoja(Gerente(), Utl(), "tb_pedido_compra", "numeropedido",
                                                       "tb_pedido_compra_numeropedido_seq", c, empresa);
            // A number of 0 means the row was not inserted, and the save stops before the audit
            // text is built from it.
            if (pedido.NumeroPedido == 0) return false;
            historico = "Inserido Pedido de Mercadoria ";
        }
        // The audit row is part of the save: if it cannot be written, the order is rolled back
        // too.
        if (!Audita(historico + std::to_string(pedido.NumeroPedido), "Pedido de Mercadoria", empresa)) return false;
        return rt::CBool(prazos.PersisteDadosPrazo(mov, bolAlterar));
    });
}

bool cMapPedidoCompra::ExcluirPedidoCompra(const std::shared_ptr<cDPPedidoCompra>& cDPPedidoCompras) {
    return Protege("cIMapPedidoCompra_ExcluirPedidoCompra", false, [&] {
        TransacaoPersistencia transacao(Gerente());
        if (Excluir(cDPPedidoCompras)) {
            // The commit comes before the success message, so the user is told of a deletion that
            // has already taken effect.
            transacao.Confirma();
            Erros().Alerta("Registros excluídos com sucesso!", 64);
            return true;
        }
        transacao.Desfaz();
        Erros().Alerta("Inconsistência na exclusão de registros", 48);
        return false;
    });
}

bool cMapPedidoCompra::Excluir(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) {
    return Protege("Excluir", false, [&] {
        auto& pedido = prop::Definido(DPPedidoCompra);
        auto mov = pedido.Movimentacao();
        const int32_t empresa = movimento::Empresa(*mov);
        // Each delete fails only when its statement fails (no row is fine),
        // so a failed one can never leave the rest committed.
        if (!cMapPrazo().Excluir(mov)) return false;
        if (!Gerente().DeleteSintetico("tb_pedido_compra", movimento::Linhas(*mov), empresa, false, false)) return false;
        if (!cMapMovimentacao().ExcluirMovimentacao(mov)) return false;
        return Audita("Exclusão do Pedido N. " + std::to_string(pedido.NumeroPedido), "Pedido de Compra", empresa);
    });
}

bool cMapPedidoCompra::AlteraStatusPedido(std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) {
    return Protege("cIMapPedidoCompra_AlteraStatusPedido", false, [&] {
        auto& pedido = prop::Definido(DPPedidoCompra);
        TransacaoPersistencia transacao(Gerente());
        cMapItemPedidoCompra itens;
        // Closing an order goes through the received quantities of its items. Any other status is
        // passed on to the items as it stands.
        const bool itensFeitos = pedido.SituacaoPedido == eTipoSituacaoPedido::Fechado
                                     ? itens.AtualizaQtdeRecebidaItem(DPPedidoCompra)
                                     : itens.AtualizaStatusTodosItemPedido(DPPedidoCompra);
        // The items are written before the order row, and if they fail the row is not touched.
        // Leaving without Confirma is what undoes the items already changed.
        if (!itensFeitos || !AtualizaStatusPedido(DPPedidoCompra)) return false;  // rolled back
        transacao.Confirma();
        return true;
    });
}

bool cMapPedidoCompra::AtualizaStatusPedido(const std::shared_ptr<cDPPedidoCompra>& DPPedidoCompra) {
    return Protege("AtualizaStatusPedido", false, [&] {
        auto& pedido = prop::Definido(DPPedidoCompra);
        auto mov = pedido.Movimentacao();
        const int32_t empresa = movimento::Empresa(*mov);
        ColunasSql c;
        c.Numero("situacao", static_cast<int32_t>(pedido.SituacaoPedido));
        // Unlike the save, a False here is not yet a failure, so the query below asks whether the
        // row exists. No row gives True; a row that is there but was not updated gives False.
        if (Gerente().AlterarRecordset("tb_pedido_compra", c.Atribuicoes(), movimento::Linhas(*mov), empresa, false))
            return true;
        // Done once the statement ran, whether or not a row changed: no row
        // changed because there is none is done, a statement that failed (it
        // has reported) is not.
        auto rs = Consulta("SELECT 1 FROM tb_pedido_compra WHERE " + movimento::Linhas(*mov));
        if (!rs) return false;
        const bool existe = !rs->Eof();
        rs->Close();
        return !existe;
    });
}
