#pragma once
// The suppliers (fornecedor_produtos) and manufacturers
// (fabricante_produtos) of a product in its company, each filled through
// the person mapper and added to the product under its code.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapFabricanteProdutos.h>
#include <domain/interfaces/cIMapFornecedProdutos.h>

#include <memory>

class cDPProduto;

class cMapFornecedProdutos : public cMapeador, public cIMapFornecedProdutos {
public:
    cMapFornecedProdutos();
    // Each supplier row in order, inactive suppliers filled too, with the
    // supplier's own code for the product and the main-supplier flag. True
    // when there was a row; False also when one supplier came twice.
    bool ObtemFornecedorProdutos(std::shared_ptr<cDPProduto>& DPProduto) override;
};

class cMapFabricanteProduto : public cMapeador, public cIMapFabricanteProdutos {
public:
    cMapFabricanteProduto();
    // As the suppliers, with the main-manufacturer flag.
    bool ObtemFabricanteProdutos(std::shared_ptr<cDPProduto>& DPProduto) override;
};
