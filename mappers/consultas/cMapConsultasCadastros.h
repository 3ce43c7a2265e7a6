#pragma once
// The generic lookup engine: one call answers a lookup of any registration
// kind of eConsultaCadastro. The caller names the kind, the field by its
// screen label, a criterion word and a value; the answer is a Collection
// of the kind's data objects keyed "1", "2", ... in the query's order.
// The financial lookups (ObterCadastrosFinanceiro) read the same tables
// with no active-only filter and no order.

#include <mappers/frame/cMapeador.h>

#include <core/Enumeracoes.h>
#include <domain/financeiro/cDPConsultasFinanceiro.h>
#include <domain/interfaces/cIMapConsultasCadastros.h>
#include <domain/resultados/cDPConsultasCadastros.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

class cMapConsultasCadastros : public cMapeador, public cIMapConsultasCadastros {
public:
    cMapConsultasCadastros();

    // Nothing for a kind the engine does not answer here (9, 10, 11, 13,
    // 14, 16, 23, 36), for an unknown label or criterion (reported) and on
    // a failure.
    std::shared_ptr<rt::Collection> ObterCadastros(eConsultaCadastro& eConsulta,
                                                   std::shared_ptr<cDPConsultasCadastros>& DPConsulta) override;

    // Reads Consulta, Campo, Criterio, Filtro and TipoString of the request.
    std::shared_ptr<rt::Collection> ObterCadastrosFinanceiro(eConsultaCadastro& eConsulta,
                                                             std::shared_ptr<cDPConsultasFinanceiro>& DPConsulta) override;
};
