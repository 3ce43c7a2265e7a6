#pragma once
// Journal entry (header).

#include <cstdint>
#include <memory>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPMovimentoContabil : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string Data;
    std::string Historico;
    int32_t Movimentacao = 0;
    std::shared_ptr<rt::Collection> Movimentacoes = std::make_shared<rt::Collection>();
    ETipoMovimento TipoMovimentacao{};
    bool LancamentoManual = false;
    std::shared_ptr<rt::Collection> Itens = std::make_shared<rt::Collection>();  // cDPMovimentoContabilItem items
};
