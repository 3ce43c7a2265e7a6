#pragma once
// The shipping control ("CONTROLE EXPEDIÇÃO") of one order: the company,
// the client and the order number at the top, one line per batch moved
// under the heading of the kind of movement, and the place, the date and
// the signature of the person responsible at the end.

#include <reports/cLayoutQuantidade.h>

#include <memory>
#include <string>

class cDPControleExpedicao;

class ar_ControleExpedicaoPedido : public cLayoutQuantidade {
public:
    ar_ControleExpedicaoPedido();
    std::shared_ptr<cDPControleExpedicao> DPControleExpedicao;

    // The heading of a kind of batch movement ("I", "SI", "S", "E"; any
    // other code "Movimento lotes").
    std::string RetornaTipoMovimento(const std::string& codigo);

private:
    void DataInitialize() override;
    void ReportStart() override;
    void Terminate() override;
    void MontaCabecalhoControleExpedicao();
};

class ar_SubRelExpedicaoItens : public cLayoutQuantidade {
public:
    ar_SubRelExpedicaoItens();
    std::shared_ptr<rt::Collection> colItens;  // cDPLote
    std::string strTipoMovimento;

private:
    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void Terminate() override;
    CursorChaveado cursor_;
};
