#pragma once
// The region controller of the host application's region screen: the screen
// sets its request (dtoCadRegiao) once; the controller checks it, asks, has
// the mapper save the screen's collection (the mapper shows the outcome),
// deletes the region of the request and loads regions.
//
//     cCtrlCadastroRegiao ctrl;
//     ctrl.dtoCadRegiao = pedido;             // Alterar, DPCadastroRegiao
//     if (ctrl.AtualizaTabela(linhas)) ...   // False: refused, No, or not saved

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>

class dtoCadastroRegiao;

class cCtrlCadastroRegiao : public rt::Object {
public:
    ~cCtrlCadastroRegiao() override;

    // The screen's request; an empty one is made when none was set.
    std::shared_ptr<dtoCadastroRegiao> dtoCadRegiao;

    // Checks (description, the gate of a new region, asked of the
    // replication mapper), "Confirma Alteração?" / "Confirma Inclusão?", the
    // mapper's save.
    bool AtualizaTabela(std::shared_ptr<rt::Collection>& colColecao);
    // The region of the request; a key of 0 or less is refused.
    bool Excluir();
    bool Pesquisar(int32_t lngCodigo, std::shared_ptr<rt::Collection>& colColecao);
    // The region of the request's key into the collection.
    bool IniciaBuscaDados(std::shared_ptr<rt::Collection>& colTitulos);

private:
    dtoCadastroRegiao& Pedido();
    bool ValidaCampos();
};
