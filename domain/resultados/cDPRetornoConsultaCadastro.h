#pragma once
// The row chosen in the outside component's lookup.

#include <string>

#include <rt/Object.h>

class cDPRetornoConsultaCadastro : public rt::Object {
public:
    std::string Codigo;
    std::string Descricao;
};
