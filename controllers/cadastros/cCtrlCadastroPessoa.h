#pragma once
// The quick person registration of the sale and entry screens: a client,
// supplier, employee or carrier known only by its name, completed with
// fixed placeholder data, the logged-in company's city and the role's
// default ledger account, and saved through the person mapper's simplified
// save. It also opens the quick registration screen for the host.

#include <rt/Object.h>

#include <memory>

class cDPPessoa;
class cDPRetorno;

class cCtrlCadastroPessoa : public rt::Object {
public:
    // Resultado true only when a registration was made: DPPessoa is then
    // the saved person (CodigoDefVinculado = CodigoRegistro, the new code of
    // its role). A role this save does not make (not 1 to 4), or a save
    // that made nothing, is false with a message naming the role, and
    // DPPessoa is not replaced. bolNovo is not used.
    std::shared_ptr<cDPRetorno> SalvarCadastroPessoa(std::shared_ptr<cDPPessoa>& DPPessoa, bool bolNovo);
    // Does nothing.
    void PesquisarPessoa(std::shared_ptr<cDPPessoa>& DPPessoa);
    void AbrirTelaCadastro(std::shared_ptr<cDPPessoa>& DPPessoa);
};
