#pragma once
// Contract of cMapFabricanteProduto (Jarnel), made by
// cCrdCadastros.CrieMapFabricanteProdutos. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <memory>

#include <rt/Object.h>

class cDPProduto;

class cIMapFabricanteProdutos : public virtual rt::Object {
public:
    virtual bool ObtemFabricanteProdutos(std::shared_ptr<cDPProduto>& DPProduto) { return false; }
};
