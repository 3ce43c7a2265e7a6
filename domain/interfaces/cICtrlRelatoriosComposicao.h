#pragma once
// No class of the system implements this contract; it serves the host
// application. Creatable: every member does nothing and answers the empty value
// of its result.

#include <memory>

#include <rt/Object.h>

class cDPComposicaoDados;
class cDPEmpresas;

class cICtrlRelatoriosComposicao : public virtual rt::Object {
public:
    virtual bool ImprimeActive(std::shared_ptr<cDPComposicaoDados>& DPFiltros,
                               std::shared_ptr<cDPEmpresas>& DPEmpresa) {
        return false;
    }
};
