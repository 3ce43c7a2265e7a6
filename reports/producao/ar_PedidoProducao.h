#pragma once
// The production order printout ("PEDIDO DE PRODUÇÃO"): the company with
// the order's number and status, the client, seller and technician (each
// block only when its code is not 0), the product to make with its
// quantities, the main batches produced, the stages and the order's totals.
//
// The stages (ar_SubRelProducaoEtapas) are one block each
// (ar_SubRelProducaoDetEtapas) with the stage's items in the item layout
// the analytic switch and the production method choose, its cost lines and
// its totals; an item with batches shows them in the sales documents' batch
// table (ImpOrcamentoLote) under it.

#include <reports/cLayoutQuantidade.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPDetalheEtapas;
class cDPPedidoProducao;
class cDPProducaoCliente;
class cDPProducaoEtapas;
class cDPProducaoTecnico;
class cDPProducaoVendedor;

class ar_PedidoProducao : public cLayoutQuantidade {
public:
    ar_PedidoProducao();
    std::shared_ptr<::cDPPedidoProducao> cDPPedidoProducao;
    int16_t byChkAnalitico = 0;
    int16_t byMetodoInd = 0;

private:
    void DataInitialize() override;
    void ReportStart() override;
    void Terminate() override;
    void MontaCabecalhoPedidoMercadoria();
};

// One person block: the client, the technician or the seller, by the
// layout's name; the block reads the property of its kind.
class ar_SubRelProducaoPessoa : public cLayoutQuantidade {
public:
    enum class Tipo { Cliente, Tecnico, Vendedor };
    explicit ar_SubRelProducaoPessoa(Tipo tipo);
    std::shared_ptr<cDPProducaoCliente> DPProducaoCliente;
    std::shared_ptr<cDPProducaoTecnico> DPProducaoTecnico;
    std::shared_ptr<cDPProducaoVendedor> DPProducaoVendedor;

private:
    void FetchData(bool& eof) override;
    void Terminate() override;
    Tipo tipo_;
    bool lido_ = false;
};

class ar_SubRelProducaoEtapas : public cLayoutQuantidade {
public:
    ar_SubRelProducaoEtapas();
    std::shared_ptr<cDPDetalheEtapas> DPDetalheEtapas;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Terminate() override;
    CursorChaveado cursor_;
    int16_t metodoInd_ = 0, chkAnalitico_ = 0;
};

class ar_SubRelProducaoDetEtapas : public cLayoutQuantidade {
public:
    ar_SubRelProducaoDetEtapas();
    std::shared_ptr<cDPProducaoEtapas> DPEtapas;
    int16_t byMetodoInd = 0;
    int16_t byChkAnalitico = 0;

    // The item layout of a stage: analytic whenever byChkAnalitico is 1,
    // otherwise by the production method (1 with conversion).
    static const char* LayoutItens(int16_t chkAnalitico, int16_t metodoInd);

private:
    void FetchData(bool& eof) override;
    void Terminate() override;
    void CalculaTotais(double& produtos, double& custos);
    bool lido_ = false;
};

// The items of a stage in one of the three forms, by the layout's name
// (LayoutItens): code, description, unit and quantity, then the form's own
// columns; each item with batches gets a fresh batch table under it and
// its border lines as tall as that table.
class ar_SubRelProducaoItens : public cLayoutQuantidade {
public:
    explicit ar_SubRelProducaoItens(const char* nome);
    std::shared_ptr<rt::Collection> colItens;  // cDPProducaoItens

    static constexpr int AlturaLinha = 300;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Terminate() override;
    CursorChaveado cursor_;
    int forma_;
};

class ar_SubRelProducaoCusto : public cLayoutQuantidade {
public:
    ar_SubRelProducaoCusto();
    std::shared_ptr<rt::Collection> colCustos;  // cDPProducaoCustos

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
};
