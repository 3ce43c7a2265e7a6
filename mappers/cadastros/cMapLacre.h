#pragma once
// Seals: the authorizations for a range of seal numbers with their seals
// (tb_autorizacao_lacre, tb_lacre), the seals each employee holds
// (tb_lacre_funcionario) and the seals used on each service order
// (tb_lacre_servico). Writes carry the caller's company, no registration
// replication and no audit row; each is one transaction. No level of the
// shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapLacre.h>

#include <cstdint>
#include <memory>
#include <vector>

class dtoLacre;

class cMapLacre : public cMapeador, public cIMapLacre {
public:
    cMapLacre();

    // The authorization (its key into Identificador) with its seals, keys
    // from the highest + 1; never an authorization without seals.
    bool Inserir(std::shared_ptr<cDPAutorizacaoLacre>& DPAutorizacaoLacre, int32_t& lngEmpresa) override;
    // The order's seals replaced by the collection; an absent collection
    // leaves the order without seals (True), an empty one changes nothing
    // (False).
    bool AlterarLacreServico(int32_t& lngNumeroOS, std::shared_ptr<rt::Collection>& colecaoLacres,
                             int32_t& lngEmpresa) override;
    // The authorization and its seals, together or not at all.
    bool Excluir(std::shared_ptr<cDPAutorizacaoLacre>& DPAutorizacaoLacre, int32_t& lngEmpresa) override;
    void preencheComboPesquisaLacre(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                    std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    // The seals of the request's condition (every seal without one), by
    // number, keyed "1", "2", ...; Nothing when none. The condition may use
    // only the fields of the search list and the link columns of the seal
    // screens.
    std::shared_ptr<rt::Collection> obtemDadosDtoLacre(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) override;
    // An absent collection: True, nothing written; an empty one: False.
    bool InserirLacreServico(std::shared_ptr<rt::Collection>& colecaoLacres, int32_t& lngEmpresa) override;
    bool VincularLacreFuncionario(std::shared_ptr<rt::Collection>& colecaoLacres, int32_t& lngEmpresa) override;
    bool DesvincularLacreFuncionario(std::shared_ptr<rt::Collection>& colecaoLacres, int32_t& lngEmpresa) override;
    std::shared_ptr<cDPAutorizacaoLacre> ObtenhaDPAutorizacaoPeloIdentificadorLacre(int32_t& lngIdentificador) override;

    static const std::vector<CampoPesquisa>& CamposPesquisa();

private:
    bool InsereServico(const dtoLacre& d, int32_t lngEmpresa);
    bool SeloExiste(const dtoLacre& d);
    const char* UsoDosLacres(int32_t autorizacao);
    bool ParaCada(std::string_view procedimento, const std::shared_ptr<rt::Collection>& colecao,
                  const std::function<bool(const dtoLacre&)>& grava);
};
