#pragma once
// The purchase-order reports. By order: the listing header and the column
// headings, then a sub-layout printing each order (number, supplier, issue
// and delivery dates, notes, payment terms "30 / 60 / 90") with its items:
// ordered, received and pending quantities in the stock format, the unit
// price in the sale format, the pending value, the status and the item
// total, each order closed by its item total and pending total. Summary:
// one line per product with the sums over the selected orders and a grand
// total of the quantities and the pending value, each in its column's
// format (no total of the unit prices). The rows were read into the request before the layout is shown;
// both walk them by position with a 32-bit index. A zero date prints empty.

#include <reports/cLayoutRelatorio.h>

#include <memory>
#include <string>

class cDPParametrosSistema;
class dtoTelaRelPedidosCompra;

class ar_SubRelPedidoMercAnalitico : public cLayoutRelatorio {
public:
    ar_SubRelPedidoMercAnalitico();

    std::shared_ptr<dtoTelaRelPedidosCompra> dtoTelaPedC;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;

    std::shared_ptr<cDPParametrosSistema> parametros_;
    int32_t linha_ = 0;
};

class ar_RelPedidoMercadoriaAnalitico : public cLayoutRelatorio {
public:
    ar_RelPedidoMercadoriaAnalitico();

    std::shared_ptr<dtoTelaRelPedidosCompra> dtoTelaPC;

private:
    void DataInitialize() override;
    void ReportStart() override;
    void ReportEnd() override;
};

class ar_RelatorioPedidosMercadoriaSintetico : public cLayoutRelatorio {
public:
    ar_RelatorioPedidosMercadoriaSintetico();

    std::shared_ptr<dtoTelaRelPedidosCompra> dtoTelaRelatorio;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;

    std::shared_ptr<cDPParametrosSistema> parametros_;
    int32_t linha_ = 0;
};
