#pragma once
// Contract of cMapFotoProdutoEcom (Jarnel), made by
// cCrdMovimento.CrieMapFotoProdutoEcom. It serves the host application.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <memory>

#include <rt/Object.h>

class cDPFotoProdutoEcom;

class cIMapFotoProdutoEcom : public virtual rt::Object {
public:
    virtual bool ObtenhaFotosProduto(std::shared_ptr<cDPFotoProdutoEcom>& DPFotoProduto) { return false; }
};
