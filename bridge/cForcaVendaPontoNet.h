#pragma once
// The sales-force bridge: the screens of the outside sales-force components,
// whose screens object this object holds from its construction.
#include <rt/Object.h>

#include <bridge/PontoNet.h>

#include <string_view>

class cForcaVendaPontoNet : public virtual rt::Object {
public:
    cForcaVendaPontoNet();
    ~cForcaVendaPontoNet() override;

    void AbrirTelaConfiguracao();
    void AbrirTelaCadAparelho();
    void AbrirTelaCadEquipe();
    void AbrirTelaCadMotivoNaoVenda();
    void AbrirTelaAgenda();
    void AbrirTelaDefinicaoVendedor();

private:
    void AbreTela(std::string_view membro);

    pontonet::Externo telas_;
};
