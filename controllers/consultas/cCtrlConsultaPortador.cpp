/*
 * Serves the Portador lookup through the bank mapper, which supplies both the searchable fields
 * and the rows. The base builds the condition from those fields before the search override runs.
 */
#include <controllers/consultas/cCtrlConsultaPortador.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapBancos.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaPortador, "Mirtox.cCtrlConsultaPortador");

cCtrlConsultaPortador::cCtrlConsultaPortador() : cCtrlConsultaFamilia("cCtrlConsultaPortador") {}

void cCtrlConsultaPortador::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                           std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapBanco()) mapa->PreencheComboPesquisa(campos, metaDados);
}

bool cCtrlConsultaPortador::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapBanco();
    // The bank mapper has a separate search for this lookup; no mapper means false.
    return mapa && mapa->ObtemDadosPortador(pedido);
}
