#pragma once
// The stock-address movement report, from the movement log of the stock
// addresses and the document line each movement comes from: the analytic
// list of a period's movements with their document, type and signed
// quantity, and the synthetic view that totals entries and exits per
// address within each product or per product within each address.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapRelatoriosEnderecoEstoque.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

class cDPAgrupadorEnderecoEstoque;
class cDPFiltrosEnderecoEstoque;

class cMapRelatoriosEnderecoEstoque : public cMapeador, public cIMapRelatoriosEnderecoEstoque {
public:
    cMapRelatoriosEnderecoEstoque() : cMapeador("cMapRelatoriosEnderecoEstoque", Nivel::Nenhum) {}

    // One cDPResultadoMovEndEstoque per movement of the period, keyed "1",
    // "2", …; nothing after a failure, for a period that is no date or a
    // document number that is not digits.
    std::shared_ptr<rt::Collection> ObterMovimentacoesAnalitico(
        std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) override;
    // The same movements made as the layout reads them, from a cursor of
    // their own; nothing when the filter is refused as above or the
    // statement failed at the start.
    std::shared_ptr<LinhasRelatorio> ObterLinhasMovimentacoesAnalitico(
        std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) override;
    // The groups (cDPAgrupadorEnderecoEstoque) that got a totalled item,
    // keyed "1", "2", …; nothing after any failure.
    std::shared_ptr<rt::Collection> ObterMovimentacoesSintetico(
        std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) override;

private:
    // The analytic statement of the filter; a refused filter raises.
    std::string SQLAnalitico(const cDPFiltrosEnderecoEstoque& filtro);
    std::shared_ptr<rt::Collection> ObterAgrupadoresSintetico(const cDPFiltrosEnderecoEstoque& filtro);
    // The totalled items of one group, added to it with its two totals;
    // condicoes: the period and document conditions of the filter.
    std::shared_ptr<rt::Collection> ObterItensSintetico(const cDPFiltrosEnderecoEstoque& filtro,
                                                        cDPAgrupadorEnderecoEstoque& grupo,
                                                        const std::string& condicoes);
    // The period and document conditions both views share (" AND …"); a
    // period that is no date or a document number that is not digits
    // raises (refused, reported by the caller's trap).
    std::string CondicoesPeriodoDocumento(const cDPFiltrosEnderecoEstoque& filtro);
};
