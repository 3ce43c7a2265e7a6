#pragma once
// The bank-holder lookup (toolbar, grid laid out after the fields; Novo and Editar do nothing, F2 and F3 are ignored).

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <memory>
#include <string>

class cCtrlConsultaPortador;
class cDPPortador;

class consulta_portador : public cTelaConsultaFamilia {
public:
    consulta_portador();
    ~consulta_portador() override;

    // In: the opener's object; out: the object of the row left with.
    std::shared_ptr<::cDPPortador> cDPPortador;

protected:
    cCtrlConsultaFamilia& Controlador() override;
    void Escolhido(const rt::ObjectPtr& objeto) override;

private:
    std::unique_ptr<cCtrlConsultaPortador> ctrl_;
};
