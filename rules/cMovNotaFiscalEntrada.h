#pragma once
// One item of an incoming invoice (movimento_nota_fiscal_entrada, or its
// _tmp twin while the goods are being conferred): the host numbers it
// (ProximoPkCodigo), copies the header's Sequencia and document columns
// into it, sets the rest and inserts it.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <cstdint>
#include <string>
#include <string_view>

class cMovNotaFiscalEntrada : public rt::Object {
public:
    int32_t Empresa = 0;
    rt::Date DataEntrada;
    int32_t CodigoDoFornecedor = 0;  // held only: both supplier columns take CodigoFornecedor
    int32_t Numero = 0;
    std::string Serie;
    int32_t TipoDocumento = 0;
    std::string CodigoGrupo;
    std::string CodigoProduto;
    int32_t CodigoFornecedor = 0;
    std::string Unidade;
    std::string NomeProduto;
    double Quantidade = 0;
    double ValorBruto = 0;
    double PorcDesconto = 0;
    double ValorUnitario = 0;
    double ValorTotal = 0;
    double PorcentagemIpi = 0;
    double ValorIpi = 0;
    double PercIcms = 0;
    double BaseCalculoIcms = 0;
    double ValorIcms = 0;
    double PrecoCusto = 0;
    double PrecoCustoMedio = 0;
    int32_t CodigoAliquota = 0;
    int32_t CodificacaoFiscal = 0;
    std::string ReducaoIcms;
    std::string Outros;
    std::string InfluenciaEstoque;
    std::string GarantiaProduto;
    double BaseCalcSubstituicao = 0;
    double IcmsSubstituicao = 0;
    double OutrasDespesas = 0;
    uint8_t checalote = 0;  // written as the quoted text of its digits
    std::string IndustriaRevenda;
    double DescontoPe = 0;
    int32_t Sequencia = 0;
    double AliqICMSSubst = 0;
    double RedICMSSubst = 0;
    std::string CST;
    double RedICMS = 0;
    double PrecoPis = 0;
    double PrecoCofins = 0;
    double BCImportacao = 0;
    double DespAduaneiras = 0;
    double ImpostoImportacao = 0;
    double ValorIOF = 0;
    std::string CodigoBarras;
    double FatorConversao = 0;
    rt::Currency ValorIva;

    // The item's number as text; a text that is not a number raises 13.
    std::string PkCodigo() const;
    void PkCodigo(std::string_view valor);

    bool Incluir(bool& bolSeparacao);
    // Every item of the invoice of that store, entry date, number, series
    // and supplier; true when at least one went.
    bool Excluir(int32_t pEmpresa, const rt::Date& pDataEntrada, int32_t pNumero, const std::string& pSerie,
                 int32_t pCodigoFornecedor);
    // With the store's prefix under replication; after its plain box, the
    // prefixed default. pEmpresa is not used.
    int32_t ProximoPkCodigo(int32_t pEmpresa);

private:
    int32_t pkCodigo_ = 0;
};
