#pragma once
// Contract of cMapImportacaoRastLayout (Jarnel), made by
// cCrdCadastros.CrieMapLayoutImpRast. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPLayoutImportacaoRast;
class cDPRetorno;

class cIMapImportacaoRastLayout : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPRetorno> SalvarLayoutImpRast(std::shared_ptr<cDPLayoutImportacaoRast>& DPLayout) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> ExcluirLayoutImpRast(int32_t& lngIdentificador) { return nullptr; }
    virtual std::shared_ptr<cDPLayoutImportacaoRast> ObterLayoutImpRast(int32_t& lngIdentificador) { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObterColecaoCamposLayout(int32_t& lngIdentificador) { return nullptr; }
    virtual std::shared_ptr<cDPRetorno> SalvarLayoutImpRastCampos(std::shared_ptr<rt::Collection>& colecao,
                                                                  int32_t& lngIdLayout) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPLayoutImportacaoRast> ObterLayoutImpRastPeloFornecedor(int32_t& lngCodigoFornecedor) {
        return nullptr;
    }
};
