/*
 * Names a group and keeps three separate lists for it. They are CriadoNaLeitura, so a caller can
 * read one and add to it directly.
 */
#pragma once
// Presentation group.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPGrupoApresentacao : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> UnidadesReferencia;
    int32_t Identificador = 0;
    std::string Nome;
    prop::CriadoNaLeitura<rt::Collection> ItensGrupoApresentacao;
    prop::CriadoNaLeitura<rt::Collection> UnidadesExcluidas;
};
