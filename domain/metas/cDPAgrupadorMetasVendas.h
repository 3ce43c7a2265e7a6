#pragma once
// One group of the earlier goal report.

#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPAgrupadorMetasVendas : public rt::Object {
public:
    std::string Codigo;
    std::string Nome;
    std::shared_ptr<rt::Collection> Itens = std::make_shared<rt::Collection>();  // cDPMetaVendas rows
};
