#pragma once
// The rural contribution of one incoming invoice.

#include <cstdint>

#include <rt/Object.h>

class cDPFunRural : public rt::Object {
public:
    int32_t Codigo = 0;
    int32_t Empresa = 0;
    int32_t SequenciaEntrada = 0;
    int32_t ContaContabil = 0;
    double Aliquota = 0;
    double BaseCalculo = 0;
    double ValorFundo = 0;
};
