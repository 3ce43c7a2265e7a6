#pragma once
// No class of the system implements this contract; it serves the host
// application. Creatable: every member does nothing and answers the empty value
// of its result.

#include <memory>

#include <rt/Object.h>

class dtoTelasConsulta;

class cIMapMenuAcessos : public virtual rt::Object {
public:
    virtual bool ObtemDadosMenuAcessoSistema(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) { return false; }
};
