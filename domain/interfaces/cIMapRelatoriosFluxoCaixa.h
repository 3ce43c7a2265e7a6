/*
 * Supplies cash-flow reporting with its lookup lists, holder balances, period records, portfolios
 * and forecasts through overridable members. Most queries take the same filter object by
 * reference, and results arrive as a collection or a result object behind a shared_ptr. Nothing is
 * stored here and no member depends on another, so a caller passes on anything one query needs
 * from an earlier one.
 */
#pragma once
// Contract of cMapRelatoriosFluxoCaixa (Jarnel), made by
// cCrdMovimento.CrieMapRelatoriosFluxoCaixa. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPFiltrosFluxoCaixaAnalitico;
class cDPRelatorioFCaixaResultado;
class cDPSaldoPortadores;

class cIMapRelatoriosFluxoCaixa : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ObterPortadores() { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObterTiposDocumentosReceber() { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObterTiposDocumentosPagar() { return nullptr; }
    // Null differs from an empty result: this body answers null, so a caller tests the pointer
    // before reading any balance.
    virtual std::shared_ptr<cDPSaldoPortadores> ObterSaldosPortadores(int32_t& lngEmpresa,
                                                                      std::shared_ptr<rt::Collection>& colPortadores,
                                                                      std::string& strTipoSaldo) {
        return nullptr;
    }
    // The total is a mutable double reference, so a literal or an int variable will not bind to
    // it. This body leaves its value unchanged.
    virtual std::shared_ptr<cDPRelatorioFCaixaResultado> ObterRegistrosSemanal(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros, double& dblTotalPortadores) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRelatorioFCaixaResultado> ObterRegistrosDiario(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros, double& dblTotalPortadores) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraReceber(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraPagar(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterPrevisoes(std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) {
        return nullptr;
    }
    // Same parameter and return type as ObterCarteiraReceber, so the compiler cannot notice if the
    // two are swapped at a call or in an override.
    virtual std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraReceberRetroativa(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraPagarRetroativa(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) {
        return nullptr;
    }
};
