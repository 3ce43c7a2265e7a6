#pragma once
// City.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

class cDPCidades : public rt::Object {
public:
    uint8_t Inativo = 0;

    // Stored as given; read through "@@.@@@-@@@", filled from the right,
    // leaving out the mask's own signs and blanks (see MascaraNaLeitura.h).
    std::string CEP() const;
    void CEP(std::string valor) { cep_ = std::move(valor); }

    std::string Estado;
    std::string Descricao;
    int32_t Codigo = 0;
    int32_t CodigoMunicipio = 0;
    int16_t DDD = 0;
    rt::Currency Distancia;
    int32_t Empresa = 0;
    rt::Date DataCadastro;
    rt::Date DataAlteracao;
    int32_t CodigoPais = 0;

private:
    std::string cep_;
};
