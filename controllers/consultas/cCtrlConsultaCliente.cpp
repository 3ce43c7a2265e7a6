/*
 * Fits the customer mapper to the shared lookup controller, with one override to fill the search
 * fields and one to run the search, each on a mapper of its own.
 */
#include <controllers/consultas/cCtrlConsultaCliente.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapCliente.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaCliente, "Mirtox.cCtrlConsultaCliente");

cCtrlConsultaCliente::cCtrlConsultaCliente() : cCtrlConsultaFamilia("cCtrlConsultaCliente") {}

void cCtrlConsultaCliente::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                            std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapCliente()) mapa->PreencheComboPesquisaCliente(campos, metaDados);
}

bool cCtrlConsultaCliente::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapCliente();
    // ClientePorCodigo uses this same mapper call with just a code in the request, so a change in
    // what it expects touches both.
    return mapa && mapa->ObtemDadoCliente(pedido);
}
