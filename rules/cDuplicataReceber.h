#pragma once
// An open receivable title: one row of duplicata_receber, its document-kind
// link in tb_tipo_documento_titulo, its archive copy in
// duplicata_receber_exclusao and its link to a rental point. Every write
// puts its audit row in log_senhas first; the write itself, its
// replication row and its link row stand or fall together.

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <rules/EntidadeComum.h>

#include <cstdint>
#include <string>
#include <string_view>

class cDuplicataReceber : public rt::Object {
public:
    int32_t Empresa = 0;
    int32_t NumeroDocumento = 0;
    int32_t TipoDocumento = 0;
    std::string NomeDocumento;
    int32_t CodigoCliente = 0;
    std::string NomeCliente;
    int32_t CodigoEmitido = 0;
    std::string NomeEmitido;
    int32_t CodigoPortador = 0;
    std::string NomePortador;
    rt::Date DataEntrada;
    rt::Date DataEmissao;
    std::string NumeroDuplicata;
    std::string Agencia;
    std::string Banco;
    rt::Date DataVencimento;
    rt::Date DataProrrogado;
    rt::Date DataPrevisao;
    rt::Currency ValorVencimento;
    rt::Currency Saldo;
    rt::Currency ValorJuros;
    std::string NumeroNf;  // written as a whole number by Incluir, as a text by Alterar
    std::string SerieNf;
    int32_t Vendedor = 0;
    std::string Perdidos;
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
    int32_t CodigoConveniado = 0;
    std::string NomeConveniado;
    std::string NossoNumero;
    std::string NumeroPedido;
    std::string Comissao;
    rt::Date DataPgtoComissao;
    std::string Impresso;
    int32_t SequenciaNF = 0;
    std::string ContaCorrente;

    // The first title of the store meeting the caller's condition, in the
    // caller's order.
    bool Localizar(int32_t pEmpresa, std::string_view pCondicao, std::string& pOrderBY);
    bool LocalizarCodigo(int32_t pEmpresa, int32_t pNumeroDocumento);
    // fNumeroDocumento 0 numbers the title from the sequence; NumeroDocumento
    // then holds the number used.
    bool Incluir(int32_t fNumeroDocumento, std::string_view strTela);
    int32_t ProximaSequencia(int32_t pEmpresa);
    bool Alterar(int32_t pEmpresa, int32_t pNumeroDocumento, std::string_view strTela);
    bool Excluir(int32_t lngNumeroDocumento, int32_t pEmpresa, int32_t lngCodUsuario, const rt::Variant& strNomeUsuario,
                 std::string_view strTela, std::string_view strNumeroDuplicata, std::string_view strNomeCliente,
                 std::string_view strValor, int32_t lngCodigoTipoDeDocumento);
    bool InsertExclusão(std::string_view pCondicao, int32_t pEmpresa);
    // Errors reach the caller.
    bool AlterarSintetico(std::string_view pCamposAlterar, std::string_view pEmpresa, int32_t pSequencia);
    bool PersisteDadosFinanceiroPontoLocacao(int32_t lngEmpresa, int32_t lngIDFinanceiro, int32_t& lngIDPontoLocacao,
                                             int16_t& intTipoMovimento, std::string& strCodigoControle);

private:
    entidade::Colunas Colunas();
    bool IncluirUmaVez(int32_t fNumeroDocumento, std::string_view strTela);

    entidade::Retentativa retentativa_{0, true, "Erro na inclusão do registro", "Inclusão Contas a Receber"};
};
