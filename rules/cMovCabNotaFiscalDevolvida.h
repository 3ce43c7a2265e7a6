#pragma once
// The header of a sales return (movimento_cabecalho_nota_fiscal_devolvida):
// the host numbers it from the series it shares with the outgoing invoices,
// sets every property and inserts it. Nothing is computed here.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <cstdint>
#include <string>

class cMovCabNotaFiscalDevolvida : public rt::Object {
public:
    int32_t CodCadPocket = 0;
    int32_t CodTabelaPreco = 0;
    int32_t CodVendaPocket = 0;
    int32_t CodIdVendaPocket = 0;
    int32_t Empresa = 0;
    rt::Date DataEmissao;
    int32_t NumeroNf = 0;
    std::string SerieNf;
    int32_t TipoCliente = 0;
    std::string Venda;
    int32_t TipoDocumento = 0;
    int32_t FormaPagamento = 0;
    int32_t CodigoCliente = 0;
    std::string NomeCliente;
    std::string Pessoa;
    std::string Cgc;
    std::string InscricaoEstadual;
    std::string Endereco;
    std::string Bairro;
    std::string Cidade;
    std::string Uf;
    std::string Cep;
    std::string Telefone;
    int32_t CodigoVendedor = 0;
    std::string NomeVendedor;
    rt::Currency ValorTotalProdutos;
    rt::Currency BaseCalculoIcms;
    rt::Currency ValorIcms;
    rt::Currency BaseCalculoSubstituicaoIcms;
    rt::Currency ValorIcmsSubstituicao;
    rt::Currency Frete;
    rt::Currency OutrasDespesas;
    rt::Currency ValorDescontoProdutos;
    rt::Currency TotalNota;
    rt::Currency TotalCusto;
    rt::Currency TotalCustoCont;
    rt::Currency TotalIpi;
    std::string Contribuinte;
    int32_t NumeroMovimentoCaixaDevolvida = 0;
    rt::Date DataEmissaoDevolvida;
    int32_t EmissaoDev = 0;
    std::string Outros;
    int16_t TipoCaixa = 0;
    int32_t CodigoCidade = 0;
    int32_t CodigoRegiao = 0;
    int32_t CodigoGrupoCliente = 0;
    int32_t CodigoRota = 0;
    int32_t CodigoConveniado = 0;
    int32_t TMK = 0;
    rt::Currency TotalPis;
    rt::Currency TotalCofins;
    rt::Currency TotalCustoMedio;
    rt::Currency TotalCustoMedioCont;
    int32_t Sequencia = 0;
    std::string ModeloNota;
    int32_t FormaFaturamento = 0;
    uint8_t TrocaMercadoria = 0;  // a goods exchange
    rt::Currency TotalImpostos;
    int32_t IdNfe = 0;

    // Every column, data (the moment of the call) included.
    bool Incluir();
    // From the outgoing invoices' series, with the store's prefix under
    // replication; 1 after its plain box.
    int32_t ProximaSequencia();
};
