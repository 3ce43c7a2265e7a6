#pragma once
// The PIS/COFINS report filter's controller: its searchable fields and the
// report's rows, outgoing documents first, then incoming ones, as the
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
    // True when the period passed and the sides asked for could be read:
    // the request's linhasSaida and linhasEntrada then stream their rows
    // (a side without rows streams none); both released otherwise.
    bool ObtemDados(std::shared_ptr<dtoRelPisCofins>& dtoRelPisC);
};
