/*
 * Plain record of a group, its code and company zero until set.
 */
#pragma once
// Person group.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPGrupoPessoa : public rt::Object {
public:
    std::string Descricao;
    int32_t Codigo = 0;
    int32_t Empresa = 0;
};
