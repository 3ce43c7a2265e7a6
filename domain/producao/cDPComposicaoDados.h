/*
 * Gathers the city, company, product and date of the report; company and product are created on
 * read, so their fields can be filled without making them first.
 */
#pragma once
// The header of the product-composition report.

#include <string>

#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/producao/cDPProducaoEmpresa.h>
#include <domain/producao/cDPProducaoProduto.h>

class cDPComposicaoDados : public rt::Object {
public:
    std::string CidadeEmpresa;
    prop::CriadoNaLeitura<cDPProducaoEmpresa> Empresa;
    prop::CriadoNaLeitura<cDPProducaoProduto> Produto;
    rt::Date DataRelatorio;
};
