#pragma once
// Request of the purchase-suggestion calculation.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>

class cCondicao;

class dtoTelaCalcSugestaoCompras : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPEmpresas> Empresa;
    std::shared_ptr<cCondicao> Condicao;
    uint8_t UtilizaPzEntregaManual = 0;  // 1 = PrazoEntrega instead of each supplier's lead time
    std::string PeriodoFinal;  // month/year of the sales period
    std::string PeriodoInicial;
    bool AtualizaEstMinMax = false;  // write the computed minimum and maximum stock back
    int16_t TempoCobertura = 0;  // days of coverage
    int32_t PrazoEntrega = 0;  // lead time in days
    bool PesquisaPorGrupo = false;
    bool PesquisaPorFornecedor = false;
    bool PesquisaPorFabricante = false;
};
