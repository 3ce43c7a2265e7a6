#pragma once
// Contract of cMapUsuario (Jarnel), made by
// cCrdCadastros.CrieMapCadastroUsuario. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <memory>
#include <vector>

#include <rt/Object.h>

class cColecaoMetaDados;
class cDPMetaDados;
class cDPUsuario;
class dtoCadastroUsuario;
class dtoTelasConsulta;

class cIMapCadastroUsuario : public virtual rt::Object {
public:
    virtual bool ObtemDadosUsuario(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) { return false; }
    virtual bool Excluir(const std::shared_ptr<cDPUsuario>& cDPUsuarios) { return false; }
    virtual bool Salvar(const std::shared_ptr<dtoCadastroUsuario>& dtoCadUsuario) { return false; }
    virtual bool ChamaExclusaoRegistro(const std::shared_ptr<cDPUsuario>& cDPUsuarios) { return false; }
    virtual void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                       std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
    virtual bool PreencheDPUsuario(std::shared_ptr<cDPUsuario>& DPUsuario) { return false; }
};
