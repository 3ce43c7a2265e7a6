#pragma once
// Contract of cMapBalanco (Jarnel), made by cCrdMovimento.CrieMapBalanco.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <memory>
#include <vector>

#include <domain/estoque/dtoRelBalanco.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Object.h>

class cColecaoMetaDados;
class cDPBalanco;
class cDPMetaDados;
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
    // The report's items as they print, in the same order; nothing where
    // they could not be read. An object that only loads the stock-taking
    // hands its items.
    virtual std::shared_ptr<LinhasRelatorio> LinhasRelBalanco(std::shared_ptr<dtoRelBalanco>& RelBalanco) {
        if (!RelBalanco || !ConcatenaDadosRelBalanco(RelBalanco)) return nullptr;
        return std::make_shared<LinhasDaColecao>(RelBalanco->DPBalanco()->ItemBalanco(), true);
    }
};
