#pragma once
// Filter of the earlier goal report.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPFiltrosMetas : public rt::Object {
public:
    int32_t Empresa = 0;
    int32_t Meta = 0;  // the goal chosen
    std::string DataInicial;
    std::string DataFinal;
    int16_t DiasCorridos = 0;  // days elapsed in the period
    int16_t DiasFaltantes = 0;
    int16_t TotalDias = 0;
    // The chosen codes; an empty list means no restriction.
    std::shared_ptr<rt::Collection> Produtos = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> Fornecedores = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> Vendedores = std::make_shared<rt::Collection>();
};
