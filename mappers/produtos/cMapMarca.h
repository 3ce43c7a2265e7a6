#pragma once
// Product brands (tb_marca): insert, change, delete, one read and the
// criterion search. No level of its own on the shared connection, no audit
// row; the writes go to Replicacao (when the store replicates) but never to
// the registration-replication log.

#include <mappers/frame/cMapeador.h>

#include <core/cColecaoMetaDados.h>
#include <domain/produtos/cDPMarca.h>

#include <rt/Collection.h>

#include <cstdint>
#include <memory>
#include <string>

class cMapMarca : public cMapeador {
public:
    cMapMarca();

    bool InserirMarca(const std::string& strDescricao);
    bool AlterarMarca(int16_t lngCodigo, const std::string& strDescricao, int32_t lngInativo);
    bool ExcluirMarca(int32_t lngCodigo);
    // strCampo: "Código" or "Descrição"; strCriterio: a criterion word;
    // strInativo: "0" (active brands) or "1" (inactive ones). Nothing for
    // an unknown field or criterion, or another inactive flag (reported).
    std::shared_ptr<rt::Collection> ObterMarcas(const std::string& strCampo, const std::string& strCriterio,
                                                const std::string& strFiltro, const std::string& strInativo);
    // A brand with code 0 when there is none (after the message).
    std::shared_ptr<cDPMarca> ObterMarca(int32_t lngCodigo);

    // The fields ObterMarcas searches.
    static const cColecaoMetaDados& CamposPesquisa();
};
