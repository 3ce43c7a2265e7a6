/*
 * Carries one product line, a collection and a flag that starts false, with no logic of its own.
 */
#pragma once
// Request of the product-line screen.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPLinhaProduto.h>

class dtoTelaLinhaProduto : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> colecao;
    bool Alterar = false;
    prop::CriadoNaLeitura<cDPLinhaProduto> DPLinhaProduto;
};
