#pragma once
// The technical sheet ("FICHA TÉCNICA") of a manufactured product: the
// company, the product with its unit and minimum production quantity and,
// stage by stage, the observation and largest loss of the stage, the
// products it consumes and the costs it adds.
//
// ar_ComposicaoProduto holds the stage list (ar_SubRelComposicaoEtapas),
// which places for each stage a fresh product list
// (ar_SubRelComposicaoItens) and, when the stage has costs, a fresh cost
// list (ar_SubRelComposicaoCusto). Quantities and money go through the
// quantity formatter and then through the store's stock or cost format;
// the largest loss keeps the formatter's four decimals.

#include <reports/cLayoutQuantidade.h>

#include <memory>
#include <string>

class cDPComposicaoProducao;
class cDPDetalheEtapas;
class cDPParametrosSistema;

class ar_ComposicaoProduto : public cLayoutQuantidade {
public:
    ar_ComposicaoProduto();
    // The sheet's data: heading and stages.
    std::shared_ptr<::cDPComposicaoProducao> cDPComposicaoProducao;

private:
    void DataInitialize() override;
    void ReportStart() override;
    void Terminate() override;
    void MontaCabecalhoPedidoMercadoria();
    std::shared_ptr<cDPParametrosSistema> parametros_;
};

class ar_SubRelComposicaoEtapas : public cLayoutQuantidade {
public:
    ar_SubRelComposicaoEtapas();
    std::shared_ptr<cDPDetalheEtapas> DPDetalheEtapas;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Terminate() override;
    CursorChaveado cursor_;
};

// The products a stage consumes (cDPProducaoItens).
class ar_SubRelComposicaoItens : public cLayoutQuantidade {
public:
    ar_SubRelComposicaoItens();
    std::shared_ptr<rt::Collection> colItens;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
};

// The costs a stage adds (cDPProducaoCustos).
class ar_SubRelComposicaoCusto : public cLayoutQuantidade {
public:
    ar_SubRelComposicaoCusto();
    std::shared_ptr<rt::Collection> colCustos;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
};
