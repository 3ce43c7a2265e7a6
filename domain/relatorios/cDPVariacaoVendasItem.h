#pragma once
// One client of the sales variation report.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPVariacaoVendasItem : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string Nome;
    std::string NomeFantasia;
    std::string Observacoes;
    std::string Telefone;
    std::string Aniversario;
    std::string DataUltimaCompra;
    int16_t QtdDias = 0;  // days since the last purchase
    double ValorUltimaCompra = 0;
    double ValorMaiorCompra = 0;
    bool Ativo = false;
};
