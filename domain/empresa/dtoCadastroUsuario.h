#pragma once
// Request of the user registration screen.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class dtoCadastroUsuario : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> colecao;
    bool Alterar = false;
};
