#pragma once
// The stock-address registration: the save after its question, the address
// chosen in the external lookup, the checks before a save (a description,
// at least one kind of movement, the replication gate before an insert) and
// the delete. The address mapper answers each write with its message, which
// is shown here.
//
//     cCtrlEnderecoEstoque ctrl;
//     bool inclusao = true;
//     if (ctrl.ValidaCampos(endereco, inclusao)) ctrl.Salvar(endereco, inclusao);

#include <rt/Object.h>

#include <memory>

class cDPEnderecoEstoque;
class cDPRetorno;

class cCtrlEnderecoEstoque : public rt::Object {
public:
    // Nothing when the user answers No.
    std::shared_ptr<cDPRetorno> Salvar(std::shared_ptr<cDPEnderecoEstoque>& objeto, bool& bolInclusao);
    // Nothing when the user chose no address.
    std::shared_ptr<cDPEnderecoEstoque> Pesquisar();
    bool ValidaCampos(std::shared_ptr<cDPEnderecoEstoque>& objeto, bool bolInclusao);
    bool Excluir(std::shared_ptr<cDPEnderecoEstoque>& objeto);
};
