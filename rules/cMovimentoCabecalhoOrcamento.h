#pragma once
// The header of a quote or sale order (movimento_cabecalho_orcamento): the
// host sets every property, Sequencia included (the sale's number, which
// its items carry), and saves or changes it; it also gives back to stock
// what an order had reserved and marks the sale with a new status.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

namespace ado {
class Recordset;
}

class cMovimentoCabecalhoOrcamento : public rt::Object {
public:
    int32_t Empresa = 0;
    rt::Date DataEmissao;
    rt::Date DataEntrega;
    int32_t NumeroPedido = 0;
    int32_t TipoDocumento = 0;
    std::string NomeDocumento;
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
    int32_t CodigoServico = 0;
    std::string NomeServico;
    int32_t TipoFrete = 0;
    rt::Currency Frete;
    rt::Currency OutrasDespesas;
    rt::Currency TotalNota;
    int32_t NumeroOrcamento = 0;
    int32_t CodigoTransportadora = 0;
    std::string Placa;
    std::string UfPlaca;
    int32_t LiberacaoVenda = 0;
    int32_t NumeroNotaReferente = 0;
    std::string SerieNotaReferente;
    int32_t LiberaNegativoSpc = 0;
    int32_t LiberaDebitoCarteira = 0;
    rt::Currency Indice;
    int32_t CodigoPrazoMedio = 0;
    int32_t LiberaFormaVenda = 0;
    int32_t Restricao = 0;
    int32_t DescontoGerente = 0;
    std::string Observacoes;
    std::string EnderecoEntrega;
    int32_t LiberaUnitario = 0;
    std::string Entrega;
    std::string Pacoteiro;
    std::string Status;
    std::string InfluenciaEstoque;
    int32_t CodigoCidade = 0;
    int32_t CodigoRegiao = 0;
    std::string NomeRegiao;
    int32_t CodigoGrupoCliente = 0;
    std::string NomeGrupoCliente;
    int32_t CodigoRota = 0;
    std::string NomeRota;
    int32_t CodigoConveniado = 0;
    std::string NomeConveniado;
    uint8_t LiberaEstoqueNegativo = 0;
    int32_t TMK = 0;
    rt::Currency OutrasTaxas;
    int32_t CodTabelaPreco = 0;
    int32_t CodVendaPocket = 0;
    int32_t CodCadPocket = 0;
    rt::Currency DescontoPocket;
    int32_t CodIdVendaPocket = 0;
    std::string NomeArquivoWord;
    int32_t Sequencia = 0;
    int32_t FkUsuario = 0;
    double TotalSubstituicao = 0;
    int32_t FormaFaturamento = 0;
    rt::Currency Volume;  // quantidade: the number of packages
    std::string Especie;
    std::string PesoBruto;
    std::string PesoLiquido;
    std::string PontoReferencia;

    // Every column, hora and data (the moment of the call) included.
    bool Incluir();
    // Every column but hora, data set to now, on the header of that store,
    // issue date and order number whose status is still pStatus.
    bool Alterar(int32_t pEmpresa, const rt::Date& pDataEmissao, int32_t pNumeroPedido, const std::string& pStatus);
    // Gives back to the stock of store lngEmpresa what the items of sale
    // lngIDMovCabOrcamento hold and marks the sale and its items with
    // strTipoStatus, all or nothing; an audit row per product.
    bool RetornaEstoque(int32_t& lngIDMovCabOrcamento, std::string& strTipoStatus, int32_t& lngEmpresa);
    // The second half of RetornaEstoque, over the items it has just read;
    // on its own, with no items read, it fails.
    bool RetornaReserva(int32_t& lngIDMovCabOrcamento, std::string& strTipoStatus, int32_t& lngEmpresa);

private:
    entidade::Colunas Colunas(std::string* hora, std::string* data);
    std::shared_ptr<ado::Recordset> itens_;  // the items RetornaEstoque read
};
