#pragma once
// Contract of cUtilitariosCadastros (Fenrow), made by
// cCrdCadastros.CrieUtilitariosCadastros. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <memory>
#include <string>

#include <rt/Object.h>

class cDPEmpresas;
class cDPParametrosSistema;
class cDPUsuario;

class cIUtilitariosCadastros : public virtual rt::Object {
public:
    virtual bool ConsultaValidaReplicacao(const std::string& xtabela) { return false; }
    virtual std::shared_ptr<cDPEmpresas> CarregaDominioProblemaEmpresa() { return nullptr; }
    virtual std::shared_ptr<cDPParametrosSistema> CarregaDominioProblemaParametrosSistema(
        const std::shared_ptr<cDPEmpresas>& cDPEmpresa) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPUsuario> CarregaDominioProblemaUsuario() { return nullptr; }
};
