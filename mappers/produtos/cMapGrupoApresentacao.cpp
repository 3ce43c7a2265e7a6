/*
 * Saves and loads presentation groups: the group row, its products, the units of each product and
 * the group's reference units. Public saves run their body through Salva, which holds one
 * transaction and a list of undo actions; Itens, Unidades and Referencias open none themselves, so
 * the full save can chain them. Parents are written first, because GravaLinha puts a new key into
 * the object and the child rows then carry it. Key 0 means insert and another value update; after
 * a failure, keys assigned during the save return to 0.
 */
#include <mappers/produtos/cMapGrupoApresentacao.h>

#include <mappers/frame/Campos.h>

#include <domain/produtos/cDPGrupoApresentacao.h>
#include <domain/produtos/cDPGrupoApresentacaoItem.h>
#include <domain/produtos/cDPGrupoApresentacaoUnidade.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/produtos/cDPUnidadeSecundaria.h>
#include <domain/resultados/cDPRetorno.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>

#include <algorithm>

COM_REGISTER_CLASS(cMapGrupoApresentacao, "Jarnel.cMapGrupoApresentacao");

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

// The tables form a tree. A product row points to its group by fk_grupo_apresentacao, a unit row
// to its product row by fk_grupo_apresentacao_produto, and a reference unit straight to the group
// by fk_grupo_apresentacao.
constexpr const char* kGrupo = "tb_grupo_apresentacao";
constexpr const char* kTabelaGrupoProduto = "tb_grupo_apresentacao_produto";
constexpr const char* kUnidade = "tb_grupo_apresentacao_unidade";
constexpr const char* kReferencia = "tb_grupo_apresentacao_unidades_referencia";

// coluna = valor as SQL text.
std::string IgualSql(std::string_view coluna, int32_t valor) { return cMapeador::Igual(coluna, valor)->Sql(); }

// Positions count from 1, as the callers loop up to Count(). An entry that does not give a T
// raises instead of returning null, so callers can use the result without a test.
template <class T>
std::shared_ptr<T> NaPosicao(rt::Collection& colecao, int32_t i) {
    auto item = colecao.ItemAs<T>(rt::Variant(i));
    if (!item) rt::Raise(rt::errnum::TypeMismatch, "Item do grupo de apresentação inválido.");
    return item;
}

}  // namespace

cMapGrupoApresentacao::cMapGrupoApresentacao() : cMapeador("cMapGrupoApresentacao", Nivel::Nenhum) {}

// Writes one row and answers with its key: an update when id is set, otherwise an insert under a
// new key that is left in id. The values in colunas are pasted into the statement as SQL text, so
// callers must already have quoted or formatted them.
std::shared_ptr<cDPRetorno> cMapGrupoApresentacao::GravaLinha(
    const char* tabela, const char* chave, int32_t& id, const std::vector<std::pair<const char*, std::string>>& colunas,
    const char* falhaInsercao, const char* falhaAlteracao, Novos& novos) {
    bool ok;
    if (id != 0) {
        std::string campos;
        // Columns fk_grupo_apresentacao 5 and fk_unidade 3 become "fk_grupo_apresentacao = 5,
        // fk_unidade = 3"; the comma is added only from the second column on.
        for (const auto& [coluna, valor] : colunas) campos += (campos.empty() ? "" : ", ") + std::string(coluna) + " = " + valor;
        ok = Gerente().AlterarRecordset(tabela, campos, IgualSql(chave, id), EmpresaLogada(), false);
        return Retorno(ok, id, falhaAlteracao);
    }
    id = ProximoCodigo(tabela, chave);
    int32_t* alvo = &id;
    // Registered before the insert, so a failed insert is undone too. The action keeps the address
    // of id, so the object that owns the field must live until Salva has finished.
    novos.push_back([alvo] { *alvo = 0; });
    // Names and values grow side by side and must stay in step: with key 8, group 5 and unit 3 the
    // values read "8, 5, 3", the key first in both lists.
    std::string nomes = chave, valores = std::to_string(id);
    for (const auto& [coluna, valor] : colunas) {
        nomes += std::string(", ") + coluna;
        valores += ", " + valor;
    }
    ok = Gerente().InserirRecordset(tabela, nomes, valores, EmpresaLogada(), false);
    return Retorno(ok, id, falhaInsercao);
}

