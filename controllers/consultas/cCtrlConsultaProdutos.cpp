/*
 * Serves the product lookup through the product mapper, which lists the searchable fields and
 * later fills the request under the condition the base has stored in it.
 */
#include <controllers/consultas/cCtrlConsultaProdutos.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapProduto.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaProdutos, "Mirtox.cCtrlConsultaProdutos");

cCtrlConsultaProdutos::cCtrlConsultaProdutos() : cCtrlConsultaFamilia("cCtrlConsultaProdutos") {}

void cCtrlConsultaProdutos::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                             std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapProduto()) mapa->PreencheComboPesquisaProduto(campos, metaDados);
}

bool cCtrlConsultaProdutos::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapProduto();
    // The mapper's second argument is passed as null, so the request alone carries what the user
    // chose.
    return mapa && mapa->ObtemDadosProduto(pedido, nullptr);
}
