#pragma once
// Contract of cMapDadosProduto (Jarnel), made by
// cCrdCadastros.CrieMapDadosProduto. It serves the host application. Creatable:
// every member does nothing and answers the empty value of its result, so a
// caller left without the implementing object can still call it.

#include <memory>

#include <rt/Object.h>
#include <rt/Variant.h>

class cDPDadosProduto;

class cIMapDadosProduto : public virtual rt::Object {
public:
    virtual rt::Variant PersisteDadosnaTabela(const std::shared_ptr<cDPDadosProduto>& DPDadosProduto, bool bolAlterar) {
        return {};
    }
};
