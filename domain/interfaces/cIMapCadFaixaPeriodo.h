#pragma once
// Contract of cMapCadFaixaPeriodoInadimplencia (Jarnel), made by
// cCrdCadastros.CrieMapCadFaixaPeriodoInadimplencia. Creatable: every member
// does nothing and answers the empty value of its result, so a caller left
// without the implementing object can still call it.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPFaixaPeriodoInadimplencia;

class cIMapCadFaixaPeriodo : public virtual rt::Object {
public:
    virtual bool Incluir(std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) { return false; }
    virtual bool Excluir(const std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) { return false; }
    virtual std::shared_ptr<rt::Collection> retornaColecaoFaixaPeriodo() { return nullptr; }
    virtual std::shared_ptr<cDPFaixaPeriodoInadimplencia> retornaDPFaixaPeriodo(
        std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) {
        return nullptr;
    }
    virtual bool Alterar(std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) { return false; }
};
