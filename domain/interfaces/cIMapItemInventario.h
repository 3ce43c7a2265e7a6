#pragma once
// Contract of cMapItemInventario (Jarnel), made by
// cCrdMovimento.CrieMapItemInventario. Creatable: every member does nothing and
// answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <memory>

#include <rt/Object.h>

class cDPInventario;
class cDPItemInventario;
class dtoTelasConsulta;

class cIMapItemInventario : public virtual rt::Object {
public:
    virtual bool BuscaSaldoInicialdoItem(std::shared_ptr<cDPItemInventario>& DPItemInventario) { return false; }
    virtual bool ObtemDadosItemInventario(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons,
                                          std::shared_ptr<cDPInventario>& DPInventario) {
        return false;
    }
};
