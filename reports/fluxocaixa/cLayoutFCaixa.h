#pragma once
// What the two cash-flow reports share: they are handed the header and the
// filters, not rows; when the data starts each builds the data-object
// header (no filter lines), obtains the cash-flow report mapper and fills
// its blocks in order, each block trapped on its own so that a failing one
// leaves its sub-report and totals empty and the next still runs. The
// bearers' block is the same in both.

#include <reports/cLayoutRelatorio.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

class cDPFiltrosFluxoCaixaAnalitico;
class cDPRelatorio;
class cIMapRelatoriosFluxoCaixa;

class cLayoutFCaixa : public cLayoutRelatorio {
public:
    std::shared_ptr<cDPRelatorio> DPRelatorio;
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico> DPFiltros;

protected:
    using cLayoutRelatorio::cLayoutRelatorio;
    static constexpr int Largura = 9000;

    // The page header (company, title, period) and the page footer.
    void CabecalhoERodape();
    // Stage 2: the header, the fields (the header's and the layout's own),
    // the mapper.
    void IniciaDados(std::initializer_list<const char*> campos);
    cIMapRelatoriosFluxoCaixa& Mapa() const { return *mapa_; }
    // A block of the report, trapped under "<layout> - <nome>".
    void Bloco(const char* nome, const std::function<void()>& corpo) { Protege(nome, corpo); }
    // The bearers' balances into the sub-report SubPortadores, their total
    // into the field campoTotal; answers the total (0 when the block failed).
    double GerarSubPortadores(const char* campoTotal);
    // A caption and a sub-report of the detail band; the next top.
    static rpt::SubReport& SubRelatorio(rpt::Section& d, const char* nome, int top);

private:
    std::shared_ptr<cIMapRelatoriosFluxoCaixa> mapa_;
};
