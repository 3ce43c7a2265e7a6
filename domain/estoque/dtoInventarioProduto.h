#pragma once
// The inventory book of one store.

#include <cstdint>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>

class dtoInventarioProduto : public rt::Object {
public:
    prop::CriadoNaLeitura<cDPEmpresas> Empresa;
    std::string DataEmissao;
    std::string DataBase;
    prop::CriadoNaLeitura<rt::Collection> Itens;  // dtoDetInventario, one per product kind
    std::string Situacao;  // "ABERTO ", "ENCERRADO " or "ENCERRAMENTO ANTIGO "
    // Per tax situation: total value, quantity and total of unit values.
    double TotalIsento = 0;
    double QuantidadeIsenta = 0;
    double TotalUnitIsento = 0;
    double TotalSubstituicao = 0;
    double QuantidadeSubstituicao = 0;
    double TotalUnitSubstituicao = 0;
    double TotalTributado = 0;
    double QuantidadeTributado = 0;
    double TotalUnitTributado = 0;
    double TotalImobilizado = 0;
    double QuantidadeImobilizado = 0;
    double TotalUnitImobilizado = 0;
    double TotalConsumo = 0;
    double QuantidadeConsumo = 0;
    double TotalUnitConsumo = 0;
    double TotalGeral = 0;
    double QuantidadeGeral = 0;
    double TotalUnitGeral = 0;
    uint8_t Consumo = 0;  // 1 prints the footer with the own-consumption totals
};
