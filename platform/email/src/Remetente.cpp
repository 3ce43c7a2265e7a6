/*
 * Keeps one process-wide factory: DefineFabrica replaces it, and CriaRemetente calls it or, when
 * it is empty, makes a RemetenteSmtp. The recording sender throws before storing, so a failed
 * message is not kept.
 */
#include "email/Remetente.h"

namespace email {
namespace {

Fabrica& FabricaAtual() {
    static Fabrica f;
    return f;
}

}  // namespace

void RemetenteGravador::Envia(const Mensagem& mensagem) {
    if (falhar) throw ErroEnvio("Falha simulada no envio do e-mail.");
    enviadas.push_back(mensagem);
}

std::shared_ptr<IRemetente> CriaRemetente(uint8_t plataformaEmissao) {
    if (auto& f = FabricaAtual()) return f(plataformaEmissao);
    return std::make_shared<RemetenteSmtp>();
}

void DefineFabrica(Fabrica fabrica) { FabricaAtual() = std::move(fabrica); }

}  // namespace email
