#pragma once
// The sales-force bridge: the screens of the outside sales-force components,
// whose screens object this object holds from its construction.
#include <domain/interfaces/cIForcaVendaPontoNet.h>

#include <bridge/PontoNet.h>

#include <string_view>

class cForcaVendaPontoNet : public cIForcaVendaPontoNet {
public:
    cForcaVendaPontoNet();
    ~cForcaVendaPontoNet() override;

    void AbrirTelaConfiguracao() override;
    void AbrirTelaCadAparelho() override;
    void AbrirTelaCadEquipe() override;
    void AbrirTelaCadMotivoNaoVenda() override;
    void AbrirTelaAgenda() override;
    void AbrirTelaDefinicaoVendedor() override;

private:
    void AbreTela(std::string_view membro);

    pontonet::Externo telas_;
};
