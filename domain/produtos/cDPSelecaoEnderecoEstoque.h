/*
 * Pairs a product with the address picked for it and carries the data of the movement line along
 * with the choice.
 */
#pragma once
// Address chosen for one movement line.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPProduto.h>

class cDPSelecaoEnderecoEstoque : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPProduto> DPProduto;
    prop::CriadoNaLeitura<cDPEnderecoEstoque> DPEnderecoEstoque;
    double Quantidade = 0;
    uint8_t TipoMovimento = 0;  // ETipoMovimento
    int32_t IdMovimento = 0;
    double QuantidadeMovimento = 0;
    double PrecoUnitarioMovimento = 0;
    double ValorTotalMovimento = 0;
    int32_t CodListaMovimento = 0;
    std::string TipoPrecoMovimento;
    // Starts at 0, not 1, so set it before multiplying by it: 5 times 0 gives 0.
    double FatorConversao = 0;
    bool LiberaEstoque = false;
};
