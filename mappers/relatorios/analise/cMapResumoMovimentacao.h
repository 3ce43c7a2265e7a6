#pragma once
// The movement summary: which sales, returns of sales, purchases and
// returns of purchases fall in a period (optionally of one client or
// supplier, one document number or one product), and what one such
// movement, quote or order holds: header values, taxes and lines. Reads
// only; no level of the shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapResumoMovimentacao.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class cDPConsultaMovimentacoes;
class cDPResumoMovimento;

class cMapResumoMovimentacao : public cMapeador, public cIMapResumoMovimentacao {
public:
    cMapResumoMovimentacao() : cMapeador("cMapResumoMovimentacao", Nivel::Nenhum) {}

    // "VENDA", "DEVOLUÇÃO DE VENDA", "COMPRA", "DEVOLUÇÃO DE COMPRA",
    // "ORÇAMENTO", "PEDIDO" or "CANCELAMENTO" (an order): the logged-in
    // store's movement with its lines, an empty one when the sequence has
    // no header there; nothing for any other kind or on failure.
    std::shared_ptr<cDPResumoMovimento> ObterMovimento(int32_t& lngSequencia,
                                                       std::string& strTipoMovimentacao) override;
    // The logged-in store's movements of the query (list rows, without
    // lines), in the order sales, returns of sales, purchases, returns of
    // purchases; nothing when a period text is no date.
    std::shared_ptr<rt::Collection> ConsultarMovimentacao(
        std::shared_ptr<cDPConsultaMovimentacoes>& cDPConsulta) override;

private:
    using Consulta_ = cDPConsultaMovimentacoes;
    // Each adds its rows to colecao: true, or false after a failure (the
    // rows added before it stay).
    bool ConsultarVendasDevolucoesCompra(rt::Collection& colecao, const Consulta_& consulta, bool venda);
    bool ConsultarDevolucoesVenda(rt::Collection& colecao, const Consulta_& consulta);
    bool ConsultarCompras(rt::Collection& colecao, const Consulta_& consulta);

    std::shared_ptr<cDPResumoMovimento> BuscarVendaDevolucaoCompra(int32_t sequencia, bool venda);
    std::shared_ptr<cDPResumoMovimento> BuscarDevolucaoVenda(int32_t sequencia);
    std::shared_ptr<cDPResumoMovimento> BuscarCompra(int32_t sequencia);
    std::shared_ptr<cDPResumoMovimento> BuscarPedidoOrcamento(int32_t sequencia, bool pedido);
    // "<tabela>empresa = <logged-in store> AND ": the movements are the
    // store's, and a sequence names a document only within its store.
    std::string DaLoja(const char* tabela = "MCNF.");
    // A header statement whose row preenche reads, then the lines'
    // statement (columns named as Linhas reads them).
    std::shared_ptr<cDPResumoMovimento> Detalhe(
        const std::string& cabecalho, const std::function<void(ado::Recordset&, cDPResumoMovimento&)>& preenche,
        const std::string& linhas);
};
