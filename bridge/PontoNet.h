#pragma once
// What the four bridge classes share when they talk to the outside
// components: creating an outside object by its class, and the value
// conventions of the calls.
#include <componentes/Componentes.h>

#include <string>
#include <string_view>

namespace pontonet {

using Externo = componentes::ObjetoPtr;

// The outside object of that class; raises 429 when the component is not
// installed on this machine.
inline Externo Crie(std::string_view classe) { return componentes::Crie(classe); }

// An outside object received as an answer: 424 when the answer is no
// object, 13 when it is not an outside object.
Externo ComoExterno(const rt::Variant& resposta);

// A display format of the system parameters ("##,###,##0.00") as the
// components take it: its decimal part alone ("0.00").
std::string SemMilhares(std::string_view formato);

// A document number as a file name: every "/" and "\" removed.
std::string SemBarras(std::string_view numero);

// The regional text of a number (decimal comma under Brazilian settings).
std::string TextoRegional(double valor);

}  // namespace pontonet
