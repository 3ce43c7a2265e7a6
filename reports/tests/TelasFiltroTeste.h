#pragma once
// What the report screens' tests read and script alike: a list's entries
// as one text ("a|b|c") and the registration lookup screen answering a
// fixed choice (none while its code is empty), with the kinds it was asked.
//
//     auto consulta = std::make_shared<ConsultaFalsa>();
//     com::ScopedClassRegistration r{"Fenrow.cDisplayCadastros", [consulta] { return rt::ObjectPtr(consulta); }};

#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <ui/Controls.h>

#include <memory>
#include <string>
#include <vector>

inline std::string Itens(const ui::ListControl& lista) {
    std::string r;
    for (int i = 0; i < lista.ListCount(); ++i) r += (i ? "|" : "") + lista.List(i);
    return r;
}

class ConsultaFalsa : public cIDisplayCadastros {
public:
    std::shared_ptr<cDPRetornoConsulta> ConsultasCadastros(eConsultaCadastro& eConsulta, RefOpcional<bool>) override {
        tipos.push_back(static_cast<int>(eConsulta));
        auto r = std::make_shared<cDPRetornoConsulta>();
        r->Codigo = codigo;
        r->Descricao = descricao;
        return r;
    }
    std::string codigo, descricao;
    std::vector<int> tipos;
};
