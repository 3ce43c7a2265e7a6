#pragma once
// Small steps the report-filter and financial controllers share: the
// external lookup of one kind through the bridge, and the first object of
// a mapper's answer.
#include <core/Enumeracoes.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/interfaces/cIDisplayCadastros.h>

#include <rt/Collection.h>

#include <functional>
#include <memory>
#include <utility>

#include <cstdint>
#include <string>

class cColecaoMetaDados;
class cCondicao;
class cDPCliente;
class cDPRetornoConsulta;
class cDPPortador;
class cDPRetornoConsultaCadastro;
class cDPTipoDocumento;

namespace chamadas_controlador {

// The code and description chosen in the external lookup of that kind;
// nothing when the bridge cannot be created (its creator has reported it).
std::shared_ptr<cDPRetornoConsultaCadastro> ConsultaCadastroNet(eConsultaCadastroNet tipo);

// The search condition of a lookup screen's choice: the field at
// IndexCampo, the criterion Criterio (0 to 5; any other gives no condition
// of the user's) and the value typed. Raises 91 without the field list.
std::shared_ptr<cCondicao> CondicaoDaEscolha(const std::shared_ptr<cColecaoMetaDados>& campos, uint8_t IndexCampo,
                                             uint8_t Criterio, const std::string& strValor);

// One registration by its code, through a mapper made for the call;
// nothing when none has it. Code 0 (or an empty text) is no registration:
// the mappers read it as "every row" and would answer with the first.
std::shared_ptr<cDPPortador> PortadorPorCodigo(const std::string& strCodigo);
std::shared_ptr<cDPCliente> ClientePorCodigo(int32_t lngCodigo);
std::shared_ptr<cDPTipoDocumento> TipoDocumentoPorCodigo(int32_t lngCodigo);

// A call on a registration display made for it; false when the display
// cannot be created (its creator has reported it).
template <class F>
bool PeloDisplayCadastros(F&& chamada) {
    auto display = cCrdDisplayTelas().CrieDisplayTelasCadastro();
    return display && chamada(*display);
}

// The collection's first object as T; nothing for no collection or an
// empty one.
template <class T>
std::shared_ptr<T> Primeiro(const std::shared_ptr<rt::Collection>& colecao) {
    if (!colecao || colecao->Count() == 0) return nullptr;
    return colecao->ItemAs<T>(rt::Variant(int32_t{1}));
}

// The rows of a kind whose field (its caption) equals the value, through a
// generic lookup engine made for the call: numerically for a number field,
// case-blind for a text one. Nothing when the engine cannot be made.
std::shared_ptr<rt::Collection> CadastrosIguais(eConsultaCadastro tipo, const std::string& strCampo,
                                                const std::string& strValor, bool bolTexto);

// A registration of that kind chosen by its code, or through the generic
// lookup dialog (consulta_generica::Consulta) when there is no code (an
// empty text). `chaveENome` reads
// the key and the name of the first row found; an empty answer when none
// is found.
template <class T>
std::shared_ptr<cDPRetornoConsulta> EscolhaCadastro(
    eConsultaCadastro tipo, const std::string& strCodigo, const std::string& strCampo, bool bolTexto,
    const std::function<std::pair<std::string, std::string>(const T&)>& chaveENome);

}  // namespace chamadas_controlador

#include <controllers/cadastros/ConsultaGenerica.h>
#include <domain/resultados/cDPRetornoConsulta.h>

template <class T>
std::shared_ptr<cDPRetornoConsulta> chamadas_controlador::EscolhaCadastro(
    eConsultaCadastro tipo, const std::string& strCodigo, const std::string& strCampo, bool bolTexto,
    const std::function<std::pair<std::string, std::string>(const T&)>& chaveENome) {
    if (strCodigo.empty()) return consulta_generica::Consulta(tipo);
    auto retorno = std::make_shared<cDPRetornoConsulta>();
    if (auto primeiro = Primeiro<T>(CadastrosIguais(tipo, strCampo, strCodigo, bolTexto))) {
        auto [codigo, descricao] = chaveENome(*primeiro);
        retorno->Codigo = std::move(codigo);
        retorno->Descricao = std::move(descricao);
    }
    return retorno;
}
