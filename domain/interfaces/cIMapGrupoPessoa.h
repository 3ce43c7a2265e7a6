#pragma once
// Contract of cMapGrupoPessoa (Jarnel), made by
// cCrdCadastros.CrieMapGrupoPessoa. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <memory>
#include <vector>

#include <rt/Object.h>

class cColecaoMetaDados;
class cDPMetaDados;
class dtoTelasConsulta;

class cIMapGrupoPessoa : public virtual rt::Object {
public:
    virtual bool ObtemDadosGrupoPessoa(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) { return false; }
    virtual void PreencheComboPesquisaGrupoPessoa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                  std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
};
