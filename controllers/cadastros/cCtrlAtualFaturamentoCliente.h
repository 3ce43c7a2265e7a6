#pragma once
// The clients' billing-form mass change: the clients of a profile, the
// screen's checks and the save of the new form after its question.

#include <rt/Collection.h>
#include <rt/Object.h>

#include <memory>

class dtoTelaFaturamentoCliente;

class cCtrlAtualFaturamentoCliente : public rt::Object {
public:
    // After "Confirma Alteração?"; the client mapper shows how the save went.
    bool AtualizaTabela(std::shared_ptr<rt::Collection>& colColecao,
                        std::shared_ptr<dtoTelaFaturamentoCliente>& dtoTela);
    // The active clients of the profile in dtoTelaLancamento's Cliente.
    bool AtualizaGrid(std::shared_ptr<dtoTelaFaturamentoCliente>& dtoTelaLancamento);
    // The first failing check shows its text (exclamation).
    bool ValidaCampos(const std::shared_ptr<dtoTelaFaturamentoCliente>& dtoTela);
};
