#pragma once
// The slip of one own-consumption movement, signed by whoever took the
// goods out of stock: number, date, responsible person and whether it is
// the first print or a reprint; the products with unit and quantity; the
// observation and the requester's signature after the last item.
//
// The report display sets the movement and the print kind on the default
// instance and previews it modal; closing the preview drops the instance,
// so every printout starts from the first item.

#include <reports/cLayoutRelatorio.h>

#include <memory>

class cDPMovimentacaoConsumo;

class ar_impressaoConsumo : public cLayoutRelatorio {
public:
    ar_impressaoConsumo();

    std::shared_ptr<cDPMovimentacaoConsumo> DPMovConsumo;
    bool bolTipoImpressao = false;  // true: printed right after saving

    static constexpr int Largura = 10770;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Terminate() override;

    CursorChaveado cursor_;
};
