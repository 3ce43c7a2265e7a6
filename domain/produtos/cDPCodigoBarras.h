#pragma once
// One bar code of a product.

#include <memory>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPProduto.h>

class cDPCodigoBarras : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPProduto> DPProduto;  // a product of its own (the bar-code screens put per-code stock in it), not a back-reference
    std::string CodigoBarras;
};
