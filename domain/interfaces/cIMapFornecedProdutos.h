#pragma once
// Contract of cMapFornecedProdutos (Jarnel), made by
// cCrdCadastros.CrieMapFornecedorProdutos. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <memory>

#include <rt/Object.h>

class cDPProduto;

class cIMapFornecedProdutos : public virtual rt::Object {
public:
    virtual bool ObtemFornecedorProdutos(std::shared_ptr<cDPProduto>& DPProduto) { return false; }
};
