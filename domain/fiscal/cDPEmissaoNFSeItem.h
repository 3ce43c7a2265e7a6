/*
 * Carries the amounts, withholdings and rates of one service line as plain values that start at
 * zero. No field is derived from another, so after changing a quantity, price or rate the
 * dependent amounts must be set again.
 */
#pragma once
// One service line of an invoice to issue.

#include <string>

#include <rt/Object.h>

class cDPEmissaoNFSeItem : public rt::Object {
public:
    std::string CodigoServico;
    std::string DescricaoServico;
    std::string Unidade;
    double Quantidade = 0;
    double ValorUnitario = 0;
    double Desconto = 0;
    double ValorTotal = 0;
    double ValorPis = 0;
    double ValorCofins = 0;
    double ValorINSS = 0;
    double ValorIR = 0;
    double ValorCSLL = 0;
    double ValorISS = 0;
    double RetencoesFederais = 0;  // the federal withholdings together
    double ValorLiquido = 0;
    double AliquotaPIS = 0;
    double AliquotaCOFINS = 0;
    double AliquotaINSS = 0;
    double AliquotaIR = 0;
    double AliquotaCSLL = 0;
    double AliquotaISS = 0;
};
