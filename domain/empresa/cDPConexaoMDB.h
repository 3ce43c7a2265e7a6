#pragma once
// The workstation's connection facts as the host keeps them.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPConexaoMDB : public rt::Object {
public:
    int32_t NumeroEmpresa = 0;
    std::string NomeEmpresa;
    int32_t Caixa = 0;
    int16_t FaturaCupom = 0;
    int16_t Sistema = 0;
    int16_t Master = 0;
    std::string BaseDados;
    std::string Configuracao;
    std::string LocalBase;
    int32_t Porta = 0;
    std::string Usuario;
    std::string Senha;  // enciphered, kept as given
    int16_t FundoPersonalizado = 0;
    int16_t TipoConexao = 0;
};
