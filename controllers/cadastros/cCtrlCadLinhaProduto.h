#pragma once
// The product-line controller of the product-line screen: checks the
// screen's request, asks, has the mapper save the line of its collection
// (the mapper shows the outcome), deletes the line and loads it. The
// product lines are no registration the replication gate watches.
//
//     cCtrlCadLinhaProduto ctrl;
//     pedido->DPLinhaProduto()->Codigo = 4;
//     if (ctrl.IniciaBuscaDados(pedido)) ...   // the line under "1" in pedido->colecao()

#include <rt/Object.h>

#include <memory>

class dtoTelaLinhaProduto;

class cCtrlCadLinhaProduto : public rt::Object {
public:
    ~cCtrlCadLinhaProduto() override;

    // Checks (description, a group chosen), "Confirma Alteração?" /
    // "Confirma Inclusão?", the mapper's save.
    bool AtualizaTabela(std::shared_ptr<dtoTelaLinhaProduto>& dtoLinhaProd);
    // A key of 0 or less is refused.
    bool Excluir(std::shared_ptr<dtoTelaLinhaProduto>& dtoLinhaProd);
    bool IniciaBuscaDados(std::shared_ptr<dtoTelaLinhaProduto>& dtoLinhaProd);

private:
    bool ValidaCampos(const dtoTelaLinhaProduto& dtoLinhaProd);
};
