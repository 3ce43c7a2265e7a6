#pragma once
// The country controller of the country screen: the save shows its outcome
// and hands the mapper's answer back; a country read by its key.

#include <rt/Object.h>

#include <cstdint>
#include <memory>

class cDPPais;
class cDPRetorno;

class cCtrlCadastroPais : public rt::Object {
public:
    // Identificador 0: a new key, written back into DPPais.
    std::shared_ptr<cDPRetorno> SalvarPais(std::shared_ptr<cDPPais>& DPPais);
    std::shared_ptr<cDPPais> ObterPais(int32_t lngIdentificador);
};
