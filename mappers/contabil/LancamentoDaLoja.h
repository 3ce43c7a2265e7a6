#pragma once
// A journal entry that a closing books by itself (the cash closing's
// transfer to the general cash, the inventory closing's stock balances):
// the header under the store's key (ChaveDaLoja), its links to the movements
// it comes from and one debit and one credit line. Every statement writes its
// replication row in the caller's unit, so the other stores receive the
// entry, under a key their own sequences never give.

#include <mappers/frame/ColunasSql.h>

#include <rt/Date.h>

#include <cstdint>
#include <string>
#include <vector>

class cGerentePersistencia;
class cUtlGeral;

struct LancamentoDaLoja {
    rt::Date data;
    std::string historico;
    // Each link's own columns (the movement it names, tipo_movimento); the
    // company and the entry's key are added.
    std::vector<ColunasSql> ligacoes;
    std::string contaDebito;
    std::string contaCredito;
    double valor = 0;
};

// The entry's key; 0 when a statement did not go in (it has reported). A key
// that cannot be made raises (ChaveDaLoja).
int32_t LancaComChaveDaLoja(cGerentePersistencia& gerente, cUtlGeral& utl, int32_t empresa,
                            const LancamentoDaLoja& lancamento);
