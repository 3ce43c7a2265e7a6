/*
 * Places one field by order number and by start and end position; all are 0 until set.
 */
#pragma once
// One field of an import layout.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPLayoutImportacaoRastCampo : public rt::Object {
public:
    int32_t Identificador = 0;
    int32_t CodigoCampo = 0;
    std::string NomeCampo;
    int32_t NumeroOrdem = 0;
    int32_t PosicaoInicial = 0;
    int32_t PosicaoFinal = 0;
};
