#pragma once
// Filters of the rural-contribution report.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPFiltrosEntradasFunRural : public rt::Object {
public:
    bool UtilizarBeneficio = false;
    int32_t Nota = 0;  // 0 for all
    int32_t Fornecedor = 0;  // 0 for all
    std::string DataInicial;
    std::string DataFinal;
    std::string TipoData;  // issue or entry
};
