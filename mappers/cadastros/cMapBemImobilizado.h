#pragma once
// The store's fixed assets (tb_bem_imobilizado): single-row writes without
// a transaction of their own, the read of one and the criterion search. No
// level of the shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapBemImobilizado.h>

#include <core/cColecaoMetaDados.h>

#include <memory>
#include <string>

class cMapBemImobilizado : public cMapeador, public cIMapBemImobilizado {
public:
    cMapBemImobilizado();

    // The key comes from the database; the main asset only when its code
    // is not 0.
    bool InserirRegistro(std::shared_ptr<cDPBemImobilizado>& DPBem) override;
    // A main-asset code of 0 clears the link. False when no asset has that
    // code.
    bool AlterarRegistro(std::shared_ptr<cDPBemImobilizado>& DPBem) override;
    bool ExcluirRegistro(int32_t& lngCodigo) override;
    // An empty object (Codigo 0) when there is none.
    std::shared_ptr<cDPBemImobilizado> ObterRegistro(int32_t& lngCodigo) override;
    // strCampo "Código", "Descrição" or "Código Produto"; the words read as
    // they say, letter case as typed. Keyed "1", "2", ...; Nothing for an
    // unknown field or word (reported).
    std::shared_ptr<rt::Collection> ObterRegistros(std::string& strCampo, std::string& strCriterio,
                                                   std::string& strFiltro) override;

    static const cColecaoMetaDados& CamposPesquisa();
};
