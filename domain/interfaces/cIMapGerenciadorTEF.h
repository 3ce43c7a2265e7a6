#pragma once
// Contract of cMapGerenciadorTEF (Jarnel), made by
// cCrdCadastros.CrieMapGerenciadorTEF. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPGerenciadorTEF;

class cIMapGerenciadorTEF : public virtual rt::Object {
public:
    virtual bool InserirGerenciador(std::shared_ptr<cDPGerenciadorTEF>& DPGerenciadorTEF) { return false; }
    virtual bool AlterarGerenciador(std::shared_ptr<cDPGerenciadorTEF>& DPGerenciadorTEF) { return false; }
    virtual bool ExcluirGerenciador(int32_t& lngCodigo) { return false; }
    virtual std::shared_ptr<rt::Collection> ObterGerenciadores(std::string& strCampo, std::string& strCriterio,
                                                               std::string& strFiltro) {
        return nullptr;
    }
};
