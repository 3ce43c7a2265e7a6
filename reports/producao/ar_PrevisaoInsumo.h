#pragma once
// The raw-material forecast: for each raw material the quantity the open
// production orders need, the stock, the difference, the minimum stock and
// the quantity to buy; in the analytic form also, under each material, the
// orders and finished products that need it. A company heading on top.
// Quantities print in the store's stock format; the difference and the
// suggested purchase are worked out in fixed point before they are.

#include <reports/cLayoutQuantidade.h>

#include <memory>
#include <string>

class cDPEmpresas;
class cDPParametrosSistema;

class ar_PrevisaoInsumo : public cLayoutQuantidade {
public:
    ar_PrevisaoInsumo();
    std::shared_ptr<::cDPEmpresas> cDPEmpresas;
    std::shared_ptr<rt::Collection> colPrevisaoInsumo;  // cDPPrevisaoInsumos
    std::string strTipoRelatorio;  // "Sintético" or "Analítico"

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Terminate() override;
    bool lido_ = false;
};

// The materials; in the analytic form each with its order lines.
class ar_SubRelPrevisaoInsumoSintetico : public cLayoutQuantidade {
public:
    ar_SubRelPrevisaoInsumoSintetico();
    std::shared_ptr<rt::Collection> colPrevisaoIsnumos;  // cDPPrevisaoInsumos
    std::string strTipo;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Terminate() override;
    CursorChaveado cursor_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
};

class ar_SubRelPrevisaoInsumoAnalitico : public cLayoutQuantidade {
public:
    ar_SubRelPrevisaoInsumoAnalitico();
    std::shared_ptr<rt::Collection> colPrevisaoIsnumos;  // cDPPrevisaoInsumosSubItens

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
};
