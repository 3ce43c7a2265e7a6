#pragma once
// The trap every public procedure wraps its body in:
//
//     return ProtegeChamada("cMapProduto - Salvar", false, [&] { ... return true; });
//
// A failure inside the body is reported once through cErros::ValidaErros with
// the procedure's origin text and the caller gets its neutral value.
//
// The second form, for the procedures that show their failure in a plain box
// of their own instead of the error handler:
//
//     return ProtegeComCaixa("Inserir Registro", false, [&] { ... }, "Erro na Atualização do Registro\n");
//
// A failure is the box (title, the prefix and the error's text, critical
// icon) and the neutral value. Both forms trap the std::exception family
// (rt::Error is one); anything else, such as a box a test did not script or
// a thread being cancelled, is no failure of the procedure and goes through.

#include <core/cErros.h>

#include <dlg/Dialogs.h>
#include <rt/Error.h>

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Reports an exception caught by a hand-written catch block the same way: a
// C++ exception that is not a run-time error still reaches the error sink
// with a number the known-error table understands.
void ReportaExcecao(std::string_view origem, std::exception_ptr excecao);

// Shows a box where a failure is being handled: a box that cannot be shown
// (no dialog service) must not turn one failure into a second one of the
// caller.
template <class F>
void SemFalhaDeCaixa(F&& mostra) {
    try {
        std::forward<F>(mostra)();
    } catch (const rt::Error&) {
    }
}

template <class R, class F>
R ProtegeChamada(std::string_view origem, R neutro, F&& corpo) {
    try {
        return static_cast<R>(std::forward<F>(corpo)());
    } catch (const std::exception&) {
        ReportaExcecao(origem, std::current_exception());
        return neutro;
    }
}

// The form for procedures without a result.
template <class F>
void ProtegeChamada(std::string_view origem, F&& corpo) {
    try {
        std::forward<F>(corpo)();
    } catch (const std::exception&) {
        ReportaExcecao(origem, std::current_exception());
    }
}

template <class R, class F>
R ProtegeComCaixa(std::string_view titulo, R neutro, F&& corpo, std::string_view prefixo = {}) {
    try {
        return static_cast<R>(std::forward<F>(corpo)());
    } catch (const std::exception& e) {
        std::string texto(prefixo);
        texto += e.what();
        SemFalhaDeCaixa([&] { dlg::MsgBox(texto, dlg::vbCritical, titulo); });
        return neutro;
    }
}
