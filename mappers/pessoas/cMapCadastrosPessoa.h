#pragma once
// The small registrations around a person: client groups (grupo_clientes),
// countries (tb_pais) and the document kinds of financial titles
// (tipo_documento).

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapGrupoPessoa.h>
#include <domain/interfaces/cIMapPais.h>
#include <domain/interfaces/cIMapTipoDocumento.h>

#include <cstdint>
#include <memory>
#include <vector>

class cDPPais;
class cDPRetorno;

class cMapGrupoPessoa : public cMapeador, public cIMapGrupoPessoa {
public:
    cMapGrupoPessoa();
    // Over GP, inactive groups included; cDPGrupoPessoa keyed by code.
    bool ObtemDadosGrupoPessoa(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) override;
    void PreencheComboPesquisaGrupoPessoa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                          std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
};

class cMapPais : public cMapeador, public cIMapPais {
public:
    cMapPais();
    std::shared_ptr<cDPPais> ObterPais(int32_t& lngIdentificador) override;
    // A country with Identificador 0 gets the next one, stored back.
    std::shared_ptr<cDPRetorno> Salvar(std::shared_ptr<cDPPais>& DPPais) override;
};

class cMapTipoDocumento : public cMapeador, public cIMapTipoDocumento {
public:
    cMapTipoDocumento();
    // lngPKCodigo > 0: that kind; otherwise every kind. Keyed by code.
    bool ObtenhaDados(std::shared_ptr<rt::Collection>& colColecao, int32_t lngPKCodigo) override;
    // The description as shown: a numbered prefix ("01-") left out, trimmed,
    // at most 100 characters.
    static std::string DescricaoSemPrefixo(const std::string& strDescricao);
};
