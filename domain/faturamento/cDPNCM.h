#pragma once
// Mercosur nomenclature code.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPNCM : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string NCM;
    std::string Descricao;
    double AliquotaNacional = 0;
    double AliquotaInternacional = 0;
    double AliquotaEstadual = 0;
    int32_t ChaveColecao = 0;
};