// The frame of every save. The body gets the empty undo list, fills it as keys are assigned and
// tells by its Resultado whether the transaction is confirmed.
std::shared_ptr<cDPRetorno> cMapGrupoApresentacao::Salva(
    std::string_view procedimento, const std::function<std::shared_ptr<cDPRetorno>(Novos&)>& corpo) {
    Novos novos;
    auto r = Protege(procedimento, std::shared_ptr<cDPRetorno>(), [&]() -> std::shared_ptr<cDPRetorno> {
        TransacaoPersistencia transacao(Gerente());
        auto resultado = corpo(novos);
        // An empty answer counts as a failure here, as it does in the undo below: Confirma is
        // reached only with a Resultado of true.
        if (resultado && resultado->Resultado) transacao.Confirma();
        return resultado;
    });
    // This stands outside Protege so that it also covers the empty answer Protege was given as its
    // fallback. Without the reset, an object would keep the key of a row that was not kept, and
    // the next save would try to update that row instead of inserting it.
    if (!r || !r->Resultado)
        for (auto& desfaz : novos) desfaz();
    return r;
}

// The query must name its key column "chave". The keys come in the query's order, and both callers
// sort by key, so front() is the lowest.
std::vector<int32_t> cMapGrupoApresentacao::Chaves(const std::string& sql) {
    std::vector<int32_t> chaves;
    PercorreLinhas(sql, nullptr, {}, [&](ado::Recordset& rs, int32_t) {
        chaves.push_back(campo::Longo(rs, "chave"));
        return true;
    });
    return chaves;
}

// Settles which product row the item will use, before GravaLinha chooses between insert and
// update. The search is by product across all groups: if product row 4 belongs to group 2 and the
// item is saved with key 0 in group 5, row 4 is taken over and then updated to group 5. Returns
// false only when a removal fails.
bool cMapGrupoApresentacao::LugarDoProduto(cDPGrupoApresentacaoItem& item, Novos& novos) {
    const auto lugares = Chaves("SELECT pk_grupo_apresentacao_produto AS chave FROM " + std::string(kTabelaGrupoProduto) +
                                " WHERE fk_produto = " + cUtlGeral::TextoCitado(item.IDProduto) +
                                " ORDER BY pk_grupo_apresentacao_produto");
    if (lugares.empty()) return true;
    if (std::find(lugares.begin(), lugares.end(), item.IdentificadorItem) == lugares.end()) {
        // A key of another product's place is no place of this one: never
        // taken over, and it keeps the places it has.
        if (item.IdentificadorItem != 0) return true;
        // With rows 4 and 9 and key 0, the item takes 4 and row 9 is removed below. With key 9 it
        // keeps 9, and row 4 is removed.
        item.IdentificadorItem = lugares.front();
        int32_t* alvo = &item.IdentificadorItem;
        // The key was 0 before and the row is only borrowed until the save succeeds, so a failure
        // must bring the 0 back just as for a newly inserted row.
        novos.push_back([alvo] { *alvo = 0; });
    }
    for (const int32_t outro : lugares) {
        if (outro == item.IdentificadorItem) continue;
        // The unit rows go first, since they point to the product row that the second call
        // removes. The || stops at the first failure, so the product row is not touched when its
        // units could not be removed.
        if (!Gerente().DeleteSintetico(kUnidade, IgualSql("fk_grupo_apresentacao_produto", outro), EmpresaLogada(),
                                       false, false) ||
            !Gerente().DeleteSintetico(kTabelaGrupoProduto, IgualSql("pk_grupo_apresentacao_produto", outro),
                                       EmpresaLogada(), false, false))
            return false;
    }
    return true;
}

