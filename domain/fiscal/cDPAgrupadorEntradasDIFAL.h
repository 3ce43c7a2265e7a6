/*
 * Gathers a supplier's incoming lines with their totals; nothing here adds them up, so code that
 * changes Itens must also update the totals.
 */
#pragma once
// The DIFAL lines of one supplier.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPAgrupadorEntradasDIFAL : public rt::Object {
public:
    int32_t Codigo = 0;
    std::string CPF;
    std::string Nome;
    double TotalIPI = 0;
    double TotalICMS = 0;
    double TotalOperacao = 0;
    double TotalDIFAL = 0;
    std::shared_ptr<rt::Collection> Itens = std::make_shared<rt::Collection>();  // cDPNotaEntradaDIFAL
};
