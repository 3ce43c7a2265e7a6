/*
 * Holds plain values without checks; a fresh request has empty texts, false flags and a zero
 * Consulta.
 */
#pragma once
// Request of the generic registration lookup.

#include <string>

#include <core/Enumeracoes.h>

#include <rt/Object.h>

class cDPConsultasCadastros : public rt::Object {
public:
    std::string Criterio;
    std::string Campo;
    std::string Filtro;
    bool TipoString = false;
    eConsultaCadastro Consulta{};
    bool MostrarInativo = false;
};
