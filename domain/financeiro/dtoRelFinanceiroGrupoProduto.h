#pragma once
// One title split by product group.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

class dtoRelFinanceiroGrupoProduto : public rt::Object {
public:
    std::string Agrupador;
    std::string NumeroTitulo;
    std::string NotaFiscal;
    int32_t CodigoCliente = 0;
    std::string NomeCliente;
    rt::Date Emissao;
    rt::Date Vencimento;
    std::string CodigoGrupo;
    std::string NomeGrupo;
    rt::Currency ValorGrupoTitulo;  // the part of the title that falls to the group
    rt::Currency ValorTitulo;  // the whole title
};
