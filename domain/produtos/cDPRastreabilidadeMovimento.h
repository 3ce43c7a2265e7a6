/*
 * Links a traceability record to a document and its item by number, without pointers to them.
 */
#pragma once
// Movement of a traceability record.

#include <cstdint>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Object.h>

class cDPRastreabilidadeMovimento : public rt::Object {
public:
    int32_t Codigo = 0;
    int32_t Rastreabilidade = 0;
    std::string DataDocumento;
    int32_t Documento = 0;
    int32_t Movimento = 0;
    std::string Pessoa;
    int32_t ItemMovimento = 0;
    // The braces start it at the enum's zero value instead of leaving it undefined.
    ETipoMovimento TipoMovimento{};
    double Quantidade = 0;
};
