#include <domain/financeiro/cDPConsultasFinanceiro.h>

cDPConsultasFinanceiro::cDPConsultasFinanceiro() = default;
cDPConsultasFinanceiro::~cDPConsultasFinanceiro() = default;
