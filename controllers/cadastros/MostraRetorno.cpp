#include <controllers/cadastros/MostraRetorno.h>

#include <core/cErros.h>
#include <domain/resultados/cDPRetorno.h>

namespace retorno_cadastro {

void MostraRetorno(const std::shared_ptr<cDPRetorno>& r, std::string_view sucesso) {
    if (!r) return;
    if (r->Resultado)
        cErros().Alerta(sucesso.empty() ? std::string_view(r->Mensagem) : sucesso, 64);
    else if (!r->Mensagem.empty())
        cErros().Alerta(r->Mensagem, 48);
}

}  // namespace retorno_cadastro
