#pragma once
// One instalment of a receivable posting.

#include <cstdint>

#include <rt/Date.h>
#include <rt/Object.h>

class cDPLancamentoReceberItem : public rt::Object {
public:
    int32_t Parcela = 0;
    int32_t TipoDocumento = 0;
    int32_t Portador = 0;
    int32_t Prazo = 0;
    rt::Date Vencimento;
    double Valor = 0;
};
