#pragma once
// Request of the generic registration lookup.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPConsultasCadastros : public rt::Object {
public:
    std::string Criterio;
    std::string Campo;
    std::string Filtro;
    bool TipoString = false;
    int32_t Consulta = 0;  // eConsultaCadastro
    bool MostrarInativo = false;
};
