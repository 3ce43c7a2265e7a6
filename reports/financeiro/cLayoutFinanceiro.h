#pragma once
// What the receivables and payables layouts are handed before they are
// shown: the header object (title, period, the title condition in Versao,
// the payment-data and observation switches), the mapper's result, its rows
// and the report kind; the general layout also gets the period's kind
// ("Vencimento", "Baixa", ...).

#include <reports/cLayoutRelatorio.h>

#include <domain/financeiro/cDPRelatorioFinanceiro.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cLayoutFinanceiro : public cLayoutRelatorio {
public:
    using cLayoutRelatorio::cLayoutRelatorio;

    std::shared_ptr<cDPRelatorio> DPRelatorio;
    std::shared_ptr<cDPRelatorioFinanceiro> DPRelatorioFinanceiro;
    std::shared_ptr<rt::Collection> colFinanceiro;
    // The rows as they stream from the mapper (DPRelatorioFinanceiro's
    // Linhas): read instead of colFinanceiro when handed.
    std::shared_ptr<LinhasRelatorio> linhasFinanceiro;
    int16_t eRelatorio = 0;
    std::string strTipoPeriodo;

protected:
    // The header object, or an empty one when none was handed over.
    const cDPRelatorio& Cabecalho() {
        if (!DPRelatorio) DPRelatorio = std::make_shared<cDPRelatorio>();
        return *DPRelatorio;
    }
    // The listing header block, then "Periodo:" with txtFiltroPeriodo and
    // "Condição do Titulo:" with txtFiltroRelatorio; the section's height
    // is set under them.
    static void CabecalhoComPeriodo(rpt::Section& s, int largura);
    // Data initialisation of the grouped and synthetic layouts: the header
    // with the title, the fields, the period and the condition (also the
    // footer's version text).
    void IniciaDados(const std::vector<const char*>& campos);
    // The rows handed over: the stream when there is one, else the
    // collection (nothing without either).
    std::shared_ptr<LinhasRelatorio> LinhasEntregues() const {
        if (linhasFinanceiro) return linhasFinanceiro;
        return colFinanceiro ? std::make_shared<LinhasDaColecao>(colFinanceiro) : nullptr;
    }
    // Handed over rows are the layout's until it ends.
    void ReportEnd() override {
        colFinanceiro.reset();
        linhasFinanceiro.reset();
    }
};
