#pragma once
// The stock-taking report filter's controller: its searchable fields, the
// report's data and the stock-taking lines of a search.
#include <core/cColecaoMetaDados.h>
#include <core/cDPMetaDados.h>

#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Object.h>
#include <rt/Variant.h>

#include <memory>
#include <vector>

class dtoRelBalanco;
class dtoTelasConsulta;

class cCtrlRelBalanco : public rt::Object {
public:
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado);
    // The report's items as they print, read from a cursor; nothing where
    // they could not be read (the failure reported).
    std::shared_ptr<LinhasRelatorio> LinhasRelatorioBalanco(std::shared_ptr<dtoRelBalanco>& dtoRelBalanco);
    // Empty: the screen reads the request's collection.
    rt::Variant ObtemDadosSinteticoBalanco(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons);
};
