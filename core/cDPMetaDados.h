#pragma once
// One searchable field of an entity: the name the user picks, the column or
// expression the SQL uses, how its values are written, its entity.

#include <core/Enumeracoes.h>

#include <rt/Object.h>

#include <string>

class cDPMetaDados : public rt::Object {
public:
    std::string ValorVisao;
    std::string ValorPersistencia;
    eTipodeDados TipodeDados{};
    std::string Entidade;
};
