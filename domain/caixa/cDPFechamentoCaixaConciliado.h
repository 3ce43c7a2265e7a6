#pragma once
// One species row of the reconciled cash closing.

#include <cstdint>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPFechamentoCaixaConciliado : public rt::Object {
public:
    int32_t NumeroMovCaixaDiario = 0;
    int32_t NumeroMovCaixaGeral = 0;
    int32_t CodigoPortador = 0;
    std::string Portador;
    prop::TextoSobreNumero<int32_t> CodigoEspecie;  // "01" reads back "1"
    std::string Especie;
    double ValorVendas = 0;
    double ValorEntradas = 0;
    double ValorSaidas = 0;
    double Conferencia = 0;  // the amount counted
    double SaldoAnterior = 0;
    double Gaveta = 0;  // drawer
    int32_t IdentificadorCaixa = 0;  // the cash opening
};
