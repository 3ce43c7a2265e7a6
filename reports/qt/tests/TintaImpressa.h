#pragma once
// Where the ink of what a page prints lies, measured with the faces the page
// painter draws with: whether two columns of a line stand two blanks apart,
// each value under its heading, and whether a bar code, box, rule or picture
// keeps clear of what prints under it.

#include <report/Document.h>
#include <uiqt/Platform.h>

#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace figuras {

// How far a drawn item keeps from the ink of the band under it.
constexpr int kFolgaDesenho = 40;

inline QRawFont FaceDe(const rpt::Font& f) {
    const std::string familia = f.Name == "Tahoma" && !uiqt::TahomaFamily().empty() ? uiqt::TahomaFamily() : f.Name;
    QFont font(QString::fromStdString(familia));
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    font.setPixelSize(std::max(1, static_cast<int>(f.Size * 20)));
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(f.Size * 20);
    return raw;
}

// The advance of the text in the font, in twips (its first line).
inline double LarguraImpressa(const rpt::Font& f, const std::string& texto) {
    QString s = QString::fromUtf8(texto.data(), static_cast<int>(texto.size()));
    if (const auto nl = s.indexOf(QLatin1Char('\n')); nl >= 0) s.truncate(nl);
    s.remove(QLatin1Char('\r'));
    const QRawFont raw = FaceDe(f);
    QVector<quint32> glifos = raw.glyphIndexesForString(s);
    QVector<QPointF> avancos(glifos.size());
    raw.advancesForGlyphIndexes(glifos.constData(), avancos.data(), static_cast<int>(glifos.size()),
                                QRawFont::UseDesignMetrics);
    double w = 0;
    for (const QPointF& a : avancos) w += a.x();
    return w;
}

inline double Branco(const rpt::Font& f) { return LarguraImpressa(f, " "); }

struct Tinta {
    double esquerda = 0, direita = 0;
};

// The widest line of a text wrapped at its blanks in its box's width.
inline double LarguraQuebrada(const rpt::Item& it) {
    double maior = 0, linha = 0;
    const double branco = Branco(it.Font);
    std::string::size_type i = 0;
    while (i <= it.Text.size()) {
        const auto fim = std::min(it.Text.find(' ', i), it.Text.size());
        const double palavra = LarguraImpressa(it.Font, it.Text.substr(i, fim - i));
        if (linha > 0 && linha + branco + palavra > it.Width) {
            maior = std::max(maior, linha);
            linha = palavra;
        } else {
            linha += (linha > 0 ? branco : 0) + palavra;
        }
        i = fim + 1;
    }
    return std::min<double>(std::max(maior, linha), it.Width);
}

// Where a text's ink lies across its line: aligned in its box as the painter
// places it, and inside the box when it does not fit (clipped, or wrapped at
// its blanks).
inline Tinta TintaDe(const rpt::Item& it) {
    double w = LarguraImpressa(it.Font, it.Text);
    w = w > it.Width && it.MultiLine ? LarguraQuebrada(it) : std::min<double>(w, it.Width);
    switch (it.Alignment) {
    case rpt::Alignment::Right: return {it.Left + it.Width - w, static_cast<double>(it.Left + it.Width)};
    case rpt::Alignment::Center: return {it.Left + (it.Width - w) / 2, it.Left + (it.Width + w) / 2};
    default: return {static_cast<double>(it.Left), it.Left + w};
    }
}

inline std::string Nomeado(const rpt::Item& it) { return it.Control + " \"" + it.Text + "\""; }

// The pairs of texts of the page on one line (their tops nearer than half a
// box)
// whose ink stands less than two blanks of the larger of their faces apart,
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
            const Tinta ta = TintaDe(*a), tb = TintaDe(*b);
            if (ta.esquerda > tb.esquerda || (ta.esquerda == tb.esquerda && a > b)) continue;  // each pair once, a first
            // A caption and the value after it read as one text.
            if (const auto fim = a->Text.find_last_not_of(' '); a->Text[fim] == ':' && ta.direita <= tb.esquerda) continue;
            const double folga = tb.esquerda - ta.direita;
            if (folga < 2 * std::max(Branco(a->Font), Branco(b->Font)))
                juntas.push_back(Nomeado(*a) + " | " + Nomeado(*b) + ": " + std::to_string(static_cast<int>(folga)));
        }
    return juntas;
}

// Where an item's ink starts and ends down the page: a text's highest glyph,
// a bar code's or picture's box, a rule's ends and a box's outline with half their
// stroke (a pixel: 15 twips, and the rule's weight in pixels) either side.
inline double TracoDe(const rpt::Item& it) {
    return it.Kind == rpt::ItemKind::Line ? std::max(1, it.LineWeight) * 15.0 : it.Kind == rpt::ItemKind::Box ? 15.0 : 0;
}
inline double TopoDe(const rpt::Item& it) {
    if (it.Kind == rpt::ItemKind::Text) {
        // A text's first line, from its baseline (the face's ascent under the
        // box's top) up to its highest glyph.
        QString s = QString::fromUtf8(it.Text.data(), static_cast<int>(it.Text.size()));
        const QRawFont raw = FaceDe(it.Font);
        double alto = 0;
        for (const quint32 g : raw.glyphIndexesForString(s.left(s.indexOf(QLatin1Char('\n')))))
            alto = std::max(alto, -raw.boundingRect(g).top());
        return it.Top + raw.ascent() - alto;
    }
    return (it.Kind == rpt::ItemKind::Line ? std::min(it.Y1, it.Y2) : it.Top) - TracoDe(it) / 2;
}
inline double FundoDe(const rpt::Item& it) {
    return (it.Kind == rpt::ItemKind::Line ? std::max(it.Y1, it.Y2) : it.Top + it.Height) + TracoDe(it) / 2;
}

// The items of the page that start below the top of a drawn item `desenha`
// takes and less than kFolgaDesenho under its bottom (those of its own band
// aside), as "bar \"x\" -> item \"y\": gap twips".
inline std::vector<std::string> DesenhosSemFolga(const rpt::Page& p, const std::function<bool(const rpt::Item&)>& desenha) {
    std::vector<std::string> faltas;
    for (const rpt::Item& d : p.Items) {
        if (d.Kind == rpt::ItemKind::Text || !desenha(d)) continue;
        const double fundo = FundoDe(d);
        // The band that printed it: the last of its section's that holds it.
        double fimDaBanda = fundo;
        for (const rpt::Page::Band& b : p.BandsPrinted)
            if (b.Section == d.Section && b.Top <= TopoDe(d) + 1 && TopoDe(d) < b.Top + b.Height)
                fimDaBanda = b.Top + b.Height;
        for (const rpt::Item& i : p.Items) {
            if (&i == &d || (i.Kind == rpt::ItemKind::Text && i.Text.empty())) continue;
            const double topo = TopoDe(i);
            // Its own band's, beside or under it.
            if (i.Section == d.Section && i.Chain == d.Chain && topo < std::max(fundo, fimDaBanda)) continue;
            if (topo > TopoDe(d) && topo < fundo + kFolgaDesenho)
                faltas.push_back(Nomeado(d) + " -> " + Nomeado(i) + ": " + std::to_string(static_cast<int>(topo - fundo)));
        }
    }
    return faltas;
}

} // namespace figuras
