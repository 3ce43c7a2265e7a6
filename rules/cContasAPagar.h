#pragma once
// An open payable title: one row of contas_apagar (an instalment the store
// owes a supplier or another creditor), its document-kind link and its
// archive copy in contas_apagar_exclusao.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <string>
#include <string_view>

class cContasAPagar : public rt::Object {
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
    rt::Date DataProrrogacao;
    rt::Date DataPrevisao;
    rt::Currency valor;
    rt::Currency Desconto;
    rt::Currency ValorJuros;
    rt::Currency ValorRestante;
    int32_t CodigoPortador = 0;
    std::string NomePortador;
    std::string NumeroConta;
    std::string NomeConta;
    double NumeroNf = 0;  // written as a whole number
    std::string SerieNf;
    std::string Perdidos;
    std::string Observacoes;
    int32_t CodigoUsuario = 0;
    std::string NomeUsuario;
    rt::Date Data;
    std::string Time;
    int32_t CodCusto = 0;
    int16_t TipoPessoa = 0;

    bool LocalizarCodigo(int32_t pEmpresa, int32_t pSequencia);
    // fSequencia holds a number: 0 asks the sequence for one.
    bool Incluir(std::string_view fSequencia, std::string_view strTela);
    // The store of the row is the property Empresa.
    bool Alterar(int32_t pSequencia, std::string_view strTela);
    bool Excluir(int32_t lngSequencia, int32_t pEmpresa, int32_t lngCodUsuario, const rt::Variant& strNomeUsuario,
                 std::string_view strTela, std::string_view strNumeroDocumento, std::string_view strNome,
                 std::string_view strValor, int32_t lngCodigoTipoDeDocumento);
    int32_t ProximaSequencia(int32_t pEmpresa);
    // pCondicao is the assignment list. Errors reach the caller.
    bool AlterarSintetico(std::string_view pCondicao, std::string_view pEmpresa, int32_t pSequencia);
    // Errors reach the caller.
    bool InsertExclusão(std::string_view pCondicao, int32_t pEmpresa);
    // The first title meeting the caller's condition. Errors reach the caller.
    bool ExisteDocumento(std::string_view pCondicao);

private:
    entidade::Colunas Colunas();
    bool IncluirUmaVez(int32_t fSequencia, std::string_view strTela);

    entidade::Retentativa retentativa_{0, true, "Erro na inclusão do registro", "Inclusão Contas a Pagar"};
};
