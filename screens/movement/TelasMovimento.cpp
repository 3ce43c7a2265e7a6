/*
 * Keeps one table from form name to factory and current instance, behind a single lock.
 * Registration fills the factory, Atual builds and remembers the instance, and Solta or SoltaTodas
 * forget it. Screens are built and released with the lock free, because either may call back into
 * this table and the mutex is not recursive.
 */
#include <screens/movement/TelasMovimento.h>

#include <rt/Error.h>

#include <map>
#include <mutex>
#include <vector>

namespace telas_movimento {
namespace {

struct Tipo {
    Fabrica fabrica;
    std::shared_ptr<ui::Form> atual;
};

// Screens run on the user-interface thread; the lock only guards the
// registrations made while the library loads.
std::mutex& Trava() {
    static std::mutex m;
    return m;
}

std::map<std::string, Tipo, std::less<>>& Tipos() {
    // A function-local static exists from its first use, so registrations made by static objects
    // in other source files never meet an unbuilt map.
    static std::map<std::string, Tipo, std::less<>> tipos;
    return tipos;
}

}  // namespace

Fabrica Registra(std::string_view formulario, Fabrica fabrica) {
    std::lock_guard trava(Trava());
    auto& tipo = Tipos()[std::string(formulario)];
    std::swap(tipo.fabrica, fabrica);
    return fabrica;
}

bool Construida(std::string_view formulario) {
    std::lock_guard trava(Trava());
    auto it = Tipos().find(formulario);
    return it != Tipos().end() && it->second.fabrica;
}

std::shared_ptr<ui::Form> Atual(std::string_view formulario) {
    Fabrica fabrica;
    {
        std::lock_guard trava(Trava());
        auto it = Tipos().find(formulario);
        if (it == Tipos().end() || !it->second.fabrica) return nullptr;
        if (it->second.atual) return it->second.atual;
        fabrica = it->second.fabrica;
    }
    // Built outside the lock: a screen's constructor may ask for another kind.
    auto tela = fabrica();
    std::lock_guard trava(Trava());
    // The entry is looked up again because the table may have changed during the build. If an
    // instance appeared meanwhile, that one wins and the new screen is released after the lock.
    auto& atual = Tipos()[std::string(formulario)].atual;
    if (!atual) atual = std::move(tela);
    return atual;
}

void Solta(std::string_view formulario, const ui::Form* tela) {
    std::shared_ptr<ui::Form> solta;  // released outside the lock
    std::lock_guard trava(Trava());
    auto it = Tipos().find(formulario);
    if (it == Tipos().end()) return;
    if (tela && it->second.atual.get() != tela) return;
    solta = std::move(it->second.atual);
}

void SoltaTodas() {
    std::vector<std::shared_ptr<ui::Form>> soltas;
    std::lock_guard trava(Trava());
    for (auto& [nome, tipo] : Tipos())
        if (tipo.atual) soltas.push_back(std::move(tipo.atual));
}

TrocaTela::TrocaTela(std::string formulario, Fabrica fabrica) : formulario_(std::move(formulario)) {
    // Dropped before the swap, so the next Atual builds with the new factory.
    Solta(formulario_);
    anterior_ = Registra(formulario_, std::move(fabrica));
}

TrocaTela::~TrocaTela() {
    Solta(formulario_);
    Registra(formulario_, std::move(anterior_));
}

void FaceDiferente(std::string_view formulario) {
    rt::Raise(rt::errnum::TypeMismatch, "A tela " + std::string(formulario) + " não é do tipo esperado.");
}

}  // namespace telas_movimento
