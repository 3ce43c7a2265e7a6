#pragma once
// The ledger-account lookup (toolbar; no new or edit: its buttons and keys do nothing).

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <memory>

class cCtrlConsultaPlanoContas;
class cDPPlanoConta;

class consulta_planocontas : public cTelaConsultaFamilia {
public:
    consulta_planocontas();
    ~consulta_planocontas() override;

    // In: the opener's object; out: the object of the row left with.
    std::shared_ptr<::cDPPlanoConta> cDPPlanoConta;

protected:
    cCtrlConsultaFamilia& Controlador() override;
    void Escolhido(const rt::ObjectPtr& objeto) override;

private:
    std::unique_ptr<cCtrlConsultaPlanoContas> ctrl_;
};
