#pragma once
// Header of the stock-by-grid report.

#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/relatorios/LinhasRelatorio.h>

class cDPEstoqueGrade : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPEmpresas> Empresa;
    std::string CidadeEmpresa;
    rt::Date DataRelatorio;
    prop::CriadoNaLeitura<rt::Collection> Grades;  // cDPGradeItens
    // When the mapper streams the analytic form: its products
    // (cDPGradeDadosDetCores, each with its colour-and-size lines) as they
    // print, counted before the first, Grades left empty.
    std::shared_ptr<LinhasRelatorio> Produtos;
};
