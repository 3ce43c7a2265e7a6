#pragma once
// The counted items of one stock count against the product's stock, for
// the count screen and the count report. Created by cMapBalanco.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapItemBalanco.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <memory>
#include <string>

class cDPBalanco;

class cMapItemBalanco : public cMapeador, public cIMapItemBalanco {
public:
    cMapItemBalanco();

    // The count's items keyed by product code, with the selected counting's
    // quantity (0 when none is selected). Condicao is over the aliases of
    // the query (PD, GP, ES, TIC, FO, CF, CB: a bar-code condition selects
    // the products whose bar codes match); OrderBy one of PD.subcodigo (the
    // default), GP.codigo, PD.marca. A product without a group, or whose
    // group is not registered, comes with an empty group (after the groups
    // in the group order); a group field with nothing typed selects it too.
    // A product twice is reported and skipped.
    bool ObtemDadosBalancoAberto(const std::shared_ptr<cDPBalanco>& DPBalanco);
    // The same items as the count report prints them, from a cursor: each
    // item made as it is read, a product counted twice given once.
    std::shared_ptr<LinhasRelatorio> LinhasBalanco(const std::shared_ptr<cDPBalanco>& DPBalanco);

private:
    // The items' statement; ordemDaLinha, when asked, gets its order by the
    // names of the columns it gives.
    static std::string SQLBalanco(const cDPBalanco& balanco, std::string* ordemDaLinha = nullptr);
};
