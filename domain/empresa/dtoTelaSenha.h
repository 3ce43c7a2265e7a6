#pragma once
// Supervisor authorization request and its answer.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

class dtoTelaSenha : public rt::Object {
public:
    bool Liberado = false;
    rt::Currency TotalDesc;
    std::string VistaPrazo;
    std::string Titulo;
    std::string Liberacao;
    std::string Tela;
    std::string Historico;
    int32_t CodVendedor = 0;
};
