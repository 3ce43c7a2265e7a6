/*
 * Turns a code or a screen choice into a domain object or a search condition for other
 * controllers. Each lookup makes its own mapper through a creator, fills a request, and hands back
 * the answer or its first object; no state is kept between calls. A missing mapper, a failed
 * search and an empty answer all come back as null, so a caller cannot tell them apart and must
 * check the pointer.
 */
#include <controllers/comum/ChamadasControlador.h>

#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdChamadoDotNet.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/interfaces/cIChamadorPontoNet.h>
#include <domain/interfaces/cIMapBancos.h>
#include <domain/interfaces/cIMapCliente.h>
#include <domain/interfaces/cIMapConsultasCadastros.h>
#include <domain/interfaces/cIMapTipoDocumento.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/resultados/cDPConsultasCadastros.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>

namespace chamadas_controlador {

std::shared_ptr<cDPRetornoConsultaCadastro> ConsultaCadastroNet(eConsultaCadastroNet tipo) {
    auto chamador = cCrdChamadoDotNet().CrieChamadorPontoNet();
    if (!chamador) return nullptr;
    return chamador->ConsultarCadastro(tipo);
}

std::shared_ptr<cCondicao> CondicaoDaEscolha(const std::shared_ptr<cColecaoMetaDados>& campos, uint8_t IndexCampo,
                                             uint8_t Criterio, const std::string& strValor) {
    // Tested before the criterion, so a missing field list raises even when the criterion is out
    // of range.
    if (!campos) rt::Raise(rt::errnum::ObjectNotSet);
    // Criterio is unsigned, so only the upper bound needs a test: 5 is still passed on, 6 gives
    // null.
    if (Criterio > cColecaoMetaDados::Diferente) return nullptr;
    return campos->CondicaoOpcao(IndexCampo, Criterio, strValor);
}

std::shared_ptr<cDPPortador> PortadorPorCodigo(const std::string& strCodigo) {
    const std::string codigo = rt::Trim(strCodigo);
    // Val reads the leading number, so "000" and "abc" both count as 0 and stop here. The search
    // itself uses the trimmed text: " 12 " is looked up as "12".
    if (codigo.empty() || rt::Val(codigo) == 0) return nullptr;
    auto mapa = cCrdCadastros().CrieMapBanco();
    auto dto = std::make_shared<dtoTelasConsulta>();
    dto->Codigo = codigo;
    // The mapper is tested first, so the search never runs on a null one. The rows found are then
    // read from the same dto that carried the code.
    if (!mapa || !mapa->ObtemDadosPortador(dto)) return nullptr;
    return Primeiro<cDPPortador>(dto->colecao());
}

std::shared_ptr<cDPCliente> ClientePorCodigo(int32_t lngCodigo) {
    // Only 0 is held back; a negative code still goes to the mapper.
    if (lngCodigo == 0) return nullptr;
    auto mapa = cCrdCadastros().CrieMapCliente();
    auto dto = std::make_shared<dtoTelasConsulta>();
    dto->Codigo = std::to_string(lngCodigo);
    if (!mapa || !mapa->ObtemDadoCliente(dto)) return nullptr;
    return Primeiro<cDPCliente>(dto->colecao());
}

std::shared_ptr<cDPTipoDocumento> TipoDocumentoPorCodigo(int32_t lngCodigo) {
    if (lngCodigo == 0) return nullptr;
    auto mapa = cCrdCadastros().CrieMapTipoDocumento();
    auto colecao = std::make_shared<rt::Collection>();
    // This mapper takes the number itself and fills a collection made here, instead of answering
    // inside a dto.
    if (!mapa || !mapa->ObtenhaDados(colecao, lngCodigo)) return nullptr;
    return Primeiro<cDPTipoDocumento>(colecao);
}

std::shared_ptr<rt::Collection> CadastrosIguais(eConsultaCadastro tipo, const std::string& strCampo,
                                                const std::string& strValor, bool bolTexto) {
    auto mapa = cCrdCadastros().CrieMapConsultasCadastros();
    if (!mapa) return nullptr;
    auto pesquisa = std::make_shared<cDPConsultasCadastros>();
    // The kind goes in twice, inside the request and as the first argument of ObterCadastros; both
    // come from tipo and must stay equal.
    pesquisa->Consulta = tipo;
    pesquisa->Criterio = "Igual";
    pesquisa->Campo = strCampo;
    pesquisa->Filtro = strValor;
    pesquisa->TipoString = bolTexto;
    return mapa->ObterCadastros(tipo, pesquisa);
}

}  // namespace chamadas_controlador
