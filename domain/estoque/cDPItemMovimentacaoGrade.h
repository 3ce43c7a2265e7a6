#pragma once
// One size and colour of a product in a document.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPMovimentacaoGrade;

class cDPItemMovimentacaoGrade : public rt::Object {
public:
    // The owning grid, linked as cDPItemMovimentacaoConsumo's movement is.
    prop::RefPaiCriadaNaLeitura<cDPMovimentacaoGrade> DPMovimentacaoGrade;
    int32_t Identificador = 0;
    int32_t IdCaracteristica = 0;  // the product's grid characteristic
    std::string Tamanho;
    rt::Currency Quantidade;
    std::string Cor;
    // The sale, entry, return or quote document of the line; 0 when none.
    int32_t SequenciaSaida = 0;
    int32_t SequenciaEntrada = 0;
    int32_t SequenciaDevolucao = 0;
    int32_t SequenciaOrcamento = 0;
    int32_t IdConsertaEstoque = 0;  // the stock correction that produced it; 0 when none
};
