#pragma once
// A group of commission participants led by a main seller.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPComissaoGrupoParticipante : public rt::Object {
public:
    std::string NomeVendedor;
    int32_t Identificador = 0;  // above 0 once stored
    std::string NomeGrupoParticipante;
    int32_t IdVendedorPrincipal = 0;  // the main seller's employee code
};
