/*
 * Runs the manufacturer lookup on the person mapper, choosing its manufacturer calls both for the
 * searchable fields and for the rows. The two must stay a pair, since IndexCampo of a search
 * points into the field list filled earlier.
 */
#include <controllers/consultas/cCtrlConsultaFabricante.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapPessoa.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaFabricante, "Mirtox.cCtrlConsultaFabricante");

cCtrlConsultaFabricante::cCtrlConsultaFabricante() : cCtrlConsultaFamilia("cCtrlConsultaFabricante") {}

void cCtrlConsultaFabricante::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                           std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapPessoa()) mapa->PreencheComboPesquisaFabricante(campos, metaDados);
}

bool cCtrlConsultaFabricante::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapPessoa();
    // False also when the creator returns no mapper.
    return mapa && mapa->ObtemDadosFabricante(pedido);
}
