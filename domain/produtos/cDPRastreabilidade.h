/*
 * Describes one record with its initial and current quantities, both stored as given. Conferido
 * starts false, so a new record counts as unchecked.
 */
#pragma once
// Traceability record of a product.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPRastreabilidade : public rt::Object {
public:
    std::string ChaveColecao;
    int32_t Codigo = 0;
    std::string Identificador;
    std::string Data;
    std::string Produto;
    std::string DescricaoProduto;
    std::string Descricao;
    int32_t QtdRastreabilidades = 0;
    double QtdInicial = 0;
    double QtdAtual = 0;
    bool Conferido = false;
};
