/*
 * Plain record that sets a company and an employee side by side, each as number and name.
 */
#pragma once
// Member of an agreement.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPConveniado : public rt::Object {
public:
    uint8_t Inativo = 0;
    int32_t IDEmpConveniada = 0;
    std::string NomeEmpConveniada;
    int32_t CodigoFuncConveniado = 0;
    std::string NomeFuncConveniado;
};
