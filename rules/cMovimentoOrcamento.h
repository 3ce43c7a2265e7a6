#pragma once
// One item of a quote or sale order (movimento_orcamento): the host numbers
// it (ProximoPkCodigo), copies the sale's Sequencia and order columns from
// the header, sets the rest and saves or changes it.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <cstdint>
#include <string>
#include <string_view>

class cMovimentoOrcamento : public rt::Object {
public:
    int32_t Empresa = 0;
    rt::Date DataEmissao;
    int32_t NumeroPedido = 0;
    int32_t OrdemItem = 0;
    std::string CodigoGrupo;
    std::string CodigoProduto;
    std::string Unidade;
    std::string NomeProduto;
    rt::Currency Quantidade;
    double ValorUnitario = 0;
    rt::Currency ValorTotal;
    rt::Currency PorcentagemIpi;
    rt::Currency ValorIpi;
    rt::Currency DescontoProduto;
    std::string ProdutoServico;
    std::string Status;
    std::string NumeroNotaReferente;
    std::string Locacao;
    std::string PrecoPromocao;
    std::string Outros;
    rt::Currency DescontoPe;
    rt::Currency Custo;
    rt::Currency CustoMedio;
    rt::Currency Impostos;
    rt::Currency Pis;
    rt::Currency Cofins;
    std::string kit;
    rt::Currency QuantidadeSecundaria;
    rt::Currency FatorConversao;
    int32_t Sequencia = 0;
    std::string CodigoBarras;
    std::string UtilizaPrecoCliente;

    // The item's number as text; a text that is not a number raises 13.
    std::string PkCodigo() const;
    void PkCodigo(std::string_view valor);

    // From movimento_orcamento_pk_codigo_seq with the store's prefix; after
    // its plain box, the prefixed default. pEmpresa is not used.
    int32_t ProximoPkCodigo(int32_t pEmpresa);
    bool Incluir();
    // Every column of this item (PkCodigo) of the order of that store,
    // issue date and number.
    bool Alterar(int32_t pEmpresa, const rt::Date& pDataEmissao, int32_t pNumeroPedido);

private:
    entidade::Colunas Colunas();
    int32_t pkCodigo_ = 0;
};
