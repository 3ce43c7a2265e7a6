#pragma once
// The carrier lookup (toolbar, grid laid out after the fields; Novo and Editar do nothing, F2 and F3 are ignored).

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <memory>

class cCtrlConsultaTransportadora;
class cDPTransportadora;

class consulta_transportadora : public cTelaConsultaFamilia {
public:
    consulta_transportadora();
    ~consulta_transportadora() override;

    // In: the opener's object; out: the object of the row left with.
    std::shared_ptr<cDPTransportadora> cDPTransportadoras;

protected:
    cCtrlConsultaFamilia& Controlador() override;
    void Escolhido(const rt::ObjectPtr& objeto) override;

private:
    std::unique_ptr<cCtrlConsultaTransportadora> ctrl_;
};
