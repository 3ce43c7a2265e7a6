#pragma once
// CNAE activity codes of services (tb_cnae_servico): single-row writes
// without transaction or audit row, and the CNAE lookup. No level of the
// shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapCNAE.h>

#include <core/cColecaoMetaDados.h>

#include <cstdint>
#include <memory>
#include <string>

class cMapCNAE : public cMapeador, public cIMapCNAE {
public:
    cMapCNAE();

    bool InserirRegistro(std::shared_ptr<cDPCNAE>& dpCNAE) override;
    // False when no row has that PKCodigo.
    bool AlterarRegistro(std::shared_ptr<cDPCNAE>& dpCNAE) override;
    // True once the delete ran.
    bool ExcluirRegistro(int32_t& lngCodigo) override;
    // strCampo "Código" or "Descrição"; the words read as they say ("Inicia"
    // begins with the text), the text as typed, case-sensitive; "Igual" as a
    // number for a numeric text. Every row for an empty text; keyed "1",
    // "2", ...; Nothing for an unknown field or word (reported).
    std::shared_ptr<rt::Collection> ObterRegistros(std::string& strCampo, std::string& strCriterio,
                                                   std::string& strFiltro) override;

    static const cColecaoMetaDados& CamposPesquisa();
};
