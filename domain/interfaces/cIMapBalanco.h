#pragma once
// Contract of cMapBalanco (Jarnel), made by cCrdMovimento.CrieMapBalanco.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <memory>
#include <vector>

#include <rt/Object.h>

class cColecaoMetaDados;
class cDPBalanco;
class cDPMetaDados;
class dtoRelBalanco;
class dtoTelasConsulta;

class cIMapBalanco : public virtual rt::Object {
public:
    virtual bool ObtemBalanco(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) { return false; }
    virtual void PreencheComboPesquisaBalanco(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                              std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual bool ObtemDadosItemBalanco(std::shared_ptr<cDPBalanco>& DPBalanco) { return false; }
    virtual void PreencheCBOPesqRelBalanco(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                           std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual bool ConcatenaDadosRelBalanco(std::shared_ptr<dtoRelBalanco>& RelBalanco) { return false; }
};
