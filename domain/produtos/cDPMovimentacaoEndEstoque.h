#pragma once
// Linha de movimento de endereço de estoque.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPMovimentacaoEndEstoque : public rt::Object {
public:
    int32_t Codigo = 0;
    int32_t Empresa = 0;
    std::string Produto;
    int32_t EnderecoEstoque = 0;
    std::string TipoMovimentacao;  // "E", "S", "DC", "DV", "C", "O" ou "T": diz qual chave de origem vem preenchida
    int32_t ItemEntrada = 0;
    int32_t ItemSaida = 0;
    int32_t ItemDevolvida = 0;
    int32_t ItemCancelada = 0;
    int32_t ItemOrcamento = 0;
    int32_t AcertoEndereco = 0;
};
