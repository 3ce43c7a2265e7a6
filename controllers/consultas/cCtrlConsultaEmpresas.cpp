/*
 * Serves the company lookup by sending the family's field listing and search to the company
 * mapper, which both overrides ask of the creator they are handed. The base has already set the
 * request's condition when the search override runs.
 */
#include <controllers/consultas/cCtrlConsultaEmpresas.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapCadEmpresas.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaEmpresas, "Mirtox.cCtrlConsultaEmpresas");

cCtrlConsultaEmpresas::cCtrlConsultaEmpresas() : cCtrlConsultaFamilia("cCtrlConsultaEmpresas") {}

void cCtrlConsultaEmpresas::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                             std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapCadEmpresa()) mapa->PreencheComboPesquisaEmpresa(campos, metaDados);
}

bool cCtrlConsultaEmpresas::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapCadEmpresa();
    // A missing mapper gives false, the same answer as a search that found no rows.
    return mapa && mapa->ObtemDadosEmpresa(pedido, 0);
}
