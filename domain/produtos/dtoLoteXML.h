#pragma once
// Batches of one product taken from an XML document.

#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class dtoLoteXML : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> ColecaoLotes;
    bool ProdutoCadastrado = false;
    std::string CodigoProduto;
};
