#pragma once
// The composition sheet of a manufactured product: the printing company's
// header and the product's production stages in their order, each with its
// components (material, quantity, loss and cost as stored) and its
// production costs (quantity times unit cost). Only reads; no level of its
// own on the shared connection.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapRelatoriosComposicaoProduto.h>

#include <memory>
#include <string>

class cMapRelatoriosComposicaoProduto : public cMapeador, public cIMapRelatoriosComposicaoProduto {
public:
    cMapRelatoriosComposicaoProduto();

    // Nothing after a failure (reported).
    std::shared_ptr<cDPComposicaoProducao> ObterRelatorioComposicaoProduto(
        std::shared_ptr<cDPComposicaoDados>& DPComposicao, std::shared_ptr<cDPEmpresas>& DPEmpresas) override;

private:
    // The stages of the product in the company, one row per stage, in
    // sequencia_etapa order.
    std::string ObterSQLEtapas(int32_t empresa, const std::string& produto) const;
    // The cost rows (a codigo_custo) and the component rows (an empty
    // codigo_custo) of the product's stage; a Null codigo_custo is neither.
    std::string ObterSQLCustos(int32_t empresa, const std::string& produto, const std::string& etapa) const;
    std::string ObterSQLComponentes(int32_t empresa, const std::string& produto, const std::string& etapa) const;
};
