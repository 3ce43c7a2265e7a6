#pragma once
// One item of a sales return (movimento_nota_fiscal_devolvida): the host
// numbers it (ProximoPkCodigo), sets the return's Sequencia and, in
// SequenciaDevolvida, the outgoing invoice of the sale, and inserts it.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <cstdint>
#include <string>

class cMovimentoNotaFiscalDevolvida : public rt::Object {
public:
    int32_t Empresa = 0;
    rt::Date DataEmissao;
    int32_t Numero = 0;
    std::string Serie;
    std::string CodigoGrupo;
    std::string CodigoProduto;
    std::string ServicoProduto;
    std::string Unidade;
    std::string NomeProduto;
    rt::Currency Quantidade;
    rt::Currency ValorUnitario;
    int32_t CodigoAliquota = 0;
    rt::Currency ValorTotal;
    rt::Currency PorcentagemIcms;
    rt::Currency ValorIcms;
    double DescontoProduto = 0;
    int32_t CodigoVendedor = 0;
    int32_t CodigoCliente = 0;
    rt::Currency BaseCalculoIcms;
    rt::Currency PrecoCusto;
    rt::Currency PrecoIpi;
    int32_t CodificacaoFiscal = 0;
    int32_t CodificacaoFiscalDevolvida = 0;
    std::string Outros;
    std::string InfluenciaEstoque;
    std::string CodigoFiscalNacional;
    rt::Currency PrecoPis;
    rt::Currency PrecoCofins;
    rt::Currency PrecoCustoMedio;
    std::string Locacao;
    rt::Currency BaseCalcSubstituicao;
    rt::Currency ValorIcmsSubstituicao;
    int32_t Sequencia = 0;
    int32_t SequenciaDevolvida = 0;
    rt::Currency OutrasDespesas;
    rt::Currency AliqSubst;
    rt::Currency RedICMSSubst;
    rt::Currency RedICMS;
    std::string CST;
    int32_t RetConsignacao = 0;
    std::string CodigoBarras;
    int32_t PkCodigo = 0;
    double FatorConversao = 0;

    bool Incluir();
    // With the store's prefix under replication; after its plain box, the
    // prefixed default. pEmpresa is not used.
    int32_t ProximoPkCodigo(int32_t pEmpresa);
};
