#pragma once
// The store's sales goals: a goal with its monthly periods and the items
// that spread each period over product groups or presentation groups
// (tb_movimento_meta_vendas, _periodo, _periodo_item), the sellers' quotas
// and their item quotas (_vendedor, _vendedor_item), the products that take
// part in goals (_vinculo) with the quota suggestion, the recalculation of
// the totals and the measurement against the sales.
//
// Keys are the highest + 1 of their table (ObterNovoIdTabelasMetaVendas),
// read without a lock: every key column is a primary key, and an insert
// refused because another workstation took the key in the meantime is
// tried once more with a new key. After a refused insert the object's key
// is 0 again, so that saving it again inserts. A save of several rows (a
// goal with its periods, the deletion of a seller quota, the product links,
// the recalculation) is one unit: a transaction of its own, or a savepoint
// inside a transaction its caller holds. No level of its own on the shared
// connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapMetaVendas.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class cDPMetaVendas;
class cDPMetaVendasCota;
class cDPMetaVendasCotaItem;
class cDPRetorno;
class dtoCotaApuracao;
class dtoRelatorioMetaVendas;
class ColunasSql;
namespace ado {
class Recordset;
}

class cMapMetaVendas : public cMapeador, public cIMapMetaVendas {
public:
    cMapMetaVendas();

    // A new goal (IdentificadorMeta 0 or less) is written with its monthly
    // periods, all or nothing; an existing one has only its row updated.
    std::shared_ptr<cDPRetorno> SalvarMetaVendas(std::shared_ptr<cDPMetaVendas>& DPMetaVendas) override;
    std::shared_ptr<cDPRetorno> SalvarMetaVendasVendedor(std::shared_ptr<cDPMetaVendasCota>& DPCota,
                                                         int32_t& lngIdMetaVenda) override;
    std::shared_ptr<cDPRetorno> SalvarMetaVendasPeriodo(std::shared_ptr<cDPMetaVendasCota>& DPCota,
                                                        int32_t& lngIdMetaVenda) override;
    std::shared_ptr<cDPRetorno> SalvarMetaVendaVendedorItem(std::shared_ptr<cDPMetaVendasCotaItem>& DPItem,
                                                            int32_t& lngIdMetaVendedor) override;
    std::shared_ptr<cDPRetorno> SalvarMetaVendasPeriodoItem(std::shared_ptr<cDPMetaVendasCotaItem>& DPItem,
                                                            int32_t& lngIdMetaPeriodo) override;
    // The goal with its seller quotas (without their items) and periods; an
    // empty goal with two empty collections when the key has no row.
    std::shared_ptr<cDPMetaVendas> ObterMetaVendas(int32_t& lngIdentificador) override;
    // The goal measured for the request's span (see cMapMetaVendas_Apuracao.cpp).
    std::shared_ptr<cDPMetaVendas> ObterDadosRelatorioMetaVendas(
        std::shared_ptr<dtoRelatorioMetaVendas>& dtoRelatorio) override;
    // The seller quota and its item quotas, both or neither.
    std::shared_ptr<cDPRetorno> ExcluirMetaVendasCota(int32_t& lngIdentificadorCota) override;
    // Item quotas of quantity 0 are stored but never listed; neither are
    // those whose product, presentation group or unit is gone.
    std::shared_ptr<rt::Collection> ObterMetaVendaVendedorItem(std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor) override;
    std::shared_ptr<rt::Collection> ObterMetaVendaVendedorProduto(
        std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor) override;
    std::shared_ptr<rt::Collection> ObterColecaoCotaVendedor(std::shared_ptr<cDPMetaVendas>& DPMetaVenda) override;
    std::shared_ptr<rt::Collection> ObterMetaVendasPeriodo(std::shared_ptr<cDPMetaVendas>& DPMetaVendas) override;
    std::shared_ptr<rt::Collection> ObterMetaVendasPeriodoItem(std::shared_ptr<cDPMetaVendasCota>& DPMetaPeriodoItem,
                                                               ETipoMetaVenda& TipoMeta) override;
    std::shared_ptr<cDPRetorno> CalcularTotalMeta(int32_t& lngIdMeta) override;
    std::shared_ptr<cDPRetorno> SalvarVinculoProduto(std::shared_ptr<rt::Collection>& colecao) override;
    std::shared_ptr<cDPRetorno> ExcluirMetaVendasVinculo(int32_t& lngIdentificadorVinculo) override;
    // strOpcao "Não vinculados", "Vinculados", any other word all active products.
    std::shared_ptr<rt::Collection> ObterMetaVendasProdutosParaVinculo(std::string& strCondicao,
                                                                       std::string& strOpcao) override;
    std::shared_ptr<rt::Collection> ObterColecaoProdutosVendedorPelaMovimentacao(
        std::shared_ptr<cDPMetaVendasCota>& DPMetaVendasCota) override;
    std::shared_ptr<rt::Collection> ObterColecaoGrupoProdutosVinculados() override;
    std::shared_ptr<rt::Collection> ObterColecaoGrupoApresentacaoVendedorPelaMovimentacao(
        std::shared_ptr<cDPMetaVendasCota>& DPMetaVendasCota) override;
    std::shared_ptr<rt::Collection> ObterColecaoPeriodoGrupoApresentao(std::shared_ptr<cDPMetaVendasCota>& DPCota) override;
    std::shared_ptr<rt::Collection> ObterMetaVendasPeriodoPorItem(std::string& strIDCadastro,
                                                                  int32_t& lngIdMetaVendas) override;
    std::shared_ptr<cDPRetorno> CalcularMetaPorGrupoApresentacao(int32_t& lngIdMeta) override;

