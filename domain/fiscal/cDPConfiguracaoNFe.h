#pragma once
// Product invoice (NF-e) settings of a store.

#include <cstdint>
#include <string>

#include <rt/Object.h>

class cDPConfiguracaoNFe : public rt::Object {
public:
    int32_t FKConfiguracaoDocumentoFiscal = 0;
    int16_t Ambiente = 0;  // production or homologation
    std::string Versao;  // layout version
    int16_t PlataformaEmissao = 0;
    std::string Logo;  // path of the logo printed on the invoice
    std::string NumeroSerieCertificado;  // of the digital certificate
    std::string TipoCertificado;
    std::string ProtocoloSeguranca;
    int32_t TimeOut = 0;
    bool ImprimirValorTotalProdutoLiquido = false;  // print item totals net of discount
};
