#pragma once
// General sales: the products of a recordset built by its caller, with
// stock, sold quantity and sold value net of returns, optionally grouped by
// supplier with a subtotal each, and the report's totals with the number of
// products printed. Only the rows marked "V" print; a Null figure counts as 0.

#include <reports/cLayoutRelatorio.h>

#include <cstdint>
#include <memory>
#include <string>

namespace ado {
class Recordset;
}
class dtoRelVendaGeral;

class ar_relatorio_vendas_geral : public cLayoutRelatorio {
public:
    ar_relatorio_vendas_geral();
    std::shared_ptr<ado::Recordset> rsVendaGeral;
    std::shared_ptr<dtoRelVendaGeral> dtoVendaGeral;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Terminate() override;
    int32_t linha_ = 0;
    std::string fornecedor_;  // the supplier key last printed
};
