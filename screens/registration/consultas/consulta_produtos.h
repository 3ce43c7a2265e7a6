#pragma once
// The product lookup (toolbar; eleven search fields although the controller
// returns thirteen; no new or edit). The opener may set the request's tipo
// (the product type) and bytStatus (accepted, not used by the search).

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <cstdint>
#include <memory>

class cCtrlConsultaProdutos;
class cDPProduto;

class consulta_produtos : public cTelaConsultaFamilia {
public:
    consulta_produtos();
    ~consulta_produtos() override;

    // In: the opener's object; out: the object of the row left with.
    std::shared_ptr<::cDPProduto> cDPProduto;
    uint8_t bytStatus = 0;

protected:
    cCtrlConsultaFamilia& Controlador() override;
    void Escolhido(const rt::ObjectPtr& objeto) override;

private:
    std::unique_ptr<cCtrlConsultaProdutos> ctrl_;
};
