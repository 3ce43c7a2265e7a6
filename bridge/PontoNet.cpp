#include <bridge/PontoNet.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>

namespace pontonet {

Externo ComoExterno(const rt::Variant& resposta) {
    if (!resposta.IsObject() || resposta.IsNothing()) rt::Raise(rt::errnum::ObjectRequired);
    auto objeto = std::dynamic_pointer_cast<componentes::Objeto>(resposta.AsObject<rt::Object>());
    if (!objeto) rt::Raise(rt::errnum::TypeMismatch);
    return objeto;
}

std::string SemMilhares(std::string_view formato) { return rt::Replace(formato, "##,###,##", ""); }

std::string SemBarras(std::string_view numero) { return rt::Replace(rt::Replace(numero, "/", ""), "\\", ""); }

std::string TextoRegional(double valor) { return rt::CStr(rt::Variant(valor)); }

}  // namespace pontonet
