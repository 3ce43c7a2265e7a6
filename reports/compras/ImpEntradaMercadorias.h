#pragma once
// The printouts of one incoming invoice entry: its mirror (invoice and
// supplier, payable installments, items with their grid, lots or
// traceability and stock address, invoice totals) and the put-away slip the
// staff check and store the goods with (the same heading and invoice block,
// then code, description, brand, unit, quantity and storage location of each
// item with its lots and stock address; no prices, taxes or totals).
//
// Each block is assembled when the layout starts, from the entry alone; the
// item details are placed anew for every item row, so nothing of a row shows
// under the next.

#include <reports/vendas/ImpOrcamento.h>
#include <reports/vendas/ImpOrcamentoDetalhes.h>

#include <memory>
#include <string>

class cDPCompra;
class cDPCompraItem;

// What the mirror and the slip share: the entry, the company heading with
// the report frame's controls (those below the heading never print), the
// invoice and supplier block and the page footer with the document's name.
class cLayoutEntradaMercadoria : public cLayoutDocumentoVenda {
public:
    std::shared_ptr<cDPCompra> DPCompra;

protected:
    // rodape: the document's name in the page footer.
    cLayoutEntradaMercadoria(std::string nome, const char* rodape);
    // The frame's header, the heading titled `titulo` and the invoice block,
    // each trapped on its own.
    void MontaEntrada(const char* titulo);
    std::shared_ptr<cDPCompra> Compra() const;

private:
    void CriarCabecalho();
    void CriarDadosEntrada();
    void Terminate() override;
    std::string titulo_;
};

class ImpEntradaMercadoriasParcelamento : public cLayoutParcelasTresPorLinha {
public:
    ImpEntradaMercadoriasParcelamento();
    std::shared_ptr<cDPCompra> DPCompra;

private:
    std::shared_ptr<rt::Collection> Parcelas() const override;
};

// One row per item: order, code, description, CFOP, unit, quantity, unit
// value, total, ICMS rate and amount, cost price; under it the grid, then
// the lots or else the traceability entries, then the stock address.
class ImpEntradaMercadoriasItens : public cLayoutDocumentoVenda {
public:
    ImpEntradaMercadoriasItens();
    std::shared_ptr<rt::Collection> colItens;  // cDPCompraItem keyed "1".."n"

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void CriarGrade(const cDPCompraItem& item);
    void CriarLote(const cDPCompraItem& item);
    void CriarRastreabilidade(const cDPCompraItem& item);
    void CriarEnderecoEstoque(const cDPCompraItem& item);
    CursorChaveado cursor_;
};

class ImpEntradaMercadorias : public cLayoutEntradaMercadoria {
public:
    ImpEntradaMercadorias();

private:
    void DataInitialize() override;
    void CriarParcelamento();
    void CriarItens();
    void CriarTotalizadores();
};

// The slip's rows: code, description, brand, unit, quantity and location,
// each with its lots (whenever it has any) and its stock address; never its
// grid or traceability.
class ImpSeparacaoEntradaMercadoriasItens : public cLayoutDocumentoVenda {
public:
    ImpSeparacaoEntradaMercadoriasItens();
    std::shared_ptr<rt::Collection> colItens;  // cDPCompraItem keyed "1".."n"

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    CursorChaveado cursor_;
};

class ImpSeparacaoEntradaMercadorias : public cLayoutEntradaMercadoria {
public:
    ImpSeparacaoEntradaMercadorias();

private:
    void DataInitialize() override;
    void CriarItens();
};
