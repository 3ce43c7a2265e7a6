#pragma once
// One entry of a register's daily cash book ("caixa diário"): money in or
// out of one register during one register opening (abertura_caixa). The
// register-closing mapper also uses these objects as plain holders of the
// entries it reads itself.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class cMovimentoCaixa : public rt::Object {
public:
    int32_t Cod_Custo = 0;
    int32_t Empresa = 0;
    rt::Date Data;
    int32_t NumeroIdentificador = 0;
    int32_t Caixa = 0;
    int32_t CodigoResponsavel = 0;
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
    int32_t TipoDocumento = 0;
    int32_t FormaContas = 0;
    std::string NumeroDuplicata;
    rt::Currency ValorVencimento;
    rt::Currency Saldo;
    int32_t TipoLancamento = 0;
    std::string TipoConta;
    std::string SerieNota;
    std::string CaixaFechado;
    std::string Observacoes;
    int32_t RelacaoPagarReceber = 0;
    int32_t PkAberturaCaixa = 0;  // 0: the operator's latest opening of that register and day
    // The connection Incluir writes on: the entities' own, unless a caller
    // that must keep the entry inside its own transaction hands in its
    // connection (the register closing, on the core's); the number, audit row
    // and replication row then go on it as well.
    std::shared_ptr<ado::Connection> ConexaoDoChamador;
    int32_t SequenciaSaida = 0;    // held only
    int32_t SequenciaEntrada = 0;  // held only

    // pData: a date text in the regional short form.
    bool LocalizarCodigo(int32_t pEmpresa, std::string_view pData, int32_t pNumeroIdentificador);
    bool LocalizarNome(std::string_view pNome);
    // Numbers the entry itself; NumeroIdentificador then holds the number.
    bool Incluir(std::string_view strTela, const rt::Variant& strCodigoUsuario, const rt::Variant& strNomeUsuario);
    bool Excluir(int32_t pEmpresa, std::string_view pData, int32_t pNumeroIdentificador, std::string_view strTela,
                 std::string_view strCodigoUsuario, std::string_view strNomeUsuario,
                 std::string_view strComplementoHistorico, std::string_view strValor);
    int32_t ProximoNumeroIdentificador(int32_t pEmpresa, std::string_view pData);
    // The key of this entry's register opening; 0 when there is none.
    int32_t ObterPKCaixaAtual();
    // Turns the entries of one sale in that opening into debits with the
    // sale's history; no audit or replication row.
    bool alterarCaixaMovimentacao(int32_t& lngNumeroCaixa, int32_t& lngNumeroMovimentoVenda,
                                  rt::Variant& strHistoricoVenda);

private:
    entidade::Colunas Colunas();
    bool IncluirUmaVez(std::string_view strTela, const rt::Variant& strCodigoUsuario,
                       const rt::Variant& strNomeUsuario);

    entidade::Retentativa retentativa_{0, true, "Erro na inclusão do registro!", "Inclusão Caixa"};
};
