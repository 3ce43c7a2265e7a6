#pragma once
// A mixed financial posting of a card sale through a POS terminal.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

class cDPLancMistoFinanceiro : public rt::Object {
public:
    int32_t Prazo = 0;
    rt::Currency ValorComissao;  // the acquirer's commission
    rt::Currency PercComissao;
    std::string DescricaoPOS;
    int32_t CodigoUsuario = 0;
    std::string NomeUsuario;
    rt::Date DataGeracao;
    int32_t NumeroParcelas = 0;
    int32_t FKPOS = 0;
    int32_t PKCodigo = 0;
    rt::Currency ValorLancamento;
    rt::Currency FatorOperacao;
    rt::Currency TaxaParcela;
};
