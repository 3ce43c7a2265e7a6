#pragma once
// Small steps the report-filter and financial controllers share: the
// external lookup of one kind through the bridge, and the first object of
// a mapper's answer.
#include <core/Enumeracoes.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/interfaces/cIDisplayCadastros.h>

#include <rt/Collection.h>

#include <memory>

#include <cstdint>
#include <string>

class cDPCliente;
class cDPPortador;
class cDPRetornoConsultaCadastro;
class cDPTipoDocumento;

namespace chamadas_controlador {

// The code and description chosen in the external lookup of that kind;
// nothing when the bridge cannot be created (its creator has reported it).
std::shared_ptr<cDPRetornoConsultaCadastro> ConsultaCadastroNet(eConsultaCadastroNet tipo);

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

}  // namespace chamadas_controlador
