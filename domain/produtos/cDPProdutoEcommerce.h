/*
 * Keeps the online shop's own measures, name and stock of a product; Estoque is separate from the
 * quantities in cDPEstoque.
 */
#pragma once
// E-commerce data of one product.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPProdutoEcommerce : public rt::Object {
public:
    uint8_t DisponivelEcommerce = 0;
    uint8_t InativoEcommerce = 0;
    double Altura = 0;
    double Comprimento = 0;
    double Diametro = 0;
    double Largura = 0;
    double Peso = 0;
    double Estoque = 0;
    double QuantidadeMinima = 0;
    std::string Formato;
    std::string Nome;
    std::string FreteGratis;
    // A flag here, unlike the amount of the same name in cDPProduto.
    bool PrecoCusto = false;
};
