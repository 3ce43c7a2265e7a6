/*
 * Describes sales targets as nested data and offers the calls to save, load, total and delete
 * them. A target (cDPMetaVendas) is split into quotas (cDPMetaVendasCota), by seller or by period,
 * and quotas into items (cDPMetaVendasCotaItem). Parent links are passed as separate identifiers,
 * so a parent's identifier has to be known before its children are saved. Saves, deletions and
 * calculations answer with a cDPRetorno; listings answer with an rt::Collection whose element type
 * the signature does not show.
 */
#pragma once
// Contract of cMapMetaVendas (Jarnel), made by cCrdMovimento.CrieMapMetaVendas.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPMetaVendas;
class cDPMetaVendasCota;
class cDPMetaVendasCotaItem;
class cDPRetorno;
class dtoRelatorioMetaVendas;

// std::shared_ptr results are not covariant, so an override must return exactly the type declared
// here. A new member needs a body as well: one pure virtual would make this type impossible to
// create.
class cIMapMetaVendas : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPRetorno> SalvarMetaVendas(std::shared_ptr<cDPMetaVendas>& DPMetaVendas) {
        return nullptr;
    }
    // Seller and period quotas share the type cDPMetaVendasCota, so the compiler cannot tell them
    // apart. The choice between this call and SalvarMetaVendasPeriodo is what marks the kind.
    virtual std::shared_ptr<cDPRetorno> SalvarMetaVendasVendedor(std::shared_ptr<cDPMetaVendasCota>& DPCota,
                                                                 int32_t& lngIdMetaVenda) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> SalvarMetaVendasPeriodo(std::shared_ptr<cDPMetaVendasCota>& DPCota,
                                                                int32_t& lngIdMetaVenda) {
        return nullptr;
    }
    // The last argument identifies the seller quota, not the target that SalvarMetaVendasVendedor
    // takes. Both are int32_t&, so swapping them still compiles.
    virtual std::shared_ptr<cDPRetorno> SalvarMetaVendaVendedorItem(std::shared_ptr<cDPMetaVendasCotaItem>& DPItem,
                                                                    int32_t& lngIdMetaVendedor) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> SalvarMetaVendasPeriodoItem(std::shared_ptr<cDPMetaVendasCotaItem>& DPItem,
                                                                    int32_t& lngIdMetaPeriodo) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPMetaVendas> ObterMetaVendas(int32_t& lngIdentificador) { return nullptr; }
    virtual std::shared_ptr<cDPMetaVendas> ObterDadosRelatorioMetaVendas(
        std::shared_ptr<dtoRelatorioMetaVendas>& dtoRelatorio) {
        return nullptr;
    }
    // Takes the quota's identifier, not that of the whole target; a product link is removed
    // separately through ExcluirMetaVendasVinculo.
    virtual std::shared_ptr<cDPRetorno> ExcluirMetaVendasCota(int32_t& lngIdentificadorCota) { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObterMetaVendaVendedorItem(
        std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterMetaVendaVendedorProduto(
        std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterColecaoCotaVendedor(std::shared_ptr<cDPMetaVendas>& DPMetaVenda) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterMetaVendasPeriodo(std::shared_ptr<cDPMetaVendas>& DPMetaVendas) {
        return nullptr;
    }
    // TipoMeta is a non-const reference, so an enumerator written directly in the call does not
    // bind; put it in a variable first.
    virtual std::shared_ptr<rt::Collection> ObterMetaVendasPeriodoItem(
        std::shared_ptr<cDPMetaVendasCota>& DPMetaPeriodoItem, ETipoMetaVenda& TipoMeta) {
        return nullptr;
    }
    // The outcome is a cDPRetorno, not a number, so a null result must not be taken as a total of
    // zero.
    virtual std::shared_ptr<cDPRetorno> CalcularTotalMeta(int32_t& lngIdMeta) { return nullptr; }
    virtual std::shared_ptr<cDPRetorno> SalvarVinculoProduto(std::shared_ptr<rt::Collection>& colecao) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> ExcluirMetaVendasVinculo(int32_t& lngIdentificadorVinculo) { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObterMetaVendasProdutosParaVinculo(std::string& strCondicao,
                                                                               std::string& strOpcao) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterColecaoProdutosVendedorPelaMovimentacao(
        std::shared_ptr<cDPMetaVendasCota>& DPMetaVendasCota) {
        return nullptr;
    }
    // Null here differs from an empty collection: a loop over the result needs a null test first.
    virtual std::shared_ptr<rt::Collection> ObterColecaoGrupoProdutosVinculados() { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObterColecaoGrupoApresentacaoVendedorPelaMovimentacao(
        std::shared_ptr<cDPMetaVendasCota>& DPMetaVendasCota) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterColecaoPeriodoGrupoApresentao(
        std::shared_ptr<cDPMetaVendasCota>& DPCota) {
        return nullptr;
    }
    // Looks up by a text key plus the target identifier, whereas ObterMetaVendasPeriodoItem starts
    // from a quota object and a target type.
    virtual std::shared_ptr<rt::Collection> ObterMetaVendasPeriodoPorItem(std::string& strIDCadastro,
                                                                          int32_t& lngIdMetaVendas) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> CalcularMetaPorGrupoApresentacao(int32_t& lngIdMeta) { return nullptr; }
};
