#pragma once
// The report display as the movement screens meet it: the purchase-order
// printouts asked for, in order (number, whether the supplier's contact and
// notes print).

#include <domain/interfaces/cIDisplayRelatorios.h>

#include <cstdint>
#include <utility>
#include <vector>

class RelatoriosGravados : public cIDisplayRelatorios {
public:
    std::vector<std::pair<int32_t, bool>> impressos;
    bool ImpressaoPedidoMercadoria(int32_t lngNumeroPedido, bool bolImpObsFor) override {
        impressos.emplace_back(lngNumeroPedido, bolImpObsFor);
        return false;
    }
};
