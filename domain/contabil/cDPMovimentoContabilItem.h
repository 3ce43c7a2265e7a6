#pragma once
// One debit or credit of a journal entry.

#include <cstdint>
#include <memory>
#include <string>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPContaContabil;

class cDPMovimentoContabilItem : public rt::Object {
public:
    int32_t Codigo = 0;
    int32_t Cabecalho = 0;
    std::string Data;
    std::shared_ptr<cDPContaContabil> ContaContabil;
    std::string Historico;
    std::string DebitoCredito;
    double ValorMovimento = 0;
    ETipoMovimento TipoMovimentacao{};
    std::shared_ptr<rt::Collection> MovimentosCC = std::make_shared<rt::Collection>();  // cDPMovimentoCC shares
};
