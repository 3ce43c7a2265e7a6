/*
 * Carries one route and the Alterar flag, which stays false until the caller sets it.
 */
#pragma once
// Request of the route screen.

#include <memory>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/pessoas/cDPCadastroRotas.h>

class dtoCadastroRotas : public rt::Object {
public:
    bool Alterar = false;
    prop::CriadoNaLeitura<cDPCadastroRotas> DPCadastroRotas;
};
