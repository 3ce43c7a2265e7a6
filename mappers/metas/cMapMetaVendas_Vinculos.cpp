// The products that take part in the goals, the groups built from them and
// the quota suggestion from a seller's past sales.
#include <mappers/metas/cMapMetaVendas.h>

#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>
#include <mappers/metas/MetaVendasSql.h>

#include <domain/metas/cDPMetaVendasCota.h>
#include <domain/metas/cDPMetaVendasCotaItem.h>
#include <domain/metas/dtoVinculoMetaVendasProduto.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/resultados/cDPRetorno.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Error.h>

#include <cmath>

namespace {

// A row here makes a product take part in the goals. The group lists and the suggestions look only
// at products with such a row, so unlinking a product removes it from both.
constexpr const char* kVinculo = "tb_movimento_meta_vendas_vinculo";

// A sale line's conversion factor; 0 (or none) counts as 1, so that one
// such line neither divides by zero nor empties the suggestion.
constexpr const char* kFator = "coalesce(nullif(mn.fator_conversao, 0), 1)";

// Reads product groups and presentation groups alike. The presentation group query renames its
// columns to codigo and nome for that purpose.
rt::ObjectPtr LeGrupo(ado::Recordset& rs) {
    auto g = std::make_shared<cDPGrupo>();
    g->Codigo = campo::Texto(rs, "codigo");
    g->Nome = campo::Texto(rs, "nome");
    return g;
}

// The IDCadastro of the items already entered, as the list of an IN (...):
// quoted texts, or whole numbers for presentation-group keys (a text that
// is no number is no key and is left out). Empty when there is none.
std::string CodigosDosItens(rt::Collection& itens, bool numeros) {
    std::string lista;
    // Positions in the collection start at 1, so the last one is Count() itself.
    for (int32_t i = 1; i <= itens.Count(); ++i) {
        auto item = itens.ItemAs<cDPMetaVendasCotaItem>(rt::Variant(i));
        if (!item) continue;
        std::string valor;
        if (numeros) {
            const double n = rt::Val(item->IDCadastro);
            // Keeps positive whole numbers only: "7" passes, while "0" and "7.5" are skipped, the
            // latter because its floor is 7.
            if (n <= 0 || n != std::floor(n)) continue;
            valor = std::to_string(static_cast<int64_t>(n));
        } else {
            valor = metas::TextoSql(item->IDCadastro);
        }
        // The comma depends on what is already in the list and not on the position, so skipped
        // items leave no gap: with numeros set, "4", "x", "9" give "4, 9".
        lista += (lista.empty() ? "" : ", ") + valor;
    }
    // Callers must test for the empty text and leave out the whole condition, since NOT IN () is
    // not valid SQL.
    return lista;
}

}  // namespace

// Lists active products with their link. strOpcao "Vinculados" keeps the linked ones, "Não
// vinculados" those without a link, and other values give both. strCondicao, when not empty, is
// one exact product code and not a search text.
std::shared_ptr<rt::Collection> cMapMetaVendas::ObterMetaVendasProdutosParaVinculo(std::string& strCondicao,
                                                                                   std::string& strOpcao) {
    return Protege("ObterMetaVendasProdutosParaVinculo", std::shared_ptr<rt::Collection>(), [&] {
        // An unlinked product gets id_vinculo 0. SalvarVinculoProduto relies on this, as it looks
        // for an existing link only when Identificador is above 0.
        std::string sql = "SELECT coalesce(tmvv.pk_meta_vendas_vinculo, 0) as  id_vinculo, pd.codigo as id_produto, "
                          "pd.descricao as nome_produto FROM produto pd ";
        sql += strOpcao == "Vinculados" ? "INNER" : "LEFT";
        sql += " JOIN tb_movimento_meta_vendas_vinculo tmvv ON tmvv.fk_produto = pd.codigo WHERE pd.inativo = 0";
        if (!strCondicao.empty()) sql += " AND pd.codigo = " + metas::TextoSql(strCondicao);
        // The left join leaves the link columns null for a product without a link, so this test
        // picks exactly those products. It would match nothing after an inner join.
        if (strOpcao == "Não vinculados") sql += " AND tmvv.pk_meta_vendas_vinculo IS NULL";
        // A product with two links comes out as two rows, and the second sort key keeps their
        // order fixed.
        sql += " ORDER BY pd.codigo, tmvv.pk_meta_vendas_vinculo";
        return Lista(sql, [](ado::Recordset& rs) -> rt::ObjectPtr {
            auto v = std::make_shared<dtoVinculoMetaVendasProduto>();
            v->Identificador = campo::Longo(rs, "id_vinculo");
            v->IdentificadorProduto = campo::Texto(rs, "id_produto");
            v->DescricaoProduto = campo::Texto(rs, "nome_produto");
            return v;
        });
    });
}

