#pragma once
// One row of the cash flow: a period and a document type.

#include <string>

#include <rt/Object.h>

class cDPRelatorioFCaixaRegistro : public rt::Object {
public:
    std::string VencimentoInicial;
    std::string VencimentoFinal;
    std::string TipoDocumento;
    double Receber = 0;
    double Pagar = 0;
    double Variacao = 0;
    double SubTotal = 0;
    double SaldoFinal = 0;
    double Lancados = 0;
    double Recebidos = 0;
    double Pagos = 0;
    double Atrasados = 0;  // overdue
};
