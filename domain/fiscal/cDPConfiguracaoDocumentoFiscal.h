#pragma once
// A store's configuration for the outside issuing service of electronic
// fiscal documents, with one child per document kind.

#include <cstdint>
#include <string>

#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/email/cDPConfiguracaoEmail.h>
#include <domain/fiscal/cDPConfiguracaoMDFe.h>
#include <domain/fiscal/cDPConfiguracaoNFCe.h>
#include <domain/fiscal/cDPConfiguracaoNFSe.h>
#include <domain/fiscal/cDPConfiguracaoNFe.h>
#include <domain/fiscal/cDPConfiguracaoProxy.h>

class cDPConfiguracaoDocumentoFiscal : public rt::Object {
public:
    int32_t PKCodigo = 0;
    int32_t FKEmpresa = 0;  // the store
    int16_t CodigoUF = 0;  // the official numeric code of the store's state
    std::string ChaveParceiro;  // the store's partner key with the issuing service
    std::string ChaveComunicacao;
    std::string FusoHorario;
    prop::CriadoNaLeitura<cDPConfiguracaoNFe> ConfiguracaoNFe;
    prop::CriadoNaLeitura<cDPConfiguracaoNFSe> ConfiguracaoNFSe;
    prop::CriadoNaLeitura<cDPConfiguracaoNFCe> ConfiguracaoNFCe;
    prop::CriadoNaLeitura<cDPConfiguracaoMDFe> ConfiguracaoMDFe;
    prop::CriadoNaLeitura<cDPConfiguracaoEmail> ConfiguracaoEmail;
    prop::CriadoNaLeitura<cDPConfiguracaoProxy> ConfiguracaoProxy;
    bool ImprimirNomeFantasiaEmitente = false;
    // The technical-responsible company reported in each document.
    std::string RTCNPJ;
    std::string RTTelefone;
    std::string RTEmail;
    std::string RTContato;
    int16_t IdCSRT = 0;  // identifier of the technical responsible's security code
    std::string CSRT;
};
