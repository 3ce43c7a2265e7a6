/*
 * Serves the carrier lookup through the carrier mapper, taken from the creator in both overrides.
 * The field list has to be filled before a search, because the base builds the condition from it
 * and then hands over the request.
 */
#include <controllers/consultas/cCtrlConsultaTransportadora.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapTransportadora.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaTransportadora, "Mirtox.cCtrlConsultaTransportadora");

cCtrlConsultaTransportadora::cCtrlConsultaTransportadora() : cCtrlConsultaFamilia("cCtrlConsultaTransportadora") {}

void cCtrlConsultaTransportadora::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                           std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapTransportadora()) mapa->PreencheComboPesquisa(campos, metaDados);
}

bool cCtrlConsultaTransportadora::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapTransportadora();
    // False means no mapper or the mapper's own negative answer.
    return mapa && mapa->ObtemDadosTransportadora(pedido);
}
