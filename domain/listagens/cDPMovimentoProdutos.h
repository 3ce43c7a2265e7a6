/*
 * Flat row that sets document, customer, seller, tax, freight and total values side by side, with
 * no methods and no checks. Nothing here derives one field from another, so the code that fills
 * the row must keep TotalNota in step with its parts. Numbers start at zero and texts empty, so an
 * unfilled field reads the same as one filled with zero or blank.
 */
#pragma once
// One outgoing fiscal document as the issued-documents listings show it.

#include <cstdint>
#include <string>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

class cDPMovimentoProdutos : public rt::Object {
public:
    int32_t ChaveColecao = 0;  // the row's key in the listing
    // Text, while codes such as CodigoVendedor and CodigoRota are integers; convert those before
    // storing or comparing them here.
    std::string Agrupador;  // code of the grouping the row is listed under
    std::string NomeAgrupador;
    int32_t Empresa = 0;
    rt::Date DataEmissao;
    int32_t NumeroNF = 0;
    std::string SerieNf;
    int32_t NumeroCupom = 0;  // fiscal coupon number
    std::string SerieCupom;
    int32_t CodificacaoFiscal = 0;
    int32_t TipoCliente = 0;
    std::string Venda;
    int32_t TipoDocumento = 0;
    int32_t FormaPagamento = 0;
    int32_t CodigoCliente = 0;
    std::string NomeCliente;
    std::string Pessoa;  // person kind
    std::string Cgc;
    std::string InscricaoEstadual;
    std::string Endereco;
    std::string Bairro;
    std::string Cidade;
    std::string UF;
    std::string CEP;
    std::string Telefone;
    int32_t CodigoVendedor = 0;
    std::string NomeVendedor;
    // Products and services are kept apart, as are their discounts further down, so a figure over
    // both must add both fields.
    rt::Currency ValorTotalProdutos;
    rt::Currency ValorTotalServico;
    rt::Currency BaseCalculoIcms;
    rt::Currency ValorICMS;
    rt::Currency BaseCalculoSubstituicaoIcms;
    rt::Currency ValorICMSSubstituicao;
    rt::Currency BcIss;
    rt::Currency ValorISS;
    rt::Currency ValorIPI;
    int32_t TipoFrete = 0;
    rt::Currency Frete;
    rt::Currency OutrasDespesas;
    rt::Currency ValorDescontoProdutos;
    rt::Currency ValorDescontoServico;
    rt::Currency Arredondamento;
    rt::Currency TotalNota;
    rt::Currency TotalCusto;
    rt::Currency TotalCustoCont;
    std::string Contribuinte;
    int32_t NumeroMovimentoCaixaVenda = 0;
    int32_t NumeroMovimentoCaixaServico = 0;
    int32_t CodigoTransportadora = 0;
    std::string Placa;  // the vehicle's plate
    std::string UfPlaca;
    rt::Currency Quantidade;
    std::string Especie;  // kind of packages
    // Both weights are text and must be parsed before they can be summed over rows.
    std::string PesoBruto;  // as printed
    std::string PesoLiquido;
    int32_t LiberacaoVenda = 0;
    std::string Outros;
    int32_t NumeroPedido = 0;
    int32_t DescontoGerente = 0;
    std::string Observacoes;
    int32_t CodigoCidade = 0;
    int32_t CodigoRegiao = 0;
    int32_t CodigoGrupoCliente = 0;
    int32_t CodigoRota = 0;
    int32_t CodigoConveniado = 0;
    int32_t Tmk = 0;
    rt::Currency TotalPis;
    rt::Currency TotalCofins;
    rt::Currency CustoMedio;
    rt::Currency CustoMedioCont;
    std::string Entrega;
    rt::Date DataRecebimento;
    rt::Currency DescontoPe;
    int32_t NumeroOrcamento = 0;
    int32_t Transito = 0;
    int32_t PrazoMedio = 0;
    std::string SaidaDev;
    // Only 16 bits wide, unlike the other numbers of the row: a value above 32767 does not fit.
    int16_t Caixa = 0;  // register number
    int32_t Sequencia = 0;
    int32_t CodTabelaPreco = 0;
    int32_t CodVendaPocket = 0;
    int32_t CodCadPocket = 0;
    int32_t CodIdVendaPocket = 0;
    int32_t IdNfe = 0;
    std::string StatusNfe;
    rt::Currency DescontoFidelidade;
    rt::Date DataSaida;
    std::string HoraSaida;
    std::string ModeloNf;
    std::string DadosAdicionais;
    int32_t FkCodigoEmbarque = 0;  // the shipment key
};
