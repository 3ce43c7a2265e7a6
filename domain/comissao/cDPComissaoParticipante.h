/*
 * Plain data tying a participant's key and name to the function held; Identificador is 0 until a
 * key is assigned.
 */
#pragma once
// A participant who can earn commission.

#include <cstdint>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/comissao/cDPComissaoFuncaoParticipante.h>

class cDPComissaoParticipante : public rt::Object {
public:
    int32_t Identificador = 0;
    std::string NomeParticipante;
    prop::CriadoNaLeitura<cDPComissaoFuncaoParticipante> DPFuncaoParticipante;
};
