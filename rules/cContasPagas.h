#pragma once
// A paid payable title: the row of contas_pagas that stays when an
// instalment the store owed has been paid, and its document-kind link.
// The class has no user-name property: its audit rows carry none.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <string>
#include <string_view>

class cContasPagas : public rt::Object {
public:
    int32_t Empresa = 0;
    int32_t Sequencia = 0;
    std::string NumeroDocumento;
    int32_t codigo = 0;
    std::string Nome;
    int32_t TipoDocumento = 0;
    std::string NomeDocumento;
    rt::Date DataEntrada;
    rt::Date DataEmissao;
    rt::Date DataVencimento;
    rt::Date DataBaixa;
    rt::Currency ValorAPagar;
    rt::Currency ValorPago;
    rt::Currency ValorRestante;
    rt::Currency ValorJuros;
    int32_t CodigoPortador = 0;
    std::string NomePortador;
    std::string NumeroConta;
    std::string NomeConta;
    double NumeroNf = 0;
    std::string SerieNf;
    std::string Perdidos;
    std::string Observacoes;
    rt::Currency Desconto;
    int32_t SeqContasApagar = 0;
    int32_t CodCusto = 0;
    int32_t CodUsuario = 0;
    rt::Date Data;
    std::string Hora;  // Incluir writes it as "hh:mm:ss", Alterar as it is
    int16_t TipoPessoa = 0;

    bool LocalizarCodigo(int32_t pEmpresa, int32_t pSequencia);
    // Numbers the row itself.
    bool Incluir(std::string_view strTela);
    bool Alterar(int32_t pEmpresa, int32_t pSequencia, std::string_view strTela);
    // The link row must be there: a paid title without one is not deleted.
    bool Excluir(int32_t pEmpresa, int32_t pSequencia, int32_t lngCodUsuario, const rt::Variant& strNomeUsuario,
                 std::string_view strTela, std::string_view strNumeroDocumento, std::string_view strNome,
                 std::string_view strValor, int32_t lngCodigoTipoDeDocumento);
    int32_t ProximaSequencia(int32_t pEmpresa);

private:
    entidade::Colunas Colunas();
    bool IncluirUmaVez(std::string_view strTela);

    entidade::Retentativa retentativa_{0, true, "Erro na inclusão do registro!", "Inclusão Contas Pagar"};
};
