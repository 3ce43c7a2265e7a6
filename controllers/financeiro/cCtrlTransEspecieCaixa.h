#pragma once
// The species transfer screen's controller: the receivable titles a carrier
// holds, the lookups of carrier, client and document kind, and the transfer
// of titles or amounts from one carrier and species to another, which the
// cash mapper (kept for the controller's life) writes in one transaction.
#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>

class cDPCliente;
class cDPConsultaReceberPortador;
class cDPPortador;
class cDPRetorno;
class cDPRetornoConsultaCadastro;
class cDPTipoDocumento;
class cIMapTransEspecieCaixa;

class cCtrlTransEspecieCaixa : public rt::Object {
public:
    cCtrlTransEspecieCaixa();
    ~cCtrlTransEspecieCaixa() override;

    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarPortador();
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarCliente();
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarTipoDocumento();
    // Each: nothing when no record has that code.
    std::shared_ptr<cDPPortador> ObterPortador(int32_t& lngCodigo);
    std::shared_ptr<cDPCliente> ObterCliente(int32_t& lngCodigo);
    std::shared_ptr<cDPTipoDocumento> ObterTipoDocumento(int32_t& lngCodigo);
    std::shared_ptr<rt::Collection> ConsultarContasReceber(std::shared_ptr<cDPConsultaReceberPortador>& cDPConsulta);
    // intEspecieDestino not above 0 keeps the origin species.
    std::shared_ptr<cDPRetorno> Transferir(std::shared_ptr<rt::Collection>& colTitulos,
                                           std::shared_ptr<cDPPortador>& cDPPortadorOrigem,
                                           std::shared_ptr<cDPPortador>& cDPPortadorDestino, int16_t& intEspecieDestino,
                                           bool& bolBaixarTitulos);

private:
    cIMapTransEspecieCaixa& Mapa();

    std::shared_ptr<cIMapTransEspecieCaixa> mapa_;
};
