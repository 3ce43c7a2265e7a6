/*
 * Flattens one movement into plain values, with product and address descriptions included, so a
 * row can be shown without loading either object. Rows are grouped in
 * cDPAgrupadorEnderecoEstoque::Itens.
 */
#pragma once
// One row of the address-movement report and lookup.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPResultadoMovEndEstoque : public rt::Object {
public:
    int32_t NumeroDocumento = 0;
    std::string CodigoProduto;
    std::string DescricaoProduto;
    int32_t CodigoEndereco = 0;
    std::string DescricaoEndereco;
    std::string Unidade;
    double Quantidade = 0;
    std::string Data;
    std::string TipoMovimentacao;
    double TotalSaidas = 0;
    double TotalEntradas = 0;
};
