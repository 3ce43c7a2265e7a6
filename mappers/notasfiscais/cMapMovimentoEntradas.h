#pragma once
// The incoming invoices the entry rules store, read: the last purchases of
// a product, the PIS/COFINS report of entries and returns, and the
// incoming-invoice report with its items. No level of its own on the shared
// connection: the first query opens it lazily.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapMovimentoEntradas.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPFiltroRelatorio;

namespace ado {
class Recordset;
}

class cMapMovimentoEntradas : public cMapeador, public cIMapMovimentoEntradas {
public:
    cMapMovimentoEntradas();

    // The ten latest purchases of the product dtoTela.CodProdutoConsRapida
    // (or the value of dtoTela.Condicao), newest first, into colGeral.
    bool MontaConsultaAnaliseCompras(std::shared_ptr<dtoTelaAnaliseCompras>& dtoTela) override;
    bool ObtemRelatorioPISCOFINS(std::shared_ptr<dtoRelPisCofins>& RelPisCofins) override;
    // The same rows from a cursor of their own, made as the report prints
    // them; nothing when the statement was refused (reported).
    std::shared_ptr<LinhasRelatorio> LinhasRelatorioPISCOFINS(std::shared_ptr<dtoRelPisCofins>& RelPisCofins) override;
    // The invoices that pass dto.Filtros with the returns to suppliers that
    // pass dto.FiltrosDev, each with its items; empty when filling failed,
    // none when the query failed or a filter was refused.
    std::shared_ptr<rt::Collection> ObterMovimentoNotaFiscalEntrada(std::shared_ptr<dtoRelatorioEntrada>& dto) override;
    // The same invoices from a cursor of their own, each made (its items
    // read, in the analytic form only) as the report prints it; nothing
    // when the statement or a filter was refused (reported).
    std::shared_ptr<LinhasRelatorio> LinhasMovimentoNotaFiscalEntrada(std::shared_ptr<dtoRelatorioEntrada>& dto) override;
    std::shared_ptr<rt::Collection> ObterMovimentoNotaFiscalEntradaItens(int32_t& lngSequenciaEntrada) override;

private:
    // The conditions of a report's filter lines over the columns the report
    // screen offers (PD product, FF billing form, MCN entry header or MCNS
    // return header): joined with AND; none (reported) when a line names
    // another column.
    std::shared_ptr<cCondicao> ObterFiltros(const rt::Collection& filtros, bool devolucao);
    // The incoming-invoice report's statement; empty when a filter was
    // refused (reported).
    std::string SqlNotaFiscalEntrada(dtoRelatorioEntrada& dto);
    // The dtoRelNotaFiscalEntrada of the statement's current row, with its
    // items when comItens.
    rt::ObjectPtr NotaDaLinha(ado::Recordset& linhas, bool comItens);
    // The items of a return to a supplier (an outgoing document).
    std::shared_ptr<rt::Collection> ItensDevolucao(int32_t sequencia);
};
