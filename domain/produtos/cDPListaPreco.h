/*
 * Identifies a list only; the prices themselves are in cDPPrecoProdutoLista.
 */
#pragma once
// Price list.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPListaPreco : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string Descricao;
    std::string Observacao;
    int32_t ChaveColecao = 0;
};
