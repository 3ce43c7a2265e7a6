/*
 * Joins one product to one price list and gives the pair its retail and wholesale prices. Each
 * markup is stored beside its price, and setting one does not update the other.
 */
#pragma once
// Price of one product in one price list.

#include <cstdint>
#include <memory>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPListaPreco.h>
#include <domain/produtos/cDPProduto.h>

class cDPPrecoProdutoLista : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPListaPreco> DPListaPreco;
    prop::CriadoNaLeitura<cDPProduto> DPProduto;
    double PrecoVarejo = 0;
    double MarkupVarejo = 0;
    double PrecoAtacado = 0;
    double MarkupAtacado = 0;
    int32_t ChaveColecao = 0;
};