// Brings the links in line with the Vincular mark of each element. Not linked and marked inserts,
// linked and unmarked deletes, linked and marked only leaves a message, and neither linked nor
// marked does nothing. Since the elements share one answer, linking two products returns the key
// of the second in CodigoRegistro.
std::shared_ptr<cDPRetorno> cMapMetaVendas::SalvarVinculoProduto(std::shared_ptr<rt::Collection>& colecao) {
    return Protege("SalvarVinculoProduto", std::shared_ptr<cDPRetorno>(), [&]() -> std::shared_ptr<cDPRetorno> {
        if (!colecao || colecao->Count() == 0) return Retorno(false, 0, "Não há dados a serem gravados!");
        // One answer that every element updates in turn; a refused write ends
        // the walk, answers that refusal and undoes the others.
        auto r = std::make_shared<cDPRetorno>();
        // Kept apart from r->Resultado, which can also be false when there was nothing to do. Only
        // a refused write may stop the loop and undo the unit.
        bool recusado = false;
        auto feito = SalvaEmUnidade([&](Chaves& novas) -> std::shared_ptr<cDPRetorno> {
            for (int32_t i = 1; i <= colecao->Count() && !recusado; ++i) {
                auto v = colecao->ItemAs<dtoVinculoMetaVendasProduto>(rt::Variant(i));
                // An empty element or one of another type raises an error instead of being
                // skipped, so a bad list is not half applied.
                if (!v) rt::Raise(rt::errnum::TypeMismatch, "Produto da lista de vínculos inválido.");
                // The key is checked against the table and not just taken from the element. If
                // Identificador is 9 but row 9 has since been deleted, the product counts as
                // unlinked and, when marked, gets a new link.
                const bool existe = v->Identificador > 0 && ChaveExiste(kVinculo, "pk_meta_vendas_vinculo", v->Identificador);
                if (!existe && v->Vincular) {
                    ColunasSql c;
                    c.Texto("fk_produto", v->IdentificadorProduto);
                    // Passes the address of the key field, not its value, and does so before the
                    // insert fills it. The element must stay alive until the unit ends, which the
                    // collection ensures by holding it.
                    novas.push_back(&v->Identificador);
                    if (InsereComNovaChave(kVinculo, "pk_meta_vendas_vinculo", v->Identificador, c)) {
                        r->Resultado = true;
                        r->CodigoRegistro = v->Identificador;
                    } else {
                        r->Resultado = false;
                        r->Mensagem =
                            "Ocorreu um problema ao Criar os dados na tabela tb_movimento_meta_vendas_vinculo!";
                        recusado = true;
                    }
                } else if (existe && !v->Vincular) {
                    // Replaces the shared answer as a whole, so what earlier elements wrote into
                    // it is gone from here on.
                    r = DesvinculaProduto(v->Identificador);
                    recusado = !r->Resultado;
                } else if (existe) {
                    r->Mensagem = "Produto código " + v->IdentificadorProduto + " já está vinculado!";
                }
            }
            // Nothing changed answers false, but nothing was refused either.
            return Retorno(!recusado, 0);
        });
        // With no result from the unit, r could describe writes that do not stand, so null is
        // returned in its place.
        if (!feito) return nullptr;
        return r;
    });
}

// Deletes one link by its key. It opens no unit and has no Protege of its own:
// ExcluirMetaVendasVinculo wraps it in Protege, and SalvarVinculoProduto calls it inside its unit,
// so that a refusal there undoes the other links too.
std::shared_ptr<cDPRetorno> cMapMetaVendas::DesvinculaProduto(int32_t chave) {
    const std::string texto = std::to_string(chave);
    const bool ok =
        Gerente().DeleteSintetico(kVinculo, "pk_meta_vendas_Vinculo = " + texto, EmpresaLogada(), false, false);
    return Retorno(ok, ok ? chave : 0, "Houve um problema ao excluir o vínculo chave n.: " + texto);
}

