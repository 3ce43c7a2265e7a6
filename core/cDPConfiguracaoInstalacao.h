#pragma once
// Settings of the installation that no screen types and the store database
// does not hold: read by the host from its settings file (beside the
// connection settings, none with a default value) and shared as an object
// under kChaveConfiguracaoInstalacao. A host that shares none leaves every
// text empty.

#include <rt/Object.h>

#include <string>
#include <string_view>

inline constexpr std::string_view kChaveConfiguracaoInstalacao = "ConfiguracaoInstalacao";

class cDPConfiguracaoInstalacao : public rt::Object {
public:
    // The technical responsible named in every NF-e: CNPJ, contact name,
    // e-mail address and phone.
    std::string RTCNPJ;
    std::string RTContato;
    std::string RTEmail;
    std::string RTTelefone;
    // The host of the city's NFS-e verification page (the return address
    // proposed for a first fiscal-document configuration).
    std::string HostVerificacaoNFSe;
};
