#pragma once
// Filter of the stock-position and stock-value reports.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPFiltrosEstoque : public rt::Object {
public:
    std::string TipoCusto;  // "Custo" or "Custo Médio"
    prop::TextoSobreNumero<int16_t> Empresa;  // the store's code; "07" reads back "7"
    std::string TipoOrdem;  // "Numérica" by the product's sub-code, else by description
    std::string Agrupador;  // "Nenhum" for a plain list without groups
    std::string TipoVisualizacao;
    std::string TipoValor;  // "Varejo" or "Atacado"
    bool ApenasQtdNegativadas = false;
    bool ApenasQtdZeradas = false;
    bool AnaliseMovimentacao = false;  // compare the stock with the movements
    bool ApenasComDiferenca = false;
    bool MostarQtdTransito = false;
    bool ApenasQtdTransito = false;
    bool ApenasAtivos = false;
    bool EnderecoEstoque = false;  // the balances per stock address
    bool Rastreabilidade = false;  // the traceability records
    // The chosen codes; an empty list means no restriction.
    std::shared_ptr<rt::Collection> Produtos = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> Fornecedores = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> Marcas = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> Grupos = std::make_shared<rt::Collection>();
};
