#pragma once
// A linha escolhida numa tela de consulta.

#include <string>

#include <rt/Object.h>

class cDPRetornoConsulta : public rt::Object {
public:
    std::string Codigo;
    std::string Descricao;
};
