#pragma once
// The answers of the registration controllers that hand the outcome back to
// their screen instead of showing it: a check that passed or the text of the
// one that failed, and the outcome of an insert, update or delete with the
// standard texts.

#include <domain/resultados/cDPRetorno.h>

#include <memory>
#include <string>

namespace retorno_cadastro {

// Resultado true, nothing to say.
std::shared_ptr<cDPRetorno> Valido();
// A failing check: Resultado false, its text, an alert.
void Recusa(cDPRetorno& r, std::string mensagem);
// "Registro inserido com Sucesso!" / "Registro alterado com Sucesso!", or
// "Não foi possível inserir o registro!" / "Não foi possível alterar o registro!".
void Gravacao(cDPRetorno& r, bool gravou, bool insercao);
// "Registro excluido com Sucesso!", or the class's own failure text.
std::shared_ptr<cDPRetorno> Exclusao(bool excluiu, std::string falha);

} // namespace retorno_cadastro
