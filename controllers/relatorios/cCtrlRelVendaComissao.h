#pragma once
// The sales-commission report filter's controller: the period check and the
// report's data.
#include <rt/Object.h>

#include <memory>

class LinhasRelatorio;
class dtoRelVendasComissao;

class cCtrlRelVendaComissao : public rt::Object {
public:
    // False after its box when the period is not given or not in order.
    bool ObtemDadosMapeador(std::shared_ptr<dtoRelVendasComissao>& dtoRelVendaCom);
    // The same sales streamed as the layout prints them; nothing after the
    // same refusals, when there is no sale, or when they could not be read.
    std::shared_ptr<LinhasRelatorio> LinhasMapeador(std::shared_ptr<dtoRelVendasComissao>& dtoRelVendaCom);

private:
    bool PeriodoAceito(const dtoRelVendasComissao& dto);
};
