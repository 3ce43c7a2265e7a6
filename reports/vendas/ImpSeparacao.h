#pragma once
// The stock-separation slip: what the stock clerk picks for a sale, how
// many, from which location, stock address and lot. No prices, installments
// or totals.

#include <reports/vendas/ImpOrcamentoDetalhes.h>

#include <memory>
#include <span>

class cDPImpressaoPedido;
class cDPParametrosSistema;
class cDPVenda;
class cDPVendaItem;

// The columns of a picking list: code, description, brand, unit, quantity
// and the storage location (in the box txtValorUnitario); the goods receipt's
// put-away slip lists the same.
std::span<const ColunaItemVenda> ColunasSeparacao();

class ImpSeparacaoItens : public cLayoutDocumentoVenda {
public:
    ImpSeparacaoItens();
    std::shared_ptr<cDPParametrosSistema> cDPParametros;
    std::shared_ptr<rt::Collection> colItens;  // cDPVendaItem keyed "1".."n"

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void CriarRastreabilidade(const cDPVendaItem& item);
    void CriarGrade(const cDPVendaItem& item);
    void CriarEnderecoEstoque(const cDPVendaItem& item);
    CursorChaveado cursor_;
};

class ImpSeparacao : public cLayoutDocumentoVenda {
public:
    ImpSeparacao();
    std::shared_ptr<cDPImpressaoPedido> DPimpressao;

private:
    void DataInitialize() override;
    void CriarCabecalho();
    void CriarCliente();
    void CriarItens();
    void CriarEntrega();
    std::shared_ptr<cDPVenda> Venda() const;
    std::shared_ptr<cDPParametrosSistema> parametros_;
};
