#pragma once
// The route controller of the host application's route screen: the screen
// sets its request (dtoCadRotas) once; the controller checks it, asks, has
// the mapper save the screen's collection (the mapper shows the outcome),
// deletes the route of the request and loads routes.
//
//     cCtrlCadastroRotas ctrl;
//     ctrl.dtoCadRotas = pedido;             // Alterar, DPCadastroRotas
//     if (ctrl.AtualizaTabela(linhas)) ...   // False: refused, No, or not saved

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>

class dtoCadastroRotas;

class cCtrlCadastroRotas : public rt::Object {
public:
    ~cCtrlCadastroRotas() override;

    // The screen's request; an empty one is made when none was set.
    std::shared_ptr<dtoCadastroRotas> dtoCadRotas;

    // Checks (description, a numeric kilometre text, the gate of a new
    // route), "Confirma Alteração?" / "Confirma Inclusão?", the mapper's save.
    bool AtualizaTabela(std::shared_ptr<rt::Collection>& colColecao);
    // The route of the request; a key of 0 or less is refused.
    bool Excluir();
    bool Pesquisar(int32_t lngCodigo, std::shared_ptr<rt::Collection>& colColecao);
    // The route of the request's key into the collection.
    bool IniciaBuscaDados(std::shared_ptr<rt::Collection>& colTitulos);

private:
    dtoCadastroRotas& Pedido();
    bool ValidaCampos();
};
