#pragma once
// Contract of cMapEnvioCobrancaAut (Jarnel), made by
// cCrdMovimento.CrieMapEnvioCobrancaAut. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <memory>
#include <vector>

#include <rt/Collection.h>
#include <rt/Object.h>

class cColecaoMetaDados;
class cDPEnvioCobrancaAut;
class cDPMetaDados;
class dtoTelasConsulta;

class cIMapEnvioCobrancaAut : public virtual rt::Object {
public:
    virtual bool Excluir(const std::shared_ptr<cDPEnvioCobrancaAut>& DPEnvioCobAut) { return false; }
    virtual bool Salvar(const std::shared_ptr<rt::Collection>& colEnvioCobr) { return false; }
    virtual void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                       std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual bool ObtemDadosTitulosEnviadoCobrancaAut(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) {
        return false;
    }
};
