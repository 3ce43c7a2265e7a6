#pragma once
// A bank current account.

#include <cstdint>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/cadastros/cDPBanco.h>

class cDPContaCorrente : public rt::Object {
public:
    int16_t IdentificadorContaCorrente = 0;
    prop::CriadoNaLeitura<cDPBanco> DPBanco;
    std::string Descricao;
    std::string NumeroAgencia;
    std::string DvAgencia;
    std::string NomeAgencia;
    std::string ContaCorrente;
    std::string DvContaCorrente;
};
