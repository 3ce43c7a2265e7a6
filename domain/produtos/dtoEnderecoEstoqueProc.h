#pragma once
// Uma linha produto e endereço da tela de reprocessamento de endereços.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class dtoEnderecoEstoqueProc : public rt::Object {
public:
    std::string ChaveColecao;  // feita por MontaChaveColecao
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
