#pragma once
// The sales-commission report filter's controller: the period check and the
// report's data.
#include <rt/Object.h>

#include <memory>

class dtoRelVendasComissao;

class cCtrlRelVendaComissao : public rt::Object {
public:
    // False after its box when the period is not given or not in order.
    bool ObtemDadosMapeador(std::shared_ptr<dtoRelVendasComissao>& dtoRelVendaCom);
};
