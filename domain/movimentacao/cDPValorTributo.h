#pragma once
// One tax figure of a movement item: a rate in percent or an amount, as
// Tributo.TipoValor says. An item keeps it under the decimal text of
// Tributo.tipoTributo followed by that of Tributo.TipoValor (ICMS amount: 12).

#include <cstdint>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/movimentacao/cDPTributo.h>

class cDPValorTributo : public rt::Object {
public:
    int32_t Identificador = 0;
    rt::Currency Valor;
    prop::CriadoNaLeitura<cDPTributo> Tributo;
    int32_t Empresa = 0;
};
