#pragma once
// Contract of cMapTipoServico (Jarnel), made by
// cCrdCadastros.CrieMapTipoServico. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPRetorno;
class cDPTipoServico;

class cIMapTipoServico : public virtual rt::Object {
public:
    virtual std::shared_ptr<cDPRetorno> Excluir(std::shared_ptr<cDPTipoServico>& DPTipoServico) { return nullptr; }
    virtual std::shared_ptr<cDPRetorno> Criar(std::shared_ptr<cDPTipoServico>& DPTipoServico) { return nullptr; }
    virtual std::shared_ptr<cDPRetorno> Editar(std::shared_ptr<cDPTipoServico>& DPTipoServico) { return nullptr; }
    virtual std::shared_ptr<cDPTipoServico> ObterRegistro(int32_t& lngCodigo) { return nullptr; }
    virtual std::shared_ptr<rt::Collection> ObtenhaCodigoListaServico(std::string& strFiltro, std::string& strCondicao,
                                                                      int32_t& lngQtdeRegistros) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPTipoServico> BuscaRegistroPorCodigoListaServico(std::string& strCodigoListaServico) {
        return nullptr;
    }
};
