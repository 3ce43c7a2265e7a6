#pragma once
// One stock-address movement row.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPMovimentacaoEndEstoque : public rt::Object {
public:
    int32_t Codigo = 0;
    int32_t Empresa = 0;
    std::string Produto;
    int32_t EnderecoEstoque = 0;
    std::string TipoMovimentacao;  // "E", "S", "DC", "DV", "C", "O" or "T": which source key below is filled
    int32_t ItemEntrada = 0;
    int32_t ItemSaida = 0;
    int32_t ItemDevolvida = 0;
    int32_t ItemCancelada = 0;
    int32_t ItemOrcamento = 0;
    int32_t AcertoEndereco = 0;
};
