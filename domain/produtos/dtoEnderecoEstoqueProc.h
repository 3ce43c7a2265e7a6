#pragma once
// One product-and-address line of the address reprocessing screen.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class dtoEnderecoEstoqueProc : public rt::Object {
public:
    std::string ChaveColecao;  // built by MontaChaveColecao
    std::string CodigoProduto;
    std::string DescricaoProduto;
    float UnidadeProduto = 0;
    int32_t CodigoEnderecoEstoque = 0;
    std::string NomeEnderecoEstoque;
    double QtdeSaldoEndereco = 0;
    double QtdeMovimentoEndereco = 0;
    double QtdeDiferencaSaldoMovimento = 0;

    // Product code, ":" and the address key ("123:7"); changes nothing.
    std::string MontaChaveColecao(const std::string& strCodigoProduto, int32_t lngCodigoEnderecoEstoque);
};
