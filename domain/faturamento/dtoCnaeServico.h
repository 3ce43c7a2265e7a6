#pragma once
// Activity code as the service-invoice bridge returns it.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class dtoCnaeServico : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string DescricaoCnaeServico;
};
