#pragma once
// The companies (stores) of the store database: empresas with its companion
// empresa_adicional. One company or all of them with their update dates,
// the criterion search, the save of a collection in one transaction (the
// logged-in company shared again under "5" afterwards) and the delete.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapCadEmpresas.h>

#include <core/cColecaoMetaDados.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cDPEmpresas;

class cMapEmpresas : public cMapeador, public cIMapCadEmpresas {
public:
    cMapEmpresas();

    // Over EM; cDPEmpresas keyed by code, with ChaveColecao and the update
    // dates. bytBuscaOrcamento is carried and not used.
    bool ObtemDadosEmpresa(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, uint8_t bytBuscaOrcamento = 0) override;
    // Asks first; deletes the company and its further data.
    bool Excluir(int32_t& lngEmpresa, std::string& strNome) override;
    // Insert (new codes stored back into the objects) or change of every
    // company of the collection in one transaction. bolNumeracaoBD is
    // carried and not used.
    bool Salvar(std::shared_ptr<rt::Collection>& colColecao, bool& bolAlterar, bool& bolNumeracaoBD) override;
    bool PreencheDPEmpresa(std::shared_ptr<cDPEmpresas>& cDPEmpresa) override;
    void PreencheComboPesquisaEmpresa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                      std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    // strCampo: "Código", "Razão Social", "Nome Fantasia", "Cidade" or the
    // column name "codigo"; rows keyed "1", "2", ... Nothing for an unknown
    // field or criterion (reported).
    std::shared_ptr<rt::Collection> ObterEmpresas(std::string& strCampo, std::string& strCriterio,
                                                  std::string& strFiltro) override;

    // The fields ObterEmpresas searches.
    static const cColecaoMetaDados& CamposPesquisa();

private:
    bool PersisteDadosnaTabela(const std::shared_ptr<cDPEmpresas>& empresa, bool bolAlterar);
    int32_t BuscaProximpoIDEmpresa(const cDPEmpresas& empresa);
};
