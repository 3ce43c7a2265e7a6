#pragma once
// Contract of cMapCredenciadora (Jarnel), made by
// cCrdCadastros.CrieMapCredenciadora. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPCredenciadora;

class cIMapCredenciadora : public virtual rt::Object {
public:
    virtual bool Inserir(std::shared_ptr<cDPCredenciadora>& DPCredenciadora) { return false; }
    virtual bool Alterar(std::shared_ptr<cDPCredenciadora>& DPCredenciadora) { return false; }
    virtual bool Excluir(int32_t& lngCodigo) { return false; }
    virtual std::shared_ptr<rt::Collection> ObterCredenciadoras(std::string& strCampo, std::string& strCriterio,
                                                                std::string& strFiltro) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPCredenciadora> Obter(int32_t& lngCodigo) { return nullptr; }
};
