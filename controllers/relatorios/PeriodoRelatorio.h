#pragma once
// The period check of the fiscal listings' filters: both dates given (the
// empty date is no date) and the start not after the end; each refusal is
// its "Atenção!" box and a false answer.
#include <rt/Date.h>

namespace periodo_relatorio {

bool PeriodoValido(const rt::Date& inicial, const rt::Date& final_);

}  // namespace periodo_relatorio
