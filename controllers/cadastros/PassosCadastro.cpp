/*
 * Shows the questions, refusals and notices that registration controllers share, and asks whether
 * an insert is allowed. The refusal helpers return false so that a caller can show the text and
 * leave in one return statement.
 */
#include <controllers/cadastros/PassosCadastro.h>

#include <controllers/NumeroDigitado.h>

#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapCadReplicacao.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/resultados/cDPRetorno.h>

#include <dlg/Dialogs.h>

#include <string>

namespace passos_cadastro {

bool ConfirmaGravacao(bool alteracao) {
    return cErros().Confirma(alteracao ? "Confirma Alteração?" : "Confirma Inclusão?") != dlg::vbNo;
}

bool Recusa(std::string_view texto, int32_t icone) {
    cErros().Alerta(texto, icone);
    return false;
}

bool RecusaExclusao() { return Recusa("Escolha um item para exclusão!"); }

bool TaxasIBPTValidas(std::initializer_list<std::pair<const char*, double>> taxas) {
    // Stops at the first rate refused, so one box appears at most. The name becomes the prefix of
    // the message: -0.5 gives the name followed by ": o valor não pode ser negativo."
    for (const auto& [nome, taxa] : taxas)
        if (const auto r = numero_digitado::Confere(taxa, numero_digitado::Percentual(nome)); !r.Aceita())
            return Recusa(r.recusa, dlg::vbExclamation);
    return true;
}

// The flag comes back unchanged, and a failed delete shows nothing here.
bool AvisaExclusao(bool excluiu) {
    if (excluiu) cErros().Alerta("Registro excluído com sucesso!", dlg::vbInformation);
    return excluiu;
}

bool InclusaoLiberada(std::string_view nome) {
    auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
    // The null test comes first, so a loader that could not be created blocks the insert.
    return utilitarios && utilitarios->ConsultaValidaReplicacao(std::string(nome));
}

bool InclusaoLiberadaNaReplicacao(std::string_view nome) {
    auto mapa = cCrdCadastros().CrieMapCadastroReplicacao();
    return mapa && mapa->LiberaCadastrocomReplicacao(std::string(nome));
}

void MostraRetorno(const cDPRetorno& r) {
    cErros().Alerta(r.Mensagem, r.Resultado ? dlg::vbInformation : dlg::vbExclamation);
}

} // namespace passos_cadastro
