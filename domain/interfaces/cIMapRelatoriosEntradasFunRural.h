#pragma once
// Contract of cMapRelatoriosEntradasFunRural (Jarnel), made by
// cCrdRelatorios.CrieMapRelatoriosEntradasFunRural. Creatable: every member
// does nothing and answers the empty value of its result, so a caller left
// without the implementing object can still call it.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPFiltrosEntradasFunRural;

class cIMapRelatoriosEntradasFunRural : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ObterEntradasFunRural(
        std::shared_ptr<cDPFiltrosEntradasFunRural>& DPFiltros) {
        return nullptr;
    }
};
