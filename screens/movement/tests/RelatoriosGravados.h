#pragma once
// The report display as the movement screens meet it: the purchase-order
// printouts asked for, in order (number, whether the supplier's contact and
// notes print), and the participants' commission reports asked for.

#include <domain/interfaces/cIDisplayRelatorios.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class RelatoriosGravados : public cIDisplayRelatorios {
public:
    std::vector<std::pair<int32_t, bool>> impressos;
    bool ImpressaoPedidoMercadoria(int32_t lngNumeroPedido, bool bolImpObsFor) override {
        impressos.emplace_back(lngNumeroPedido, bolImpObsFor);
        return false;
    }
    std::vector<std::shared_ptr<dtoRelComissaoParticipante>> comissoes;
    void ChamaRelatorioMovimentoComissaoParticipante(std::shared_ptr<dtoRelComissaoParticipante>& dto) override {
        comissoes.push_back(dto);
    }
};
