#pragma once
// The manufacturer lookup (toolbar; Novo and Editar are accepted and open nothing).

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <memory>
#include <string>

class cCtrlConsultaFabricante;
class cDPFabricante;

class consulta_fabricante : public cTelaConsultaFamilia {
public:
    consulta_fabricante();
    ~consulta_fabricante() override;

    // In: the opener's object; out: the object of the row left with.
    std::shared_ptr<cDPFabricante> DPFabricante;

protected:
    cCtrlConsultaFamilia& Controlador() override;
    void Escolhido(const rt::ObjectPtr& objeto) override;

private:
    std::unique_ptr<cCtrlConsultaFabricante> ctrl_;
};
