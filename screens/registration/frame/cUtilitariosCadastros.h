#pragma once
// The screen loader: what every screen reads when it loads (the logged-in
// company, its system parameters, the logged-in user) and the replication
// gate asked before a registration is inserted in this store.
//
// Each operation makes its own creator and mapper and lets them go before it
// returns; a failure is reported and the caller gets false or nothing.

#include <domain/interfaces/cIUtilitariosCadastros.h>

#include <memory>
#include <string>

class cUtilitariosCadastros : public cIUtilitariosCadastros {
public:
    // False (closed for inserts) when the gate names the registration, and
    // also when the gate cannot be read.
    bool ConsultaValidaReplicacao(const std::string& xtabela) override;
    // The company shared under key "5".
    std::shared_ptr<cDPEmpresas> CarregaDominioProblemaEmpresa() override;
    // The parameters of the company; a store without a parameter row gives a
    // new object whose only set field is Empresa (the mapper reports it).
    std::shared_ptr<cDPParametrosSistema> CarregaDominioProblemaParametrosSistema(
        const std::shared_ptr<cDPEmpresas>& cDPEmpresa) override;
    // The user of key "7"; nothing when that code has no user.
    std::shared_ptr<cDPUsuario> CarregaDominioProblemaUsuario() override;
};
