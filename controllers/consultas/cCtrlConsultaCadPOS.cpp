/*
 * Fits the POS registration mapper to the shared lookup controller: the base class gets this
 * class's name, and two overrides pass its field and search requests to a mapper newly made by the
 * creator it hands in.
 */
#include <controllers/consultas/cCtrlConsultaCadPOS.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapCadastroPOS.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaCadPOS, "Mirtox.cCtrlConsultaCadPOS");

cCtrlConsultaCadPOS::cCtrlConsultaCadPOS() : cCtrlConsultaFamilia("cCtrlConsultaCadPOS") {}

void cCtrlConsultaCadPOS::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                           std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    // Without a mapper, campos and metaDados stay as they came.
    if (auto mapa = criador.CrieMapCadPOS()) mapa->PreencheComboPesquisa(campos, metaDados);
}

bool cCtrlConsultaCadPOS::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapCadPOS();
    return mapa && mapa->ObtemDadosPOS(pedido);
}
