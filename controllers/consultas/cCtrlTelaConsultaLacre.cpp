/*
 * Answers the seal lookup screen and two direct seal reads. The two overrides give the family base
 * its field list and its search, both through a seal mapper that the passed creator makes.
 * obtemDadosLacre turns the check boxes into one extra condition and hands it to BuscaComFiltro
 * together with the user's field choice. obtemLacresDaOS and the authorization reader skip the
 * field list and call a mapper of their own under ProtegeChamada.
 */
#include <controllers/consultas/cCtrlTelaConsultaLacre.h>

#include <controllers/cadastros/CondicoesLacre.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapLacre.h>
#include <domain/produtos/cDPAutorizacaoLacre.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlTelaConsultaLacre, "Mirtox.cCtrlTelaConsultaLacre");

cCtrlTelaConsultaLacre::cCtrlTelaConsultaLacre() : cCtrlConsultaFamilia("cCtrlTelaConsultaLacre") {}

void cCtrlTelaConsultaLacre::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                              std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    // Without a mapper the field list and the metadata stay as the caller passed them.
    if (auto mapa = criador.CrieMapLacre()) mapa->preencheComboPesquisaLacre(campos, metaDados);
}

bool cCtrlTelaConsultaLacre::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapLacre();
    auto lacres = mapa ? mapa->obtemDadosDtoLacre(pedido) : nullptr;
    // The request gets a real collection even when the mapper is missing or returns null, so the
    // screen can walk it without a null test.
    pedido->colecao(lacres ? lacres : std::make_shared<rt::Collection>());
    return false;
}

bool cCtrlTelaConsultaLacre::obtemDadosLacre(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                             std::vector<std::shared_ptr<cDPMetaDados>>&,
                                             std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                             const std::string& strCondicao, int16_t intApenasVinculados,
                                             int16_t intApenasUtilizados, int16_t intApenasNaoVinculados,
                                             int16_t intApenasNaoUtilizados, bool bolPesquisaPelaOS,
                                             int32_t lngCodigoFuncionario) {
    using namespace condicoes_lacre;
    // Null stands for no restriction. With linked = 1 and not used = 1 the filter starts as
    // NuncaUtilizado() and is then joined to Vinculado(); with no box ticked and no employee asked
    // for it reaches BuscaComFiltro still null.
    std::shared_ptr<cCondicao> filtro;
    if (intApenasUtilizados == 1)
        filtro = Utilizado();
    else if (intApenasNaoUtilizados == 1)
        filtro = NuncaUtilizado();
    // The usage pair above and the linkage pair here are independent, so one condition of each can
    // apply. E receives a null first operand when neither usage box was ticked.
    if (intApenasVinculados == 1)
        filtro = cCondicao::E(filtro, Vinculado());
    else if (intApenasNaoVinculados == 1)
        filtro = cCondicao::E(filtro, SemFuncionario());
    // The employee narrows whatever the boxes chose; lngCodigoFuncionario is ignored unless
    // bolPesquisaPelaOS is set.
    if (bolPesquisaPelaOS) filtro = cCondicao::E(filtro, DoFuncionario(lngCodigoFuncionario));
    BuscaComFiltro("obtemDadosLacre", colColecaoMetaDados, dtoTelaConsulta, strCondicao, filtro);
    return false;
}

std::shared_ptr<rt::Collection> cCtrlTelaConsultaLacre::obtemLacresDaOS(int32_t lngNumeroOS) {
    return ProtegeChamada("cCtrlTelaConsultaLacre - obtemLacresDaOS", std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = cCrdCadastros().CrieMapLacre();
        // The typed empty pointer is needed: the lambda declares no return type, so a plain
        // nullptr here would clash with the pointer returned below.
        if (!mapa) return std::shared_ptr<rt::Collection>();
        auto pedido = std::make_shared<dtoTelasConsulta>();
        // The condition is fixed in code, not chosen by the user: order 120 is sent as the text
        // "120" but compared as a number.
        pedido->Condicao = cColecaoMetaDados::CondicaoFixa("LCS.fk_servico", cCondicao::Operador::Igual,
                                                           cCondicao::Comparacao::Numero, std::to_string(lngNumeroOS));
        // A null from the mapper is passed on as it is, unlike in BuscaNoMapeador, so callers must
        // test the answer before walking it.
        return mapa->obtemDadosDtoLacre(pedido);
    });
}

std::shared_ptr<cDPAutorizacaoLacre> cCtrlTelaConsultaLacre::preencheDPAutorizacaoPeloIdentificadorDoLacre(
    int32_t lngIdentificadorLacre) {
    return ProtegeChamada("cCtrlTelaConsultaLacre - preencheDPAutorizacaoPeloIdentificadorDoLacre",
                          std::shared_ptr<cDPAutorizacaoLacre>(), [&] {
        auto mapa = cCrdCadastros().CrieMapLacre();
        return mapa ? mapa->ObtenhaDPAutorizacaoPeloIdentificadorLacre(lngIdentificadorLacre)
                    : std::shared_ptr<cDPAutorizacaoLacre>();
    });
}
