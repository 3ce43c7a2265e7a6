#pragma once
// Pedido da tela de rotas.

#include <memory>

#include <rt/Object.h>

#include "Propriedades.h"
#include "pessoas/cDPCadastroRotas.h"

class dtoCadastroRotas : public rt::Object {
public:
    bool Alterar = false;
    prop::CriadoNaLeitura<cDPCadastroRotas> DPCadastroRotas;
};
