#pragma once
// The card-terminal list of the financial report filters. The terminals
// come from the outside class "Quorvel.cCtrlLancMistoFinanceiro", reached by
// its ProgID and called by member name.
#include <rt/Collection.h>
#include <rt/Object.h>

#include <memory>

class cCtrlRelFinanceiro : public rt::Object {
public:
    // True when the outside class filled the list; a missing class or a
    // failing call is reported and gives false, the caller's list untouched.
    bool PreencheComboPOS(std::shared_ptr<rt::Collection>& colColecao);
};
