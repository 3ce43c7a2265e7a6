#pragma once
// The DIFAL report of incoming invoices: per supplier with an invoice
// entered in the period, its invoices from another state than the store's
// (items with ICMS only), one line per invoice and combination of CFOP,
// origin, reduction, destination and IPI rates, with the rate difference
// the store owes (ObterEntradasDIFAL); or the same invoices item by item
// for the spreadsheet export (ObterExcelDIFAL). Reads only; no level of the
// shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapRelatoriosEntradasDIFAL.h>

#include <memory>
#include <string>

class cDPAgrupadorEntradasDIFAL;
class cDPFiltrosEntradasFunRural;
class cDPNotaEntradaDIFAL;

class cMapRelatoriosEntradasDIFAL : public cMapeador, public cIMapRelatoriosEntradasDIFAL {
public:
    cMapRelatoriosEntradasDIFAL() : cMapeador("cMapRelatoriosEntradasDIFAL", Nivel::Nenhum) {}

    // The supplier groups that got at least one line, keyed "1", "2", ...;
    // nothing on failure (a date text that is no date included).
    std::shared_ptr<rt::Collection> ObterEntradasDIFAL(std::shared_ptr<cDPFiltrosEntradasFunRural>& DPFiltros) override;
    std::shared_ptr<rt::Collection> ObterExcelDIFAL(std::shared_ptr<cDPFiltrosEntradasFunRural>& DPFiltros) override;

private:
    // The period's two date literals.
    struct Periodo {
        std::string inicial, final_;
    };
    // The DIFAL of one line: base = operation + IPI, difal = base / (1 -
    // dest / 100) x (dest - orig) / 100; with the benefit a difal above the
    // cap (base x 7.87 % for origin 4 %, else 4.49 %) becomes the cap, "SIM".
    // A destination rate of 100 is reported and the line keeps no DIFAL
    // values.
    void CalcularDIFAL(cDPNotaEntradaDIFAL& linha, bool utilizarBeneficio);
    std::shared_ptr<rt::Collection> Relatorio(const cDPFiltrosEntradasFunRural& filtro, bool excel);
    std::shared_ptr<rt::Collection> ObterAgrupadores(const cDPFiltrosEntradasFunRural& filtro, const Periodo& periodo);
    bool ObterNotas(cDPAgrupadorEntradasDIFAL& grupo, const cDPFiltrosEntradasFunRural& filtro, const Periodo& periodo);
    bool ObterItensExcelDIFAL(cDPAgrupadorEntradasDIFAL& grupo, const cDPFiltrosEntradasFunRural& filtro,
                              const Periodo& periodo);
};
