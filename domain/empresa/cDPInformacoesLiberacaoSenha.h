#pragma once
// Information that goes with an authorization asked from outside the store.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPInformacoesLiberacaoSenha : public rt::Object {
public:
    int32_t Codigo = 0;
    int32_t LogSenhaExterna = 0;
    int16_t tipo = 0;
    std::string Informacao;
};
