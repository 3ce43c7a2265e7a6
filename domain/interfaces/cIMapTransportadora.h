#pragma once
// Contract of cMapTransportadora (Jarnel), made by
// cCrdCadastros.CrieMapTransportadora. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <memory>
#include <string>
#include <vector>

#include <rt/Object.h>

class cColecaoMetaDados;
class cDPMetaDados;
class cDPTransportadora;
class dtoTelasConsulta;

class cIMapTransportadora : public virtual rt::Object {
public:
    virtual bool ObtemDadosTransportadora(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) { return false; }
    virtual void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                       std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual std::shared_ptr<cDPTransportadora> ObterTransportadora(std::string& strCodigo) { return nullptr; }
};
