/*
 * Holds the one compiled copy of the defaulted constructor and destructor.
 */
#include <domain/resultados/dtoTelasConsulta.h>

dtoTelasConsulta::dtoTelasConsulta() = default;
dtoTelasConsulta::~dtoTelasConsulta() = default;
