#pragma once
// A grid of one category.

#include <functional>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/relatorios/LinhasRelatorio.h>

class cDPDetGrade : public rt::Object {
public:
    std::string DescricaoGrade;
    std::string CategoriaGrade;
    prop::CriadoNaLeitura<rt::Collection> Itens;  // cDPGradeItens
    // When the mapper streams the report: opens this grid's lines
    // (cDPGradeItens) as they print, Itens left empty. Opened when the grid
    // prints, so one grid's cursor is open at a time; nothing when the
    // statement was refused (the mapper said why).
    std::function<std::shared_ptr<LinhasRelatorio>()> Linhas;
};
