#pragma once
// The colour-and-size detail of one product.

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/estoque/cDPGradeItens.h>

class cDPGradeDadosDetCores : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPGradeItens> Produto;
    prop::CriadoNaLeitura<rt::Collection> Itens;  // cDPGradeDadosDetCoresItens
};
