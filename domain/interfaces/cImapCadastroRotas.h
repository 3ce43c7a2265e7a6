#pragma once
// Contract of cMapCadastroRotas (Jarnel), made by
// cCrdCadastros.CrieMapCadastroRotas. Creatable: every member does nothing and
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
class dtoCadastroRotas;

class cImapCadastroRotas : public virtual rt::Object {
public:
    virtual bool ObtemDadosCadastroRotas(int32_t lngPKCodigo, std::shared_ptr<rt::Collection>& colColecao,
                                         const std::shared_ptr<cCondicao>& strCondicao = nullptr) {
        return false;
    }
    virtual bool PreencheObjeto(const std::shared_ptr<ado::Recordset>& DBRecordSet, int32_t lngKey,
                                std::shared_ptr<rt::Collection>& colColecao) {
        return false;
    }
    virtual bool Excluir(const std::shared_ptr<dtoCadastroRotas>& CadastroRotas) { return false; }
    virtual bool Salvar(std::shared_ptr<rt::Collection>& colColecao, std::shared_ptr<dtoCadastroRotas>& CadastroRotas) {
        return false;
    }
    virtual bool ChamaExclusaoRegistro(const std::shared_ptr<dtoCadastroRotas>& CadastroRotas) { return false; }
};
