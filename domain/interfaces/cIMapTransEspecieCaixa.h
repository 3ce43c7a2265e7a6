#pragma once
// Contract of cMapTransEspecieCaixa (Jarnel), made by
// cCrdMovimento.CrieMapTransEspecieCaixa. Creatable: every member does nothing
// and answers the empty value of its result, so a caller left without the
// implementing object can still call it.

#include <cstdint>
#include <memory>

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPConsultaReceberPortador;
class cDPPortador;
class cDPRetorno;

class cIMapTransEspecieCaixa : public virtual rt::Object {
public:
    virtual std::shared_ptr<rt::Collection> ConsultarContasReceber(
        std::shared_ptr<cDPConsultaReceberPortador>& cDPConsulta) {
        return nullptr;
    }
    virtual std::shared_ptr<cDPRetorno> TransferirEspecies(std::shared_ptr<rt::Collection>& colTitulos,
                                                           std::shared_ptr<cDPPortador>& cDPPortadorOrigem,
                                                           std::shared_ptr<cDPPortador>& cDPPortadorDestino,
                                                           int16_t& intEspecie, bool& bolBaixarTitulos) {
        return nullptr;
    }
};
