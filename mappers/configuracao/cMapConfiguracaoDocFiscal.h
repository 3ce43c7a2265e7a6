#pragma once
// A company's electronic fiscal-document configuration: one main row
// (tb_configuracao_documento_fiscal_eletronico) and six child rows, NF-e,
// NFC-e, MDF-e, NFS-e, the e-mail account (cad_servidoremail) and the
// proxy, each naming the main row. An insert or a change is one
// transaction: it is stored whole or not at all. The e-mail password is
// stored in its shift form (SenhaEmail.h) and read back plain; the proxy
// password is stored as typed. No level of the shared connection. A column
// the database lacks is skipped on read, so older databases still read.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapConfiguracaoDocFiscal.h>

#include <cstdint>
#include <memory>

class cMapConfiguracaoDocFiscal : public cMapeador, public cIMapConfiguracaoDocFiscal {
public:
    cMapConfiguracaoDocFiscal();

    // The main row and the six children; the object's PKCodigo stays 0.
    bool InserirConfiguracao(std::shared_ptr<cDPConfiguracaoDocumentoFiscal>& dpConfiguracaoDocFiscal) override;
    // Each row updated, or inserted when it is missing.
    bool AlterarConfiguracao(std::shared_ptr<cDPConfiguracaoDocumentoFiscal>& dpConfiguracaoDocFiscal) override;
    // The company's configuration with the children it has rows for;
    // nothing when it has none.
    std::shared_ptr<cDPConfiguracaoDocumentoFiscal> ObterConfiguracao(int32_t& lngEmpresa) override;

private:
    bool InsereFilhos(const cDPConfiguracaoDocumentoFiscal& c, int32_t chave, bool alteracao);
};
