/*
 * Runs the cash closing operations as lambdas inside ProtegeChamada, with an origin text and an
 * empty value to answer after an error. The queries narrow step by step: a day gives its
 * registers, a register its users, a user the openings, and these four keys together give the
 * cDPCaixa that the movement, closing and undoing calls take. Those calls share the mapper in
 * mapa_, while the carrier calls do without it. Closing and undoing read the session user's name
 * first and hand it to the mapper with the write.
 */
#include <controllers/financeiro/cCtrlFechamentoCaixaConciliado.h>

#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/caixa/cDPCaixa.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/interfaces/cIMapBancos.h>
#include <domain/interfaces/cIMapFechamentoCaixa.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <com/Registry.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlFechamentoCaixaConciliado, "Mirtox.cCtrlFechamentoCaixaConciliado");

cCtrlFechamentoCaixaConciliado::cCtrlFechamentoCaixaConciliado() {
    // Taken once for all later calls. If the creator gives nothing, the controller still exists
    // with an empty mapa_, and the error shows at the first call that needs it.
    ProtegeChamada(Origem("Class_Initialize"), [&] { mapa_ = cCrdMovimento().CrieMapFechamentoCaixa(); });
}

cCtrlFechamentoCaixaConciliado::~cCtrlFechamentoCaixaConciliado() = default;

// Turns an empty mapa_ into an ObjectNotSet error instead of a null dereference. Call it from
// inside a ProtegeChamada lambda, as the methods below do, so that the error ends in that call's
// empty answer.
cIMapFechamentoCaixa& cCtrlFechamentoCaixaConciliado::Mapa() {
    if (!mapa_) rt::Raise(rt::errnum::ObjectNotSet);
    return *mapa_;
}

std::shared_ptr<rt::Collection> cCtrlFechamentoCaixaConciliado::ObterCaixasDia(std::string& strData) {
    return ProtegeChamada(Origem("ObterCaixasDia"), std::shared_ptr<rt::Collection>(),
                          [&] { return Mapa().ObterCaixasDia(strData); });
}

std::shared_ptr<rt::Collection> cCtrlFechamentoCaixaConciliado::ObterUsuariosCaixa(std::string& strData,
                                                                                   int32_t& lngCaixa) {
    return ProtegeChamada(Origem("ObterUsuariosCaixa"), std::shared_ptr<rt::Collection>(),
                          [&] { return Mapa().ObterUsuariosCaixa(strData, lngCaixa); });
}

std::shared_ptr<rt::Collection> cCtrlFechamentoCaixaConciliado::ObterAberturasUsuario(std::string& strData,
                                                                                      int32_t& lngCaixa,
                                                                                      int32_t& lngUsuario) {
    return ProtegeChamada(Origem("ObterAberturasUsuario"), std::shared_ptr<rt::Collection>(),
                          [&] { return Mapa().ObterAberturasUsuario(strData, lngCaixa, lngUsuario); });
}

// The keys are those gathered by the three queries above: date, register, user and opening.
std::shared_ptr<cDPCaixa> cCtrlFechamentoCaixaConciliado::ObterCaixa(std::string& strData, int32_t& lngCaixa,
                                                                     int32_t& lngUsuario, std::string& strAbertura) {
    return ProtegeChamada(Origem("ObterCaixa"), std::shared_ptr<cDPCaixa>(),
                          [&] { return Mapa().ObterCaixa(strData, lngCaixa, lngUsuario, strAbertura); });
}

std::string cCtrlFechamentoCaixaConciliado::ObterNomeUsuario(int32_t& lngUsuario) {
    return ProtegeChamada(Origem("ObterNomeUsuario"), std::string(),
                          [&] { return Mapa().ObterNomeUsuario(lngUsuario); });
}

std::shared_ptr<rt::Collection> cCtrlFechamentoCaixaConciliado::ObterMovimentacoesCaixa(
    std::shared_ptr<cDPCaixa>& DPCaixa) {
    return ProtegeChamada(Origem("ObterMovimentacoesCaixa"), std::shared_ptr<rt::Collection>(),
                          [&] { return Mapa().ObterMovimentacoesCaixa(DPCaixa); });
}

std::shared_ptr<cDPRetornoConsultaCadastro> cCtrlFechamentoCaixaConciliado::ConsultarPortador() {
    return ProtegeChamada(Origem("ConsultarPortador"), std::shared_ptr<cDPRetornoConsultaCadastro>(),
                          [&] { return chamadas_controlador::ConsultaCadastroNet(eConsultaCadastroNet::Portador); });
}

std::shared_ptr<cDPPortador> cCtrlFechamentoCaixaConciliado::ObterPortador(int32_t& lngCodigo) {
    // The shared lookup takes the code as text, so 15 goes out as "15".
    return ProtegeChamada(Origem("ObterPortador"), std::shared_ptr<cDPPortador>(),
                          [&] { return chamadas_controlador::PortadorPorCodigo(std::to_string(lngCodigo)); });
}

std::shared_ptr<cDPPortador> cCtrlFechamentoCaixaConciliado::ObterPortadorPadrao() {
    return ProtegeChamada(Origem("ObterPortadorPadrao"), std::shared_ptr<cDPPortador>(),
                          [&]() -> std::shared_ptr<cDPPortador> {
                              // The default carrier comes from a bank mapper made for this call.
                              // Without one the answer is null and no error is raised, unlike
                              // Mapa().
                              auto mapa = cCrdCadastros().CrieMapBanco();
                              return mapa ? mapa->ObterPortadorPadrao() : nullptr;
                          });
}

// The audit rows of the closing and of its undoing name the session's user:
// a row that cannot say who closed the cash fails its purpose.
std::string cCtrlFechamentoCaixaConciliado::NomeDoUsuarioDaSessao() {
    // Has no guard of its own: an error here goes up to the guard of the closing or the undoing
    // that asked for the name.
    int32_t usuario = cUtlGeral().RetornaCodigoUsuarioLogado();
    return Mapa().ObterNomeUsuario(usuario);
}

std::shared_ptr<cDPRetorno> cCtrlFechamentoCaixaConciliado::FecharCaixa(
    std::shared_ptr<cDPCaixa>& DPCaixa, std::shared_ptr<rt::Collection>& colTransferencias,
    bool& bolAtualizarProximoCaixa) {
    return ProtegeChamada(Origem("FecharCaixa"), std::shared_ptr<cDPRetorno>(), [&] {
        // Read before the write, so an error while finding the name ends the call with null and
        // the closing never starts.
        std::string usuario = NomeDoUsuarioDaSessao();
        return Mapa().RealizarFechamentoCaixa(DPCaixa, colTransferencias, usuario, bolAtualizarProximoCaixa);
    });
}

std::shared_ptr<cDPRetorno> cCtrlFechamentoCaixaConciliado::ExcluirFechamentoCaixa(
    std::shared_ptr<cDPCaixa>& DPCaixa, std::shared_ptr<rt::Collection>& colTransferencias) {
    return ProtegeChamada(Origem("ExcluirFechamentoCaixa"), std::shared_ptr<cDPRetorno>(), [&] {
        // Same order as in the closing: without a name read without error, the mapper is not asked
        // to undo anything.
        std::string usuario = NomeDoUsuarioDaSessao();
        return Mapa().ExcluirFechamentoCaixa(DPCaixa, colTransferencias, usuario);
    });
}
