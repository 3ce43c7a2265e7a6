#pragma once
// Request of the route screen.

#include <memory>

#include <rt/Object.h>

#include "Propriedades.h"
#include "pessoas/cDPCadastroRotas.h"

class dtoCadastroRotas : public rt::Object {
public:
    bool Alterar = false;
    prop::CriadoNaLeitura<cDPCadastroRotas> DPCadastroRotas;
};
