#pragma once
// The card-terminal controller of the terminal screen: checks the screen's
// request, asks, has the mapper save the terminals of its collection (the
// mapper shows the outcome), deletes the terminal and loads terminals. The
// terminals are no registration the replication gate watches.
//
//     cCtrlCadastroPOS ctrl;
//     pedido->cDPCadPOS()->Codigo = 0;
//     ctrl.IniciaBuscaDados(pedido);    // every terminal into pedido->colecao()

#include <rt/Object.h>

#include <memory>

class dtoCadastroPOS;

class cCtrlCadastroPOS : public rt::Object {
public:
    ~cCtrlCadastroPOS() override;

    // Checks (description, serial number), "Confirma Alteração?" /
    // "Confirma Inclusão?", the mapper's save.
    bool AtualizaTabela(std::shared_ptr<dtoCadastroPOS>& dtoCadastroPOS);
    // Only a key of 0 is refused.
    bool Excluir(std::shared_ptr<dtoCadastroPOS>& dtoCadastroPOS);
    // The terminal of the request's key (every terminal for 0) into its collection.
    void IniciaBuscaDados(std::shared_ptr<dtoCadastroPOS>& dtoCadastroPOS);

private:
    bool ValidaCampos(const dtoCadastroPOS& dtoCadastroPOS);
};
