#pragma once
// One band of the default report.

#include <cstdint>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class dtoRelInadimplenciaPorFaixa : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> colFiltros;
    int32_t Identificador = 0;
    rt::Date DataInicial;
    rt::Date DataFinal;
    int32_t QtdeTitulos = 0;
    rt::Currency PercentualQtdeTitulos;  // share of the title count
    rt::Currency ValorTitulos;
    rt::Currency PercentualValorTitulo;  // share of the value
    int32_t QtdeDias = 0;
    rt::Currency ValorTotal;
};
