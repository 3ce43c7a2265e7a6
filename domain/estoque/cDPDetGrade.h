#pragma once
// A grid of one category.

#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPDetGrade : public rt::Object {
public:
    std::string DescricaoGrade;
    std::string CategoriaGrade;
    prop::CriadoNaLeitura<rt::Collection> Itens;  // cDPGradeItens
};
