/*
 * Passes billing calls on to two outside components created once in the constructor: one opens the
 * screens and answers consultations, the other generates and reprints slips. Calls reach them
 * through Telas() or Servico(), which raise when the component is missing, and name the operation
 * as text. The service answers a generation or reprint with a code, which is converted to a number
 * and then to a result object. Callers must be ready for a null result or an empty text, which is
 * what a failed call leaves them.
 */
#include <bridge/cCobrancaPontoNet.h>

#include <core/ProtegeChamada.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cCobrancaPontoNet, "Nubrel.cCobrancaPontoNet");

namespace {
// No object with a constructor at file scope: loading the library runs no code.
constexpr std::string_view kClasse = "cCobrancaPontoNet - ";
}

// The order matters on failure: if the screens component can't be created, the service is not
// attempted and both stay empty. If only the service fails, the screens still work.
cCobrancaPontoNet::cCobrancaPontoNet() {
    ProtegeChamada("cCobrancaPontoNet - Class_Initialize", [&] {
        telas_ = pontonet::Crie("TelasCobrancaNet");
        servico_ = pontonet::Crie("ServicoCobrancaNet");
    });
}

cCobrancaPontoNet::~cCobrancaPontoNet() = default;

// Raises inside the calling member's ProtegeChamada, so a missing component is reported under the
// name of the member that needed it.
pontonet::Externo& cCobrancaPontoNet::Telas() {
    if (!telas_) rt::Raise(rt::errnum::ObjectNotSet);
    return telas_;
}

pontonet::Externo& cCobrancaPontoNet::Servico() {
    if (!servico_) rt::Raise(rt::errnum::ObjectNotSet);
    return servico_;
}

// The text serves twice, as the operation called on the component and as the name in the error
// report.
void cCobrancaPontoNet::AbreTela(std::string_view membro) {
    ProtegeChamada(std::string(kClasse) + std::string(membro), [&] { Telas()->Chama(membro); });
}

// The names in these calls are resolved by the outside component at run time, so a misspelling
// compiles and fails only when the screen is opened.
void cCobrancaPontoNet::AbrirCadBanco() { AbreTela("AbrirCadBanco"); }
void cCobrancaPontoNet::AbrirCadBeneficiario() { AbreTela("AbrirCadBeneficiario"); }
void cCobrancaPontoNet::AbrirCadConfiguracaoBoleto() { AbreTela("AbrirCadConfiguracaoBoleto"); }
void cCobrancaPontoNet::AbrirCadContaCorrente() { AbreTela("AbrirCadContaCorrente"); }
void cCobrancaPontoNet::AbrirGeracaoBoletos() { AbreTela("AbrirGeracaoBoletos"); }
void cCobrancaPontoNet::AbrirGeracaoRemessa() { AbreTela("AbrirGeracaoRemessa"); }
void cCobrancaPontoNet::AbrirRelatorioRemessa() { AbreTela("AbrirRelatorioRemessa"); }
void cCobrancaPontoNet::AbrirBaixaRetorno() { AbreTela("AbrirBaixaRetorno"); }
void cCobrancaPontoNet::AbrirReimpressaoBoletos() { AbreTela("AbrirReimpressaoBoletos"); }
void cCobrancaPontoNet::AbrirCadNotificacaoCobranca() { AbreTela("AbrirCadNotificacaoCobranca"); }
void cCobrancaPontoNet::AbrirGeradorBoletosOnline() { AbreTela("AbrirGeradorBoletosOnline"); }

// The component's operation is spelled "Consulte", while the error report uses this method's
// "Consultar". An empty answer may also mean that the call failed.
std::string cCobrancaPontoNet::ConsultarConfiguracaoBoleto() {
    return ProtegeChamada<std::string>(std::string(kClasse) + "ConsultarConfiguracaoBoleto", std::string(),
                                       [&] { return Telas()->Chama("ConsulteConfiguracaoBoleto").ToString(); });
}

std::string cCobrancaPontoNet::ConsultarContaCorrente() {
    return ProtegeChamada<std::string>(std::string(kClasse) + "ConsultarContaCorrente", std::string(),
                                       [&] { return Telas()->Chama("ConsulteContaCorrente").ToString(); });
}

