#pragma once
// Contract of cMapCadastroRegiao (Jarnel), made by
// cCrdCadastros.CrieMapCadastroRegiao. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

namespace ado {
class Recordset;
}  // namespace ado

class cCondicao;
class dtoCadastroRegiao;

class cIMapCadastroRegiao : public virtual rt::Object {
public:
    virtual bool ObtemDadosCadastroRegiao(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                          const std::shared_ptr<cCondicao>& strCondicao = nullptr) {
        return false;
    }
    virtual bool PreencheObjeto(const std::shared_ptr<ado::Recordset>& DBRecordSet, int32_t lngKey,
                                std::shared_ptr<rt::Collection>& colColecao) {
        return false;
    }
    virtual bool Excluir(const std::shared_ptr<dtoCadastroRegiao>& CadastroRegiao) { return false; }
    virtual bool Salvar(std::shared_ptr<rt::Collection>& colColecao,
                        std::shared_ptr<dtoCadastroRegiao>& CadastroRegiao) {
        return false;
    }
    virtual bool ChamaExclusaoRegistro(const std::shared_ptr<dtoCadastroRegiao>& CadastroRegiao) { return false; }
};
