/*
 * Describes a kind that cDPGrupoPersonalizado refers to, together with a collection of its own
 * that is created on read.
 */
#pragma once
// Kind of custom group.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPTipoGrupoPersonalizado : public rt::Object {
public:
    int32_t IdTipoGrupoPersonalizado = 0;
    std::string NomeTipoGrupoPersonalizado;
    prop::CriadoNaLeitura<rt::Collection> ColecaoGrupoPersonalizado;
};
