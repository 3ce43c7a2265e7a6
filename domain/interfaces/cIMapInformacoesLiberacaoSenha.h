#pragma once
// Contract of cMapInformacoesLiberacaoSenha (Jarnel), made by
// cCrdCadastros.CrieMapInformacoesLiberacaoSenha. Creatable: every member does
// nothing and answers the empty value of its result, so a caller left without
// the implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cIMapInformacoesLiberacaoSenha : public virtual rt::Object {
public:
    virtual void InserirInformacoesLiberacaoSenha(int32_t& lngCodigoLiberacaoSenhaExterna,
                                                  std::shared_ptr<rt::Collection>& colInformacoesLiberacaoSenha) {}
    virtual std::shared_ptr<rt::Collection> ObterInformacoesLiberacaoSenha(int32_t& lngCodigoLiberacaoSenhaExterna) {
        return nullptr;
    }
};
