#pragma once
// The employee lookup (toolbar, grid after the fields, focus on the condition; strCategoria limits the
// employee categories listed; Novo and Editar do nothing, F2 and F3 are ignored).

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <memory>
#include <string>

class cCtrlConsultaFuncionario;
class cDPFuncionario;

class consulta_funcionario : public cTelaConsultaFamilia {
public:
    consulta_funcionario();
    ~consulta_funcionario() override;

    // In: the opener's object; out: the object of the row left with.
    std::shared_ptr<::cDPFuncionario> cDPFuncionario;

    // The employee categories to list (set by the opener).
    std::string strCategoria;

protected:
    cCtrlConsultaFamilia& Controlador() override;
    void Escolhido(const rt::ObjectPtr& objeto) override;

private:
    std::unique_ptr<cCtrlConsultaFuncionario> ctrl_;
};