// Does for a unit what LugarDoProduto does for a product, but only within one product row: lugar
// is the key of that row and must already be set. The unit is recognised by its Codigo, not by its
// conversion factor, so a changed factor updates the existing row.
bool cMapGrupoApresentacao::LinhaDaUnidade(int32_t lugar, cDPGrupoApresentacaoUnidade& unidade, Novos& novos) {
    const std::string daUnidade = IgualSql("fk_grupo_apresentacao_produto", lugar) + " AND " +
                                  IgualSql("fk_unidade", unidade.DPUnidadeSecundaria()->DPUnidadeMedida()->Codigo);
    const auto linhas = Chaves("SELECT pk_grupo_apresentacao_unidade AS chave FROM " + std::string(kUnidade) +
                               " WHERE " + daUnidade + " ORDER BY pk_grupo_apresentacao_unidade");
    if (linhas.empty()) return true;
    if (std::find(linhas.begin(), linhas.end(), unidade.IdentificadorGAUnidade) == linhas.end()) {
        // A key that is set but not among these rows is left alone, and the rows found stay as
        // they are.
        if (unidade.IdentificadorGAUnidade != 0) return true;
        unidade.IdentificadorGAUnidade = linhas.front();
        int32_t* alvo = &unidade.IdentificadorGAUnidade;
        novos.push_back([alvo] { *alvo = 0; });
    }
    // The single row found is the unit's own, so there is nothing to remove.
    if (linhas.size() == 1) return true;
    // One statement removes the duplicates: with rows 3, 5 and 8 and key 3, the condition matches
    // the unit's rows except 3, so 5 and 8 go.
    return Gerente().DeleteSintetico(kUnidade,
                                     daUnidade + " AND NOT " +
                                         IgualSql("pk_grupo_apresentacao_unidade", unidade.IdentificadorGAUnidade),
                                     EmpresaLogada(), false, false);
}

// Writes the units of one product row, stopping at the first failure. The item's key must be set,
// because it is written into each row as it stands. Units stored earlier but absent from the
// collection are not removed.
std::shared_ptr<cDPRetorno> cMapGrupoApresentacao::Unidades(cDPGrupoApresentacaoItem& item, Novos& novos) {
    auto unidades = item.ColecaoUnidades();
    // The answer for an empty collection: success with code 0. Otherwise the answer of the last
    // row written is returned.
    auto r = Retorno(true, 0);
    for (int32_t i = 1; i <= unidades->Count(); ++i) {
        auto u = NaPosicao<cDPGrupoApresentacaoUnidade>(*unidades, i);
        // This must come before GravaLinha, since it may replace a key of 0 with that of an
        // existing row and so turn the insert into an update.
        if (!LinhaDaUnidade(item.IdentificadorItem, *u, novos))
            return Retorno(false, 0, "Não foi possível atualizar a unidade do grupo de apresentação!");
        auto s = u->DPUnidadeSecundaria();
        r = GravaLinha(kUnidade, "pk_grupo_apresentacao_unidade", u->IdentificadorGAUnidade,
                       {{"fk_grupo_apresentacao_produto", std::to_string(item.IdentificadorItem)},
                        {"fk_unidade", std::to_string(s->DPUnidadeMedida()->Codigo)},
                        {"fator_conversao", cUtlGeral::LiteralDecimal(rt::Variant(s->FatorConversao))}},
                       "Não foi possível salvar o unidade do grupo de apresentação!",
                       "Não foi possível atualizar a unidade do grupo de apresentação!", novos);
        if (!r->Resultado) return r;
    }
    return r;
}

// Writes each product and then its units, stopping at the first failure. The group's key must be
// set already. Products that are stored but absent from the collection stay, so a group loaded for
// one product can be saved without losing the others.
std::shared_ptr<cDPRetorno> cMapGrupoApresentacao::Itens(cDPGrupoApresentacao& g, Novos& novos) {
    auto itens = g.ItensGrupoApresentacao();
    auto r = Retorno(true, 0);
    for (int32_t i = 1; i <= itens->Count(); ++i) {
        auto item = NaPosicao<cDPGrupoApresentacaoItem>(*itens, i);
        if (!LugarDoProduto(*item, novos))
            return Retorno(false, 0, "Não foi possível Alterar o produto do grupo de apresentação!");
        r = GravaLinha(kTabelaGrupoProduto, "pk_grupo_apresentacao_produto", item->IdentificadorItem,
                       {{"fk_grupo_apresentacao", std::to_string(g.Identificador)},
                        {"fk_produto", cUtlGeral::TextoCitado(item->IDProduto)}},
                       "Não foi possível salvar o produto do grupo de apresentação!",
                       "Não foi possível Alterar o produto do grupo de apresentação!", novos);
        if (!r->Resultado) return r;
        // Only now is the item's key certain to be set, by the caller, by LugarDoProduto or by the
        // insert, and the unit rows need it.
        r = Unidades(*item, novos);
        if (!r->Resultado) return r;
    }
    return r;
}

