#pragma once
// Contract of cMapVariacaoVendas (Jarnel), made by
// cCrdRelatorios.CrieMapRelatorioVariacaoVendas. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>
#include <rt/Variant.h>

class cDPFiltrosVariacaoVendas;

class cIMapVariacaoVendas : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ObterVariacaoVendas(std::shared_ptr<cDPFiltrosVariacaoVendas>& DPFiltros) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterVariacaoVendasSimplificado(
        std::shared_ptr<cDPFiltrosVariacaoVendas>& DPFiltros) {
        return nullptr;
    }
    virtual int32_t InativarClientes(std::shared_ptr<rt::Collection>& colClientes, rt::Variant& bolInativar) {
        return 0;
    }
};
