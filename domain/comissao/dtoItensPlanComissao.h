#pragma once
// One title of the commission sheet.

#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/financeiro/cDPFinanceiro.h>

class dtoItensPlanComissao : public rt::Object {
public:
    rt::Currency TotalNota;  // the invoice total
    rt::Currency PorcSobreNota;  // the title's share of the invoice, in percent
    prop::CriadoNaLeitura<cDPFinanceiro> DPFinanceiro;
    std::string Unificado;
    std::string Status;
};
