#pragma once
// Product brands (tb_marca): insert, change, delete, one read and the
// criterion search. No level of its own on the shared connection, no audit
// row; the writes go to Replicacao (when the store replicates) but never to
// the registration-replication log.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapMarca.h>

#include <core/cColecaoMetaDados.h>
#include <domain/produtos/cDPMarca.h>

#include <rt/Collection.h>

#include <cstdint>
#include <memory>
#include <string>

class cMapMarca : public cMapeador, public cIMapMarca {
public:
    cMapMarca();

    bool InserirMarca(std::string& strDescricao) override;
    bool AlterarMarca(int32_t& lngCodigo, std::string& strDescricao, int32_t& lngInativo) override;
    bool ExcluirMarca(int32_t& lngCodigo) override;
    // strCampo: "Código" or "Descrição"; strCriterio: a criterion word;
    // strInativo: "0" (active brands) or "1" (inactive ones). Nothing for
    // an unknown field or criterion, or another inactive flag (reported).
    std::shared_ptr<rt::Collection> ObterMarcas(std::string& strCampo, std::string& strCriterio,
                                                std::string& strFiltro, std::string& strInativo) override;
    // A brand with code 0 when there is none (after the message).
    std::shared_ptr<cDPMarca> ObterMarca(int32_t& lngCodigo) override;

    // The fields ObterMarcas searches.
    static const cColecaoMetaDados& CamposPesquisa();
};
