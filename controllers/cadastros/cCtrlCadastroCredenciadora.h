#pragma once
// The card-acquirer controller of the acquirer screen, the acquirer lookup
// and the card-terminal screen: one acquirer by code, the lookup by field,
// criterion and text, the check, the insert or update and the delete, each
// handing its outcome back (cDPRetorno) for the screen to show. The acquirer
// mapper is kept for the controller's life.

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPCredenciadora;
class cDPRetorno;
class cIMapCredenciadora;

class cCtrlCadastroCredenciadora : public rt::Object {
public:
    cCtrlCadastroCredenciadora();
    ~cCtrlCadastroCredenciadora() override;

    std::shared_ptr<cDPCredenciadora> Obter(int32_t lngCodigo);
    // strCampo "Código", "Razão Social" or "CNPJ", strCriterio the lookup's word.
    std::shared_ptr<rt::Collection> ObterCredenciadoras(std::string& strCampo, std::string& strCriterio,
                                                        std::string& strFiltro);
    // Every check runs: the text of the last one that failed.
    std::shared_ptr<cDPRetorno> ValidarCampos(const std::shared_ptr<cDPCredenciadora>& DPCredenciadora);
    // Checks, then Codigo 0 inserts and any other code updates.
    std::shared_ptr<cDPRetorno> InserirAlterarCredenciadora(const std::shared_ptr<cDPCredenciadora>& DPCredenciadora);
    std::shared_ptr<cDPRetorno> ExcluirCredenciadora(int32_t lngCodigo);

private:
    std::shared_ptr<cIMapCredenciadora> mapa_;
};
