#pragma once
// A card acquirer.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPCredenciadora : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string RazaoSocial;
    std::string CNPJ;
};
