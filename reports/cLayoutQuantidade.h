#pragma once
// The base of the stock and production printouts the host asks for: the
// technical sheet, the production order with its shipping control, the
// inventory book, the raw-material forecast and the stock by grid. Each
// builds its own heading (never the frame's MontaCabecalho), prints every
// quantity and value through the quantity formatter ("##,###,##0.0000", a
// value that is no number as 0,0000) and places its child layouts anew for
// each row that needs one, so nothing of a row shows under the next.
//
//     auto itens = Coloca<ar_Itens>(Controle<rpt::SubReport>("SubItens"));
//     itens->colItens = etapa->ItensProducao();
//     Campo("Quantidade") = Qtd(item->Quantidade);

#include <reports/cLayoutRelatorio.h>

#include <report/Report.h>
#include <rt/Variant.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class cDPParametrosSistema;

// A column of a row layout: its caption in the heading, its box (named and
// bound after the field) in the detail.
struct ColunaQtd {
    const char* legenda;
    const char* campo;
    int left, width;
    rpt::Alignment alinhamento = rpt::Alignment::Left;
};

class cLayoutQuantidade : public cLayoutRelatorio {
public:
    // The quantity formatter's text of a value.
    static std::string Qtd(rt::Variant valor);
    // That text formatted again with one of the store's formats
    // (FormatoDecimalEstoque, FormatoDecimalCusto).
    static std::string Qtd(rt::Variant valor, const std::string& formatoLoja);

protected:
    using cLayoutRelatorio::cLayoutRelatorio;

    // The preview's export tools, "Email" last when asked; added once, so a
    // second run of the same object keeps one row of tools.
    void Ferramentas(bool comEmail);

    // A sub-report area of the section.
    static rpt::SubReport& Area(rpt::Section& s, const char* nome, int left, int top, int width);
    // A new child layout in the area, replacing what was there. The engine
    // prints a child from its own margins, so the child takes this layout's
    // left and right ones (and hands them on to its own children).
    template <class T, class... Args>
    std::shared_ptr<T> Coloca(rpt::SubReport& area, Args&&... args) {
        area.Report.reset();
        auto filho = rpt::New<T>(std::forward<Args>(args)...);
        filho->PageSettings.LeftMargin = PageSettings.LeftMargin;
        filho->PageSettings.RightMargin = PageSettings.RightMargin;
        area.Report = filho;
        return filho;
    }

    // A framed cell of a boxed heading: the caption (bold, small) over the
    // value, which is a label named `valor` or, with `campo`, a text box
    // bound to that field.
    static void Celula(rpt::Section& s, const char* nomeLegenda, const char* legenda, const char* valor, int left,
                       int top, int width, const char* campo = nullptr);
    static constexpr int AlturaCelula = 480;

    // The column captions ("lbl" + field, bold) on a row of the heading at
    // `top`, ruled under, and the boxes of the detail row; captions taller
    // than a line (`alturaLegenda`) wrap within their column.
    static void Colunas(rpt::Section& cabecalho, int top, rpt::Section& detalhe,
                        const std::vector<ColunaQtd>& colunas, int alturaLegenda = 220);
};
