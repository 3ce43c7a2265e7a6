/*
 * Describes a line together with its group's code and name, kept as text, not as a cDPGrupo.
 */
#pragma once
// Product line.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPLinhaProduto : public rt::Object {
public:
    uint8_t Inativo = 0;
    int32_t Empresa = 0;
    int32_t ChaveColecao = 0;
    int32_t Codigo = 0;
    std::string Descricao;
    std::string IDGrupo;
    std::string NomeGrupo;
};
