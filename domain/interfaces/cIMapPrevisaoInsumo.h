#pragma once
// Contract of cMapRelatorioPrevisaoInsumo (Jarnel), made by
// cCrdRelatorios.CrieMapRelatoriosPrevisaoInsumo. It serves the host
// application. Creatable: every member does nothing and answers the empty value
// of its result, so a caller left without the implementing object can still
// call it.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPEmpresas;
class cDPFiltroRelatorioPrevisaoInsumo;

class cIMapPrevisaoInsumo : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ObterPrevisaoInsumos(
        std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>& cDPFiltroPrevisaoInsumo) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterProdutos(
        std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>& cDPFiltroPrevisaoInsumo) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterFornecedores(
        std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>& cDPFiltroPrevisaoInsumo) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterMarcas(
        std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>& cDPFiltroPrevisaoInsumo) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterGrupos(
        std::shared_ptr<cDPFiltroRelatorioPrevisaoInsumo>& cDPFiltroPrevisaoInsumo) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPEmpresas> ObterDadosEmpresa(int32_t& lngCodigoEmpresa) { return nullptr; }
};
