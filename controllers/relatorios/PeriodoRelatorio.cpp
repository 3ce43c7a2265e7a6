/*
 * Works out the first refusal that applies, shows it and answers false; with none, the period
 * passes.
 */
#include <controllers/relatorios/PeriodoRelatorio.h>

#include <core/cErros.h>

namespace periodo_relatorio {

bool PeriodoValido(const rt::Date& inicial, const rt::Date& final_) {
    cErros erros;
    // Equal dates pass, so a one-day period is valid.
    const char* recusa = inicial.IsZero()   ? "Informe a data inicial."
                         : final_.IsZero()  ? "Informe a data final."
                         : inicial > final_ ? "Data final deve ser maior que a data inicial."
                                            : nullptr;
    if (!recusa) return true;
    erros.Alerta(recusa, 64);
    return false;
}

}  // namespace periodo_relatorio
