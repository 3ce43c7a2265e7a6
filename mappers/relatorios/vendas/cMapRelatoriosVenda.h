#pragma once
// The data of the sale documents' printouts (a quote or order, a sale, a
// cancellation, a stock picker's separation) and of the clients-by-brand and
// sales-by-height-and-width reports, and the rows of the general sales
// listing. No level of its own on the shared
// connection: the first query opens it lazily.
//
// The print kind chooses the tables: the sale kinds (2, 4, 6, 8) read the
// outgoing invoice, the others the quote or order of the same sequence;
// lots follow the sale only for 2, 4 and 8 (a sale reprint takes them from
// its order by order number).

#include <mappers/frame/cMapeador.h>

#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/interfaces/cIMapRelatoriosVenda.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPVenda;
class cDPVendaItem;
class cDPAlturaLarguraItem;

class cMapRelatoriosVenda : public cMapeador, public cIMapRelatoriosVenda {
public:
    cMapRelatoriosVenda();

    // The brands (cDPMarca) sold in the filter's period, inactive ones never.
    std::shared_ptr<rt::Collection> ObterMarcas(std::shared_ptr<cDPFiltrosVendas>& dpFiltrosVenda) override;
    // The clients who bought the brand in the period, with their figures and
    // the report's totals.
    std::shared_ptr<cDPRelatorioVenda> ObterClientesPelaMarca(
        int32_t& lngMarca, std::shared_ptr<cDPFiltrosVendas>& dpFiltrosVenda) override;
    // The printout of the document of that sequence; never nothing: an empty
    // cDPVenda when it could not be read (reported).
    std::shared_ptr<cDPVenda> ObterPedido(int32_t& lngNumero, eImpressaoVenda& eTipoImpressao) override;
    // The sales (cDPVenda) of the period, each with its lines and their
    // height-and-width measures.
    std::shared_ptr<rt::Collection> ObterVendasAlturaLargura(std::shared_ptr<cDPFiltrosVendas>& dpFiltrosVenda) override;
    // The general sales listing's rows over the period, per product (by
    // supplier first when asked), as they print: a cursor of their own, each
    // row the listing's columns by name. Nothing when the statement was
    // refused (reported).
    std::shared_ptr<LinhasRelatorio> ObterLinhasVendaGeral(rt::Date inicio, rt::Date fim, bool porFornecedor) override;

private:
    // The printout, step by step.
    std::shared_ptr<cDPVenda> PreencherDPVenda(int32_t sequencia, eImpressaoVenda tipo);
    std::string ObterSQLPedido(int32_t sequencia, eImpressaoVenda tipo);
    std::shared_ptr<rt::Collection> PreencherDPParcelamento(int32_t sequencia, const std::string& status);
    std::string ObterSQLParcelamento(int32_t sequencia, const std::string& status);
    bool PreencherDPItensVenda(int32_t numeroPedido, int32_t sequencia, eImpressaoVenda tipo, cDPVenda& venda);
    std::string ObterSQLItensPedido(int32_t sequencia, eImpressaoVenda tipo, bool ordemLocalizacao);
    // The discount flag into parametros_; the answer is the ordering flag
    // (lines by the product's location).
    bool ObterParametrosSistemas();
    std::shared_ptr<rt::Collection> ObterMovimentosGrade(int32_t sequencia, const std::string& produto);
    std::shared_ptr<rt::Collection> ObterMovimentosLote(int32_t numeroPedido, const std::string& produto,
                                                        int32_t sequencia, eImpressaoVenda tipo);
    std::shared_ptr<rt::Collection> ObterEnderecosEstoque(int32_t item, const std::string& produto, eImpressaoVenda tipo);
    std::shared_ptr<rt::Collection> ObterRastreabilidade(int32_t item, eImpressaoVenda tipo);
    std::shared_ptr<cDPAlturaLarguraItem> ObterAlturaLarguraItem(int32_t item, eImpressaoVenda tipo);
    int32_t ObterItemCancelado(int32_t itemOrcamento);

    // The reports' steps.
    std::shared_ptr<rt::Collection> ObterItensAlturaLargura(const cDPFiltrosVendas& filtro, int32_t empresa,
                                                            int32_t sequencia);
    // " AND coluna IN('a','b') ", or "" for an empty list (or none).
    std::string ObterColecao(const std::string& coluna, const std::shared_ptr<rt::Collection>& colecao);
    std::string ObterFiltroClientes(const cDPFiltrosVendas& filtro);
    std::string ObterFiltroVendedores(const cDPFiltrosVendas& filtro);
    std::string ObterFiltroMarcas(const cDPFiltrosVendas& filtro);
    std::string ObterFiltroProdutos(const cDPFiltrosVendas& filtro);
    // " AND MNFS.data_de_emissao BETWEEN ... ": both days included; a text
    // that is no date raises (the member reports it and answers nothing).
    std::string CondicaoPeriodo(const cDPFiltrosVendas& filtro);
    // The logged-in store's sales only: the other stores of the database
    // number their sales alike.
    std::string CondicaoLoja();

    cDPParametrosSistema parametros_;  // AplicarDescontoTotalProduto, read again for every printout
};
