/*
 * Runs the supplier lookup on the person mapper through its supplier calls, one for the searchable
 * fields and one for the rows. The rows go into the request passed by the base, whose condition is
 * set beforehand.
 */
#include <controllers/consultas/cCtrlConsultaFornecedor.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapPessoa.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaFornecedor, "Mirtox.cCtrlConsultaFornecedor");

cCtrlConsultaFornecedor::cCtrlConsultaFornecedor() : cCtrlConsultaFamilia("cCtrlConsultaFornecedor") {}

void cCtrlConsultaFornecedor::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                               std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapPessoa()) mapa->PreencheComboPesquisaFornecedor(campos, metaDados);
}

bool cCtrlConsultaFornecedor::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapPessoa();
    // The null test comes first, so without a mapper the search ends as false.
    return mapa && mapa->ObtemDadosFornecedor(pedido);
}
