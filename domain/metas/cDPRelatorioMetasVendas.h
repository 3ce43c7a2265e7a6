#pragma once
// Result of the earlier goal report.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPRelatorioMetasVendas : public rt::Object {
public:
    std::shared_ptr<rt::Collection> Itens = std::make_shared<rt::Collection>();  // cDPAgrupadorMetasVendas groups, or cDPMetaVendas rows, after TipoMetas
    int16_t DiasCorridos = 0;
    int16_t DiasTotais = 0;
    int16_t TipoMetas = 0;  // non-zero for the grouped kind
};
