#pragma once
// Contract of cMapFornecedor (Jarnel), made by cCrdCadastros.CrieMapFornecedor.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPfornecedor;

class cIMapFornecedor : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPfornecedor> ObterFornecedor(std::string& strCodigo) { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObterFornecedores(std::string& strCampo, std::string& strCriterio,
                                                              std::string& strFiltro) {
        return nullptr;
    }
    virtual std::string ObterContaContabilFornecedor(std::string& strFornecedor, int16_t& intEmpresa) { return {}; }
};
