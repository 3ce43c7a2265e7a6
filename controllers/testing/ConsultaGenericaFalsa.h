#pragma once
// The registration display as the goal and commission controllers meet it:
// the generic lookup dialog answers with a scripted choice (none: the user
// left it, which the real dialog answers as an empty choice) and records the
// kinds it was opened for. A test holds one for its whole run.

#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <com/Registry.h>

#include <memory>
#include <string>
#include <vector>

class DisplayConsultaGenericaFalso : public cIDisplayCadastros {
public:
    std::vector<eConsultaCadastro> consultas;
    std::vector<bool> inativos;
    std::shared_ptr<cDPRetornoConsulta> escolha;

    std::shared_ptr<cDPRetornoConsulta> ConsultasCadastros(eConsultaCadastro& eConsulta,
                                                           RefOpcional<bool> bolMostrarInativo) override {
        consultas.push_back(eConsulta);
        inativos.push_back(bolMostrarInativo());
        auto r = std::make_shared<cDPRetornoConsulta>();
        if (escolha) *r = *escolha;
        return r;
    }
};

class ConsultaGenericaFalsa {
public:
    std::shared_ptr<DisplayConsultaGenericaFalso> display = std::make_shared<DisplayConsultaGenericaFalso>();

    void Escolhe(const std::string& codigo, const std::string& descricao) {
        display->escolha = std::make_shared<cDPRetornoConsulta>();
        display->escolha->Codigo = codigo;
        display->escolha->Descricao = descricao;
    }
    DisplayConsultaGenericaFalso* operator->() { return display.get(); }

private:
    com::ScopedClassRegistration registro_{"Fenrow.cDisplayCadastros",
                                           [d = display] { return rt::ObjectPtr(d); }};
};