// Writes the reference units and then removes the ones listed in UnidadesExcluidas. Unlike
// Unidades, it does not look for an existing row of the same unit: a key of 0 always inserts.
std::shared_ptr<cDPRetorno> cMapGrupoApresentacao::Referencias(cDPGrupoApresentacao& g, Novos& novos) {
    auto referencias = g.UnidadesReferencia();
    if (referencias->Count() == 0) return Retorno(true, 0);  // the removals are not run either
    auto r = Retorno(true, 0);
    for (int32_t i = 1; i <= referencias->Count(); ++i) {
        auto u = NaPosicao<cDPGrupoApresentacaoUnidade>(*referencias, i);
        r = GravaLinha(kReferencia, "pk_grupo_apresentacao_unidade_referencia", u->IdentificadorGAUnidade,
                       {{"fk_grupo_apresentacao", std::to_string(g.Identificador)},
                        {"fk_unidade", std::to_string(u->DPUnidadeSecundaria()->DPUnidadeMedida()->Codigo)}},
                       "Não foi possível salvar o unidade referência do grupo de apresentação!",
                       "Não foi possível atualizar a unidade referência do grupo de apresentação!", novos);
        if (!r->Resultado) return r;
    }
    // Every removal is tried; one that finds no row makes the answer False.
    bool todas = true;
    auto excluidas = g.UnidadesExcluidas();
    for (int32_t i = 1; i <= excluidas->Count(); ++i) {
        bool resposta = true;
        // This collection holds plain row keys, not unit objects, hence the conversion instead of
        // NaPosicao.
        const int32_t chave = rt::CLng(excluidas->Item(rt::Variant(i)));
        if (!Gerente().DeleteSintetico(kReferencia, IgualSql("pk_grupo_apresentacao_unidade_referencia", chave),
                                       EmpresaLogada(), resposta, false))
            todas = false;
    }
    // r still carries the success of the last write, and this replaces it. A single failed removal
    // thus leaves the whole transaction unconfirmed, including the references written above.
    r->Resultado = todas;
    return r;
}

// Saves the group with all its parts in one transaction, in the order group, products, reference
// units, since the later rows carry the group's key.
std::shared_ptr<cDPRetorno> cMapGrupoApresentacao::SalvarGrupoApresentacao(
    std::shared_ptr<cDPGrupoApresentacao>& DPGrupoApresentacao) {
    auto r = Salva("cIMapGrupoApresentacao_SalvarGrupoApresentacao", [&](Novos& novos) -> std::shared_ptr<cDPRetorno> {
        auto& g = *DPGrupoApresentacao;
        std::vector<std::pair<const char*, std::string>> colunas = {
            {"nome_grupo_apresentacao", cUtlGeral::TextoCitado(g.Nome)}};
        // Only a new group gets fk_unidade. For an existing one the update carries the name alone,
        // so its unit stays even when the first reference unit has changed.
        if (g.Identificador == 0) {
            // The group's unit is its first reference unit: a new group needs one.
            if (g.UnidadesReferencia()->Count() == 0) return Retorno(false, 0);
            auto primeira = NaPosicao<cDPGrupoApresentacaoUnidade>(*g.UnidadesReferencia(), 1);
            colunas.emplace_back("fk_unidade",
                                 std::to_string(primeira->DPUnidadeSecundaria()->DPUnidadeMedida()->Codigo));
        }
        // After this call g.Identificador is set in both cases, and Itens and Referencias read it
        // from g.
        auto passo = GravaLinha(kGrupo, "pk_grupo_apresentacao", g.Identificador, colunas,
                                "Não foi possível salvar o grupo de apresentação!",
                                "Não foi possível salvar o grupo de apresentação!", novos);
        if (!passo->Resultado) return passo;
        if (g.ItensGrupoApresentacao()->Count() > 0) {
            passo = Itens(g, novos);
            if (!passo->Resultado) return passo;
        }
        if (g.UnidadesReferencia()->Count() > 0) {
            passo = Referencias(g, novos);
            if (!passo->Resultado) return passo;
        }
        // passo comes from the last step and may hold the key of a unit or reference row, or 0;
        // the caller is to get the group's key.
        passo->CodigoRegistro = g.Identificador;
        return passo;
    });
    // Any failure of the whole save answers Nothing.
    if (!r || !r->Resultado) return nullptr;
    return r;
}

