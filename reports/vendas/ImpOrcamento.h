#pragma once
// The quote and order document the store hands to the customer: header,
// customer, installments, one row per item with its details, totals, and
// the delivery receipt or the cancellation block. Each block is assembled
// when the layout starts, from the print request alone.

#include <reports/vendas/ImpOrcamentoDetalhes.h>

#include <memory>

class cDPImpressaoPedido;
class cDPParametrosSistema;
class cDPVenda;
class cDPVendaItem;

class ImpOrcamentoItens : public cLayoutDocumentoVenda {
public:
    ImpOrcamentoItens();
    std::shared_ptr<cDPParametrosSistema> cDPParametros;
    std::shared_ptr<rt::Collection> colItens;  // cDPVendaItem keyed "1".."n"

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Colunas();
    void Detalhes(const cDPVendaItem& item);
    CursorChaveado cursor_;
};

// Installments three to a line, left to right, under the headings
// "Documento", "Vencimento", "Valor R$ "; the last line's places past the
// last installment stay blank. The documents differ only in where their
// installments (cDPVendaParcelamento keyed "1".."n") come from.
class cLayoutParcelasTresPorLinha : public cLayoutDocumentoVenda {
protected:
    explicit cLayoutParcelasTresPorLinha(std::string nome);
    virtual std::shared_ptr<rt::Collection> Parcelas() const = 0;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    int32_t contador_ = 1;
};

class ImpOrcamentoParcelamento : public cLayoutParcelasTresPorLinha {
public:
    ImpOrcamentoParcelamento();
    std::shared_ptr<cDPVenda> DPVenda;

private:
    std::shared_ptr<rt::Collection> Parcelas() const override;
};

class ImpOrcamentoTotalizadores : public cLayoutDocumentoVenda {
public:
    ImpOrcamentoTotalizadores();
    std::shared_ptr<cDPParametrosSistema> cDPParametros;
    std::shared_ptr<cDPVenda> DPVenda;

private:
    void DataInitialize() override;
};

class ImpOrcamento : public cLayoutDocumentoVenda {
public:
    ImpOrcamento();
    std::shared_ptr<cDPImpressaoPedido> DPimpressao;

private:
    void DataInitialize() override;
    void CriarCabecalho();
    void CriarCliente();
    void CriarParcelamento();
    void CriarItens();
    void CriarTotalizadores();
    void CriarEntrega();
    void CriarCancelamento();
    std::shared_ptr<cDPVenda> Venda() const;
    std::shared_ptr<cDPParametrosSistema> parametros_;
};
