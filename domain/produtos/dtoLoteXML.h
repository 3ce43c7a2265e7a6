#pragma once
// Lotes de um produto tirados de um XML.

#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include "Propriedades.h"

class dtoLoteXML : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> ColecaoLotes;
    bool ProdutoCadastrado = false;
    std::string CodigoProduto;
};
