#pragma once
// Contract of cMapCadPOS (Jarnel), made by cCrdCadastros.CrieMapCadPOS.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <memory>
#include <vector>

#include <rt/Object.h>

class cColecaoMetaDados;
class cDPCadastroPOS;
class cDPMetaDados;
class dtoCadastroPOS;
class dtoTelasConsulta;

class cIMapCadastroPOS : public virtual rt::Object {
public:
    virtual bool ObtemDadosPOS(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) { return false; }
    virtual bool Excluir(const std::shared_ptr<cDPCadastroPOS>& cDPCadPOS) { return false; }
    virtual bool Salvar(const std::shared_ptr<dtoCadastroPOS>& dtoCadPOS) { return false; }
    virtual bool ChamaExclusaoRegistro(const std::shared_ptr<cDPCadastroPOS>& DPCadastroPOS) { return false; }
    virtual void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                       std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
};
