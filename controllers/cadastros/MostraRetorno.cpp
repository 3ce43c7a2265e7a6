/*
 * Chooses between the caller's success text and the answer's own message, which passos_cadastro
 * shows with an icon picked from Resultado.
 */
#include <controllers/cadastros/MostraRetorno.h>

#include <controllers/cadastros/PassosCadastro.h>
#include <core/cErros.h>
#include <domain/resultados/cDPRetorno.h>

namespace retorno_cadastro {

void MostraRetorno(const std::shared_ptr<cDPRetorno>& r, std::string_view sucesso) {
    if (!r) return;
    if (r->Resultado && !sucesso.empty())
        cErros().Alerta(sucesso, 64);
    else if (r->Resultado || !r->Mensagem.empty())
        passos_cadastro::MostraRetorno(*r);
}

}  // namespace retorno_cadastro
