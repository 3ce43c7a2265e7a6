/*
 * Keeps the product's code and description as text, so a later change to the cDPProduto does not
 * show here.
 */
#pragma once
// A product in a presentation group.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPGrupoApresentacaoItem : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> ColecaoUnidades;
    int32_t IdentificadorItem = 0;
    std::string IDProduto;
    std::string DescricaoProduto;
};
