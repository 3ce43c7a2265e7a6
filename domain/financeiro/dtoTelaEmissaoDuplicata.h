#pragma once
// Duplicate (trade bill) and promissory-note issue request.

#include <cstdint>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/financeiro/cDPFinanceiro.h>

class dtoTelaEmissaoDuplicata : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> Duplicata;
    eTiposDuplicatas TipoDuplicata{};
    prop::CriadoNaLeitura<rt::Collection> Titulos;  // titles found
    prop::CriadoNaLeitura<cDPFinanceiro> DPFinanceiro;  // the search filter: store, person, document type, bearer, number
    rt::Date DataInicial;
    prop::CriadoNaLeitura<cDPEmpresas> Empresa;
    rt::Date DataFinal;
    int16_t PorTipo = 0;  // non-zero: by person, period, document type and bearer; 0: by person and number
    int16_t PesquisarPor = 0;  // the date searched: 0 issue, 1 due, any other the payment date
};
