/*
 * Connects the lookup family to the agreement mapper: the base class's public calls arrive in the
 * two overrides here, and each asks the creator for the mapper. Without a mapper the field list
 * stays as passed and the search answers false.
 */
#include <controllers/consultas/cCtrlConsultaConvenio.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapCadConveniado.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaConvenio, "Mirtox.cCtrlConsultaConvenio");

cCtrlConsultaConvenio::cCtrlConsultaConvenio() : cCtrlConsultaFamilia("cCtrlConsultaConvenio") {}

void cCtrlConsultaConvenio::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                           std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapConveniado()) mapa->PreencheComboPesquisa(campos, metaDados);
}

bool cCtrlConsultaConvenio::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapConveniado();
    return mapa && mapa->ObtemDadosConvenio(pedido);
}
