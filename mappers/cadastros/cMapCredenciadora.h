#pragma once
// The card acquirers (tb_credenciadora): single-row writes without
// transaction, audit row or box, the read of one and the criterion search.
// No level of the shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapCredenciadora.h>

#include <core/cColecaoMetaDados.h>

#include <memory>
#include <string>

class cMapCredenciadora : public cMapeador, public cIMapCredenciadora {
public:
    cMapCredenciadora();

    // For the logged-in company; the key comes from the database.
    bool Inserir(std::shared_ptr<cDPCredenciadora>& DPCredenciadora) override;
    bool Alterar(std::shared_ptr<cDPCredenciadora>& DPCredenciadora) override;
    // Terminals that name the acquirer keep its code.
    bool Excluir(int32_t& lngCodigo) override;
    // strCampo "Código", "Razão Social" or "CNPJ"; the words read as they
    // say, without regard to case. Keyed "1", "2", ... by code; Nothing for
    // an unknown field or word (reported).
    std::shared_ptr<rt::Collection> ObterCredenciadoras(std::string& strCampo, std::string& strCriterio,
                                                        std::string& strFiltro) override;
    // "Credenciadora não localizada!" and an empty object when there is none.
    std::shared_ptr<cDPCredenciadora> Obter(int32_t& lngCodigo) override;

    static const cColecaoMetaDados& CamposPesquisa();
};
