#pragma once
// A request to process the data of one store over a period.

#include <cstdint>

#include <rt/Date.h>
#include <rt/Object.h>

class dtoTelaProcDados : public rt::Object {
public:
    int32_t Empresa = 0;
    rt::Date DataInicial;
    rt::Date DataFinal;
};
