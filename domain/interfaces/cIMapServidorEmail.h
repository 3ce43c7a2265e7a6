#pragma once
// Contract of cMapServidorEmail (Jarnel), made by
// cCrdMovimento.CrieMapServidorEmail. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <memory>

#include <rt/Object.h>

class dtoTelasConsulta;

class cIMapServidorEmail : public virtual rt::Object {
public:
    virtual bool ObtemDadosServidorEmail(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) { return false; }
};
