#pragma once
// The invoice amounts that the movement's total-group switches (group 15)
// put into the invoice total: freight, expenses, IPI, insurance and
// substitution count positive, the invoice discount negative. An order's
// total adds them to the products total (sinal 1); the apportionment base
// takes them out of it (sinal -1). Switches are read in collection order
// and the running total is updated in place, so a failure leaves the
// partial sum.

#include <rt/Currency.h>

class cDPMovimentacao;

void AplicaParametrosTotalNota(cDPMovimentacao& movimentacao, rt::Currency& total, int sinal);
