#pragma once
// The header of a service order (movimento_cabecalho_servicos): the host
// sets every property, NumeroServico (the order's number) included, saves
// it and reads back the key the database gave it, which the items carry.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <cstdint>
#include <string>

class cMovimentoCabOrdemServico : public rt::Object {
public:
    int32_t PrimaryKey = 0;  // held for the caller; no method writes it
    int32_t Empresa = 0;
    int32_t NumeroServico = 0;
    rt::Date DataAbertura;
    std::string HoraAbertura;
    rt::Date DataEntrada;
    std::string HoraEntrada;
    rt::Date DataConcerto;
    std::string HoraConcerto;
    rt::Date DataSaida;
    std::string HoraSaida;
    rt::Date DataEntrega;
    std::string HoraEntrega;
    std::string EntreguePara;
    rt::Date DataFechamento;
    int32_t CodigoCliente = 0;
    std::string Contato;
    int32_t PrazoEntrega = 0;
    uint8_t TipoGarantia = 0;
    int32_t PrazoGarantia = 0;
    std::string Outras1;
    std::string Outras2;
    std::string Outras3;
    int32_t CodTecnico = 0;
    int32_t CodVendedor = 0;
    int32_t CodPagamento = 0;
    uint8_t TipoFrete = 0;
    rt::Currency ValorFrete;
    rt::Currency OutrasDespesas;
    rt::Currency TotalProdutos;
    rt::Currency TotalServicos;
    std::string Observacoes;
    int32_t LiberaNegativoSpc = 0;
    int32_t LiberaDebitoCarteira = 0;
    uint8_t LiberaEstoqueNegativo = 0;
    int32_t Restricao = 0;
    std::string Status;
    int32_t NumeroPedido = 0;
    int32_t NumeroTecnicos = 0;
    rt::Currency TotalDescontos;
    uint8_t LiberaCompartilhada = 0;
    uint8_t LiberaFormaVenda = 0;
    std::string NomeCliente;
    std::string Cidade;
    std::string Estado;
    std::string TipoOS;

    // Every column, data (the moment of the call) included.
    bool Incluir();
    // Every column but data on the order pNumeroPedido (its service-order
    // number) of store pEmpresa.
    bool Alterar(int32_t pEmpresa, int32_t pNumeroPedido);
    // The key of this store's header of that number and opening date, the
    // latest one when several share them; 0 after its box when none.
    int32_t ObterPrimaryKey();

private:
    entidade::Colunas Colunas(std::string* data);
};
