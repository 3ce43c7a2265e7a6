#include <core/SenhaEmail.h>

#include <core/DeslocamentoSenha.h>
#include <core/cUtlGeral.h>

#include <rt/Error.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<int>& Definido() {
    static std::atomic<int> d{0};
    return d;
}

int DoAmbiente() {
    if (const char* s = std::getenv("RETAGUARDA_DESLOCAMENTO_SENHA_EMAIL"); s && *s) {
        char* fim = nullptr;
        const long v = std::strtol(s, &fim, 10);
        if (fim && *fim == '\0' && v > 0 && v < 224) return static_cast<int>(v);
    }
    return 0;
}

}  // namespace

int DeslocamentoSenhaEmail() {
    if (const int ambiente = DoAmbiente()) return ambiente;
    if (const int definido = Definido().load()) return definido;
    return cUtlGeral::DeslocamentoSenha();
}

void DefineDeslocamentoSenhaEmail(int deslocamento) {
    if (deslocamento < 0 || deslocamento >= 224) rt::Raise(rt::errnum::InvalidProcedureCall);
    Definido().store(deslocamento);
}

std::string CriptografarSenhaEmail(std::string_view senha, bool decodifica) {
    const int passo = DeslocamentoSenhaEmail();
    return DeslocaCaracteres(senha, decodifica ? -passo : passo);
}
