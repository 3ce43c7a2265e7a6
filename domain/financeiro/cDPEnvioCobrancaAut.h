#pragma once
// One automatic collection sending.

#include <string>

#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/financeiro/cDPFinanceiro.h>

class cDPEnvioCobrancaAut : public rt::Object {
public:
    rt::Date Data;
    std::string Horario;
    prop::CriadoNaLeitura<cDPFinanceiro> DPFinanceiro;
};
