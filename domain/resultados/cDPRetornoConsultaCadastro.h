#pragma once
// A linha escolhida na consulta do componente externo.

#include <string>

#include <rt/Object.h>

class cDPRetornoConsultaCadastro : public rt::Object {
public:
    std::string Codigo;
    std::string Descricao;
};
