/*
 * Serves the transfer of titles between carriers and species of payment. The screen picks
 * carriers, clients and document types by external lookup or by code, through shared functions
 * that need no mapper. It then lists the receivables and hands the chosen titles to Transferir.
 * The list and the transfer go through the mapper that the constructor stores in mapa_.
 */
#include <controllers/financeiro/cCtrlTransEspecieCaixa.h>

#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdMovimento.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/interfaces/cIMapTransEspecieCaixa.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <com/Registry.h>
#include <rt/Error.h>

COM_REGISTER_CLASS(cCtrlTransEspecieCaixa, "Mirtox.cCtrlTransEspecieCaixa");

namespace {
// Common body of the three external lookups. The caller gives its own name as operacao, so an
// error is reported under the public method and not under this helper.
std::shared_ptr<cDPRetornoConsultaCadastro> Consulta(const char* operacao, eConsultaCadastroNet tipo) {
    return ProtegeChamada(Origem(operacao), std::shared_ptr<cDPRetornoConsultaCadastro>(),
                          [&] { return chamadas_controlador::ConsultaCadastroNet(tipo); });
}
}  // namespace

cCtrlTransEspecieCaixa::cCtrlTransEspecieCaixa() {
    // A creator that gives nothing leaves mapa_ empty without stopping the construction; the
    // lookups still work, while listing and transferring raise.
    ProtegeChamada(Origem("Class_Initialize"), [&] { mapa_ = cCrdMovimento().CrieMapTransEspecieCaixa(); });
}

cCtrlTransEspecieCaixa::~cCtrlTransEspecieCaixa() = default;

// The one way to the mapper: raises ObjectNotSet when it is empty, within the guard of the method
// that called it.
cIMapTransEspecieCaixa& cCtrlTransEspecieCaixa::Mapa() {
    if (!mapa_) rt::Raise(rt::errnum::ObjectNotSet);
    return *mapa_;
}

std::shared_ptr<cDPRetornoConsultaCadastro> cCtrlTransEspecieCaixa::ConsultarPortador() {
    return Consulta("ConsultarPortador", eConsultaCadastroNet::Portador);
}

std::shared_ptr<cDPRetornoConsultaCadastro> cCtrlTransEspecieCaixa::ConsultarCliente() {
    return Consulta("ConsultarCliente", eConsultaCadastroNet::Cliente);
}

std::shared_ptr<cDPRetornoConsultaCadastro> cCtrlTransEspecieCaixa::ConsultarTipoDocumento() {
    return Consulta("ConsultarTipoDocumento", eConsultaCadastroNet::TipoDocumento);
}

std::shared_ptr<cDPPortador> cCtrlTransEspecieCaixa::ObterPortador(int32_t& lngCodigo) {
    // This lookup wants the code as text, unlike those of the client and the document type, which
    // take the number.
    return ProtegeChamada(Origem("ObterPortador"), std::shared_ptr<cDPPortador>(),
                          [&] { return chamadas_controlador::PortadorPorCodigo(std::to_string(lngCodigo)); });
}

std::shared_ptr<cDPCliente> cCtrlTransEspecieCaixa::ObterCliente(int32_t& lngCodigo) {
    return ProtegeChamada(Origem("ObterCliente"), std::shared_ptr<cDPCliente>(),
                          [&] { return chamadas_controlador::ClientePorCodigo(lngCodigo); });
}

std::shared_ptr<cDPTipoDocumento> cCtrlTransEspecieCaixa::ObterTipoDocumento(int32_t& lngCodigo) {
    return ProtegeChamada(Origem("ObterTipoDocumento"), std::shared_ptr<cDPTipoDocumento>(),
                          [&] { return chamadas_controlador::TipoDocumentoPorCodigo(lngCodigo); });
}

std::shared_ptr<rt::Collection> cCtrlTransEspecieCaixa::ConsultarContasReceber(
    std::shared_ptr<cDPConsultaReceberPortador>& cDPConsulta) {
    return ProtegeChamada(Origem("ConsultarContasReceber"), std::shared_ptr<rt::Collection>(),
                          [&] { return Mapa().ConsultarContasReceber(cDPConsulta); });
}

std::shared_ptr<cDPRetorno> cCtrlTransEspecieCaixa::Transferir(std::shared_ptr<rt::Collection>& colTitulos,
                                                               std::shared_ptr<cDPPortador>& cDPPortadorOrigem,
                                                               std::shared_ptr<cDPPortador>& cDPPortadorDestino,
                                                               int16_t& intEspecieDestino, bool& bolBaixarTitulos) {
    return ProtegeChamada(Origem("Transferir"), std::shared_ptr<cDPRetorno>(), [&] {
        // Titles, both carriers, the target species and the settling flag go to the mapper as
        // received, with no check here; a caller must validate them before or read the outcome in
        // the answer. Null means the call ended in an error or the mapper gave no answer, so test
        // for it before reading the result.
        return Mapa().TransferirEspecies(colTitulos, cDPPortadorOrigem, cDPPortadorDestino, intEspecieDestino,
                                         bolBaixarTitulos);
    });
}
