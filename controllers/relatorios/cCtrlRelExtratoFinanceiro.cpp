/*
 * Collects the pending titles of one person, and offers the searches that pick the carrier,
 * agreement and person. ObtemDados validates the request, sets side and status on that same object
 * and hands it to the mapper, so the caller finds its request changed afterwards. A false from it
 * covers a refusal, a trapped failure and an empty result alike.
 */
#include <controllers/relatorios/cCtrlRelExtratoFinanceiro.h>

#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/Enumeracoes.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdMovimento.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/dtoExtratoFinanceiro.h>
#include <domain/interfaces/cIMapFinanceiro.h>
#include <domain/pessoas/cDPConveniado.h>
#include <domain/pessoas/cDPPessoa.h>

#include <com/Registry.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlRelExtratoFinanceiro, "Mirtox.cCtrlRelExtratoFinanceiro");

bool cCtrlRelExtratoFinanceiro::BuscaPortador(std::shared_ptr<cDPPortador>& DPPortador) {
    return ProtegeChamada(Origem("BuscaPortador"), false, [&] {
        return chamadas_controlador::PeloDisplayCadastros(
            [&](cIDisplayCadastros& display) { return display.ConsultaPortador(false, DPPortador); });
    });
}

bool cCtrlRelExtratoFinanceiro::BuscaConvenio(std::shared_ptr<cDPConveniado>& DPConvenio) {
    return ProtegeChamada(Origem("BuscaConvenio"), false, [&] {
        return chamadas_controlador::PeloDisplayCadastros(
            [&](cIDisplayCadastros& display) { return display.ConsultaConvenio(false, DPConvenio, false); });
    });
}

bool cCtrlRelExtratoFinanceiro::BuscaPessoa(std::shared_ptr<cDPPessoa>& DPPessoa) {
    return ProtegeChamada(Origem("BuscaPessoa"), false, [&] {
        return chamadas_controlador::PeloDisplayCadastros(
            [&](cIDisplayCadastros& display) { return display.ObtemDadosPorDefinicaoPessoa(false, DPPessoa, true); });
    });
}

bool cCtrlRelExtratoFinanceiro::ValidaCampos(std::shared_ptr<dtoExtratoFinanceiro>& dtoExtratoFin) {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        if (!dtoExtratoFin) rt::Raise(rt::errnum::ObjectNotSet);
        // Only zero is refused: code 15 passes without a look at whether person 15 exists.
        if (dtoExtratoFin->CodigoPessoa != 0) return true;
        cErros().Alerta("Informe o código da pessoa válido!", 0);
        return false;
    });
}

bool cCtrlRelExtratoFinanceiro::ObtemDados(std::shared_ptr<dtoExtratoFinanceiro>& dtoExtratoFin) {
    return ProtegeChamada(Origem("ObtemDados"), false, [&] {
        // Covers the null request too: ValidaCampos raises inside its own guard and gives false,
        // so the dereference below only runs with an object.
        if (!ValidaCampos(dtoExtratoFin)) return false;
        auto& dto = *dtoExtratoFin;
        // The person's kind decides the side, and whatever Receber held before is overwritten:
        // Funcionario gives true like Cliente, Fornecedor gives false.
        switch (dto.TipoDefPessoa) {
            case eTipoDefinicaoPessoa::Cliente:
            case eTipoDefinicaoPessoa::Funcionario:
                dto.Receber = true;
                break;
            case eTipoDefinicaoPessoa::Fornecedor:
                dto.Receber = false;
                break;
            // Other kinds stop before the side or status is set and before a mapper is made, so
            // the request stays as it was.
            default:
                cErros().Alerta("Relatório para essa definição de pessoa ainda não disponibilizado!", 0);
                return false;
        }
        // Set on every run that gets this far, so a status left in the request by the caller has
        // no effect.
        dto.TipoStatusTitulo = eTipoStatusTitFin::Pendentes;
        auto mapa = cCrdMovimento().CrieMapFinanceiro();
        if (!mapa) return false;
        mapa->ObtemExtratoFinanceiro(dtoExtratoFin);
        // The number of titles decides the answer: three give true, none gives false, without a
        // message from here.
        return dtoExtratoFin->colTitulos()->Count() > 0;
    });
}
