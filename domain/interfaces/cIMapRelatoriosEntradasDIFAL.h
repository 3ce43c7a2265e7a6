#pragma once
// Contract of cMapRelatoriosEntradasDIFAL (Jarnel), made by
// cCrdRelatorios.CrieMapRelatoriosEntradasDIFAL. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPFiltrosEntradasFunRural;

class cIMapRelatoriosEntradasDIFAL : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ObterEntradasDIFAL(std::shared_ptr<cDPFiltrosEntradasFunRural>& DPFiltros) {
        return nullptr;
    }
    virtual std::shared_ptr<rt::Collection> ObterExcelDIFAL(std::shared_ptr<cDPFiltrosEntradasFunRural>& DPFiltros) {
        return nullptr;
    }
};
