#pragma once
// The two printouts of a production order: the order itself (header,
// company, client, technician and seller, the lots produced, and per stage
// of the product's composition its raw-material lines with their lots and
// its cost lines) and the dispatch control (the lots the order produced,
// kind "I", or the raw-material lots it consumed, kind "SI"). Only reads;
// no level of its own on the shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapRelatoriosPedidoProducao.h>

#include <cstdint>
#include <memory>
#include <string>

namespace ado {
class Recordset;
}
class cDPPedidoDados;
class cDPProducaoCliente;
class cDPProducaoEmpresa;
class cDPProducaoEtapas;
class cDPProducaoTecnico;
class cDPProducaoVendedor;

class cMapRelatoriosPedidoProducao : public cMapeador, public cIMapRelatoriosPedidoProducao {
public:
    cMapRelatoriosPedidoProducao();

    // Every call builds a result of its own. byTipoProducao 1 is the
    // per-unit method: raw-material quantities divided by the quantity
    // produced (0 when that quantity is 0). Nothing after a failure.
    std::shared_ptr<cDPPedidoProducao> ObterRelatorioPedidoProducao(std::shared_ptr<cDPPedidoDados>& DPProducao,
                                                                    std::shared_ptr<cDPEmpresas>& DPEmpresas,
                                                                    int16_t& byChkAnalitico,
                                                                    int16_t& byTipoProducao) override;
    // strNumeroPedido must be digits; strTipo "I" or "SI". Nothing
    // otherwise or after a failure.
    std::shared_ptr<cDPControleExpedicao> ObterRelatorioControleExpedicao(
        std::string& strNumeroPedido, rt::Date& dtDataDia, std::shared_ptr<cDPEmpresas>& DPEmpresas,
        int32_t& lngCodigoProduto, int32_t& lngCodigoCliente, std::string& strTipo) override;

private:
    std::shared_ptr<rt::Collection> PreencheLotePrincipal(int32_t empresa, int32_t produto, int32_t pedido);
    std::shared_ptr<rt::Collection> PreencheLotesMP(int32_t empresa, const std::string& materiaPrima, int32_t pedido);
    std::shared_ptr<rt::Collection> PreencheCustos(int32_t empresa, int32_t produto, int32_t pedido,
                                                   const std::string& etapa);
    void PreencheItens(cDPProducaoEtapas& etapa, int32_t empresa, const cDPPedidoDados& dados, int32_t pedido,
                       const std::string& codigoEtapa, bool analitico, bool porUnidade);
    // The client row's data; code and name from entrada when given (the
    // order), else from the row. An empty client when there is no row.
    std::shared_ptr<cDPProducaoCliente> PreencheCliente(int32_t codigo, const cDPProducaoCliente* entrada);
    std::shared_ptr<cDPProducaoEmpresa> PreenchaEmpresa(const cDPEmpresas& empresa);
    std::shared_ptr<cDPProducaoTecnico> PreencheTecnico(const cDPProducaoTecnico& entrada);
    std::shared_ptr<cDPProducaoVendedor> PreencheVendedor(const cDPProducaoVendedor& entrada);

    std::string ObtemSqlComposicaoProduto(int32_t empresa, int32_t produto) const;
    std::string ObtemSqlMovimentoIndustria(int32_t empresa, int32_t produto, int32_t pedido,
                                           const std::string& etapa) const;
    std::string ObtenhaCustoEtapa(int32_t empresa, int32_t produto, int32_t pedido, const std::string& etapa) const;
    // The lots of the store's order: order numbers repeat per store, so
    // another store's order of the same number has lots of its own. A lot
    // written without its store is taken as this store's, as the other
    // lot readers take it.
    std::string ObtenhaLoteProdutoPrincipal(int32_t empresa, int32_t produto, int32_t pedido) const;
    std::string ObtenhaSqlMovimentoLote(int32_t empresa, const std::string& materiaPrima, int32_t pedido) const;
    // The dispatch control's lots of the products of the store's order;
    // "" for a kind other than "I" and "SI".
    std::string ObtemMovimentoLote(int32_t empresa, int32_t pedido, const std::string& tipo) const;
    std::string ObtenhaCliente(int32_t codigo) const;
    std::string ObtenhaFuncionario(int32_t codigo) const;
};
