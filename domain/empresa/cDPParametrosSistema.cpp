#include <domain/empresa/cDPParametrosSistema.h>

#include <rt/Format.h>

cDPParametrosSistema::cDPParametrosSistema() = default;
cDPParametrosSistema::~cDPParametrosSistema() = default;

rt::Currency cDPParametrosSistema::PercMulta() const { return rt::RoundHalfAway(percMulta_, 3); }

double cDPParametrosSistema::PercJurosFinan() const { return rt::RoundHalfAway(percJurosFinan_, 3); }
