#pragma once
// Options of the product lookup screen.

#include <rt/Object.h>

#include <domain/produtos/eTipoModoTrabalho.h>

class dtoTelaConsultaProdutos : public rt::Object {
public:
    bool ApenasComEstoque = false;
    bool AtivoEcommerce = false;
    // The empty braces start it at 0, which matches none of the named modes 1 to 5.
    eTipoModoTrabalho ModoTrabalho{};
    bool Apenasprodutosmarcados = false;
    bool ProdutosBalancaAutomatica = false;
};
