#pragma once
// Where the ink of what a page prints lies, by the page check's own measure
// (reportqt::ItemInk): whether two columns of a line stand two blanks apart,
// each value under its heading, and whether a bar code, box, rule or picture
// keeps clear of what prints under it.

#include <report/Document.h>
#include <reportqt/Render.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace figuras {

// How far a drawn item keeps from the ink of the band under it.
constexpr int kFolgaDesenho = 40;

// A blank's advance in the font.
inline double Branco(const rpt::Font& f) { return reportqt::TextWidth(f, " "); }

inline std::string Nomeado(const rpt::Item& it) { return it.Control + " \"" + it.Text + "\""; }

// The pairs of texts of the page on one line (their tops nearer than half a
// box) whose ink stands less than two blanks of the larger of their faces apart,
// among the texts `conta` takes (a caption ending in ":" before its value
// aside), as "a \"x\" | b \"y\": gap twips".
inline std::vector<std::string> ColunasJuntas(const rpt::Page& p, const std::function<bool(const rpt::Item&)>& conta) {
    std::vector<const rpt::Item*> textos;
    for (const rpt::Item& it : p.Items)
        if (it.Kind == rpt::ItemKind::Text && !it.Text.empty() && it.Text.find_first_not_of(' ') != std::string::npos &&
            conta(it))
            textos.push_back(&it);
    std::vector<std::string> juntas;
    for (const rpt::Item* a : textos)
        for (const rpt::Item* b : textos) {
            // One line: their tops less than half the lower box apart.
            if (a == b || 2 * std::abs(a->Top - b->Top) >= std::min(a->Height, b->Height)) continue;
            const reportqt::InkExtent ta = reportqt::ItemInk(*a), tb = reportqt::ItemInk(*b);
            if (ta.Left > tb.Left || (ta.Left == tb.Left && a > b)) continue;  // each pair once, a first
            // A caption and the value after it read as one text.
            if (const auto fim = a->Text.find_last_not_of(' '); a->Text[fim] == ':' && ta.Right <= tb.Left) continue;
            const double folga = tb.Left - ta.Right;
            if (folga < 2 * std::max(Branco(a->Font), Branco(b->Font)))
                juntas.push_back(Nomeado(*a) + " | " + Nomeado(*b) + ": " + std::to_string(static_cast<int>(folga)));
        }
    return juntas;
}

// The items of the page that start below the top of a drawn item `desenha`
// takes and less than kFolgaDesenho under its bottom (those of its own band
// aside), as "bar \"x\" -> item \"y\": gap twips".
inline std::vector<std::string> DesenhosSemFolga(const rpt::Page& p, const std::function<bool(const rpt::Item&)>& desenha) {
    std::vector<std::string> faltas;
    for (const rpt::Item& d : p.Items) {
        if (d.Kind == rpt::ItemKind::Text || !desenha(d)) continue;
        const reportqt::InkExtent tinta = reportqt::ItemInk(d);
        if (tinta.Empty()) continue;
        const double topoDoDesenho = tinta.Top, fundo = tinta.Bottom;
        // The band that printed it: the last of its section's that holds it.
        double fimDaBanda = fundo;
        for (const rpt::Page::Band& b : p.BandsPrinted)
            if (b.Section == d.Section && b.Top <= topoDoDesenho + 1 && topoDoDesenho < b.Top + b.Height)
                fimDaBanda = b.Top + b.Height;
        for (const rpt::Item& i : p.Items) {
            if (&i == &d) continue;
            const reportqt::InkExtent dela = reportqt::ItemInk(i);
            if (dela.Empty()) continue;  // prints nothing
            const double topo = dela.Top;
            // Its own band's, beside or under it.
            if (i.Section == d.Section && i.Chain == d.Chain && topo < std::max(fundo, fimDaBanda)) continue;
            if (topo > topoDoDesenho && topo < fundo + kFolgaDesenho)
                faltas.push_back(Nomeado(d) + " -> " + Nomeado(i) + ": " + std::to_string(static_cast<int>(topo - fundo)));
        }
    }
    return faltas;
}

} // namespace figuras
