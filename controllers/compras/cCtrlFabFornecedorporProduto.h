#pragma once
// The suppliers and manufacturers of one product, added to the product
// object by their mappers (supplier code, the supplier's own product code,
// the main flag; manufacturer code and main flag).

#include <rt/Object.h>

#include <memory>

class cDPProduto;

class cCtrlFabFornecedorporProduto : public rt::Object {
public:
    bool RetornaFornecedorProduto(std::shared_ptr<cDPProduto>& DPProduto);
    bool RetornaFabricanteProduto(std::shared_ptr<cDPProduto>& DPProduto);
};
