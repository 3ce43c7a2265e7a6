#pragma once
// The receipt printing filter's controller: the person and the ledger
// account picked through the registration display, the receipts' data and
// the document kinds.
#include <rt/Collection.h>
#include <rt/Object.h>

#include <memory>

class cDPPessoa;
class cDPPlanoConta;
class dtoTelaEmissaoRecibo;

class cCtrlRelEmissaoRecibo : public rt::Object {
public:
    // Inactive persons included.
    bool BuscaPessoa(std::shared_ptr<cDPPessoa>& DPPessoa);
    // Inactive persons left out.
    bool BuscaPessoaDadosCompletos(std::shared_ptr<cDPPessoa>& DPPessoa);
    bool BuscaPlanoConta(std::shared_ptr<cDPPlanoConta>& DPPlanoConta);
    bool Pesquisa(std::shared_ptr<dtoTelaEmissaoRecibo>& dtoTelaRecibo);
    // Every document kind.
    bool PreencheColecaoTipoDocumento(std::shared_ptr<rt::Collection>& colColecao);
};
