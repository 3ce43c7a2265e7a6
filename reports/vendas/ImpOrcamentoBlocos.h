#pragma once
// The blocks every sales document shares: the complete and the short
// header, the customer block, the delivery receipt and the cancellation
// block. Each prints once inside its parent's sub-report area.

#include <reports/vendas/ImpOrcamentoDetalhes.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPImpressaoPedido;
class cDPParametrosSistema;
class cDPVenda;

// The document's title by print kind; any other kind keeps "Orçamento".
std::string TituloDocumentoVenda(int32_t eTipoImpressao);

class ImpOrcamentoCabecalhoCompleto : public cLayoutDocumentoVenda {
public:
    ImpOrcamentoCabecalhoCompleto();
    std::shared_ptr<cDPVenda> DPVenda;
    int32_t eTipoImpressao = 0;

private:
    void DataInitialize() override;
};

class ImpOrcamentoCabecalhoResumido : public cLayoutDocumentoVenda {
public:
    ImpOrcamentoCabecalhoResumido();
    std::shared_ptr<cDPVenda> DPVenda;
    int32_t eTipoImpressao = 0;

private:
    void DataInitialize() override;
};

class ImpOrcamentoCliente : public cLayoutDocumentoVenda {
public:
    ImpOrcamentoCliente();
    std::shared_ptr<cDPVenda> DPVenda;
    std::shared_ptr<cDPImpressaoPedido> DPimpressao;
    std::string strObservacoes;  // replaces the sale's own when not empty

private:
    void DataInitialize() override;
};

// The receipt the customer signs on delivery; with footer kind 3 the
// delivery address under it.
class ImpOrcamentoEntrega : public cLayoutDocumentoVenda {
public:
    ImpOrcamentoEntrega();
    std::shared_ptr<cDPParametrosSistema> cDPParametros;
    std::shared_ptr<cDPImpressaoPedido> DPimpressao;
    int32_t lngPedido = 0;
    int32_t lngNota = 0;
    double dblValor = 0;
    std::string strCliente;
    std::string strEnderecoEntrega;

private:
    void DataInitialize() override;
};

class ImpOrcamentoCancelamento : public cLayoutDocumentoVenda {
public:
    ImpOrcamentoCancelamento();
};
