#pragma once
// The financial statement filter's controller: carrier, agreement and person
// picked through the registration display, the person check, and the
// pending titles of the person's side (receivables for clients and
// employees, payables for suppliers).
#include <rt/Object.h>

#include <memory>

class cDPConveniado;
class cDPPessoa;
class cDPPortador;
class dtoExtratoFinanceiro;

class cCtrlRelExtratoFinanceiro : public rt::Object {
public:
    bool BuscaPortador(std::shared_ptr<cDPPortador>& DPPortador);
    // Inactive agreements left out.
    bool BuscaConvenio(std::shared_ptr<cDPConveniado>& DPConvenio);
    // Inactive persons included.
    bool BuscaPessoa(std::shared_ptr<cDPPessoa>& DPPessoa);
    bool ValidaCampos(std::shared_ptr<dtoExtratoFinanceiro>& dtoExtratoFin);
    // True when the person has at least one pending title.
    bool ObtemDados(std::shared_ptr<dtoExtratoFinanceiro>& dtoExtratoFin);
};
