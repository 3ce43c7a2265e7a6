/*
 * Keeps the installed form registry in one function-local static, created on first use and
 * accessed without a lock.
 */
#include <core/IRegistroTelas.h>

namespace {
std::shared_ptr<IRegistroTelas>& Instalado() {
    static std::shared_ptr<IRegistroTelas> r;
    return r;
}
}  // namespace

std::shared_ptr<IRegistroTelas> IRegistroTelas::Atual() { return Instalado(); }

void IRegistroTelas::Define(std::shared_ptr<IRegistroTelas> registro) { Instalado() = std::move(registro); }
