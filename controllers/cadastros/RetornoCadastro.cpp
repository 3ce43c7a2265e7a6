/*
 * Fills cDPRetorno answers for checks and writes without showing them, keeping Resultado, the
 * message and the type in step. Valido and Exclusao create the answer; Recusa and Gravacao
 * overwrite one the caller owns.
 */
#include <controllers/cadastros/RetornoCadastro.h>

namespace retorno_cadastro {

std::shared_ptr<cDPRetorno> Valido() {
    auto r = std::make_shared<cDPRetorno>();
    r->Resultado = true;
    return r;
}

// Replaces whatever the answer held, so after several refusals on the same object only the last
// text remains.
void Recusa(cDPRetorno& r, std::string mensagem) {
    r.Resultado = false;
    r.Mensagem = std::move(mensagem);
    r.tipo = eTipoRetorno::Alerta;
}

void Gravacao(cDPRetorno& r, bool gravou, bool insercao) {
    r.Resultado = gravou;
    if (gravou) {
        r.Mensagem = insercao ? "Registro inserido com Sucesso!" : "Registro alterado com Sucesso!";
        r.tipo = eTipoRetorno::Sucesso;
    } else {
        r.Mensagem = insercao ? "Não foi possível inserir o registro!" : "Não foi possível alterar o registro!";
        r.tipo = eTipoRetorno::Erro;
    }
}

std::shared_ptr<cDPRetorno> Exclusao(bool excluiu, std::string falha) {
    auto r = std::make_shared<cDPRetorno>();
    r->Resultado = excluiu;
    r->Mensagem = excluiu ? "Registro excluido com Sucesso!" : std::move(falha);
    r->tipo = excluiu ? eTipoRetorno::Sucesso : eTipoRetorno::Erro;
    return r;
}

} // namespace retorno_cadastro
