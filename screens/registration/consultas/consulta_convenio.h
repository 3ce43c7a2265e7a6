#pragma once
// The agreement-holder lookup (toolbar, grid after the fields; each row keyed by the agreement company's code
// followed by the holder's employee code, as the mapper stores them).

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <memory>
#include <string>

class cCtrlConsultaConvenio;
class cDPConveniado;

class consulta_convenio : public cTelaConsultaFamilia {
public:
    consulta_convenio();
    ~consulta_convenio() override;

    // In: the opener's object; out: the object of the row left with.
    std::shared_ptr<cDPConveniado> DPConveniado;

protected:
    cCtrlConsultaFamilia& Controlador() override;
    void Escolhido(const rt::ObjectPtr& objeto) override;
    std::string ChaveDaLinha(int linha) const override;

private:
    std::unique_ptr<cCtrlConsultaConvenio> ctrl_;
};
