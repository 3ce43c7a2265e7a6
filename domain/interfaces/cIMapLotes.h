#pragma once
// No class of the system implements this contract; it serves the host
// application. Creatable: every member does nothing and answers the empty value
// of its result.

#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class dtoTelasConsulta;

class cIMapLotes : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ObtemLotesParaMovimSaidaPelosProdutos(
        std::shared_ptr<rt::Collection>& colItensMov) {
        return nullptr;
    }
    virtual bool BuscaLotesParaMovimentoSaida(std::shared_ptr<dtoTelasConsulta>& dtoTelaCon) { return false; }
};
