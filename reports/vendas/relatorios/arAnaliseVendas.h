#pragma once
// The sales analysis: the frame arAnaliseVendas (company, title, period and
// the page footer) and the level layouts that nest into one another, one
// per reference chosen on the sales report screen:
//
//   arAnaliseVendasPrimario    one level: the primary reference's items
//   arAnaliseVendasSecundario  each item of the secondary reference, then
//                              its own primary level under it
//   arAnaliseVendasTerciario   each item of the tertiary reference, then its
//                              own two-level breakdown
//
// Every nested list is handed its item's own sub-level, so the totals under
// it are that item's; the outermost totals are the grand totals. Nothing is
// summed here: figures and percentages come computed from the mapper.
//
// A one-level analysis may stream its items (DPNivel->Linhas): each is
// printed as it is read and the totals, printed after the last, are the
// mapper's running sums. The nested analyses print the mapper's whole tree.

#include <reports/cLayoutRelatorio.h>

#include <memory>
#include <string>

class cDPAnaliseVendasNivel;
class cDPAnaliseVendasNivelItem;
class cDPAnaliseVendasReferencias;
class cDPRelatorio;

// What the three level layouts share: the columns, the level walk and the
// totals line "Totais <reference>".
class cLayoutAnaliseVendasNivel : public cLayoutRelatorio {
public:
    std::shared_ptr<cDPAnaliseVendasNivel> DPNivel;
    std::shared_ptr<cDPAnaliseVendasReferencias> DPReferencias;

    // "Análise de Vendas - " and the references filled, outermost first.
    static std::string Titulo(const cDPAnaliseVendasReferencias& r);

protected:
    // nivel: 1 primary (captions over the rows), 2 secondary, 3 tertiary.
    cLayoutAnaliseVendasNivel(std::string nome, int nivel);

    // True when the primary or the secondary reference is that one.
    bool Referencia(const char* nome) const;
    // The reference this layout lists.
    std::string ReferenciaDoNivel() const;

    void DataInitialize() override;
    void FetchData(bool& eof) override;
    void ReportEnd() override;
    // The next lower layout for the row's sub-level (levels 2 and 3).
    virtual std::shared_ptr<cLayoutAnaliseVendasNivel> NovoSubNivel() { return nullptr; }

private:
    void PreencheTotais();
    int nivel_;
    CursorChaveado cursor_;
};

class arAnaliseVendasPrimario : public cLayoutAnaliseVendasNivel {
public:
    arAnaliseVendasPrimario();
};

class arAnaliseVendasSecundario : public cLayoutAnaliseVendasNivel {
public:
    arAnaliseVendasSecundario();

protected:
    std::shared_ptr<cLayoutAnaliseVendasNivel> NovoSubNivel() override;
};

class arAnaliseVendasTerciario : public cLayoutAnaliseVendasNivel {
public:
    arAnaliseVendasTerciario();

protected:
    std::shared_ptr<cLayoutAnaliseVendasNivel> NovoSubNivel() override;
};

class arAnaliseVendas : public cLayoutRelatorio {
public:
    arAnaliseVendas();

    std::shared_ptr<cDPRelatorio> DPRelatorio;
    std::shared_ptr<cDPAnaliseVendasReferencias> DPReferencias;
    std::shared_ptr<cDPAnaliseVendasNivel> DPNivel;

private:
    void DataInitialize() override;
    void ReportEnd() override;
    // The level layout the references ask for, into subRelatorio.
    void GerarRelatorio();
};
