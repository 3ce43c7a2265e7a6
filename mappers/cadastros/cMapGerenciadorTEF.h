#pragma once
// The electronic-funds-transfer manager programs of the store
// (tb_gerenciador_tef): single-row writes without transaction, audit row
// or box, and the criterion search. No level of the shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapGerenciadorTEF.h>

#include <core/cColecaoMetaDados.h>

#include <memory>
#include <string>

class cMapGerenciadorTEF : public cMapeador, public cIMapGerenciadorTEF {
public:
    cMapGerenciadorTEF();

    bool InserirGerenciador(std::shared_ptr<cDPGerenciadorTEF>& DPGerenciadorTEF) override;
    bool AlterarGerenciador(std::shared_ptr<cDPGerenciadorTEF>& DPGerenciadorTEF) override;
    bool ExcluirGerenciador(int32_t& lngCodigo) override;
    // strCampo "Código" or "Descrição"; the words read as they say, letter
    // case as typed. Keyed "1", "2", ... in the database's order; Nothing
    // for an unknown field or word (reported).
    std::shared_ptr<rt::Collection> ObterGerenciadores(std::string& strCampo, std::string& strCriterio,
                                                       std::string& strFiltro) override;

    static const cColecaoMetaDados& CamposPesquisa();
};
