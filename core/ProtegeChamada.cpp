/*
 * Turns a caught exception into a numbered run-time error and passes it to the error handler with
 * its origin text.
 */
#include <core/ProtegeChamada.h>

namespace {

rt::Error ComoErro(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e)) return rt::Error(rt::errnum::OutOfMemory);
    if (dynamic_cast<const std::out_of_range*>(&e)) return rt::Error(rt::errnum::SubscriptOutOfRange, e.what());
    if (dynamic_cast<const std::overflow_error*>(&e)) return rt::Error(rt::errnum::Overflow, e.what());
    return rt::Error(rt::errnum::InvalidProcedureCall, e.what());
}

} // namespace

void ReportaExcecao(std::string_view origem, std::exception_ptr excecao) {
    try {
        std::rethrow_exception(std::move(excecao));
    } catch (const rt::Error& e) {
        // rt::Error is itself a std::exception, so it's caught first; otherwise ComoErro would
        // replace its number with a generic one.
        cErros().ValidaErros(e, origem);
    } catch (const std::exception& e) {
        cErros().ValidaErros(ComoErro(e), origem);
    }
}
