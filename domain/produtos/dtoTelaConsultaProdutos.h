#pragma once
// Options of the product lookup screen.

#include <cstdint>

#include <rt/Object.h>

class dtoTelaConsultaProdutos : public rt::Object {
public:
    bool ApenasComEstoque = false;
    bool AtivoEcommerce = false;
    int32_t ModoTrabalho = 0;  // eTipoModoTrabalho
    bool Apenasprodutosmarcados = false;
    bool ProdutosBalancaAutomatica = false;
};
