#pragma once
// Custom group and, read for a client, the client's membership.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>

class cDPGrupoPersonalizado : public rt::Object {
public:
    int32_t IdCliente = 0;
    int32_t Identificador = 0;
    std::string NomeGrupoPersonalizado;
    prop::CriadoNaLeitura<cDPTipoGrupoPersonalizado> DPTipoGrupoPersonalizado;
    int32_t IdVinculoCliente = 0;
};
