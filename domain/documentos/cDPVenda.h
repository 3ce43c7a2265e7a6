#pragma once
// A sale document (quote, order or invoice) as its printouts read it;
// the amounts are doubles and nothing is computed here.

#include <cstdint>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPTransportadora.h>

class cDPVenda : public rt::Object {
public:
    bool Entregar = false;  // the goods are delivered
    prop::CriadoNaLeitura<cDPEmpresas> Empresa;
    int32_t Sequencia = 0;  // the sale's key
    int32_t NumeroPedido = 0;
    std::string Status;
    int32_t NumeroDocumento = 0;
    prop::CriadoNaLeitura<cDPCliente> Cliente;
    int32_t CodigoVendedor = 0;
    std::string Vendedor;  // the seller's name
    int32_t CodigoResponsavelServico = 0;
    std::string ResponsavelServico;
    std::string Rota;  // delivery route
    std::string EnderecoEntrega;
    prop::CriadoNaLeitura<cDPTransportadora> Transportadora;
    int32_t CodigoFormaPagamento = 0;
    std::string FormaPagamento;
    double QtdItens = 0;  // number of lines
    double Quantidades = 0;  // sum of the quantities
    double TotalProdutos = 0;
    double Ipi = 0;
    double Frete = 0;
    double Impostos = 0;
    double Desconto = 0;
    double Total = 0;
    std::string Observacao;
    prop::CriadoNaLeitura<rt::Collection> Itens;  // cDPVendaItem
    prop::CriadoNaLeitura<rt::Collection> Parcelamento;  // the sale's installments
    rt::Date DataEmissao;
    rt::Date DataImpressao;
};
