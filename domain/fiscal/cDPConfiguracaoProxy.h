#pragma once
// The proxy used to reach the issuing service.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPConfiguracaoProxy : public rt::Object {
public:
    int32_t FKConfiguracaoDocumentoFiscal = 0;
    int32_t PkProxy = 0;
    std::string Host;
    std::string Usuario;
    std::string Senha;
    std::string Porta;
};
