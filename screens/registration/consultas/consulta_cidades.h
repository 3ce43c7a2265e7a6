#pragma once
// The city lookup (button panel: Pesquisar, Limpar, Sair; no new or edit).

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <memory>

class cCtrlConsultaCidade;
class cDPCidades;

class consulta_cidades : public cTelaConsultaFamilia {
public:
    consulta_cidades();
    ~consulta_cidades() override;

    // In: the opener's object; out: the object of the row left with.
    std::shared_ptr<cDPCidades> cDPCidade;

protected:
    cCtrlConsultaFamilia& Controlador() override;
    void Escolhido(const rt::ObjectPtr& objeto) override;

private:
    std::unique_ptr<cCtrlConsultaCidade> ctrl_;
};
