#pragma once
// Service type.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPTipoServico : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string CodigoListaServico;
    std::string Descricao;
    double AliquotaNacional = 0;
    double AliquotaInternacional = 0;
    double AliquotaMunicipal = 0;
    int32_t ChaveColecao = 0;
};
