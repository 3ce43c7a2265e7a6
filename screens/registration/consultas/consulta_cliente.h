#pragma once
// The client lookup (toolbar; Novo and Editar are accepted and open nothing).
// Its code column sorts by number on a header click.

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <memory>

class cCtrlConsultaCliente;
class cDPCliente;

class consulta_cliente : public cTelaConsultaFamilia {
public:
    consulta_cliente();
    ~consulta_cliente() override;

    // In: the opener's object; out: the object of the row left with.
    std::shared_ptr<cDPCliente> DPCliente;

protected:
    cCtrlConsultaFamilia& Controlador() override;
    void Escolhido(const rt::ObjectPtr& objeto) override;
    void Form_Load() override;

private:
    std::unique_ptr<cCtrlConsultaCliente> ctrl_;
};
