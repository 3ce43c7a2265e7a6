/*
 * Serves the product-line lookup through the line mapper and adds a filter of its own to the
 * user's condition. The base asks FiltroExtra for that filter on each AtualizaGrid, joins it to
 * the condition and then calls the search override, so strCodGrupoPesq must be set before the
 * search.
 */
#include <controllers/consultas/cCtrlConsultaLinhaProduto.h>

#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapLinhaProduto.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaLinhaProduto, "Mirtox.cCtrlConsultaLinhaProduto");

cCtrlConsultaLinhaProduto::cCtrlConsultaLinhaProduto() : cCtrlConsultaFamilia("cCtrlConsultaLinhaProduto") {}

void cCtrlConsultaLinhaProduto::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                                 std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapLinhaProdutos()) mapa->PreencheComboPesquisa(campos, metaDados);
}

bool cCtrlConsultaLinhaProduto::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapLinhaProdutos();
    return mapa && mapa->ObtemDadosLinhaProduto(pedido);
}

// The lines of the group chosen, or every line: the mapper reads no
// condition as the row of the code given, and the lookup gives none.
std::shared_ptr<cCondicao> cCtrlConsultaLinhaProduto::FiltroExtra() {
    // With no group the filter becomes TLP.pk_codigo > 0, which gives the mapper a condition even
    // when the user's own is absent.
    if (strCodGrupoPesq.empty())
        return cColecaoMetaDados::CondicaoFixa("TLP.pk_codigo", cCondicao::Operador::Maior,
                                               cCondicao::Comparacao::Numero, "0");
    // The group code is compared as text, unlike the numeric key above.
    return cColecaoMetaDados::CondicaoFixa("TLP.fk_grupo", cCondicao::Operador::Igual, cCondicao::Comparacao::Texto,
                                           strCodGrupoPesq);
}
