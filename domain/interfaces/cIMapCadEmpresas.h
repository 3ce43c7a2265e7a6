#pragma once
// Contract of cMapEmpresas (Jarnel), made by cCrdCadastros.CrieMapCadEmpresa.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <rt/Collection.h>
#include <rt/Object.h>

class cColecaoMetaDados;
class cDPEmpresas;
class cDPMetaDados;
class dtoTelasConsulta;

class cIMapCadEmpresas : public virtual rt::Object {
public:
    virtual bool ObtemDadosEmpresa(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, uint8_t bytBuscaOrcamento = 0) {
        return false;
    }
    virtual bool Excluir(int32_t& lngEmpresa, std::string& strNome) { return false; }
    virtual bool Salvar(std::shared_ptr<rt::Collection>& colColecao, bool& bolAlterar, bool& bolNumeracaoBD) {
        return false;
    }
    virtual bool PreencheDPEmpresa(std::shared_ptr<cDPEmpresas>& cDPEmpresa) { return false; }
    virtual void PreencheComboPesquisaEmpresa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                              std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual std::shared_ptr<rt::Collection> ObterEmpresas(std::string& strCampo, std::string& strCriterio,
                                                          std::string& strFiltro) {
        return nullptr;
    }
};
