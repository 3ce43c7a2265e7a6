/*
 * Inserts and deletes seal authorizations through the seal mapper, and decides whether one may be
 * deleted. The decision is a separate call that changes nothing: Excluir does not repeat it, so
 * validaExclusaoAutorizacao has to be asked first.
 */
#include <controllers/cadastros/cCtrlTelaCadastroLacre.h>

#include <controllers/cadastros/CondicoesLacre.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapLacre.h>
#include <domain/produtos/cDPAutorizacaoLacre.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlTelaCadastroLacre, "Mirtox.cCtrlTelaCadastroLacre");

namespace {
// Answers whether at least one seal meets the condition. Each call uses a fresh request, so
// nothing carries over from one question to the next; a null result counts as none, like an empty
// one.
bool AlgumLacre(cIMapLacre& mapa, std::shared_ptr<cCondicao> condicao) {
    auto pedido = std::make_shared<dtoTelasConsulta>();
    pedido->Condicao = std::move(condicao);
    auto lacres = mapa.obtemDadosDtoLacre(pedido);
    return lacres && lacres->Count() > 0;
}
}  // namespace

bool cCtrlTelaCadastroLacre::Inserir(std::shared_ptr<cDPAutorizacaoLacre>& DPAutorizacaoLacre, int32_t lngEmpresa) {
    return ProtegeChamada(Origem("Inserir"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapLacre();
        return mapa && mapa->Inserir(DPAutorizacaoLacre, lngEmpresa);
    });
}

bool cCtrlTelaCadastroLacre::Excluir(std::shared_ptr<cDPAutorizacaoLacre>& DPAutLacre, int32_t lngEmpresa) {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapLacre();
        return mapa && mapa->Excluir(DPAutLacre, lngEmpresa);
    });
}

bool cCtrlTelaCadastroLacre::validaExclusaoAutorizacao(int32_t lngAutorizacao) {
    using namespace condicoes_lacre;
    return ProtegeChamada(Origem("validaExclusaoAutorizacao"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapLacre();
        // Without a mapper nothing can be verified, so the deletion is refused, with no message
        // from here.
        if (!mapa) return false;
        // Both searches run before either answer is used. An authorization with three used and two
        // linked seals shows only the message about the used ones.
        const bool utilizados = AlgumLacre(*mapa, cCondicao::E(DaAutorizacao(lngAutorizacao), Utilizado()));
        const bool vinculados = AlgumLacre(*mapa, cCondicao::E(DaAutorizacao(lngAutorizacao), Vinculado()));
        // "exitem" is the message as the users know it.
        if (utilizados) {
            cErros().Alerta("Não é possível excluir esta autorização pois exitem lacres utilizados!", 16);
            return false;
        }
        if (vinculados) {
            cErros().Alerta("Não é possível excluir esta autorização pois exitem lacres vinculados!", 16);
            return false;
        }
        return true;
    });
}
