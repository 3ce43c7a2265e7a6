/*
 * Carries out the steps the lookup controllers share, as a template over the creator that supplies
 * their mappers. PreencheComboPesquisa has the member fill the field list; AtualizaGrid later
 * needs that same list to turn the user's choice into a condition, stores it in the request and
 * lets the member's mapper search. Both share one creator, made when first needed.
 */
#include <controllers/consultas/cCtrlConsultaFamilia.h>

#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/resultados/dtoTelasConsulta.h>

template <class Criador>
cCtrlConsultaFamiliaDe<Criador>::cCtrlConsultaFamiliaDe(std::string classe) : classe_(std::move(classe)) {}

// Defined here because the header only forward-declares the creators, and unique_ptr needs the
// complete type to delete one.
template <class Criador>
cCtrlConsultaFamiliaDe<Criador>::~cCtrlConsultaFamiliaDe() = default;

template <class Criador>
Criador& cCtrlConsultaFamiliaDe<Criador>::OCriador() {
    if (!criador_) criador_ = std::make_unique<Criador>();
    return *criador_;
}

template <class Criador>
void cCtrlConsultaFamiliaDe<Criador>::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                 std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    ProtegeChamada(classe_ + " - PreencheComboPesquisa", [&] {
        // The mapper adds to an existing collection, so a null one is replaced first and the
        // caller gets it back through the reference.
        if (!colColecaoMetaDados) colColecaoMetaDados = std::make_shared<cColecaoMetaDados>();
        CamposDoMapeador(OCriador(), colColecaoMetaDados, cDPMetaDado);
    });
}

template <class Criador>
bool cCtrlConsultaFamiliaDe<Criador>::AtualizaGrid(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                        std::vector<std::shared_ptr<cDPMetaDados>>&,
                                        std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                        const std::string& strCondicao) {
    return BuscaComFiltro("AtualizaGrid", colColecaoMetaDados, dtoTelaConsulta, strCondicao, FiltroExtra());
}

template <class Criador>
bool cCtrlConsultaFamiliaDe<Criador>::BuscaComFiltro(const char* operacao, std::shared_ptr<cColecaoMetaDados>& campos,
                                          std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                          const std::string& strCondicao, const std::shared_ptr<cCondicao>& extra) {
    try {
        if (!campos || !dtoTelaConsulta) return false;
        auto& pedido = *dtoTelaConsulta;
        std::shared_ptr<cCondicao> condicao;
        if (pedido.Criterio <= cColecaoMetaDados::Diferente)
            condicao = campos->CondicaoOpcao(pedido.IndexCampo, pedido.Criterio, strCondicao);
        // With a criterion above Diferente condicao is still null here, and the extra filter alone
        // has to narrow the search.
        if (extra) condicao = cCondicao::E(condicao, extra);
        // Assigned even when null, so a condition left from an earlier search with the same
        // request does not linger.
        pedido.Condicao = condicao;
        return BuscaNoMapeador(OCriador(), dtoTelaConsulta);
    } catch (const std::exception&) {
        RelataFalha(classe_ + " - " + operacao, std::current_exception());
        return false;
    }
}

template <class Criador>
void cCtrlConsultaFamiliaDe<Criador>::RelataFalha(const std::string& origem, std::exception_ptr falha) {
    ReportaExcecao(origem, std::move(falha));
}

// These pair with the extern template lines in the header; another creator type needs both, or its
// members fail to link.
template class cCtrlConsultaFamiliaDe<cCrdCadastros>;
template class cCtrlConsultaFamiliaDe<cCrdMovimento>;
