#pragma once
// Contract of cMapParametrosAcessos (Jarnel), made by
// cCrdCadastros.CrieMapParametrosAcesso. It serves the host application.
// Creatable: every member does nothing and answers the empty value of its
// result, so a caller left without the implementing object can still call it.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cIMapParametrosAcesso : public virtual rt::Object {
public:
    virtual bool VerificaAcesso(int32_t lngEmpresa, uint8_t bytSistema, std::string& strNomeTela) { return false; }
};
