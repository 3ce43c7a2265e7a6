/*
 * Formats quantities as text and places the framed cells, column rows and sub-report areas of the
 * layouts derived from this class. Both Qtd overloads go through fValidaValorQuantidade, so a
 * value is normalised the same way whichever is called. The placing methods compose Rotulo, Caixa,
 * Linha and Moldura and only ever raise a section's height.
 */
#include <reports/cLayoutQuantidade.h>

#include <core/cUtlGeral.h>
#include <domain/empresa/cDPParametrosSistema.h>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>

#include <algorithm>

std::string cLayoutQuantidade::Qtd(rt::Variant valor) {
    return rt::CStr(cUtlGeral().fValidaValorQuantidade(valor));
}

std::string cLayoutQuantidade::Qtd(rt::Variant valor, const std::string& formatoLoja) {
    // The store's format works on the text the other overload returns, not on the raw value, so
    // decimals dropped there cannot come back.
    return rt::Format(rt::Variant(Qtd(std::move(valor))), formatoLoja);
}

void cLayoutQuantidade::Ferramentas(bool comEmail) {
    for (const char* ferramenta : {"Gerar PDF", "Gerar Excel", "Gerar Texto", "Gerar RTF", "Email"}) {
        // Without e-mail the tool is just not added; one that an earlier call added stays.
        if (!comEmail && std::string_view(ferramenta) == "Email") continue;
        if (std::find(Tools().begin(), Tools().end(), ferramenta) == Tools().end()) AddTool(ferramenta);
    }
}

rpt::SubReport& cLayoutQuantidade::Area(rpt::Section& s, const char* nome, int left, int top, int width) {
    auto& sub = s.Add<rpt::SubReport>(nome);
    sub.Left = left;
    sub.Top = top;
    sub.Width = width;
    sub.Height = 20;
    return sub;
}

void cLayoutQuantidade::Celula(rpt::Section& s, const char* nomeLegenda, const char* legenda, const char* valor,
                               int left, int top, int width, const char* campo) {
    Moldura(s, std::string("shp") + nomeLegenda, left, top, width, AlturaCelula);
    // A capital's accent stands above the caption's box: 60 twips under the
    // frame's top keeps it a clear pixel under the frame's rule ("NÚMERO").
    Rotulo(s, nomeLegenda, legenda, left + 40, top + 60, width - 80, 160, rpt::Alignment::Left, true).Font.Size = 6;
    // Caixa binds the box to its own name, valor, so the binding is replaced by campo here while
    // the name stays.
    if (campo)
        Caixa(s, valor, left + 40, top + 220, width - 80).DataField = campo;
    else
        Rotulo(s, valor, "", left + 40, top + 220, width - 80);
}

void cLayoutQuantidade::Colunas(rpt::Section& cabecalho, int top, rpt::Section& detalhe,
                                const std::vector<ColunaQtd>& colunas, int alturaLegenda) {
    int direita = 0;
    for (const ColunaQtd& c : colunas) {
        Rotulo(cabecalho, std::string("lbl") + c.campo, c.legenda, c.left, top, c.width, alturaLegenda, c.alinhamento,
               true)
            .WordWrap = alturaLegenda > 220;
        Caixa(detalhe, c.campo, c.left, 20, c.width, {}, c.alinhamento, 220);
        // The furthest right edge, not the last column's, ends the rule, so the columns may come
        // in any order.
        direita = std::max(direita, c.left + c.width);
    }
    Linha(cabecalho, std::string("lin") + cabecalho.Name, top + alturaLegenda + 10, 0, direita);
    cabecalho.Height = std::max(cabecalho.Height, top + alturaLegenda + 40);
    detalhe.Height = std::max(detalhe.Height, 260);
}
