/*
 * Fits the city mapper to the shared lookup controller: the base class gets this class's name, and
 * its field and search requests each go to a mapper made for that call.
 */
#include <controllers/consultas/cCtrlConsultaCidade.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapCidades.h>

#include <com/Registry.h>

// The text is the name COM clients create the class by, so changing it breaks them.
COM_REGISTER_CLASS(cCtrlConsultaCidade, "Mirtox.cCtrlConsultaCidade");

cCtrlConsultaCidade::cCtrlConsultaCidade() : cCtrlConsultaFamilia("cCtrlConsultaCidade") {}

void cCtrlConsultaCidade::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                           std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapCidades()) mapa->PreencheComboPesquisaCidade(campos, metaDados);
}

bool cCtrlConsultaCidade::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapCidades();
    // A missing mapper counts as a search without success, not as an error.
    return mapa && mapa->ObtemDadosCidades(pedido, false);
}
