/*
 * Carries one movement with its bearer, user, amounts, grouping texts and general totals as plain
 * data. No amount is derived here: ValorLiquido does not follow from ValorOriginal, Desconto and
 * Juro by itself, so code that changes one of them must set the others to match.
 */
#pragma once
// One row of the general cash report.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/financeiro/cDPPortador.h>

class dtoRelatorioCaixaGeral : public rt::Object {
public:
    std::string NumeroDuplicata;
    std::string Especie;
    int32_t Identificador = 0;
    int32_t NumeroMovimento = 0;
    rt::Date Data;
    std::string Operacao;
    std::string HistoricoComplementar;
    prop::CriadoNaLeitura<cDPPortador> DPPortador;
    prop::CriadoNaLeitura<cDPUsuario> DPUsuario;
    rt::Currency ValorOriginal;
    rt::Currency Desconto;
    rt::Currency Juro;
    rt::Currency ValorLiquido;  // net amount
    rt::Currency ValorSaldo;
    std::string AgrupadorData;  // date group
    std::string AgrupadorPortador;  // bearer group
    rt::Currency ValorTotalGeral;
    rt::Currency ValorSaldoGeral;
};
