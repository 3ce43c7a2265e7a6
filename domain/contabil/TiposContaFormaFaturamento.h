#pragma once
// The kinds of default ledger account of a billing form, each with the
// member of cDPContasPadrao it fills, in the order the billing-form screen
// offers them; the text is the tipo_conta stored with the account.

#include <domain/contabil/cDPContasPadrao.h>

#include <memory>

class cDPContaContabil;

struct TipoContaFormaFaturamento {
    const char* tipo;
    std::shared_ptr<cDPContaContabil> cDPContasPadrao::*conta;
};

inline constexpr TipoContaFormaFaturamento kTiposContaFormaFaturamento[] = {
    {"Vendas a Prazo", &cDPContasPadrao::ContaVendaAPrazo},
    {"Vendas a Vista", &cDPContasPadrao::ContaVendaAVista},
    {"Compras", &cDPContasPadrao::ContaCompras},
    {"Devolução", &cDPContasPadrao::ContaDevolucao},
    {"Devolução de Compras", &cDPContasPadrao::ContaDevolucaoCompras},
    {"Outras Saídas", &cDPContasPadrao::ContaOutrasSaidas},
    {"Outras Entradas", &cDPContasPadrao::ContaOutrasEntradas},
};
