#pragma once
// The header of an incoming invoice (movimento_cabecalho_nota_fiscal_entrada,
// or its _tmp twin while the goods are being conferred): the host numbers
// it (ProximaSequencia), sets every property and inserts it; the insert
// writes its audit row first. Nothing is computed here.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace ado {
class Connection;
}

class cMovCabNotaFiscalEntrada : public rt::Object {
public:
    int16_t FornecedorSimplesNacional = 0;
    rt::Currency PrazoMedio;
    int32_t Empresa = 0;
    rt::Date DataEntrada;
    rt::Date DataEmissao;
    int32_t Numero = 0;
    std::string Serie;
    std::string ModeloNf;
    int32_t TipoDocumento = 0;
    int32_t CodificacaoFiscal = 0;
    int32_t CodigoFornecedor = 0;
    std::string NomeFornecedor;
    std::string Uf;
    std::string Cgc;
    std::string InscricaoEstadual;
    double ValorTotalProdutos = 0;
    double BaseCalculoIcms = 0;
    double ValorIcms = 0;
    double BaseCalculoSubstituicaoIcms = 0;
    double ValorIcmsSubstituicao = 0;
    double ValorIpi = 0;
    double Frete = 0;
    double FreteConhecimento = 0;
    double Seguro = 0;
    double OutrasDespesas = 0;
    double ValorDesconto = 0;
    double TotalNota = 0;
    double TotalCusto = 0;
    int32_t NumeroMovimentoCaixa = 0;
    int32_t ImpressoNf = 0;
    int32_t ImpostoRetido = 0;
    int32_t AtualizaCusto = 0;
    int32_t CodigoTransportadora = 0;
    std::string Placa;
    std::string UfPlaca;
    int32_t TipoFrete = 0;
    std::string Observacoes;
    int32_t Usuario = 0;
    int32_t CalculoNota = 0;
    int32_t AtualizaCarteira = 0;
    int32_t AtualizaCaixa = 0;
    std::string TipoCaixa;
    rt::Date DataCaixa;
    rt::Date DataChegada;
    int32_t Sequencia = 0;
    double TotalPis = 0;
    double TotalCofins = 0;
    double TotalImportacao = 0;
    double Volume = 0;  // quantidade: the number of packages
    std::string Especie;
    std::string PesoBruto;
    std::string PesoLiquido;
    int32_t CodigoDI = 0;
    int32_t ContaConsumo = 0;
    std::string CodigoContaConsumo;
    std::string ChaveAcesso;
    uint8_t NotaComplementar = 0;  // written as the quoted text of its digits
    double TotalImpostos = 0;
    std::string CodigoSituacaoDocumento;  // written as a number: a text that is not one fails the insert
    int32_t IdNfe = 0;

    // The audit row, then the header (into the _tmp twin when bolSeparacao)
    // with its replication row and, for an entry for good, its row of
    // tb_movimentacoes_fiscais_efetivadas. An entry for good names only a
    // supplier and a billing form that exist (or none): another one fails
    // the insert with its box.
    bool Incluir(bool& bolSeparacao, std::string& strTela, int32_t& lngCodigoUsuario, std::string& strNomeUsuario);
    // The invoice of that store, entry date, number, series and supplier
    // (the final table only), replicated for store pEmpresa.
    bool Excluir(int32_t pEmpresa, const rt::Date& pDataEntrada, int32_t pNumero, const std::string& pSerie,
                 int32_t pCodigoFornecedor);
    // With the store's prefix under replication; 1 after its plain box.
    int32_t ProximaSequencia();

private:
    void ExigeCadastros(ado::Connection& conexao) const;
};

namespace entidade {

// The silent delete of an incoming invoice's rows in that table, by the
// invoice as a document (store, entry date, number, series, supplier),
// replicated for the store; true when rows went.
bool ExcluiNotaEntrada(std::string_view tabela, int32_t empresa, const rt::Date& dataEntrada, int32_t numero,
                       const std::string& serie, int32_t codigoFornecedor);

} // namespace entidade
