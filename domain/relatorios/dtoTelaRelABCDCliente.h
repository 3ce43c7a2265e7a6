/*
 * Carries the measures, selection switches, store, period and class percentages of one request,
 * with no logic of its own.
 */
#pragma once
// Request of an ABC curve of clients (kept for the host).

#include <cstdint>
#include <string>

#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>

class dtoTelaRelABCDCliente : public rt::Object {
public:
    int16_t Lucratividade = 0;
    int16_t Quantidade = 0;
    int16_t ValorTotal = 0;
    std::string CidadeEmpresa;
    std::string NomeEmpresa;
    int16_t CodigoVendedor = 0;
    bool OptOmitir = false;
    bool OptSelecao = false;
    bool OptInicial = false;
    bool SelGrupo = false;
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    rt::Date DataInicial;
    rt::Date DataFinal;
    // Whole numbers only: 12.5 assigned here becomes 12. The type does not check that the four
    // classes add up to 100.
    int16_t PercClasseA = 0;
    int16_t PercClasseB = 0;
    int16_t PercClasseC = 0;
    int16_t PercClasseD = 0;
};
