#pragma once
// The counted items of one stock count against the product's stock, for
// the count screen and the count report. Created by cMapBalanco.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapItemBalanco.h>

class cDPBalanco;

class cMapItemBalanco : public cMapeador, public cIMapItemBalanco {
public:
    cMapItemBalanco();

    // The count's items keyed by product code, with the selected counting's
    // quantity (0 when none is selected). Condicao is over the aliases of
    // the query (PD, GP, ES, TIC, FO, CF, CB: a bar-code condition selects
    // the products whose bar codes match); OrderBy one of PD.subcodigo (the
    // default), GP.codigo, PD.marca. A product twice is reported and
    // skipped.
    bool ObtemDadosBalancoAberto(const std::shared_ptr<cDPBalanco>& DPBalanco);
};
