#pragma once
// Members of agreements (cadastro_conveniado: employees of an agreement
// company who buy on its account): the lookup over CC, the fill by member
// code and the search-field list. One level of the shared connection for
// the object's life.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapCadConveniado.h>

#include <memory>
#include <vector>

class cMapConvenio : public cMapeador, public cIMapCadConveniado {
public:
    cMapConvenio();

    // Keyed by the company code followed by the member code ("312" for
    // company 3, member 12): a member of two companies is listed twice.
    // Ordered by the company's name; no inactive filter.
    bool ObtemDadosConvenio(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) override;
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    // The member of DPConvenio's CodigoFuncConveniado, in the agreement
    // company whose name sorts first. bolBuscaInativo does not filter.
    bool PreencheDPConvenio(std::shared_ptr<cDPConveniado>& DPConvenio, bool bolBuscaInativo = false) override;
};
