#pragma once
// One entry of the general cash book (the treasury, "caixa geral"), where
// money that leaves the registers or moves between bearers is booked.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class cMovimentoCaixaGeral : public rt::Object {
public:
    int16_t TipoDefinicaoPessoa = 0;
    int32_t NumeroIdentificador = 0;
    rt::Date Data;
    int32_t Caixa = 0;
    int32_t CodigoBanco = 0;
    std::string NomeBanco;
    int32_t NumeroMovimento = 0;  // 0: the entry's own number
    std::string NumeroConta;
    int32_t NumeroContaReduzida = 0;
    std::string DigitoConta;
    std::string CreditoOuDebito;
    rt::Currency valor;
    int32_t Especie = 0;
    int32_t CodigoHistorico = 0;
    std::string ComplementoHistorico;  // the first 100 characters are stored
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
    // The connection Incluir writes on: the entities' own, unless a caller
    // that must keep the entry inside its own transaction hands in its
    // connection (the register closing, on the core's); the number, audit row
    // and replication row then go on it as well.
    std::shared_ptr<ado::Connection> ConexaoDoChamador;

    bool LocalizarCodigo(int32_t pEmpresa, int32_t pNumeroIdentificador);
    // Whether an entry equal to this one in store, date, account, title
    // number, amount and history code is already booked.
    bool ExisteNoMovimento();
    // Numbers the entry itself; NumeroIdentificador then holds the number.
    bool Incluir(std::string_view strTela, const rt::Variant& strCodigoUsuario, const rt::Variant& strNomeUsuario);
    bool Excluir(int32_t pEmpresa, int32_t pNumeroIdentificador, std::string_view strTela,
                 std::string_view strCodigoUsuario, std::string_view strNomeUsuario,
                 std::string_view strComplementoHistorico, std::string_view strValor);
    // "SELECT * FROM movimento_caixa_geral <condição> <ordem>", trimmed, also
    // left in the statement buffer.
    std::string PreparaSQL(std::string_view xCondicao, std::string_view xTipoOrdem);
    // Opens the statement of the buffer (" LIMIT n" when n > 0) and keeps it;
    // true when it has a row. Errors reach the caller.
    bool AtualizaRecordset(int16_t pQtdRegistro);
    int32_t ProximaSequencia(int32_t pEmpresa);

private:
    entidade::Colunas Colunas();
    bool IncluirUmaVez(std::string_view strTela, const rt::Variant& strCodigoUsuario,
                       const rt::Variant& strNomeUsuario);
    // The read of LocalizarCodigo and ExisteNoMovimento: a Null met on the
    // way is passed over, any other failure shows the plain box.
    bool LeMovimento(std::string_view condicao, bool copia);

    std::shared_ptr<ado::Recordset> registro_;
    entidade::Retentativa retentativa_{0, true, "Erro na inclusão do registro!", "Inclusão Caixa Tesouraria"};
};