std::shared_ptr<cDPRetorno> cMapMetaVendas::ExcluirMetaVendasVinculo(int32_t& lngIdentificadorVinculo) {
    return Protege("ExcluirMetaVendasVinculo", std::shared_ptr<cDPRetorno>(),
                   [&] { return DesvinculaProduto(lngIdentificadorVinculo); });
}

// The joins give one row per linked product and the GROUP BY folds them: a group with three linked
// products is listed once, and a group with none does not appear.
std::shared_ptr<rt::Collection> cMapMetaVendas::ObterColecaoGrupoProdutosVinculados() {
    return Protege("ObterColecaoGrupoProdutosVinculados", std::shared_ptr<rt::Collection>(), [&] {
        return Lista("SELECT gr.codigo, gr.nome FROM grupo gr INNER JOIN produto pd ON pd.codigo_grupo = gr.codigo "
                     "INNER JOIN tb_movimento_meta_vendas_vinculo tmvv ON tmvv.fk_produto = pd.codigo "
                     "GROUP BY gr.codigo, gr.nome ORDER BY gr.codigo",
                     LeGrupo);
    });
}

// Offers the presentation groups that hold at least one linked product and are not yet among the
// quota's items.
std::shared_ptr<rt::Collection> cMapMetaVendas::ObterColecaoPeriodoGrupoApresentao(
    std::shared_ptr<cDPMetaVendasCota>& DPCota) {
    return Protege("ObterColecaoPeriodoGrupoApresentao", std::shared_ptr<rt::Collection>(), [&] {
        // Asks for whole numbers because the list is compared with pk_grupo_apresentacao. The
        // items of this quota must therefore carry presentation group keys, not product codes.
        const std::string jaItens = CodigosDosItens(*DPCota->ColecaoItens(), true);
        return Lista("SELECT ga.pk_grupo_apresentacao as codigo, ga.nome_grupo_apresentacao as nome "
                     "FROM tb_grupo_apresentacao ga INNER JOIN tb_grupo_apresentacao_produto gap ON "
                     "gap.fk_grupo_apresentacao = ga.pk_grupo_apresentacao "
                     "INNER JOIN produto pd ON pd.codigo = gap.fk_produto "
                     "INNER JOIN tb_movimento_meta_vendas_vinculo tmvv ON tmvv.fk_produto = pd.codigo" +
                         (jaItens.empty() ? std::string() : " WHERE ga.pk_grupo_apresentacao NOT IN (" + jaItens + ")") +
                         " GROUP BY ga.pk_grupo_apresentacao, ga.nome_grupo_apresentacao "
                         "ORDER BY ga.pk_grupo_apresentacao",
                     LeGrupo);
    });
}

