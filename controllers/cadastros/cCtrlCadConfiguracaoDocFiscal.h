#pragma once
// The fiscal-document settings controller of its screen: the settings of
// the logged-in company, their insert or update (no checks: the screen
// makes them), handing the outcome back (cDPRetorno) for the screen to
// show, and whether the company still has consumer invoices issued offline
// and not yet authorized. The settings mapper is kept for the controller's
// life.
//
//     cCtrlCadConfiguracaoDocFiscal ctrl;
//     auto c = ctrl.ObterConfiguracao();            // nothing when none stored
//     auto r = ctrl.InserirAlterarConfiguracao(c);  // PKCodigo 0 inserts

#include <rt/Object.h>

#include <memory>

class cDPConfiguracaoDocumentoFiscal;
class cDPRetorno;
class cIMapConfiguracaoDocFiscal;

class cCtrlCadConfiguracaoDocFiscal : public rt::Object {
public:
    cCtrlCadConfiguracaoDocFiscal();
    ~cCtrlCadConfiguracaoDocFiscal() override;

    std::shared_ptr<cDPConfiguracaoDocumentoFiscal> ObterConfiguracao();
    std::shared_ptr<cDPRetorno> InserirAlterarConfiguracao(
        const std::shared_ptr<cDPConfiguracaoDocumentoFiscal>& dpConfiguracaoDocumentoFiscal);
    bool ExisteDocumentosPendentesEmContingenciaOffLine();

private:
    std::shared_ptr<cIMapConfiguracaoDocFiscal> mapa_;
};
