#pragma once
// The row the user chose in a lookup screen.

#include <string>

#include <rt/Object.h>

class cDPRetornoConsulta : public rt::Object {
public:
    std::string Codigo;
    std::string Descricao;
};
