#pragma once
// Contract of cMapCategoriaProdutoEcom (Jarnel), made by
// cCrdMovimento.CrieMapCategoriaProdEcom. It serves the host application.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <memory>

#include <rt/Object.h>

class cDPCategoriaProdutoEcom;

class cIMapCategoriaProdEcom : public virtual rt::Object {
public:
    virtual bool ObtenhaCategoriasProduto(std::shared_ptr<cDPCategoriaProdutoEcom>& DPCategoriaProd) { return false; }
};
