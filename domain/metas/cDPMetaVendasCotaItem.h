#pragma once
// One product or presentation-group line of a quota.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Object.h>

class cDPMetaVendasCotaItem : public rt::Object {
public:
    std::string NomeUnidade;
    rt::Currency FatorConversao;
    std::string IDCadastro;  // the product's code or the presentation group's key
    rt::Currency Quantidade;
    int32_t IdentificadorCotaItem = 0;  // 0 or less while unsaved
    rt::Currency ValorUnitario;
    rt::Currency ValorCota;
    rt::Currency PercentualMeta;
    std::string NomeCadastro;
    int32_t IDUnidade = 0;
};
