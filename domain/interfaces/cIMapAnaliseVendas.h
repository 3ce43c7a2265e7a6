#pragma once
// Contract of cMapAnaliseVendas (Jarnel), made by
// cCrdRelatorios.CrieMapRelatorioAnaliseVendas. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <memory>

#include <rt/Object.h>

class cDPAnaliseVendasNivel;
class cDPAnaliseVendasReferencias;
class cDPFiltrosVendas;

class cIMapAnaliseVendas : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPAnaliseVendasNivel> ObterRegistrosAnaliseVendas(
        std::shared_ptr<cDPAnaliseVendasReferencias>& dpReferencias, std::shared_ptr<cDPFiltrosVendas>& DPFiltros) {
        return nullptr;
    }
    // The same, its items streaming where the analysis allows (one level);
    // an object that only makes the tree hands that.
    virtual std::shared_ptr<cDPAnaliseVendasNivel> ObterNivelEmFluxoAnaliseVendas(
        std::shared_ptr<cDPAnaliseVendasReferencias>& dpReferencias, std::shared_ptr<cDPFiltrosVendas>& DPFiltros) {
        return ObterRegistrosAnaliseVendas(dpReferencias, DPFiltros);
    }
};
