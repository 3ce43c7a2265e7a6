#pragma once
// One product kind of the inventory book.

#include <memory>
#include <string>

#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class dtoDetInventario : public rt::Object {
public:
    std::string tipo;  // "R", "I", "P" or "C"
    std::string DescricaoTipo;  // "REVENDA", "INDUSTRIALIZADO", "PATRIMÔNIO/IMOBILIZADO", "CONSUMO PRÓPRIO"
    prop::CriadoNaLeitura<rt::Collection> Itens;  // dtoInventarioItens
    // The items as they stream from the mapper, when it hands them so
    // (Itens then stays empty).
    std::shared_ptr<LinhasRelatorio> linhas;
};
