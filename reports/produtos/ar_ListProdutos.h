#pragma once
// The product listing's layout: the products the controller hands (as they
// stream from the mapper's cursor, each made when it prints and let go
// after, or a collection), in the listing's order, grouped by product group, NCM or tax group (or one group
// for all), with the store-wide counts of active and inactive products in
// every group footer. In the discount kind each product prints its
// progressive-discount steps under it (ar_SubDescontoProgressivo), the
// brand in the NCM column, and neither the unit nor the counts.

#include <reports/cLayoutRelatorio.h>

#include <cstdint>
#include <memory>
#include <string>

class dtoListProduto;

namespace rt {
class Collection;
}

class ar_SubDescontoProgressivo : public cLayoutRelatorio {
public:
    ar_SubDescontoProgressivo();

    // The steps of one product (cDPDescontoProgressivoProduto keyed "1" ...).
    std::shared_ptr<rt::Collection> colDescontoProgressivo;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;

    int32_t linha_ = 1;
    std::string formatoEstoque_;
};

class ar_ListProdutos : public cLayoutRelatorio {
public:
    ar_ListProdutos();

    // Set by the screen before the preview.
    std::shared_ptr<dtoListProduto> dtoListagem;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Format(rpt::Section& secao) override;
    void ReportEnd() override;

    CursorChaveado cursor_;
    // The steps of the row fetched last, for its detail's sub-report.
    std::shared_ptr<rt::Collection> passos_;
};
