#pragma once
// The height and width of one sold item.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPAlturaLarguraItem : public rt::Object {
public:
    int32_t Movimentacao = 0;
    int32_t CodigoItem = 0;  // the item line
    std::string TipoMovimento;
    std::string CodigoProduto;
    std::string DescricaoProduto;
    std::string Unidade;
    double Quantidade = 0;
    double Altura = 0;
    double Largura = 0;
    double Total = 0;
};
