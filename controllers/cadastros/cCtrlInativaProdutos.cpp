/*
 * Searches products and saves product flags by handing the screen's objects to a product mapper,
 * which each method gets anew from cCrdCadastros. Nothing is kept in the controller between calls,
 * so the dtos and collections passed in carry all the state. Each body runs inside ProtegeChamada,
 * whose false argument is the answer when the body fails. Both saves pass their result through
 * AvisaSucesso, which tells the user of a success.
 */
#include <controllers/cadastros/cCtrlInativaProdutos.h>

#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/produtos/dtoTelaConsultaProdutos.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <rt/Error.h>

#include <string>

COM_REGISTER_CLASS(cCtrlInativaProdutos, "Mirtox.cCtrlInativaProdutos");

namespace {
// Neither save asks: the screen has asked before calling.
bool AvisaSucesso(bool gravou) {
    // The result comes back unchanged, so a save can wrap its mapper call in this one; a false
    // result shows nothing here.
    if (gravou) cErros().Alerta("Produtos atualizados com sucesso!", 0);
    return gravou;
}
}  // namespace

bool cCtrlInativaProdutos::AtualizaGrid(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                        std::vector<std::shared_ptr<cDPMetaDados>>&,
                                        std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                                        const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProd,
                                        const std::string& strCondicao) {
    return ProtegeChamada(Origem("AtualizaGrid"), false, [&] {
        // Raised before the first dereference below, so a missing dto ends as a reported error and
        // a false answer.
        if (!dtoTelaConsulta) rt::Raise(rt::errnum::ObjectNotSet);
        // The screen releases and blocks inactive products as well.
        dtoTelaConsulta->BuscaInativos = true;
        // Any Condicao already in the dto is replaced; field and criterion are read from the dto,
        // so the screen must set both before the call.
        dtoTelaConsulta->Condicao = chamadas_controlador::CondicaoDaEscolha(
            colColecaoMetaDados, dtoTelaConsulta->IndexCampo, dtoTelaConsulta->Criterio, strCondicao);
        auto mapa = cCrdCadastros().CrieMapProduto();
        return mapa && mapa->ObtemDadosProduto(dtoTelaConsulta, dtoConsultaProd);
    });
}

void cCtrlInativaProdutos::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                 std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    ProtegeChamada(Origem("PreencheComboPesquisa"), false, [&] {
        // A null mapper leaves both lists as they came. The true below only gives the lambda a
        // result to match the fallback; the method itself returns nothing.
        if (auto mapa = cCrdCadastros().CrieMapProduto()) mapa->PreencheComboPesquisaProduto(colColecaoMetaDados, cDPMetaDado);
        return true;
    });
}

bool cCtrlInativaProdutos::Salvar(const std::shared_ptr<rt::Collection>& colColecao,
                                  const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProdutos) {
    return ProtegeChamada(Origem("Salvar"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapProduto();
        // The && is settled before AvisaSucesso runs, so a null mapper counts as a failed save and
        // no success is announced.
        return AvisaSucesso(mapa && mapa->AtualizaAtivacaoInativacaoProdutos(colColecao, dtoConsultaProdutos));
    });
}

bool cCtrlInativaProdutos::SalvarItensBalancaAutomatica(
    const std::shared_ptr<rt::Collection>& colColecao,
    const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProdutos) {
    return ProtegeChamada(Origem("SalvarItensBalancaAutomatica"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapProduto();
        return AvisaSucesso(mapa && mapa->AtualizaProdutosBalancaAutomatica(colColecao, dtoConsultaProdutos));
    });
}
