#pragma once
// The technician part of a production header.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPProducaoTecnico : public rt::Object {
public:
    std::string NomeTecnico;
    int32_t CodigoTecnico = 0;
    std::string CepTecnico;
    std::string UFTecnico;
    std::string CPF;
    std::string RG;
    std::string BairroTecnico;
    std::string EnderecoTecnico;
    std::string CidadeTecnico;
    std::string CargoTecnico;  // the position
};
