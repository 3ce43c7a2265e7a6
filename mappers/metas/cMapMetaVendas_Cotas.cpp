// The sellers' quotas of a goal and their item quotas.
#include <mappers/metas/cMapMetaVendas.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>
#include <mappers/metas/MetaVendasSql.h>

#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPMetaVendasCota.h>
#include <domain/metas/cDPMetaVendasCotaItem.h>
#include <domain/resultados/cDPRetorno.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>

namespace {

// An item row points at its seller's row through fk_movimento_meta_venda_vendedor, so kVendedor
// holds the parents and kVendedorItem the children. That link sets the order of work: a quota is
// saved before its items and deleted after them.
constexpr const char* kVendedor = "tb_movimento_meta_vendas_vendedor";
constexpr const char* kVendedorItem = "tb_movimento_meta_vendas_vendedor_item";

// A seller code as the data objects hold it (text), as a whole number.
int64_t CodigoVendedor(const std::string& texto) { return static_cast<int64_t>(rt::Val(texto)); }

}  // namespace

// Writes the seller's row alone. The items go through SalvarMetaVendaVendedorItem, which needs the
// key this row has, so the quota comes first. The percentage is stored as the caller gives it and
// stands until Recalcula derives it again from the quota value and the goal's target.
std::shared_ptr<cDPRetorno> cMapMetaVendas::SalvarMetaVendasVendedor(std::shared_ptr<cDPMetaVendasCota>& DPCota,
                                                                     int32_t& lngIdMetaVenda) {
    return Protege("SalvarMetaVendasVendedor", std::shared_ptr<cDPRetorno>(), [&] {
        ColunasSql c;
        // The seller is text in the data object but a number in the table: "12" is written as 12,
        // and ObterColecaoCotaVendedor turns it back into "12".
        c.Numero("fk_movimento_meta_venda", lngIdMetaVenda)
            .Numero("fk_vendedor", CodigoVendedor(DPCota->IDCadastro))
            .Valor("percentual_meta", DPCota->PercentualMeta)
            .Valor("valor_cota", DPCota->ValorCota);
        // The key field itself is handed over, not a copy of it, and after an insert it holds the
        // new row's key. Callers read IdentificadorCota afterwards to attach the items.
        return GravaLinha(kVendedor, "pk_movimento_meta_venda_vendedor", DPCota->IdentificadorCota, c,
                          "Ocorreu um problema ao Criar os dados na tabela tb_movimento_meta_vendas_vendedor!",
                          "Ocorreu um problema ao atualizar os dados na tabela tb_movimento_meta_vendas_vendedor!",
                          nullptr);
    });
}

// Saves one item under the seller row whose key is lngIdMetaVendedor. IDCadastro is either a
// product code or the key of a presentation group, and the row does not record which of the two it
// is. The reader has to know, which is why there are two methods to list items.
std::shared_ptr<cDPRetorno> cMapMetaVendas::SalvarMetaVendaVendedorItem(std::shared_ptr<cDPMetaVendasCotaItem>& DPItem,
                                                                        int32_t& lngIdMetaVendedor) {
    return Protege("SalvarMetaVendaVendedorItem", std::shared_ptr<cDPRetorno>(), [&] {
        ColunasSql c;
        // The figures are stored as given and none is derived from the others: quantity 10, unit
        // price 5 and quota value 60 would be written just so. Recalcula later sums valor_cota,
        // not quantity times price.
        c.Numero("fk_movimento_meta_venda_vendedor", lngIdMetaVendedor)
            .Texto("fk_cadastro", DPItem->IDCadastro)
            .Numero("fk_unidade", DPItem->IDUnidade)
            .Valor("fator_conversao", DPItem->FatorConversao)
            .Valor("quantidade", DPItem->Quantidade)
            .Valor("valor_unitario", DPItem->ValorUnitario)
            .Valor("valor_cota", DPItem->ValorCota);
        // The update reports the same text as the insert.
        constexpr const char* falha =
            "Ocorreu um problema ao Criar os dados na tabela tb_movimento_meta_vendas_vendedor_item!";
        return GravaLinha(kVendedorItem, "pk_movimento_meta_venda_vendedor_item", DPItem->IdentificadorCotaItem, c,
                          falha, falha, nullptr);
    });
}

// Lists the goal's seller quotas in key order, using only IdentificadorMeta of the goal passed in.
// The items of each quota are not loaded here; they are read per seller with
// ObterMetaVendaVendedorProduto or ObterMetaVendaVendedorItem.
std::shared_ptr<rt::Collection> cMapMetaVendas::ObterColecaoCotaVendedor(std::shared_ptr<cDPMetaVendas>& DPMetaVenda) {
    return Protege("ObterColecaoCotaVendedor", std::shared_ptr<rt::Collection>(), [&] {
        // Inner join: a quota whose seller is gone is not listed.
        return Lista("SELECT tmv.pk_movimento_meta_venda_vendedor, tmv.fk_movimento_meta_venda, tmv.fk_vendedor, "
                     "f.nome, tmv.percentual_meta, tmv.valor_cota FROM tb_movimento_meta_vendas_vendedor tmv "
                     "INNER JOIN funcionario f ON f.codigo = tmv.fk_vendedor WHERE tmv.fk_movimento_meta_venda = " +
                         std::to_string(DPMetaVenda->IdentificadorMeta) +
                         " ORDER BY tmv.pk_movimento_meta_venda_vendedor",
                     [](ado::Recordset& rs) -> rt::ObjectPtr {
                         auto cota = std::make_shared<cDPMetaVendasCota>();
                         cota->IdentificadorCota = campo::Longo(rs, "pk_movimento_meta_venda_vendedor");
                         // Back to text, the form in which CodigoVendedor expects it when the
                         // quota is saved again.
                         cota->IDCadastro = std::to_string(campo::Longo(rs, "fk_vendedor"));
                         cota->NomeCota = campo::Texto(rs, "nome");
                         cota->PercentualMeta = campo::Moeda(rs, "percentual_meta");
                         cota->ValorCota = campo::Moeda(rs, "valor_cota");
                         return cota;
                     });
    });
}