// Saves the products and their units alone. The group must have been saved before, because its
// Identificador is written as it stands. Unlike the full save, a failure answers with the failed
// step and its message.
std::shared_ptr<cDPRetorno> cMapGrupoApresentacao::SalvarGrupoApresentacaoItens(
    std::shared_ptr<cDPGrupoApresentacao>& DPGrupoApresentacao) {
    return Salva("cIMapGrupoApresentacao_SalvarGrupoApresentacaoItens",
                 [&](Novos& novos) { return Itens(*DPGrupoApresentacao, novos); });
}

// Saves the units of one product alone; the item needs the key of its stored product row.
std::shared_ptr<cDPRetorno> cMapGrupoApresentacao::SalvarGrupoApresentacaoUnidades(
    std::shared_ptr<cDPGrupoApresentacaoItem>& DPGAItem) {
    return Salva("cIMapGrupoApresentacao_SalvarGrupoApresentacaoUnidades",
                 [&](Novos& novos) { return Unidades(*DPGAItem, novos); });
}

// Saves the reference units alone, for a group that already has its key. With no reference units
// in the group this succeeds without removing the excluded ones.
std::shared_ptr<cDPRetorno> cMapGrupoApresentacao::SalvarGrupoApresentacaoUnidadesReferencia(
    std::shared_ptr<cDPGrupoApresentacao>& DPGPApresentacao) {
    return Salva("cIMapGrupoApresentacao_SalvarGrupoApresentacaoUnidadesReferencia",
                 [&](Novos& novos) { return Referencias(*DPGPApresentacao, novos); });
}

// Builds unit objects from a query that must supply chave, fk_unidade, unidade and
// fator_conversao. It serves two tables, so IdentificadorGAUnidade holds a key of whichever one
// the query read; the two kinds of key must not be mixed when saving.
std::shared_ptr<rt::Collection> cMapGrupoApresentacao::UnidadesDaLinha(const std::string& sql) {
    auto unidades = std::make_shared<rt::Collection>();
    PercorreLinhas(sql, nullptr, {}, [&](ado::Recordset& rs, int32_t posicao) {
        auto u = std::make_shared<cDPGrupoApresentacaoUnidade>();
        u->IdentificadorGAUnidade = campo::Longo(rs, "chave");
        auto m = u->DPUnidadeSecundaria()->DPUnidadeMedida();
        m->Codigo = campo::Longo(rs, "fk_unidade");
        m->Unidade = campo::Texto(rs, "unidade");
        u->DPUnidadeSecundaria()->FatorConversao = campo::Moeda(rs, "fator_conversao");
        unidades->Add(rt::Variant(rt::ObjectPtr(u)), rt::Variant(std::to_string(posicao)));
        return true;
    });
    return unidades;
}

