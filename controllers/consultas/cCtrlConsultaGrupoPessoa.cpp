/*
 * Serves the person-group lookup: the base calls the two overrides, which fetch the group mapper
 * from the creator and pass on the field list or the request. The base handles the condition and
 * failures, so neither is dealt with here.
 */
#include <controllers/consultas/cCtrlConsultaGrupoPessoa.h>

#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapGrupoPessoa.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaGrupoPessoa, "Mirtox.cCtrlConsultaGrupoPessoa");

cCtrlConsultaGrupoPessoa::cCtrlConsultaGrupoPessoa() : cCtrlConsultaFamilia("cCtrlConsultaGrupoPessoa") {}

void cCtrlConsultaGrupoPessoa::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                           std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapGrupoPessoa()) mapa->PreencheComboPesquisaGrupoPessoa(campos, metaDados);
}

bool cCtrlConsultaGrupoPessoa::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapGrupoPessoa();
    // Without a mapper the answer is false and the request is left unfilled.
    return mapa && mapa->ObtemDadosGrupoPessoa(pedido);
}
