#pragma once
// The PIS/COFINS report filter's controller: its searchable fields and the
// report's data, outgoing documents first, then incoming ones, as the
// request's switches ask.
#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>

#include <rt/Object.h>

#include <memory>
#include <vector>

class dtoRelPisCofins;

class cCtrlRelPisCofins : public rt::Object {
public:
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado);
    // True when the period passed (a side without rows leaves its
    // collection empty).
    bool ObtemDados(std::shared_ptr<dtoRelPisCofins>& dtoRelPisC);
};
