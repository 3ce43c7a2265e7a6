/*
 * Serves the trade-bill filter by turning each request into one call on a mapper or on the
 * chamadas_controlador helpers. The external lookups share one local function and differ only in
 * operation name and record kind, while the Obter methods take a code and answer with one record.
 * Each call runs under ProtegeChamada with false or an empty pointer as fallback, so callers must
 * test the result before using it.
 */
#include <controllers/relatorios/cCtrlRelEmissaoDuplicata.h>

#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/financeiro/dtoTelaEmissaoDuplicata.h>
#include <domain/interfaces/cIMapCliente.h>
#include <domain/interfaces/cIMapFinanceiro.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlRelEmissaoDuplicata, "Mirtox.cCtrlRelEmissaoDuplicata");

namespace {

// operacao carries the public method's name to the guard, so that a failure is reported under
// ConsultarPortador, for example, and not under this helper.
std::shared_ptr<cDPRetornoConsultaCadastro> Consulta(const char* operacao, eConsultaCadastroNet tipo) {
    return ProtegeChamada(Origem(operacao), std::shared_ptr<cDPRetornoConsultaCadastro>(),
                          [&] { return chamadas_controlador::ConsultaCadastroNet(tipo); });
}

}  // namespace

bool cCtrlRelEmissaoDuplicata::Pesquisa(std::shared_ptr<dtoTelaEmissaoDuplicata>& dtoTelaDuplicata) {
    return ProtegeChamada(Origem("Pesquisa"), false, [&] {
        auto mapa = cCrdMovimento().CrieMapFinanceiro();
        // The && keeps a missing mapper from being called and turns it into false, the same answer
        // as an unsuccessful search.
        return mapa && mapa->ObtemPendetesBaixadosFinanceiro(dtoTelaDuplicata);
    });
}

// Returns only what the lookup answered; the client record itself comes from ObterPessoaCliente,
// called with a code.
std::shared_ptr<cDPRetornoConsultaCadastro> cCtrlRelEmissaoDuplicata::ConsultarPessoaCliente() {
    return Consulta("ConsultarPessoaCliente", eConsultaCadastroNet::Cliente);
}

std::shared_ptr<cDPCliente> cCtrlRelEmissaoDuplicata::ObterPessoaCliente(int32_t& lngCodigoPessoa) {
    return ProtegeChamada(Origem("ObterPessoaCliente"), std::shared_ptr<cDPCliente>(),
                          [&]() -> std::shared_ptr<cDPCliente> {
                              // A missing mapper gives the same empty pointer as a trapped
                              // failure, so an empty result does not prove that the client does
                              // not exist.
                              auto mapa = cCrdCadastros().CrieMapCliente();
                              return mapa ? mapa->ObterCliente(lngCodigoPessoa) : nullptr;
                          });
}

std::shared_ptr<cDPRetornoConsultaCadastro> cCtrlRelEmissaoDuplicata::ConsultarConsultaTipoDocumento() {
    return Consulta("ConsultarConsultaTipoDocumento", eConsultaCadastroNet::TipoDocumento);
}

std::shared_ptr<cDPTipoDocumento> cCtrlRelEmissaoDuplicata::ObterTipoDocumento(int32_t& lngCodigoDocumento) {
    return ProtegeChamada(Origem("ObterTipoDocumento"), std::shared_ptr<cDPTipoDocumento>(),
                          [&] { return chamadas_controlador::TipoDocumentoPorCodigo(lngCodigoDocumento); });
}

std::shared_ptr<cDPRetornoConsultaCadastro> cCtrlRelEmissaoDuplicata::ConsultarPortador() {
    return Consulta("ConsultarPortador", eConsultaCadastroNet::Portador);
}

// The carrier's code is text, unlike the numeric codes of client and document kind, so "007" and
// "7" are different arguments here.
std::shared_ptr<cDPPortador> cCtrlRelEmissaoDuplicata::ObterTipoPortador(std::string& strCodigoPortador) {
    return ProtegeChamada(Origem("ObterTipoPortador"), std::shared_ptr<cDPPortador>(),
                          [&] { return chamadas_controlador::PortadorPorCodigo(strCodigoPortador); });
}
