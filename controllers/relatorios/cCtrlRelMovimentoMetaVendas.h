#pragma once
// The sales-goal report filter's controller: the report's data, and the
// product-group levels of the logged company's parameters.
#include <rt/Object.h>

#include <memory>

class cDPMetaVendas;
class dtoRelatorioMetaVendas;

class cCtrlRelMovimentoMetaVendas : public rt::Object {
public:
    std::shared_ptr<cDPMetaVendas> ObterDadosRelatorioMetaVendas(std::shared_ptr<dtoRelatorioMetaVendas>& dtoRelatorio);
    // True, also when the company has no parameters (the levels stay).
    bool ObterNivelGrupoProdutos(std::shared_ptr<dtoRelatorioMetaVendas>& dtoRelatorio);
};
