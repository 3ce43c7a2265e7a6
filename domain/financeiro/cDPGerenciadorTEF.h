#pragma once
// An electronic funds transfer (TEF) manager program.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPGerenciadorTEF : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string Descricao;
    std::string EnderecoPastaPrincipal;
    std::string EnderecoExecutavel;
    std::string CNPJ;
};
