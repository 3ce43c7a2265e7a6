#pragma once
// One group of the stock-position report; the mapper adds up the totals.

#include <memory>
#include <string>

#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPPosicaoEstoqueAgrupador : public rt::Object {
public:
    std::string Codigo;
    std::string Descricao;
    std::shared_ptr<rt::Collection> Itens = std::make_shared<rt::Collection>();  // cDPPosicaoEstoqueItem
    // When the mapper streams the report: the group's items as they print,
    // Itens left empty; readable while the group prints, and only then.
    std::shared_ptr<LinhasRelatorio> Linhas;
    double MovimentacaoTotal = 0;
    double EstoqueTotal = 0;
    double DiferencaTotal = 0;
};
