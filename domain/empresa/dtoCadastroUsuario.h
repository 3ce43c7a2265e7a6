#pragma once
// Pedido da tela de cadastro de usuários.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

#include "Propriedades.h"

class dtoCadastroUsuario : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> colecao;
    bool Alterar = false;
};
