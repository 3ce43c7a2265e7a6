#pragma once
// The small registrations around a person: client groups (grupo_clientes),
// countries (tb_pais) and the document kinds of financial titles
// (tipo_documento).

#include <mappers/frame/cMapeador.h>

#include <cstdint>
#include <memory>
#include <vector>

class cDPPais;
class cDPRetorno;

class cMapGrupoPessoa : public cMapeador {
public:
    cMapGrupoPessoa();
    // Over GP, inactive groups included; cDPGrupoPessoa keyed by code.
    bool ObtemDadosGrupoPessoa(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta);
    void PreencheComboPesquisaGrupoPessoa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                          std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado);
};

class cMapPais : public cMapeador {
public:
    cMapPais();
    std::shared_ptr<cDPPais> ObterPais(int32_t lngIdentificador);
    // A country with Identificador 0 gets the next one, stored back.
    std::shared_ptr<cDPRetorno> Salvar(const std::shared_ptr<cDPPais>& DPPais);
};

class cMapTipoDocumento : public cMapeador {
public:
    cMapTipoDocumento();
    // lngPKCodigo > 0: that kind; otherwise every kind. Keyed by code.
    bool ObtenhaDados(const std::shared_ptr<rt::Collection>& colColecao, int32_t lngPKCodigo);
    // The description as shown: a numbered prefix ("01-") left out, trimmed,
    // at most 100 characters.
    static std::string DescricaoSemPrefixo(const std::string& strDescricao);
};
