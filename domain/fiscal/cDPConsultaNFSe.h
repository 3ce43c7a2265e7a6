#pragma once
// One issued service invoice as its lookup and report list it.

#include <cstdint>
#include <string>

#include <rt/Date.h>
#include <rt/Object.h>

class cDPConsultaNFSe : public rt::Object {
public:
    int32_t RPS = 0;  // the provisional receipt number, the invoice's key
    int32_t Numero = 0;  // given by the city
    rt::Date Emissao;
    int16_t LocalPrestacao = 0;
    std::string Tomador;  // the taker's trade name
    std::string RazaoSocial;
    std::string CNPJTomador;
    std::string TelefoneTomador;
    double ValorTotal = 0;
    std::string Status;  // the city's return code
    std::string Serie;
    std::string Servico;
    double Desconto = 0;
    double RetFederais = 0;
    double ISS = 0;
};
