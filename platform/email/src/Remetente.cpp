#include "email/Remetente.h"

namespace email {
namespace {

Fabrica& FabricaAtual() {
    static Fabrica f;
    return f;
}

}  // namespace

void RemetenteIndisponivel::Envia(const Mensagem&) {
    throw ErroEnvio(
        "O envio de e-mail não está disponível nesta instalação: nenhum servidor de envio (SMTP) "
        "foi configurado. A mensagem não foi enviada.");
}

void RemetenteGravador::Envia(const Mensagem& mensagem) {
    if (falhar) throw ErroEnvio("Falha simulada no envio do e-mail.");
    enviadas.push_back(mensagem);
}

std::shared_ptr<IRemetente> CriaRemetente(uint8_t plataformaEmissao) {
    if (auto& f = FabricaAtual()) return f(plataformaEmissao);
    return std::make_shared<RemetenteIndisponivel>();
}

void DefineFabrica(Fabrica fabrica) { FabricaAtual() = std::move(fabrica); }

}  // namespace email
