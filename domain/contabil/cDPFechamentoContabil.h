#pragma once
// Accounting period closing.

#include <cstdint>
#include <string>

#include <rt/Date.h>
#include <rt/Object.h>

class cDPFechamentoContabil : public rt::Object {
public:
    int32_t Codigo = 0;
    int32_t Empresa = 0;
    rt::Date DataInicial;
    rt::Date DataFinal;
    rt::Date DataFechamento;
    bool Fechado = false;
    bool Substituido = false;
    int32_t Usuario = 0;
    std::string Observacoes;
};
