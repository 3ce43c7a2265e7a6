#pragma once
// The trap every public procedure wraps its body in:
//
//     return ProtegeChamada("cMapProduto - Salvar", false, [&] { ... return true; });
//
// A failure inside the body is reported once through cErros::ValidaErros with
// the procedure's origin text and the caller gets its neutral value.

#include <core/cErros.h>

#include <dlg/ScriptedDialogs.h>
#include <rt/Error.h>

#include <exception>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

namespace protege_chamada_detalhe {

// A C++ exception that is not a run-time error still has to reach the error
// sink with a number the known-error table understands.
inline rt::Error ComoErro(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e)) return rt::Error(rt::errnum::OutOfMemory);
    if (dynamic_cast<const std::out_of_range*>(&e)) return rt::Error(rt::errnum::SubscriptOutOfRange, e.what());
    if (dynamic_cast<const std::overflow_error*>(&e)) return rt::Error(rt::errnum::Overflow, e.what());
    return rt::Error(rt::errnum::InvalidProcedureCall, e.what());
}

} // namespace protege_chamada_detalhe

// Reports an exception caught by a hand-written catch block the same way.
inline void ReportaExcecao(std::string_view origem, std::exception_ptr excecao) {
    try {
        std::rethrow_exception(std::move(excecao));
    } catch (const dlg::UnscriptedDialog&) {
        // A box the test did not script must fail the test, not be reported.
        throw;
    } catch (const rt::Error& e) {
        cErros().ValidaErros(e, origem);
    } catch (const std::exception& e) {
        cErros().ValidaErros(protege_chamada_detalhe::ComoErro(e), origem);
    } catch (...) {
        cErros().ValidaErros(rt::Error(rt::errnum::InvalidProcedureCall), origem);
    }
}

// Shows a box where a failure is being handled: a box that cannot be shown
// (no dialog service) must not turn one failure into a second one of the
// caller, but a box a test did not script must still fail the test.
template <class F>
void SemFalhaDeCaixa(F&& mostra) {
    try {
        std::forward<F>(mostra)();
    } catch (const dlg::UnscriptedDialog&) {
        throw;
    } catch (const rt::Error&) {
    }
}

template <class R, class F>
R ProtegeChamada(std::string_view origem, R neutro, F&& corpo) {
    try {
        return static_cast<R>(std::forward<F>(corpo)());
    } catch (...) {
        ReportaExcecao(origem, std::current_exception());
        return neutro;
    }
}

// The form for procedures without a result.
template <class F>
void ProtegeChamada(std::string_view origem, F&& corpo) {
    try {
        std::forward<F>(corpo)();
    } catch (...) {
        ReportaExcecao(origem, std::current_exception());
    }
}
