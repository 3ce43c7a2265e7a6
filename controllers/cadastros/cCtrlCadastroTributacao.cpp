/*
 * Saves, deletes and lists tax groups, and uses the mapper to find out whether a group is in use
 * before it lets a change or a delete go on. Refusals for a group in use come before the
 * confirmation, so the user is not asked about something that cannot be done. Nothing is kept
 * between calls.
 */
#include <controllers/cadastros/cCtrlCadastroTributacao.h>

#include <controllers/cadastros/PassosCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/faturamento/cDPCadastroTributacao.h>
#include <domain/interfaces/cIMapCadTributacao.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Strings.h>

#include <string>

COM_REGISTER_CLASS(cCtrlCadastroTributacao, "Mirtox.cCtrlCadastroTributacao");

namespace {

// A missing mapper counts as in use: when usage cannot be checked, the change or the delete is
// blocked.
bool EmUso(const std::shared_ptr<cIMapCadTributacao>& mapa, std::shared_ptr<cDPCadastroTributacao>& grupo) {
    return !mapa || !mapa->validaInativarExcluir(grupo);
}

}  // namespace

bool cCtrlCadastroTributacao::AtualizaTabela(std::shared_ptr<cDPCadastroTributacao>& cDPCadTributacao, bool bolAlterar,
                                             std::shared_ptr<rt::Collection>& colColecao) {
    return ProtegeChamada(Origem("AtualizaTabela"), false, [&] {
        if (rt::Trim(cDPCadTributacao->Nome).empty())
            return passos_cadastro::Recusa("Informe a descrição do cadastro", dlg::vbInformation);
        auto mapa = cCrdCadastros().CrieMapCadTributacao();
        // A new group (bolAlterar false) never reaches the usage test, since && stops first.
        if (bolAlterar && cDPCadTributacao->Ativo == 1 && EmUso(mapa, cDPCadTributacao))
            return passos_cadastro::Recusa(
                "Este grupo não pode ser inativado porque está vinculado a produtos ou propriedades de tributação!",
                dlg::vbCritical);
        if (!passos_cadastro::ConfirmaGravacao(bolAlterar) || !mapa) return false;
        int32_t empresa = cDPCadTributacao->Empresa;
        // The save receives colColecao, the flag and the company, while Nome and Ativo were
        // checked on cDPCadTributacao; the caller must keep the two in step. The company goes in
        // as a local copy, so the group's own field is not exposed.
        return mapa->Salvar(colColecao, bolAlterar, empresa);
    });
}

// The method returns nothing, so the values the lambda returns only end it early; the caller
// learns the outcome from no return value.
void cCtrlCadastroTributacao::Excluir(std::shared_ptr<cDPCadastroTributacao>& cDPCadTributacao) {
    ProtegeChamada(Origem("Excluir"), false, [&] {
        if (cDPCadTributacao->Codigo <= 0) return passos_cadastro::RecusaExclusao();
        auto mapa = cCrdCadastros().CrieMapCadTributacao();
        if (EmUso(mapa, cDPCadTributacao))
            return passos_cadastro::Recusa(
                "Este grupo não pode ser excluido porque está vinculado a produtos ou propriedades de tributação!",
                dlg::vbCritical);
        // Only an explicit Yes goes on. The mapper needs no null test here, because EmUso has
        // already stopped that case.
        if (cErros().Confirma("Confirma exclusão do registro?") != dlg::vbYes) return false;
        return mapa->IniciaExclusao(cDPCadTributacao->Codigo, cDPCadTributacao->Empresa, cDPCadTributacao->Nome);
    });
}

void cCtrlCadastroTributacao::IniciaBuscaDados(std::shared_ptr<rt::Collection>& colTitulos,
                                               std::shared_ptr<cDPCadastroTributacao>& cDPCadTributacao) {
    ProtegeChamada(Origem("IniciaBuscaDados"), false, [&] {
        auto pedido = std::make_shared<dtoTelasConsulta>();
        pedido->Codigo = std::to_string(cDPCadTributacao->Codigo);
        auto mapa = cCrdCadastros().CrieMapCadTributacao();
        if (mapa) mapa->ObtemDadosCadTributacao(pedido, false, false);
        // colTitulos is replaced, not added to, and this also happens when there was no mapper to
        // fill the query.
        colTitulos = pedido->colecao();
        return true;
    });
}