// Proposes items for a seller from the sales between the quota's two dates, largest quantity
// first. The items come back with key 0 and quota value 0, and nothing is written. IDCadastro,
// DataInicio, DataEncerramento and ColecaoItens of the quota must be filled beforehand, as they
// shape the query.
std::shared_ptr<rt::Collection> cMapMetaVendas::Sugestao(const cDPMetaVendasCota& cota, bool grupoApresentacao) {
    // Store, dates and seller belong to the ON part of the left join. In the WHERE they would drop
    // each linked product without sales, which now stays with quantity 0 and the retail price.
    const std::string vendas =
        // The seller's sales in the logged-in store only.
        " LEFT JOIN movimento_nota_fiscal_saida mn ON mn.codigo_do_produto = pd.codigo AND mn.empresa = " +
        std::to_string(EmpresaLogada()) + " AND mn.data_de_emissao BETWEEN " +
        metas::DataSql(cota.DataInicio) + " AND " + metas::DataSql(cota.DataEncerramento) +
        " AND mn.codigo_do_vendedor = " + std::to_string(static_cast<int64_t>(rt::Val(cota.IDCadastro)));
    // A product linked twice still counts its sales once.
    const std::string vinculado =
        "EXISTS (SELECT 1 FROM tb_movimento_meta_vendas_vinculo tmvv WHERE tmvv.fk_produto = pd.codigo)";
    // What the quota already holds is not proposed again. The flag selects the form of the list,
    // as group keys are numbers and product codes are quoted texts.
    const std::string jaItens = CodigosDosItens(*cota.ColecaoItens(), grupoApresentacao);
    // Brings each sale line to the product's own unit. A line of quantity 24, price 5 and factor
    // 12 counts as 24 / 12 = 2 units at 5 * 12 = 60, and its value stays 120.
    const std::string fator = kFator;
    // The price is a plain average over the sale lines, not weighted by quantity: lines at 10 and
    // 20 give 15 whatever was sold on each. The group query further down adds one step, the factor
    // of the group's unit. With a factor of 6, 2 units at 60 become 12 at 10.
    if (!grupoApresentacao)
        return Lista(
            "SELECT 0 AS pk_movimento_meta_venda_vendedor_item, pd.codigo as fk_cadastro, pd.descricao as nome_produto, "
            "pd.codigo_unidade as fk_unidade, un.unidade as nome_unidade, 1 as fator_conversao, "
            "sum(coalesce((mn.quantidade / " + fator + "), 0)) as quantidade, "
            "AVG(coalesce((mn.valor_unitario * " + fator + "), pd.preco_varejo)) as valor_unitario, "
            "0 as valor_cota FROM produto pd "
            "INNER JOIN cadastro_unidades un ON un.codigo = pd.codigo_unidade" + vendas +
                " WHERE " + vinculado + " AND pd.codigo <> '0'" +
                (jaItens.empty() ? std::string() : " AND pd.codigo NOT IN (" + jaItens + ")") +
                " GROUP BY pd.codigo, pd.descricao, pd.codigo_unidade, un.unidade "
                "ORDER BY quantidade DESC, pd.descricao, pd.codigo",
            LeItemCota);
    // Each product of a group counts in the group's unit, through that
    // unit's factor of the product; a product without that unit takes no
    // part. A factor 0 there gives the retail price instead of a division
    // by zero.
    return Lista(
        "SELECT 0 AS pk_movimento_meta_venda_vendedor_item, ga.pk_grupo_apresentacao as fk_cadastro, "
        "ga.nome_grupo_apresentacao as nome_produto, ga.fk_unidade, un.unidade as nome_unidade, 1 as fator_conversao, "
        "sum(coalesce(((mn.quantidade / " + fator + ") * gau.fator_conversao), 0)) as quantidade, "
        "AVG(coalesce(((mn.valor_unitario * " + fator + ") / nullif(gau.fator_conversao, 0)), pd.preco_varejo)) "
        "as valor_unitario, 0 as valor_cota FROM tb_grupo_apresentacao ga "
        "INNER JOIN tb_grupo_apresentacao_produto gap ON gap.fk_grupo_apresentacao = ga.pk_grupo_apresentacao "
        "INNER JOIN tb_grupo_apresentacao_unidade gau ON gau.fk_grupo_apresentacao_produto = "
        "gap.pk_grupo_apresentacao_produto AND gau.fk_unidade = ga.fk_unidade "
        "INNER JOIN produto pd ON pd.codigo = gap.fk_produto "
        "INNER JOIN cadastro_unidades un ON un.codigo = ga.fk_unidade" + vendas + " WHERE " + vinculado +
            (jaItens.empty() ? std::string() : " AND ga.pk_grupo_apresentacao NOT IN (" + jaItens + ")") +
            " GROUP BY ga.pk_grupo_apresentacao, ga.nome_grupo_apresentacao, ga.fk_unidade, un.unidade "
            "ORDER BY quantidade DESC, ga.nome_grupo_apresentacao, ga.pk_grupo_apresentacao",
        LeItemCota);
}

// Suggestion by product, for quotas whose items carry product codes.
std::shared_ptr<rt::Collection> cMapMetaVendas::ObterColecaoProdutosVendedorPelaMovimentacao(
    std::shared_ptr<cDPMetaVendasCota>& DPMetaVendasCota) {
    return Protege("ObterColecaoProdutosVendedorPelaMovimentacao", std::shared_ptr<rt::Collection>(),
                   [&] { return Sugestao(*DPMetaVendasCota, false); });
}

// Suggestion by presentation group, with quantities and prices in the unit of the group.
std::shared_ptr<rt::Collection> cMapMetaVendas::ObterColecaoGrupoApresentacaoVendedorPelaMovimentacao(
    std::shared_ptr<cDPMetaVendasCota>& DPMetaVendasCota) {
    return Protege("ObterColecaoGrupoApresentacaoVendedorPelaMovimentacao", std::shared_ptr<rt::Collection>(),
                   [&] { return Sugestao(*DPMetaVendasCota, true); });
}
