#pragma once
// One bar code of a product.

#include <memory>
#include <string>

#include <rt/Object.h>

#include "Propriedades.h"

class cDPProduto;

class cDPCodigoBarras : public rt::Object {
public:
    prop::RefPaiCriadaNaLeitura<cDPProduto> DPProduto;
    std::string CodigoBarras;
};
