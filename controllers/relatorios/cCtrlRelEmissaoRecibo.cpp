/*
 * Lets the receipt filter pick a person or a ledger account and fetch its data. The picks are
 * lambdas handed to PeloDisplayCadastros, which supplies the registration display, while receipts
 * and document kinds go through mappers made for the call. Each method passes the caller's pointer
 * on and answers with a Boolean, which is false also after a trapped failure.
 */
#include <controllers/relatorios/cCtrlRelEmissaoRecibo.h>

#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <domain/financeiro/dtoTelaEmissaoRecibo.h>
#include <domain/interfaces/cIMapFinanceiro.h>
#include <domain/interfaces/cIMapTipoDocumento.h>
#include <domain/pessoas/cDPPessoa.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlRelEmissaoRecibo, "Mirtox.cCtrlRelEmissaoRecibo");

// An inactive person found here can be absent from BuscaPessoaDadosCompletos, which passes false
// where this search passes true as last argument.
bool cCtrlRelEmissaoRecibo::BuscaPessoa(std::shared_ptr<cDPPessoa>& DPPessoa) {
    return ProtegeChamada(Origem("BuscaPessoa"), false, [&] {
        return chamadas_controlador::PeloDisplayCadastros(
            [&](cIDisplayCadastros& display) { return display.ObtemDadosPorDefinicaoPessoa(false, DPPessoa, true); });
    });
}

bool cCtrlRelEmissaoRecibo::BuscaPessoaDadosCompletos(std::shared_ptr<cDPPessoa>& DPPessoa) {
    return ProtegeChamada(Origem("BuscaPessoaDadosCompletos"), false, [&] {
        return chamadas_controlador::PeloDisplayCadastros([&](cIDisplayCadastros& display) {
            return display.ObtemDadosCompletoPorDefinicaoPessoa(false, DPPessoa, false);
        });
    });
}

bool cCtrlRelEmissaoRecibo::BuscaPlanoConta(std::shared_ptr<cDPPlanoConta>& DPPlanoConta) {
    return ProtegeChamada(Origem("BuscaPlanoConta"), false, [&] {
        // The lambda holds a reference to the caller's pointer, so it has to run before this
        // method returns and cannot be stored for later.
        return chamadas_controlador::PeloDisplayCadastros(
            [&](cIDisplayCadastros& display) { return display.ConsultaPlanoContas(false, DPPlanoConta, false); });
    });
}

bool cCtrlRelEmissaoRecibo::Pesquisa(std::shared_ptr<dtoTelaEmissaoRecibo>& dtoTelaRecibo) {
    return ProtegeChamada(Origem("Pesquisa"), false, [&] {
        auto mapa = cCrdMovimento().CrieMapFinanceiro();
        return mapa && mapa->ObtemDadosEmissaoRecibo(dtoTelaRecibo);
    });
}

bool cCtrlRelEmissaoRecibo::PreencheColecaoTipoDocumento(std::shared_ptr<rt::Collection>& colColecao) {
    return ProtegeChamada(Origem("PreencheColecaoTipoDocumento"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapTipoDocumento();
        // Without a mapper the collection stays as the caller passed it, so false must not be read
        // as an empty list of kinds.
        return mapa && mapa->ObtenhaDados(colColecao, 0);
    });
}
