#pragma once
// One product of the stock-position report.

#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPPosicaoEstoqueItem : public rt::Object {
public:
    prop::CriadoNaLeitura<rt::Collection> Lotes;  // cDPLote
    std::string Codigo;
    std::string Descricao;
    std::string Unidade;
    double Movimentacao = 0;  // the stock that the movements give
    double Estoque = 0;  // the stored stock
    double Diferenca = 0;
    std::shared_ptr<rt::Collection> Enderecos = std::make_shared<rt::Collection>();  // cDPSaldoEnderecoEstoque
    std::shared_ptr<rt::Collection> Rastreabilidades = std::make_shared<rt::Collection>();  // cDPRastreabilidade
};
