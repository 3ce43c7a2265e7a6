#pragma once
// Contract of cMapAliquotas (Jarnel), made by cCrdCadastros.CrieMapCadAliquota.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/interfaces/RefOpcional.h>

class cCondicao;

class cIMapAliquotas : public virtual rt::Object {
public:
    virtual bool BuscaDadosAliquota(int32_t& lngPKCodigo, bool& bolPreencheVetor,
                                    std::shared_ptr<rt::Collection>& colColecao,
                                    RefOpcional<std::shared_ptr<cCondicao>> strCondicao = {}) {
        return false;
    }
    virtual bool PreencheObjeto(std::shared_ptr<rt::Collection>& colColecao, int32_t& lngKey, int32_t& lngCodigo,
                                std::string& strNome, rt::Currency& curAliquotaImposto, int32_t& lngEmpresa) {
        return false;
    }
};
