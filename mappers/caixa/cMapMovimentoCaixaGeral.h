#pragma once
// The general (treasury) cash book, movimento_caixa_geral, as an active
// record over the shared connection: the properties hold one row; Incluir
// writes them under the next general-cash number (the sequence the entity
// cMovimentoCaixaGeral draws from as well, with the store's prefix in front
// while the store replicates), Excluir removes a row, LocalizarCodigo loads
// one and ExisteNoMovimento tells whether an equal row is booked. Besides
// the row it answers the general-cash statement (each movement with its
// discount and interest rows) and a bearer's balance before a date.
//
// Incluir opens no transaction: inside a caller's transaction on the shared
// connection (the branch import) it is part of it.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapMovimentoCaixaGeral.h>

#include <rt/Currency.h>
#include <rt/Date.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class cMapMovimentoCaixaGeral : public cMapeador, public cIMapMovimentoCaixaGeral {
public:
    cMapMovimentoCaixaGeral();

    int32_t NumeroIdentificador = 0;
    rt::Date Data;
    int32_t Caixa = 0;
    int32_t CodigoBanco = 0;
    std::string NomeBanco;
    int32_t NumeroMovimento = 0;  // 0: the row is its own movement
    std::string NumeroConta;
    int32_t NumeroContaReduzida = 0;
    std::string DigitoConta;
    std::string CreditoOuDebito;
    rt::Currency valor;
    int32_t Especie = 0;
    int32_t CodigoHistorico = 0;
    std::string ComplementoHistorico;  // "DESC. ..." discount rows, "JUROS ..." interest rows
    rt::Date DataEmissao;
    rt::Date DataVencimento;
    rt::Date DataMovimentacao;
    int32_t CodigoCliente = 0;
    std::string NomeCliente;
    int32_t CodigoEmitido = 0;
    std::string NomeEmitido;
    int32_t CodigoEmpresa = 0;
    std::string NomeEmpresa;
    int32_t TipoDocumento = 0;
    int32_t FormaContas = 0;
    std::string NumeroDuplicata;
    rt::Currency ValorVencimento;
    rt::Currency Saldo;
    int32_t TipoLancamento = 0;
    std::string TipoConta;
    std::string SerieNota;
    std::string Observacoes;
    int32_t SeqCarteira = 0;
    std::string NomeContaPartida;
    int32_t ContaPartida = 0;
    std::string Conciliado;
    int32_t CentroCusto = 0;

    bool LocalizarCodigo(int32_t pEmpresa, int32_t pNumeroIdentificador);
    bool ExisteNoMovimento();
    // How many rows equal to this one (company, date, account, bill, value,
    // history) are booked. A failed read raises.
    int64_t QuantosNoMovimento();
    // The condition of the rows equal to this one.
    std::string CondicaoDoMesmoLancamento();
    // The properties as a new row; NumeroIdentificador then holds its number.
    bool Incluir();
    bool Excluir(int32_t pEmpresa, int32_t pNumeroIdentificador);
    std::string PreparaSQL(std::string_view xCondicao, std::string_view xTipoOrdem);
    bool AtualizaRecordset(int16_t pQtdRegistro);
    // The next general-cash number; 0 after the box when it cannot be read.
    int32_t ProximaSequencia(int32_t pEmpresa);

    std::shared_ptr<rt::Collection> ObterMovimentoCaixaGeral(std::shared_ptr<rt::Collection>& ColFiltro) override;
    rt::Currency ObterSaldoInicialPortador(int32_t& lngCodigoEmpresa, int32_t& lngCodigoPortador,
                                           int32_t& lngCodigoCaixa, std::string& strData) override;

private:
    bool IncluirUmaVez();
    void PreencherPropriedades();
    // The read of LocalizarCodigo and ExisteNoMovimento.
    bool LeLinha(const std::string& condicao, bool preenche);
    std::shared_ptr<const cCondicao> ObterFiltroRelatorioCaixaGeral(const std::shared_ptr<rt::Collection>& filtros);

    std::string sql_;
    std::shared_ptr<ado::Recordset> registro_;
    int16_t tentativas_ = 0;  // retries over the instance's whole life
};
