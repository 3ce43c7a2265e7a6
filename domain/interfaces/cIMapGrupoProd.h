#pragma once
// Contract of cMapGrupoProd (Jarnel), made by
// cCrdCadastros.CrieMapGrupoProduto. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <rt/Object.h>

class cColecaoMetaDados;
class cDPMetaDados;
class dtoTelasConsulta;

class cIMapGrupoProd : public virtual rt::Object {
public:
    virtual bool ObtemDadosGrupo(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, uint8_t bytStatus = 0) {
        return false;
    }
    virtual void PreencheComboPesquisaGrupoProd(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual bool VerificarExistenciaGrupo(std::string& strCodigo) { return false; }
};
