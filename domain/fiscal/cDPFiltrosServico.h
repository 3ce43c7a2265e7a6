#pragma once
// Filters of the service-invoice report.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPFiltrosServico : public rt::Object {
public:
    int16_t TipoRelatorio = 0;
    std::string DataInicial;
    std::string DataFinal;
    int32_t CodigoCliente = 0;  // 0 for all clients
    std::string NomeCliente;
};
