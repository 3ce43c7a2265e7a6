#pragma once
// The settings for printing bank slips through the outside bank-slip
// component.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPEmissaoBoleto : public rt::Object {
public:
    // The account configured in the bank-slip component, an object of that
    // component's own; this side only carries it.
    rt::ObjectPtr ContaCorrente;
    std::string HTML;
    std::string Complemento;
    std::string Instrucoes;
    int16_t InstrucaoMulta = 0;
    int16_t InstrucaoProtesto = 0;
    int16_t InstrucaoJuros = 0;
    bool CarneReciboLateralCEF = false;
    int32_t LinhasInstrucao = 0;
    int32_t QtdInstrucoes = 0;
    int32_t QtdCaracteresSacado = 0;
    std::string Aceite;
    std::string Especie;
};
