/*
 * Keeps the item rows of a consumption movement and the stock in step: each row inserted takes its
 * quantity out of the store's stock, and each row deleted puts it back. Both walks use
 * alteraQuantidadeEstoque and stop at the first failure, leaving rows and stock changes made so
 * far for the caller's transaction to undo. The movement must therefore be written or deleted by
 * that same caller, around these calls. Reading builds new items from the rows, with product and
 * unit texts taken from their registers.
 */
#include <mappers/estoque/cMapItemMovimentacaoConsumo.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <domain/estoque/cDPItemMovimentacaoConsumo.h>
#include <domain/estoque/cDPMovimentacaoConsumo.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>

cMapItemMovimentacaoConsumo::cMapItemMovimentacaoConsumo()
    : cMapeador("cMapItemMovimentacaoConsumo", Nivel::Nenhum) {}

int32_t cMapItemMovimentacaoConsumo::buscaProximoID() {
    return ProximoCodigo("tb_item_movimentacaoconsumo", "pk_item");
}

// The database does the arithmetic, so no quantity read earlier can overwrite a newer one. Taking
// 3 sets "quantidade - 3" where "quantidade >= 3": with 5 in stock 2 remain, and with 2 no row
// matches and the result is False. Giving back has no such limit, but the store still needs a
// stock row for the product.
bool cMapItemMovimentacaoConsumo::alteraQuantidadeEstoque(const cDPItemMovimentacaoConsumo& item, int32_t empresa,
                                                         Operacao operacao) {
    const std::string quantidade = cUtlGeral::LiteralDecimal(rt::Variant(item.Quantidade));
    std::string condicao = "empresa = " + std::to_string(empresa) +
                           " AND codigo_do_produto = " + cUtlGeral::TextoCitado(item.DPProduto()->Codigo);
    // One conditional statement: two consumptions of one product at once
    // can never take its stock below zero between them.
    if (operacao == Operacao::Retira) condicao += " AND quantidade >= " + quantidade;
    const std::string atribuicao =
        std::string("quantidade = quantidade ") + (operacao == Operacao::Retira ? "- " : "+ ") + quantidade;
    return Gerente().AlterarRecordset("estoque", atribuicao, condicao, empresa, false);
}

// The movement must already have its key, because each row refers to it. A movement without items
// gives True and writes nothing.
bool cMapItemMovimentacaoConsumo::inserir(const std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) {
    return Protege("inserir", false, [&] {
        auto& mov = prop::Definido(DPMovConsumo);
        const int32_t empresa = mov.DPEmpresa()->Codigo;
        for (const auto& elemento : *mov.ItemMovimentacaoConsumo()) {
            auto item = elemento.AsObject<cDPItemMovimentacaoConsumo>();
            // The key is set on the item itself before its row is written, so after a failure the
            // items reached still hold keys that were never saved; the caller has to reset them.
            item->Identificador = buscaProximoID();
            ColunasSql c;
            c.Numero("pk_item", item->Identificador)
                .Numero("fk_movimentacaoconsumo", mov.Identificador)
                .Texto("fk_produto", item->DPProduto()->Codigo)
                .Valor("quantidade", item->Quantidade);
            if (!Gerente().InserirRecordset("tb_item_movimentacaoconsumo", c.Colunas(), c.Valores(), empresa, false))
                return false;
            if (!alteraQuantidadeEstoque(*item, empresa, Operacao::Retira)) return false;
        }
        return true;
    });
}

// The quantity given back is the one held in the item object, not one read from the row, so the
// collection must hold the items as they were saved. Items missing from the collection are neither
// deleted nor returned to stock.
bool cMapItemMovimentacaoConsumo::Excluir(const std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) {
    return Protege("Excluir", false, [&] {
        auto& mov = prop::Definido(DPMovConsumo);
        const int32_t empresa = mov.DPEmpresa()->Codigo;
        for (const auto& elemento : *mov.ItemMovimentacaoConsumo()) {
            auto item = elemento.AsObject<cDPItemMovimentacaoConsumo>();
            // Only an item of the movement's own store's movement, so that the
            // stock goes back only where it was taken.
            if (!Gerente().DeleteSintetico("tb_item_movimentacaoconsumo",
                                           "pk_item = " + std::to_string(item->Identificador) +
                                               " AND fk_movimentacaoconsumo = " + std::to_string(mov.Identificador) +
                                               " AND fk_movimentacaoconsumo IN (SELECT pk_movimentacaoconsumo FROM "
                                               "tb_movimentacao_consumo WHERE fk_empresa = " +
                                               std::to_string(empresa) + ")",
                                           empresa, true, false))
                return false;
            // Runs only after the row was deleted: an item already gone stops the walk first, so
            // its quantity cannot be given back twice.
            if (!alteraQuantidadeEstoque(*item, empresa, Operacao::Devolve)) return false;
        }
        return true;
    });
}

// Null stands for a movement without items as well as for a failed query. The inner joins list an
// item only while its product and that product's unit are registered.
std::shared_ptr<rt::Collection> cMapItemMovimentacaoConsumo::obtenhaItensMovimentoConsumo(
    const std::shared_ptr<cDPMovimentacaoConsumo>& DPMovConsumo) {
    return Protege("obtenhaItensMovimentoConsumo", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
                       auto& mov = prop::Definido(DPMovConsumo);
                       auto rs = Consulta(
                           "SELECT MIC.pk_item, MIC.fk_movimentacaoconsumo, PD.codigo AS codigo_produto, "
                           "PD.descricao, UN.unidade, MIC.quantidade FROM tb_item_movimentacaoconsumo MIC INNER JOIN "
                           "produto PD ON PD.codigo = MIC.fk_produto INNER JOIN cadastro_unidades UN ON UN.codigo = "
                           "PD.codigo_unidade WHERE MIC.fk_movimentacaoconsumo = " +
                           std::to_string(mov.Identificador) + " ORDER BY MIC.pk_item");
                       if (!rs) return nullptr;
                       if (rs->Eof()) {
                           rs->Close();
                           return nullptr;
                       }
                       // Called for each row to make its item. Code, description and unit fill the
                       // product the item already owns, and the description is the product's
                       // present one, as the item row stores only the code.
                       return ColecaoPorPosicao(*rs, [](ado::Recordset& r) {
                           auto item = std::make_shared<cDPItemMovimentacaoConsumo>();
                           item->Identificador = campo::Longo(r, "pk_item");
                           item->DPProduto()->Codigo = campo::Texto(r, "codigo_produto");
                           item->DPProduto()->Descricao = campo::Texto(r, "descricao");
                           item->DPProduto()->DPUnidade()->Unidade = campo::Texto(r, "unidade");
                           item->Quantidade = campo::Moeda(r, "quantidade");
                           return rt::ObjectPtr(item);
                       });
                   });
}
