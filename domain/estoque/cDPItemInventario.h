#pragma once
// One product of an inventory.

#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPProduto.h>

class cDPInventario;

class cDPItemInventario : public rt::Object {
public:
    std::string FkProduto;  // the product's code
    rt::Currency FkInventario;  // the inventory's key
    bool Alterado = false;  // the user changed the line
    rt::Currency Quantidade;
    prop::CriadoNaLeitura<cDPProduto> DPProduto;
    rt::Currency PrecoCusto;
    rt::Currency PrecoCustoAnterior;  // before the change
    rt::Currency PrecoCustoMedio;
    rt::Currency PrecoCustoMedioAnterior;
    rt::Currency QuantidadeProducao;  // quantity in production
    rt::Currency PrecoCompra;
    prop::RefPaiCriadaNaLeitura<cDPInventario> DPInventario;  // linked by cDPInventario::AdicioneItemInventario
};
