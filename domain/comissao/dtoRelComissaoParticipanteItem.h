#pragma once
// One row of the commission-by-participant report, under two groupings.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

class dtoRelComissaoParticipanteItem : public rt::Object {
public:
    std::string GrupoProduto;
    rt::Date DataEmissao;
    rt::Currency QuantidadeVenda;
    std::string IdAgrupador2;
    std::string IdAgrupador1;  // printed as key, " - ", description
    std::string DescAgrupador1;
    rt::Currency ValorVenda;
    rt::Currency PercentualComissao;  // the commission rate
    rt::Currency PercentualParticipacao;  // the participant's share
    rt::Currency ValorComissaoGeral;  // the whole commission
    rt::Currency ValorComissaoParticipante;  // the participant's part
    std::string DescAgrupador2;
    int32_t IdCliente = 0;
    std::string NomeCliente;
    std::string Municipio;
    std::string UF;
};
