#pragma once
// One movement of the daily or the general cash.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

class cDPMovimentoCaixaDiario : public rt::Object {
public:
    int32_t CentroDeCusto = 0;
    std::string NomeBanco;  // bearer name
    int32_t CodigoBanco = 0;  // bearer code
    std::string NomeContaContabil;
    std::string DescricaoHistorico;
    int32_t ChaveColecao = 0;  // key in a caller's collection
    std::string CreditoOuDebito;  // "C" credit or "D" debit
    std::string DigitoConta;
    std::string NumeroContaContabil;
    int32_t NumeroMovimento = 0;
    int16_t CodigoResponsavel = 0;
    int16_t CodigoCaixa = 0;
    rt::Date Data;
    int16_t CodigoEmpresa = 0;
    int32_t NumeroIdentificador = 0;  // the movement's key
    int32_t NumeroContaReduzica = 0;  // reduced ledger account
    rt::Currency Valor;
    int16_t Especie = 0;  // cash species
    int32_t CodigoHistorico = 0;
    std::string ComplementoHistorico;
    rt::Date DataEmissao;
    rt::Date DataVencimento;
    rt::Date DataMovimentacao;
    int32_t CodigoCliente = 0;
    std::string NomeCliente;
    int32_t CodigoEmitido = 0;
    std::string NomeEmitido;
    int16_t TipoDocumento = 0;
    int16_t FormaContas = 0;
    std::string NumeroDaDuplicata;
    rt::Currency ValorDoVencimento;
    rt::Currency Saldo;
    int32_t TipoDeLancamento = 0;
    std::string TipoConta;
    std::string SerieNota;
    std::string CaixaFechado;  // closed-cash marker
    std::string Observacoes;
    int32_t RelacaoPagarReceber = 0;  // the title the movement settles
    std::string DescricaoEspecie;
    std::string NomeEmpresa;
    int32_t CodigoContaPartida = 0;  // the counter-entry account
    std::string NomeContaPartida;
    std::string Conciliado;  // reconciliation marker
    std::shared_ptr<rt::Collection> MovimentacoesContabil;  // the accounting entries of the movement
    // Read from a branch: the movement's place (1, 2, ...) among the branch's
    // equal ones (same date, account, bill number, value and history code),
    // by identifier; 0 when it was not read so.
    int32_t OrdemEntreIguais = 0;
};
