#pragma once
// Suppliers (fornecedor) read whole by code, the supplier lookup screen's
// criterion search, and the supplier's own ledger account. No level of its
// own on the shared connection: the first query opens it lazily.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapFornecedor.h>

#include <core/cColecaoMetaDados.h>

#include <cstdint>
#include <memory>
#include <string>

class cMapFornecedor : public cMapeador, public cIMapFornecedor {
public:
    cMapFornecedor();

    // Every column through VerificaNulo; an empty new supplier when the
    // code names none (or is no number).
    std::shared_ptr<cDPfornecedor> ObterFornecedor(std::string& strCodigo) override;
    // strCampo: "Código", "Razão Social", "Nome Fantasia" or "CNPJ/CPF";
    // inactive suppliers included, ordered by code, keyed "1", "2", ...
    // Nothing for an unknown field or word (reported).
    std::shared_ptr<rt::Collection> ObterFornecedores(std::string& strCampo, std::string& strCriterio,
                                                      std::string& strFiltro) override;
    // The supplier's account under the group conta_contabil_fornecedor of
    // the parameters; its number, empty when none was created.
    std::string ObterContaContabilFornecedor(std::string& strFornecedor, int16_t& intEmpresa) override;

    static const cColecaoMetaDados& CamposPesquisa();
};
