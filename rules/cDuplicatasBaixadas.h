#pragma once
// A settled receivable title: the row of duplicatas_baixadas that stays when
// an instalment owed by a customer has been received, its document-kind
// link, its link to the paid payable it was offset against, and the titles
// a bearer transfer brought into a general cash entry.

#include <rules/EntidadeComum.h>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class cDuplicatasBaixadas : public rt::Object {
public:
    int32_t Empresa = 0;
    int32_t NumeroDocumento = 0;
    int32_t CodigoCliente = 0;
    std::string NomeCliente;
    int32_t CodigoEmitido = 0;
    std::string NomeEmitido;
    int32_t CodigoPortador = 0;
    std::string NomePortador;
    rt::Date DataEntrada;
    rt::Date DataEmissao;
    std::string NumeroDuplicata;
    std::string Banco;
    std::string Agencia;
    rt::Date DataVencimento;
    rt::Currency ValorVencimento;
    rt::Currency Saldo;
    rt::Date DataPagamento;
    rt::Currency ValorPago;  // never 0 in a row Incluir writes
    rt::Currency ValorDosJuros;
    int32_t NumeroNf = 0;
    std::string SerieNf;
    int32_t TipoDocumento = 0;
    std::string NomeDocumento;
    int32_t Vendedor = 0;
    std::string Perdidos;
    int32_t NumeroMovimentoCaixa = 0;
    std::string Observacoes;
    int32_t CodigoFornecedor = 0;
    std::string NomeFornecedor;
    rt::Date DataRemessa;
    int32_t Descontados = 0;
    int32_t CodigoUsuario = 0;
    std::string NomeUsuario;
    rt::Date Data;
    std::string Time;
    int32_t LiquidacaoTitulos = 0;
    std::string CgcTerceiro;
    rt::Currency Desconto;
    int32_t SeqDuplicataReceber = 0;
    int32_t CodigoConveniado = 0;
    std::string NomeConveniado;
    std::string NumeroPedido;
    std::string NossoNumero;
    std::string Comissao;
    rt::Date DataPgtoComissao;
    int32_t SequenciaNF = 0;
    int32_t SequenciaDev = 0;
    std::string ContaCorrente;

    bool LocalizarCodigo(int32_t pEmpresa, int32_t pNumeroDocumento);
    // The settled titles of the transfers into that general cash entry,
    // keyed "1", "2", ...; none when there is none.
    std::shared_ptr<rt::Collection> LocalizarTitulosTransferenciaPortadores(int32_t& lngEmpresa,
                                                                           int32_t& lngMovimentoDestino);
    // Numbers the row itself; lngSequenciaContasPagas > 0 also links it to
    // that paid payable.
    bool Incluir(std::string_view strTela, int32_t& lngSequenciaContasPagas);
    bool Alterar(int32_t pEmpresa, int32_t pNumeroDocumento, std::string_view strTela);
    bool Excluir(int32_t pEmpresa, int32_t pNumeroDocumento, int32_t lngCodUsuario, const rt::Variant& strNomeUsuario,
                 std::string_view strTela, std::string_view strNumeroDuplicata, std::string_view strNomeCliente,
                 std::string_view strValor, int32_t lngCodigoTipoDeDocumento);
    int32_t ProximaSequencia(int32_t pEmpresa);

private:
    entidade::Colunas Colunas();
    bool IncluirUmaVez(std::string_view strTela, int32_t lngSequenciaContasPagas);
    bool PersistirRelacaoPagarComReceber(int32_t empresa, int32_t numero, int32_t pago);
    bool ExcluirRelacaoPagarComReceber(int32_t empresa, int32_t numero);
    rt::Variant PreparaSqlTransferenciaPortadores(std::string& condicao, std::string& ordem);
    std::shared_ptr<rt::Collection> PreencherColecaoTitulos(ado::Recordset& rs);

    entidade::Retentativa retentativa_{0, true, "Erro na inclusão do registro!", "Inclusão Contas Recebidas"};
};
