#pragma once
// The client sales variation: which clients bought in a period, never
// bought, bought or did not buy in the last N days, with each one's
// largest purchase, last purchase date and value and the days since it,
// grouped by seller, client group, city, state, region, route or
// district; and the bulk switch of clients to inactive or active, its
// only write (cliente.inativo, one transaction, no replication or audit
// row). No level of the shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapVariacaoVendas.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPFiltrosVariacaoVendas;

class cMapVariacaoVendas : public cMapeador, public cIMapVariacaoVendas {
public:
    cMapVariacaoVendas() : cMapeador("cMapVariacaoVendas", Nivel::Nenhum) {}

    // The groups that got clients, each keyed by its row number in the
    // group list (the numbers of dropped groups skipped); nothing on failure.
    std::shared_ptr<rt::Collection> ObterVariacaoVendas(std::shared_ptr<cDPFiltrosVariacaoVendas>& DPFiltros) override;
    // Every client of the analysis without groups (meant for ConsultaBasica).
    std::shared_ptr<rt::Collection> ObterVariacaoVendasSimplificado(
        std::shared_ptr<cDPFiltrosVariacaoVendas>& DPFiltros) override;
    // inativo 1 (bolInativar true) or 0 for each client code, in one
    // transaction; the number of codes whose row changed. Every code is
    // checked first: one that is no number refuses the call, reported, with
    // 0 and nothing changed; a failed statement undoes them all (0).
    int32_t InativarClientes(std::shared_ptr<rt::Collection>& colClientes, rt::Variant& bolInativar) override;

private:
    using Filtros = cDPFiltrosVariacaoVendas;

    std::shared_ptr<rt::Collection> ObterAgrupadores(const Filtros& filtro);
    // The group statement of AgruparPor.
    std::string ObterFiltrosColecoes(const Filtros& filtro);
    // The clients of one group (temChave false: of every group).
    std::shared_ptr<rt::Collection> ObterItens(const Filtros& filtro, const std::string& chave, bool temChave);
    std::string ObterSQLItens(const Filtros& filtro, const std::string& chave, bool temChave);
    std::string ObterSQLReferencia(const Filtros& filtro, const std::string& chave);
    std::string ObterFiltrosPorColecao(const Filtros& filtro);
    std::string ObterSQLOrdenacao(const Filtros& filtro);
    static std::string ObterColecao(const std::string& coluna, const std::shared_ptr<rt::Collection>& codigos);
};
