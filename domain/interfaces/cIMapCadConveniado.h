#pragma once
// Contract of cMapConvenio (Jarnel), made by cCrdCadastros.CrieMapConveniado.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <memory>
#include <vector>

#include <rt/Object.h>

class cColecaoMetaDados;
class cDPConveniado;
class cDPMetaDados;
class dtoTelasConsulta;

class cIMapCadConveniado : public virtual rt::Object {
public:
    virtual bool ObtemDadosConvenio(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) { return false; }
    virtual void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                       std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual bool PreencheDPConvenio(std::shared_ptr<cDPConveniado>& DPConvenio, bool bolBuscaInativo = false) {
        return false;
    }
};
