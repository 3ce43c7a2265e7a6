/*
 * Serves the product-group lookup through the product-group mapper, first for its searchable
 * fields and then for the rows. The status held in the controller travels beside the request and
 * is not part of its condition.
 */
#include <controllers/consultas/cCtrlConsultaGrupoProd.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapGrupoProd.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaGrupoProd, "Mirtox.cCtrlConsultaGrupoProd");

cCtrlConsultaGrupoProd::cCtrlConsultaGrupoProd() : cCtrlConsultaFamilia("cCtrlConsultaGrupoProd") {}

void cCtrlConsultaGrupoProd::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                              std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapGrupoProduto()) mapa->PreencheComboPesquisaGrupoProd(campos, metaDados);
}

bool cCtrlConsultaGrupoProd::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapGrupoProduto();
    // bytStatus is read on each search, so a change applies from the next AtualizaGrid.
    return mapa && mapa->ObtemDadosGrupo(pedido, bytStatus);
}
