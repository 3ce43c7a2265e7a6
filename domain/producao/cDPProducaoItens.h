#pragma once
// One raw material of a production stage.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPProducaoItens : public rt::Object {
public:
    int32_t CodigoProduto = 0;
    std::string DescricaoProduto;
    std::string Unidade;
    double Quantidade = 0;  // the quantity used
    double QuantidadeComposicao = 0;  // the quantity of the recipe
    double Diferenca = 0;
    double QuantidadeSobra = 0;  // leftover
    double QuantidadePerda = 0;  // loss
    double TotalCusto = 0;
    std::shared_ptr<rt::Collection> Lotes;  // cDPLote used
};
