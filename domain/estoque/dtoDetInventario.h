#pragma once
// One product kind of the inventory book.

#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class dtoDetInventario : public rt::Object {
public:
    std::string tipo;  // "R", "I", "P" or "C"
    std::string DescricaoTipo;  // "REVENDA", "INDUSTRIALIZADO", "PATRIMÔNIO/IMOBILIZADO", "CONSUMO PRÓPRIO"
    prop::CriadoNaLeitura<rt::Collection> Itens;  // dtoInventarioItens
};
