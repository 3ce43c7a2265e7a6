/*
 * Carries one document's numbers, people and totals as plain values, with no calculation between
 * them.
 */
#pragma once
// One sale document of a sales listing.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPVendaRelatorio : public rt::Object {
public:
    int32_t CodigoVendedor = 0;
    int32_t NumeroNF = 0;
    int32_t NumeroCupom = 0;
    // Held as text, so a direct comparison goes character by character: "10" sorts before "9".
    std::string DataEmissao;
    int32_t CodigoCliente = 0;
    std::string NomeCliente;
    std::string NomeVendedor;
    double TotalBruto = 0;
    double TotalNota = 0;
    double TotalDescontos = 0;
    double TotalImpostos = 0;
    double TotalCusto = 0;
    double CustoMedio = 0;
    int32_t TipoDocumento = 0;
    int32_t PrazoMedio = 0;  // average term in days
    std::string TipoMovimentacao;
};
