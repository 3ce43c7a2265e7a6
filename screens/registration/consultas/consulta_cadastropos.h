#pragma once
// The card-terminal lookup, opened only for maintenance (toolbar; three
// search fields; its new and edit actions open the terminal screen).

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <memory>

class cCtrlConsultaCadPOS;
class cDPCadastroPOS;

class consulta_cadastropos : public cTelaConsultaFamilia {
public:
    consulta_cadastropos();
    ~consulta_cadastropos() override;

    // Out: the object of the row left with.
    std::shared_ptr<cDPCadastroPOS> cDPCadPOS;

protected:
    cCtrlConsultaFamilia& Controlador() override;
    void Escolhido(const rt::ObjectPtr& objeto) override;
    void ChamaTelaNovo(const std::string& codigo, uint8_t modal) override;
    bool EditaNoDuploClique() const override { return true; }

private:
    std::unique_ptr<cCtrlConsultaCadPOS> ctrl_;
};
