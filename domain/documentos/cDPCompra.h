#pragma once
// An incoming purchase document as its printouts read it.

#include <cstdint>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/pessoas/cDPfornecedor.h>

class cDPCompra : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPEmpresas> Empresa;
    int32_t Sequencia = 0;
    int32_t NumeroNF = 0;
    std::string Serie;
    std::string Modelo;
    prop::CriadoNaLeitura<cDPfornecedor> Fornecedor;
    // The supplier's telephone as stored (the person's Telefone reads it
    // through the system's own mask; the printout lays it out itself).
    std::string TelefoneFornecedor;
    int32_t CodigoFormaFaturamento = 0;
    std::string FormaFaturamento;
    double TotalProdutos = 0;
    double BCIcms = 0;
    double ValorICMS = 0;
    double BCSubstituicao = 0;
    double ValorSubstituicao = 0;
    double Ipi = 0;
    double Frete = 0;
    double ValorSeguro = 0;
    double OutrasDespesas = 0;
    double Desconto = 0;
    double Quantidades = 0;
    double Total = 0;
    std::string Observacao;
    prop::CriadoNaLeitura<rt::Collection> Itens;  // cDPCompraItem
    prop::CriadoNaLeitura<rt::Collection> Parcelamento;  // the purchase's installments
    rt::Date DataEmissao;
    rt::Date DataEntrada;
};
