#pragma once
// The movement header (tb_movimentacao) and everything written below it:
// items, calculation-parameter marks and invoice totals. No ProgID: the
// order mapper creates it and hands it its manager (gPersistencia), which it
// passes on to the item, invoice-totals and parameter mappers, so the whole
// order is one transaction.

#include <mappers/frame/cMapeador.h>

#include <memory>

class cDPMovimentacao;

class cMapMovimentacao : public cMapeador {
public:
    cMapMovimentacao();

    // New: the header inserted and its key, as the insert returned it, in
    // Identificador; change: the header updated (one row must change). Then
    // the items, the marks (only with UtilizaParamCalcCadastro) and the
    // invoice totals.
    bool PersisteDadosnaTabela(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao, bool& bolAlterar);
    // The marks, the transports of its items, the invoice totals, the item
    // taxes, order items and items, then the header. The terms stay (the
    // order mapper deletes them).
    bool ExcluirMovimentacao(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao);
    // The stored header of the movement's company and Identificador with
    // its billing form, invoice totals, employee, calculation parameters
    // and items, each read by a mapper of its own. Always False (callers
    // ignore it); a movement that does not exist leaves the object as it was.
    bool ObtemMovimentacao(const std::shared_ptr<cDPMovimentacao>& cDPMovimentacao);
};
