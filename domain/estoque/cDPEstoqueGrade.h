#pragma once
// Header of the stock-by-grid report.

#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>

class cDPEstoqueGrade : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPEmpresas> Empresa;
    std::string CidadeEmpresa;
    rt::Date DataRelatorio;
    prop::CriadoNaLeitura<rt::Collection> Grades;  // cDPGradeItens
};
