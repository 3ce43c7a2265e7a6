#pragma once
// Screen-shaped copy of a billing form (registration screen and controller).

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Object.h>

class cDPContasPadrao;

class dtoFormaFaturamento : public rt::Object {
public:
    uint8_t PDVPadrao = 0;
    std::string Descricao;
    int16_t Codigo = 0;
    int16_t Empresa = 0;
    uint8_t Entradas = 0;
    uint8_t Saidas = 0;
    uint8_t Influencia = 0;
    uint8_t Transito = 0;
    bool Alteracao = false;
    uint8_t TransfCreditoICMS = 0;
    std::shared_ptr<cDPContasPadrao> Contas;
};
