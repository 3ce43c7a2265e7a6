#pragma once
// A service invoice to issue. Its taker, place of service, template and
// line list exist from construction; the object properties keep the very
// object set and a read never creates one.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/fiscal/cDPLocalPrestacaoNFSe.h>
#include <domain/fiscal/cDPTemplateNFSe.h>
#include <domain/fiscal/cDPTomadorNfse.h>

class cDPLancamentoReceber;

class cDPEmissaoNFSe : public rt::Object {
public:
    int32_t Numero = 0;  // number of the provisional receipt
    std::string Serie;
    int32_t NumeroNota = 0;  // the number of the issued invoice
    rt::Date Emissao;
    rt::Date Competencia;  // tax period
    int16_t IndiceLocalPrestacao = 0;  // which place of service applies
    std::string NaturezaOperacao;
    std::string OperacaoTributacao;
    std::string NumeroProcesso;  // legal process suspending the tax
    std::string CodigoVerificaoRPS;  // verification code of the receipt
    std::string CodigoPrestador;
    std::string CodigoTomador;
    int16_t TipoFrete = 0;
    std::string CodigoTransportadora;
    std::string PlacaVeiculo;
    int32_t QtdItens = 0;
    double ValorTotal = 0;
    double ValorISS = 0;
    int16_t Status = 0;
    std::shared_ptr<rt::Collection> Itens = std::make_shared<rt::Collection>();  // cDPEmissaoNFSeItem
    std::shared_ptr<cDPTomadorNfse> Tomador = std::make_shared<cDPTomadorNfse>();
    std::shared_ptr<cDPLocalPrestacaoNFSe> LocalPrestacao = std::make_shared<cDPLocalPrestacaoNFSe>();
    std::shared_ptr<cDPTemplateNFSe> Template = std::make_shared<cDPTemplateNFSe>();
    std::shared_ptr<cDPLancamentoReceber> Financeiro;  // the receivable issued with the invoice
};
