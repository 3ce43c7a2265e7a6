/*
 * Describes one batch with its supplier, dates and quantities, and points back to the product that
 * lists it.
 */
#pragma once
// One batch of a product.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/pessoas/cDPfornecedor.h>

class cDPProduto;

class cDPLote : public rt::Object {
public:
    int32_t FKMovimentoLote = 0;
    prop::CriadoNaLeitura<cDPfornecedor> DPFornecedor;
    rt::Currency QtdEstoque;
    std::string NumeroLote;
    rt::Date DataVencimento;
    rt::Currency Quantidade;
    // Turned to text, this is the batch's key in cDPProduto::colLotes, so set it before
    // AdicioneLote: two batches left at 0 would both ask for key "0".
    int32_t Identificador = 0;
    rt::Date DataFabricacao;
    rt::Currency PrecoConsumidor;
    prop::RefPaiCriadaNaLeitura<cDPProduto> DPProduto;  // linked by cDPProduto::AdicioneLote
    int32_t MovimentoLote = 0;
};