// Row reader shared by the saved items and by the suggestions of Sugestao. Each query that uses it
// must return these column names, so both give the product or group name as nome_produto and the
// unit as nome_unidade. A new column read here has to be added to all of those queries.
rt::ObjectPtr cMapMetaVendas::LeItemCota(ado::Recordset& rs) {
    auto item = std::make_shared<cDPMetaVendasCotaItem>();
    // Suggestions select a constant 0 for this column, so an item with key 0 has no row behind it.
    item->IdentificadorCotaItem = campo::Longo(rs, "pk_movimento_meta_venda_vendedor_item");
    item->IDCadastro = campo::Texto(rs, "fk_cadastro");
    item->NomeCadastro = campo::Texto(rs, "nome_produto");
    item->IDUnidade = campo::Longo(rs, "fk_unidade");
    item->NomeUnidade = campo::Texto(rs, "nome_unidade");
    item->FatorConversao = campo::Moeda(rs, "fator_conversao");
    item->Quantidade = campo::Moeda(rs, "quantidade");
    item->ValorUnitario = campo::Moeda(rs, "valor_unitario");
    item->ValorCota = campo::Moeda(rs, "valor_cota");
    return item;
}

// The flag decides what fk_cadastro means: the key of a presentation group when true, a product
// code when false. It must match how the items were saved, because the join alone gives the code
// its meaning. Read with the wrong flag, code "7" would take the name of another record or,
// finding none, drop out of the list.
std::shared_ptr<rt::Collection> cMapMetaVendas::ItensDoVendedor(const cDPMetaVendasCota& vendedor,
                                                                bool grupoApresentacao) {
    // Inner joins: an item whose product, presentation group or unit is gone
    // is not listed, nor one of quantity 0.
    const std::string nome = grupoApresentacao ? "(ga.nome_grupo_apresentacao)" : "(pd.descricao)";
    // fk_cadastro is text while the presentation group key is a number, so that join goes through
    // metas::ComoNumero. Product codes are text on both sides and are compared directly.
    const std::string juncao =
        grupoApresentacao
            ? " INNER JOIN tb_grupo_apresentacao ga ON ga.pk_grupo_apresentacao = " + metas::ComoNumero("tmpro.fk_cadastro")
            : " INNER JOIN produto pd ON pd.codigo = tmpro.fk_cadastro";
    return Lista("SELECT tmpro.pk_movimento_meta_venda_vendedor_item, tmpro.fk_movimento_meta_venda_vendedor, "
                 "tmpro.fk_cadastro, " + nome + " as nome_produto, tmpro.fk_unidade, un.unidade as nome_unidade, "
                 "tmpro.fator_conversao, tmpro.quantidade, tmpro.valor_unitario, tmpro.valor_cota "
                 "FROM tb_movimento_meta_vendas_vendedor_item tmpro" + juncao +
                     " INNER JOIN cadastro_unidades un ON un.codigo = tmpro.fk_unidade "
                     "WHERE tmpro.fk_movimento_meta_venda_vendedor = " + std::to_string(vendedor.IdentificadorCota) +
                     " AND tmpro.quantidade > 0 ORDER BY tmpro.pk_movimento_meta_venda_vendedor_item",
                 LeItemCota);
}

// For goals whose items are products. Of the quota passed in only IdentificadorCota is used, so it
// must already have been saved or loaded.
std::shared_ptr<rt::Collection> cMapMetaVendas::ObterMetaVendaVendedorProduto(
    std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor) {
    return Protege("ObterMetaVendaVendedorProduto", std::shared_ptr<rt::Collection>(),
                   [&] { return ItensDoVendedor(*DPMetaVendedor, false); });
}

// The same list for goals whose items are presentation groups.
std::shared_ptr<rt::Collection> cMapMetaVendas::ObterMetaVendaVendedorItem(
    std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor) {
    return Protege("ObterMetaVendaVendedorItem", std::shared_ptr<rt::Collection>(),
                   [&] { return ItensDoVendedor(*DPMetaVendedor, true); });
}

// Removes a seller's quota together with its items. The goal's target and the other sellers'
// percentages keep their old values until CalcularTotalMeta or CalcularMetaPorGrupoApresentacao
// runs.
std::shared_ptr<cDPRetorno> cMapMetaVendas::ExcluirMetaVendasCota(int32_t& lngIdentificadorCota) {
    return Protege("ExcluirMetaVendasCota", std::shared_ptr<cDPRetorno>(), [&] {
        const std::string chave = std::to_string(lngIdentificadorCota);
        // Both deletes or neither: a quota never stays without its items.
        return SalvaEmUnidade([&](Chaves&) {
            // Items go first, since they are found by the key of the row that the second delete
            // removes. A failure here returns before the seller row is touched.
            if (!Gerente().DeleteSintetico(kVendedorItem, "fk_movimento_meta_venda_vendedor = " + chave, EmpresaLogada(),
                                           false, false))
                return Retorno(false, 0, "Houve um problema ao excluir os produtos do vendedor! Chave n.: " + chave);
            if (!Gerente().DeleteSintetico(kVendedor, "pk_movimento_meta_venda_vendedor = " + chave, EmpresaLogada(),
                                           false, false))
                return Retorno(false, 0, "Houve um problema ao excluir a cota chave n.: " + chave);
            return Retorno(true, lngIdentificadorCota);
        });
    });
}
