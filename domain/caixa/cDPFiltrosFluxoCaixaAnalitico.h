#pragma once
// The cash-flow filter.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Date.h>
#include <rt/Object.h>

class cDPFiltrosFluxoCaixaAnalitico : public rt::Object {
public:
    std::string NumeroDuplicata;
    std::shared_ptr<rt::Collection> Portadores;  // bearers chosen
    std::shared_ptr<rt::Collection> TiposDocumentosReceber;  // receivable document types chosen
    std::shared_ptr<rt::Collection> TiposDocumentosPagar;  // payable document types chosen
    rt::Date DataInicial;
    rt::Date DataFinal;
    rt::Date DataOmissao;
    std::string TipoPeriodo;  // "Diário", "Semanal", any other value the general report
    std::string TipoSaldo;
    bool TitulosEnvFornecedor = false;
    bool TitulosDescontados = false;  // include discounted titles
    double Variacao = 0;
    int32_t Empresa = 0;
    int32_t Previsao = 0;
    std::string CreditoOuDebito;  // "C" or "D" to restrict the movements
    bool Retroativo = false;
};
