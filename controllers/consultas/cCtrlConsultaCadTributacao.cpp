/*
 * Fits the tax-group mapper to the shared lookup controller and replaces the way a failed search
 * is told to the user. The two mapper overrides make a new mapper for each call, and a search
 * without one answers false. RelataFalha turns the exception it is given into a message box.
 */
#include <controllers/consultas/cCtrlConsultaCadTributacao.h>

#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapCadTributacao.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlConsultaCadTributacao, "Mirtox.cCtrlConsultaCadTributacao");

namespace {
// The number of a condition the database could not read.
constexpr int32_t kCondicaoInvalida = 3075;
} // namespace

cCtrlConsultaCadTributacao::cCtrlConsultaCadTributacao() : cCtrlConsultaFamilia("cCtrlConsultaCadTributacao") {}

void cCtrlConsultaCadTributacao::CamposDoMapeador(cCrdCadastros& criador, std::shared_ptr<cColecaoMetaDados>& campos,
                                                  std::vector<std::shared_ptr<cDPMetaDados>>& metaDados) {
    if (auto mapa = criador.CrieMapCadTributacao()) mapa->PreencheComboPesquisa(campos, metaDados);
}

bool cCtrlConsultaCadTributacao::BuscaNoMapeador(cCrdCadastros& criador, std::shared_ptr<dtoTelasConsulta>& pedido) {
    auto mapa = criador.CrieMapCadTributacao();
    return mapa && mapa->ObtemDadosCadTributacao(pedido, false, false);
}

// The origin has no parameter name because the box shows only the error's description. falha must
// hold an exception, as rethrowing an empty pointer is undefined.
void cCtrlConsultaCadTributacao::RelataFalha(const std::string&, std::exception_ptr falha) {
    std::string descricao;
    try {
        // Thrown again so that the catch clauses can sort it by type; rt::Error comes first
        // because only it gives the number compared below.
        std::rethrow_exception(std::move(falha));
    } catch (const rt::Error& e) {
        if (e.Number() == kCondicaoInvalida) {
            cErros().Alerta("Condição inválida!", 16);
            return;
        }
        descricao = e.Description();
    } catch (const std::exception& e) {
        descricao = e.what();
    }
    // Reached by every caught failure except the invalid condition, which has returned after its
    // own alert.
    SemFalhaDeCaixa([&] { dlg::MsgBox(descricao, dlg::vbCritical); });
}
