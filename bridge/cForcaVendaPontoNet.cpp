/*
 * Opens the sales-force screens of an outside component that is created once in the constructor
 * and called by operation name through AbreTela.
 */
#include <bridge/cForcaVendaPontoNet.h>

#include <com/Registry.h>
#include <core/ProtegeChamada.h>

COM_REGISTER_CLASS(cForcaVendaPontoNet, "Nubrel.cForcaVendaPontoNet");

// A failure here is reported and leaves telas_ empty. Its report name begins differently from the
// one AbreTela uses.
cForcaVendaPontoNet::cForcaVendaPontoNet() {
    ProtegeChamada("cForcaDeVendasPontoNet - Class_Initialize",
                   [&] { telas_ = pontonet::Crie("TelasForcaVendaNet"); });
}

cForcaVendaPontoNet::~cForcaVendaPontoNet() = default;

// The check is made on each call, so an object whose construction failed reports an error for the
// requested screen instead of dereferencing null.
void cForcaVendaPontoNet::AbreTela(std::string_view membro) {
    ProtegeChamada("cForcaVendaPontoNet - " + std::string(membro), [&] {
        if (!telas_) rt::Raise(rt::errnum::ObjectNotSet);
        telas_->Chama(membro);
    });
}

void cForcaVendaPontoNet::AbrirTelaConfiguracao() { AbreTela("AbrirTelaConfiguracao"); }
void cForcaVendaPontoNet::AbrirTelaCadAparelho() { AbreTela("AbrirTelaCadAparelho"); }
void cForcaVendaPontoNet::AbrirTelaCadEquipe() { AbreTela("AbrirTelaCadEquipe"); }
void cForcaVendaPontoNet::AbrirTelaCadMotivoNaoVenda() { AbreTela("AbrirTelaCadMotivoNaoVenda"); }
void cForcaVendaPontoNet::AbrirTelaAgenda() { AbreTela("AbrirTelaAgenda"); }
void cForcaVendaPontoNet::AbrirTelaDefinicaoVendedor() { AbreTela("AbrirTelaDefinicaoVendedor"); }
