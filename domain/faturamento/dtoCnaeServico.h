#pragma once
// Código de atividade como a ponte de NFS-e o devolve.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class dtoCnaeServico : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string DescricaoCnaeServico;
};