// Loads one group with its products, their units and its reference units. A product code that is
// not empty decides the search and lngIdentificador is then ignored. Answers Nothing when no group
// matches.
std::shared_ptr<cDPGrupoApresentacao> cMapGrupoApresentacao::ObterGrupoApresentacao(int32_t& lngIdentificador,
                                                                                   std::string& strCodigoProduto) {
    return Protege("cIMapGrupoApresentacao_ObterGrupoApresentacao", std::shared_ptr<cDPGrupoApresentacao>(),
                   [&]() -> std::shared_ptr<cDPGrupoApresentacao> {
        const bool porProduto = !strCodigoProduto.empty();
        const std::string produto = cUtlGeral::TextoCitado(strCodigoProduto);
        std::string sql = "SELECT GA.pk_grupo_apresentacao, GA.nome_grupo_apresentacao, GA.fk_unidade FROM " +
                          std::string(kGrupo) + " GA";
        if (porProduto)
            sql += " INNER JOIN " + std::string(kTabelaGrupoProduto) +
                   " GP ON GP.fk_grupo_apresentacao = GA.pk_grupo_apresentacao WHERE GP.fk_produto = " + produto;
        else
            sql += " WHERE " + IgualSql("GA.pk_grupo_apresentacao", lngIdentificador);
        std::shared_ptr<cDPGrupoApresentacao> g;
        PercorreLinhas(sql, nullptr, {}, [&](ado::Recordset& rs, int32_t) {
            // The object is created on the first row, so g stays empty when there is none; if
            // several rows match, the last one read stands.
            if (!g) g = std::make_shared<cDPGrupoApresentacao>();
            g->Identificador = campo::Longo(rs, "pk_grupo_apresentacao");
            g->Nome = campo::Texto(rs, "nome_grupo_apresentacao");
            return true;
        });
        if (!g) return nullptr;
        // The products (only the one asked for, by product), each with its units.
        std::string itensSql = "SELECT pk_grupo_apresentacao_produto, fk_grupo_apresentacao, fk_produto FROM " +
                               std::string(kTabelaGrupoProduto) + " WHERE " + IgualSql("fk_grupo_apresentacao", g->Identificador);
        if (porProduto) itensSql += " AND fk_produto = " + produto;
        // The items are gathered first, so that this walk has ended before UnidadesDaLinha starts
        // another one on the same mapper for each of them.
        std::vector<std::shared_ptr<cDPGrupoApresentacaoItem>> itens;
        PercorreLinhas(itensSql, nullptr, {}, [&](ado::Recordset& rs, int32_t) {
            auto item = std::make_shared<cDPGrupoApresentacaoItem>();
            item->IdentificadorItem = campo::Longo(rs, "pk_grupo_apresentacao_produto");
            item->IDProduto = campo::Texto(rs, "fk_produto");
            itens.push_back(item);
            return true;
        });
        auto colecaoItens = std::make_shared<rt::Collection>();
        for (auto& item : itens) {
            auto unidades = UnidadesDaLinha(
                "SELECT GU.pk_grupo_apresentacao_unidade AS chave, GU.fk_unidade, CU.unidade, GU.fator_conversao FROM " +
                std::string(kUnidade) + " GU INNER JOIN cadastro_unidades CU ON CU.codigo = GU.fk_unidade WHERE " +
                IgualSql("GU.fk_grupo_apresentacao_produto", item->IdentificadorItem));
            item->ColecaoUnidades(unidades);
            colecaoItens->Add(rt::Variant(rt::ObjectPtr(item)), rt::Variant(std::to_string(colecaoItens->Count() + 1)));
        }
        g->ItensGrupoApresentacao(colecaoItens);
        // The reference table is read without a factor of its own; the NULL column is there
        // because UnidadesDaLinha reads fator_conversao from every row.
        g->UnidadesReferencia(UnidadesDaLinha(
            "SELECT GR.pk_grupo_apresentacao_unidade_referencia AS chave, GR.fk_unidade, CU.unidade, NULL AS "
            "fator_conversao FROM " +
            std::string(kReferencia) + " GR INNER JOIN cadastro_unidades CU ON CU.codigo = GR.fk_unidade WHERE " +
            IgualSql("GR.fk_grupo_apresentacao", g->Identificador)));
        return g;
    });
}