    // The next key of one of the goal tables, 1 for an empty one; 0 after an
    // error (reported) or for a table that is none of them.
    int32_t ObterNovoIdTabelasMetaVendas(std::string_view tabela);

private:
    // Keys handed out in a save that failed go back to 0.
    using Chaves = std::vector<int32_t*>;

    // corpo in one unit, kept when its answer is Resultado true; otherwise
    // every key it handed out (listed in the Chaves) is 0 again.
    std::shared_ptr<cDPRetorno> SalvaEmUnidade(const std::function<std::shared_ptr<cDPRetorno>(Chaves&)>& corpo);
    // The insert of one row, its key column first: the next key into chave,
    // the insert, and once more with a new key when another workstation
    // took that one; chave is 0 again when refused.
    bool InsereComNovaChave(std::string_view tabela, std::string_view colunaChave, int32_t& chave,
                            const ColunasSql& colunas);
    bool ChaveExiste(std::string_view tabela, std::string_view colunaChave, int32_t chave);
    // The update of the row chave (> 0) or the insert of a new one, answered
    // with the text of the write that was refused; a new key is listed in
    // novas when given.
    std::shared_ptr<cDPRetorno> GravaLinha(std::string_view tabela, std::string_view colunaChave, int32_t& chave,
                                           const ColunasSql& colunas, std::string_view falhaCriar,
                                           std::string_view falhaAtualizar, Chaves* novas);

    std::shared_ptr<cDPRetorno> SalvarDadosMetaVendas(cDPMetaVendas& meta);
    std::shared_ptr<cDPRetorno> CriarDadosMetaVendas(cDPMetaVendas& meta, const ColunasSql& colunas);
    std::shared_ptr<cDPRetorno> AtualizarMetaVendas(cDPMetaVendas& meta, const ColunasSql& colunas);
    std::shared_ptr<rt::Collection> CriarPeriodosMensais(const cDPMetaVendas& meta);
    std::shared_ptr<cDPRetorno> SalvarColecaoPeriodos(cDPMetaVendas& meta, Chaves& novas);
    std::shared_ptr<cDPRetorno> GravaPeriodo(cDPMetaVendasCota& periodo, int32_t idMeta, Chaves* novas);

    // The rows of a query keyed "1", "2", ...; nothing when it failed.
    std::shared_ptr<rt::Collection> Lista(const std::string& sql,
                                          const std::function<rt::ObjectPtr(ado::Recordset&)>& preenche);
    static void LeMeta(ado::Recordset& rs, cDPMetaVendas& meta);
    static rt::ObjectPtr LePeriodo(ado::Recordset& rs);
    static rt::ObjectPtr LeItemCota(ado::Recordset& rs);
    std::shared_ptr<rt::Collection> ItensDoVendedor(const cDPMetaVendasCota& vendedor, bool grupoApresentacao);

    std::shared_ptr<cDPRetorno> DesvinculaProduto(int32_t chave);
    std::shared_ptr<rt::Collection> Sugestao(const cDPMetaVendasCota& cota, bool grupoApresentacao);

    std::shared_ptr<cDPRetorno> Recalcula(int32_t idMeta, bool grupoApresentacao);
    // A plain statement (no replication row) whose failure reaches the
    // caller; the rows it changed.
    int64_t AlteraSemReplicacao(const std::string& sql);

    std::shared_ptr<cDPMetaVendas> Apura(dtoRelatorioMetaVendas& pedido);
};
