#pragma once
// A service taker as listed for billing.

#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPTomadorNfse : public rt::Object {
public:
    std::string NomeFantasia;
    std::string Template;  // the taker's billing template as text
    std::shared_ptr<rt::Collection> TiposDocumentos;
};