// Maps the service's code to a result: 0 is success, 1 to 5 are failures with a message. For
// example, 3 gives Resultado false and the text about the movement records.
std::shared_ptr<cDPRetorno> cCobrancaPontoNet::ObterRetornoGeracaoBoleto(int16_t codigo) {
    return ProtegeChamada<std::shared_ptr<cDPRetorno>>(std::string(kClasse) + "ObterRetornoGeracaoBoleto", nullptr,
                                                       [&]() -> std::shared_ptr<cDPRetorno> {
        static const char* const kMensagens[] = {
            nullptr,
            "Erro na obtenção do(s) título(s)",
            "Erro na obtenção da configuração de boleto",
            "Erro na geração do(s) registro(s) de movimentação do(s) boleto(s)",
            "Erro na geração do(s) boleto(s)",
            "Erro no envio do(s) e-mail(s)",
        };
        // Keeps the index inside the six entries of the table. A new code needs both a message
        // there and a higher limit here.
        if (codigo < 0 || codigo > 5) return nullptr;
        auto r = std::make_shared<cDPRetorno>();
        r->Resultado = codigo == 0;
        // Code 0 has no message, so Mensagem keeps its initial value on success.
        if (kMensagens[codigo]) r->Mensagem = kMensagens[codigo];
        return r;
    });
}

namespace {
// The service answers its result code as a text; anything else is a failure.
int16_t Codigo(const rt::Variant& resposta) { return rt::CInt(rt::Variant(resposta.ToString())); }
}  // namespace

// Both numbers travel as text, the e-mail flag as a boolean. The service's answer goes through
// Codigo and ObterRetornoGeracaoBoleto, as in the two methods below.
std::shared_ptr<cDPRetorno> cCobrancaPontoNet::GerarBoletosDaVenda(int32_t& lngSequenciaVenda,
                                                                   int32_t& lngCodigoConfiguracao,
                                                                   bool& bolEnviarEmail) {
    return ProtegeChamada<std::shared_ptr<cDPRetorno>>(std::string(kClasse) + "GerarBoletosDaVenda", nullptr, [&] {
        return ObterRetornoGeracaoBoleto(Codigo(Servico()->Chama(
            "GereBoletosVenda",
            {std::to_string(lngSequenciaVenda), std::to_string(lngCodigoConfiguracao), bolEnviarEmail})));
    });
}

std::shared_ptr<cDPRetorno> cCobrancaPontoNet::GerarBoletosDeServico(int32_t& lngNumeroNota,
                                                                     int32_t& lngCodigoConfiguracao,
                                                                     std::shared_ptr<rt::Collection>& colMensagens) {
    return ProtegeChamada<std::shared_ptr<cDPRetorno>>(std::string(kClasse) + "GerarBoletosDeServico", nullptr, [&] {
        auto& servico = Servico();
        // The messages must be handed to the service before the generation call, on the same
        // object. No collection at all simply means no messages.
        if (colMensagens) {
            // Taken once before the loop, so all messages carry the same month even if it changes
            // meanwhile. In March, "{[MES_ANO]}" becomes "03/" followed by the year.
            const std::string mesAno = rt::Format(rt::Variant(rt::Now()), "mm/yyyy");
            for (int32_t i = 1; i <= colMensagens->Count(); ++i)
                servico->Chama("AdicioneMensagem",
                               {rt::Replace(colMensagens->Item(i).ToString(), "{[MES_ANO]}", mesAno)});
        }
        return ObterRetornoGeracaoBoleto(Codigo(servico->Chama(
            "GereBoletosServico", {std::to_string(lngNumeroNota), std::to_string(lngCodigoConfiguracao)})));
    });
}

// Needs only the note number, without configuration or messages, and its answer is read with the
// same code table as a new generation.
std::shared_ptr<cDPRetorno> cCobrancaPontoNet::ReimprimirBoletosDeServico(int32_t& lngNumeroNota) {
    return ProtegeChamada<std::shared_ptr<cDPRetorno>>(std::string(kClasse) + "ReimprimirBoletosDeServico", nullptr, [&] {
        return ObterRetornoGeracaoBoleto(
            Codigo(Servico()->Chama("ReimprimaBoletosServico", {std::to_string(lngNumeroNota)})));
    });
}
