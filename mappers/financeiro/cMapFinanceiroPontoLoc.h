#pragma once
// The link of a receivable to a rental point (tb_financeiro_pontolocacao):
// at most one per title and store. Made only by the title mapper, one per
// receivable written; it takes one level of the shared connection for its
// life, so the save that makes it holds a level of its own around it.

#include <mappers/frame/cMapeador.h>

#include <memory>

class cDPFinanceiro;

class cMapFinanceiroPontoLoc : public cMapeador {
public:
    cMapFinanceiroPontoLoc();

    // The old link removed, then the title's rental point linked when its
    // identifier is above 0. True when nothing was due or the insert went.
    bool PersisteDadosnaTabela(const std::shared_ptr<cDPFinanceiro>& DPFinanceiro);
    // The links of the title and store removed (no count asked). True once
    // the delete ran.
    bool Excuir(const std::shared_ptr<cDPFinanceiro>& DPFinanceiro);
};
