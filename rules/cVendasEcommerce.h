#pragma once
// A sale received from the e-commerce platform (venda_ecommerce), tied to
// the store's sale; only its billing situation is written.

#include <rt/Object.h>

#include <cstdint>

class cVendasEcommerce : public rt::Object {
public:
    int32_t Empresa = 0;
    int32_t CodigoCabecalhoOrcamento = 0;
    int32_t CodigoVendaEcommerce = 0;  // held only
    bool EstoqueReservado = false;     // held only
    int16_t SituacaoFaturamento = 0;

    // Records SituacaoFaturamento on the sale pSequencia of the store; no
    // replication row (the platform's integration runs in each store).
    bool Alterar(int32_t pEmpresa, int32_t pSequencia);
};
