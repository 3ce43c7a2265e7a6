/*
 * Serves the chart-of-accounts lookup: both overrides take the account mapper from the creator the
 * base keeps, one to describe the searchable fields and the other to fill the request once its
 * condition is set.
 */
#include <controllers/consultas/cCtrlConsultaPlanoContas.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapPlanoContas.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaPlanoContas, "Mirtox.cCtrlConsultaPlanoContas");

cCtrlConsultaPlanoContas::cCtrlConsultaPlanoContas() : cCtrlConsultaFamilia("cCtrlConsultaPlanoContas") {}

void cCtrlConsultaPlanoContas::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                           std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapPlanoContas()) mapa->PreencheComboPesquisaPlanoConta(campos, metaDados);
}

bool cCtrlConsultaPlanoContas::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapPlanoContas();
    // A null mapper short-circuits to false before the request is touched.
    return mapa && mapa->ObtemDadosPlanoContas(pedido);
}
