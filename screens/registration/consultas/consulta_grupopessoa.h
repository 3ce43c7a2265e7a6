#pragma once
// The person-group lookup (toolbar; its new and edit actions open the person-group screen).

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <memory>

class cCtrlConsultaGrupoPessoa;
class cDPGrupoPessoa;

class consulta_grupopessoa : public cTelaConsultaFamilia {
public:
    consulta_grupopessoa();
    ~consulta_grupopessoa() override;

    // In: the opener's object; out: the object of the row left with.
    std::shared_ptr<cDPGrupoPessoa> cDPGrupoPessoas;

protected:
    cCtrlConsultaFamilia& Controlador() override;
    void Escolhido(const rt::ObjectPtr& objeto) override;
    void ChamaTelaNovo(const std::string& codigo, uint8_t modal) override;
    bool EditaNoDuploClique() const override { return true; }

private:
    std::unique_ptr<cCtrlConsultaGrupoPessoa> ctrl_;
};
