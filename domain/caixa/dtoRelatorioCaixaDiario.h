#pragma once
// Request and totals of the daily cash report.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPEmpresas;

class dtoRelatorioCaixaDiario : public rt::Object {
public:
    int32_t PKAberturaCaixa = 0;  // the cash opening
    rt::Currency TotalCusto;
    int16_t ClientesAtendidos = 0;  // clients served
    prop::CriadoNaLeitura<rt::Collection> colFiltros;
    std::shared_ptr<cDPEmpresas> Empresa;
    int16_t CodigoCaixa = 0;
    int16_t CodigoUsuario = 0;
    bool UnificarDia = false;  // one report for the whole day
    rt::Date Data;
    rt::Date DataFinal;
    uint8_t TipoRelatorio = 0;
    int16_t CodigoCredito = 0;
    rt::Currency TotalCreditos;
    rt::Currency TotalDebitos;
    rt::Currency SaldoAtual;
    rt::Currency TotalVendaBruta;  // gross sales
    rt::Currency GavetaInicial;
    rt::Currency GavetaFinal;
    bool PorPeriodo = false;  // a period instead of one day
    std::string Usuario;
};
