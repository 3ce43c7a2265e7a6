#pragma once
// Contract of cMapConsertaEstoque (Jarnel), made by
// cCrdMovimento.CrieMapConsertaEstoque. It serves the host application.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <domain/interfaces/RefOpcional.h>

class cIMapConsertaEstoque : public virtual rt::Object {
public:
    virtual rt::Variant PersisteDadosnaTabela(std::shared_ptr<rt::Collection>& colDPConsertaEst,
                                              RefOpcional<bool> bolAlteracaoInventario = {}) {
        return {};
    }
};
