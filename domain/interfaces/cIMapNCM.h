#pragma once
// Contract of cMapNCM (Jarnel), made by cCrdCadastros.CrieMapNCM. Creatable:
// every member does nothing and answers the empty value of its result, so a
// caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPNCM;
class cDPRetorno;

class cIMapNCM : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPRetorno> Excluir(std::shared_ptr<cDPNCM>& dpNCM) { return nullptr; }
    virtual std::shared_ptr<cDPRetorno> Criar(std::shared_ptr<cDPNCM>& dpNCM) { return nullptr; }
    virtual std::shared_ptr<cDPRetorno> Editar(std::shared_ptr<cDPNCM>& dpNCM) { return nullptr; }
    virtual std::shared_ptr<cDPNCM> ObterRegistro(int32_t& lngCodigo) { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObtenhaNCM(std::string& strFiltro, std::string& strCondicao,
                                                       int32_t& lngQtdeRegistros) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPNCM> BuscaRegistroPorNCM(std::string& strNCM) { return nullptr; }
    virtual double ObtenhaValorImposto(std::string& strNCM, int16_t& origem, std::string& tipo) { return 0; }
};
