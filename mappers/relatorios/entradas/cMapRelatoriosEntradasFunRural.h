#pragma once
// The report of incoming invoices on which the rural contribution was
// withheld, per supplier: the invoices of the period by entry, emission or
// due date of their payable installments (an invoice with several
// installments counted once), with the rate and amount withheld. Reads
// only; no level of the shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapRelatoriosEntradasFunRural.h>

#include <memory>
#include <string>

class cDPAgrupadorEntradasFunRural;
class cDPFiltrosEntradasFunRural;

class cMapRelatoriosEntradasFunRural : public cMapeador, public cIMapRelatoriosEntradasFunRural {
public:
    cMapRelatoriosEntradasFunRural() : cMapeador("cMapRelatoriosEntradasFunRural", Nivel::Nenhum) {}

    // The supplier groups that got at least one invoice, keyed "1", "2", ...;
    // nothing on failure (a date text that is no date included).
    std::shared_ptr<rt::Collection> ObterEntradasFunRural(
        std::shared_ptr<cDPFiltrosEntradasFunRural>& DPFiltros) override;

private:
    std::shared_ptr<rt::Collection> ObterAgrupadores(const cDPFiltrosEntradasFunRural& filtro);
    bool ObterItens(cDPAgrupadorEntradasFunRural& grupo, const std::string& periodo,
                    const cDPFiltrosEntradasFunRural& filtro);
};
