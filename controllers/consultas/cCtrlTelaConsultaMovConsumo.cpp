/*
 * Searches own-consumption movements for the lookup screen. The overrides plug the consumption
 * mapper, made by the movement creator, into the family base: one fills the field list, the other
 * runs the request and leaves its rows in the request itself. The public search only adds its own
 * name and passes the user's choice on.
 */
#include <controllers/consultas/cCtrlTelaConsultaMovConsumo.h>

#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cIMapMovimentacaoConsumo.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlTelaConsultaMovConsumo, "Mirtox.cCtrlTelaConsultaMovConsumo");

cCtrlTelaConsultaMovConsumo::cCtrlTelaConsultaMovConsumo() : cCtrlConsultaFamiliaDe("cCtrlTelaConsultaMovConsumo") {}

void cCtrlTelaConsultaMovConsumo::CamposDoMapeador(cCrdMovimento& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                                   std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapMovimentacaoConsumo()) mapa->preencheComboPesquisaMovimento(campos, metaDados);
}

bool cCtrlTelaConsultaMovConsumo::BuscaNoMapeador(cCrdMovimento& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapMovimentacaoConsumo();
    auto movimentos = mapa ? mapa->obtenhaMovimentoConsumo(pedido) : nullptr;
    // Null is replaced by an empty collection, so a missing mapper looks to the screen like a
    // search without hits.
    pedido->colecao(movimentos ? movimentos : std::make_shared<rt::Collection>());
    return false;
}

bool cCtrlTelaConsultaMovConsumo::obtemDadosMovimentoConsumo(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                             std::vector<std::shared_ptr<cDPMetaDados>>&,
                                                             std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                                             const std::string& strCondicao) {
    // The null filter means that the condition built from the chosen field and value is the only
    // one; the seal lookup passes its check boxes in this place.
    BuscaComFiltro("obtemDadosMovimentoConsumo", colColecaoMetaDados, dtoTelaConsulta, strCondicao, nullptr);
    return false;
}