// Lists the products of a group with code and description only; the key of the product row and the
// units are not loaded. A group without products gives an empty collection, and the inner join
// leaves out rows whose product is not in produto.
std::shared_ptr<rt::Collection> cMapGrupoApresentacao::ObterProdutosGrupoApresentacao(int32_t& lngGrupoApresentacao) {
    return Protege("cIMapGrupoApresentacao_ObterProdutosGrupoApresentacao", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        auto colecao = std::make_shared<rt::Collection>();
        PercorreLinhas("SELECT PD.codigo, PD.descricao FROM produto PD INNER JOIN " + std::string(kTabelaGrupoProduto) +
                           " GP ON PD.codigo = GP.fk_produto WHERE " +
                           IgualSql("GP.fk_grupo_apresentacao", lngGrupoApresentacao),
                       nullptr, {}, [&](ado::Recordset& rs, int32_t) {
                           auto item = std::make_shared<cDPGrupoApresentacaoItem>();
                           item->IDProduto = campo::Texto(rs, "codigo");
                           item->DescricaoProduto = campo::Texto(rs, "descricao");
                           colecao->Add(rt::Variant(rt::ObjectPtr(item)),
                                        rt::Variant(std::to_string(colecao->Count() + 1)));
                           return true;
                       });
        return colecao;
    });
}

// Lists groups by key or name, in key order, with only key and name filled. An empty strCondicao
// lists all groups, and strCriterio is then not looked at. Any strCampo other than "Código"
// searches by name.
std::shared_ptr<rt::Collection> cMapGrupoApresentacao::ConsultarGruposApresentacao(std::string& strCampo,
                                                                                    std::string& strCriterio,
                                                                                    std::string& strCondicao) {
    return Protege("cIMapGrupoApresentacao_ConsultarGruposApresentacao", std::shared_ptr<rt::Collection>(),
                   [&]() -> std::shared_ptr<rt::Collection> {
        std::shared_ptr<const cCondicao> condicao;
        if (!strCondicao.empty()) {
            const bool codigo = strCampo == "Código";
            // The criteria allowed for each field. The check makes the last branch of the choices
            // below exact: for the code, what is neither "Maior" nor "Menor" can only be "Igual";
            // for the name, the remaining case can only be "Contém".
            const auto permitida = codigo ? std::vector<std::string>{"Igual", "Maior", "Menor"}
                                          : std::vector<std::string>{"Igual", "Inicia", "Termina", "Contém"};
            if (std::find(permitida.begin(), permitida.end(), strCriterio) == permitida.end())
                rt::Raise(rt::errnum::InvalidProcedureCall,
                          "Critério " + strCriterio + " não se aplica ao campo " + strCampo + ".");
            if (codigo) {
                const Op op = strCriterio == "Maior" ? Op::Maior : strCriterio == "Menor" ? Op::Menor : Op::Igual;
                condicao = cColecaoMetaDados::CondicaoFixa("pk_grupo_apresentacao", op, Como::Numero, strCondicao);
            } else if (strCriterio == "Igual") {
                // Equality on the name compares as Texto, while the partial matches below use
                // TextoSemCaixa.
                condicao = cColecaoMetaDados::CondicaoFixa("nome_grupo_apresentacao", Op::Igual, Como::Texto, strCondicao);
            } else {
                const Op op = strCriterio == "Inicia" ? Op::ComecaCom : strCriterio == "Termina" ? Op::TerminaCom : Op::Contem;
                condicao = cColecaoMetaDados::CondicaoFixa("nome_grupo_apresentacao", op, Como::TextoSemCaixa, strCondicao);
            }
            // Going on would list every group, because an empty condition means no filter in the
            // walk below.
            if (!condicao) return nullptr;  // the builder has reported the value
        }
        auto colecao = std::make_shared<rt::Collection>();
        PercorreLinhas("SELECT * FROM " + std::string(kGrupo), condicao, "pk_grupo_apresentacao",
                       [&](ado::Recordset& rs, int32_t) {
                           auto g = std::make_shared<cDPGrupoApresentacao>();
                           g->Identificador = campo::Longo(rs, "pk_grupo_apresentacao");
                           g->Nome = campo::Texto(rs, "nome_grupo_apresentacao");
                           colecao->Add(rt::Variant(rt::ObjectPtr(g)), rt::Variant(std::to_string(colecao->Count() + 1)));
                           return true;
                       });
        return colecao;
    });
}
