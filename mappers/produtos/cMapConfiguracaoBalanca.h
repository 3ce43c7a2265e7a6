#pragma once
// How a weighing scale is connected to a workstation
// (tb_configuracao_balanca): insert, change, delete and the criterion
// search. No level of its own on the shared connection, no audit row, no
// transaction.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapConfiguracaoBalanca.h>

#include <core/cColecaoMetaDados.h>

#include <memory>
#include <string>

class cDPConfiguracaoBalanca;

class cMapConfiguracaoBalanca : public cMapeador, public cIMapConfiguracaoBalanca {
public:
    cMapConfiguracaoBalanca();

    // The key comes from the database.
    bool InserirConfiguracao(std::shared_ptr<cDPConfiguracaoBalanca>& dpConfiguracaoBalanca) override;
    // False when no configuration has that Codigo.
    bool AlterarConfiguracao(std::shared_ptr<cDPConfiguracaoBalanca>& dpConfiguracaoBalanca) override;
    // True whenever the delete ran, also for a missing key.
    bool ExcluirConfiguracao(int32_t& lngCodigo) override;
    // strCampo "Código", "Descrição" or "Modelo"; the words compare
    // case-sensitively ("Inicia" begins with the filter). Keyed "1", "2",
    // ... in key order; Nothing for an unknown field or word (reported).
    std::shared_ptr<rt::Collection> ObterConfiguracao(std::string& strCampo, std::string& strCriterio,
                                                      std::string& strFiltro) override;

    static const cColecaoMetaDados& CamposPesquisa();
};
