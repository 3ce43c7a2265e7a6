#include <controllers/consultas/cCtrlConsultaFormaFat.h>

#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapFormaFaturamento.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaFormaFat, "Mirtox.cCtrlConsultaFormaFat");

cCtrlConsultaFormaFat::cCtrlConsultaFormaFat() : cCtrlConsultaFamilia("cCtrlConsultaFormaFat") {}

void cCtrlConsultaFormaFat::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                             std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapFormaFaturamento()) mapa->PreencheComboPesquisaFormaFat(campos, metaDados);
}

// The billing-form search takes no request: the mapper fills the request's
// collection from its condition, direction and inactive switch. The mapper
// reads no condition as the row of the code given, and the lookup gives
// none: a search with nothing typed lists every billing form.
bool cCtrlConsultaFormaFat::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapFormaFaturamento();
    if (!mapa) return false;
    int32_t codigo = 0;
    bool preenche = true;
    auto colecao = pedido->colecao();
    if (!pedido->Condicao || pedido->Condicao->Vazia())
        pedido->Condicao = cCondicao::E(cColecaoMetaDados::CondicaoFixa("FF.codigo", cCondicao::Operador::Maior,
                                                                        cCondicao::Comparacao::Numero, "0"),
                                        pedido->Condicao);
    return mapa->BuscaDadosFormaFaturamento(codigo, preenche, colecao, pedido->Condicao, strEntradaSaida,
                                            pedido->BuscaInativos);
}
