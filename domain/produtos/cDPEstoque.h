/*
 * Holds the separate quantities of a product side by side; none is derived from another here.
 */
#pragma once
// Stock quantities of one product.

#include <memory>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPProduto;

class cDPEstoque : public rt::Object {
public:
    // The leading :: is needed because the member has the same name as the class and hides it
    // inside this scope.
    prop::RefPaiCriadaNaLeitura<::cDPProduto> cDPProduto;  // linked by cDPProduto::DPEstoque
    rt::Currency Quantidade;
    rt::Currency QuantidadeTransito;
    rt::Currency QuantidadeProducao;
    rt::Currency QuantidadeReserva;
    rt::Currency QuantidadeExecessoFalta;
    rt::Currency QuantidadeRastreabilidade;
};
