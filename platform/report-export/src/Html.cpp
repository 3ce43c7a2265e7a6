// The HTML export: one UTF-8 file, a block per page the size of the sheet,
// each text, line, box, bar code and picture placed in pixels (twips / 15);
// lines and boxes as borders, pictures as data: URIs.
#include <reportexport/Export.h>

#include <charconv>
#include <cmath>
#include <fstream>

#include <report/Code128.h>
#include <report/Files.h>
#include <rt/Base64.h>

namespace rpt {

namespace {

// An inch has 1440 twips and 96 CSS pixels, hence 15.
constexpr double TwipsPerPixel = 15;

// A length for CSS: at most two decimals, a point as the separator
// whatever the regional settings.
std::string Number(double value) {
    char buf[32];
    // Unlike stream output, to_chars ignores the locale. The two fixed decimals guarantee a point,
    // where the trimming of zeros stops: 12.5 goes "12.50", "12.5", and 100 goes "100.00", "100.",
    // "100".
    auto r = std::to_chars(buf, buf + sizeof buf, std::round(value * 100) / 100, std::chars_format::fixed, 2);
    std::string s(buf, r.ptr);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// For example, 1000 twips give "66.67".
std::string Px(int twips) { return Number(twips / TwipsPerPixel); }

void Escape(std::ostream& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        switch (c) {
        case '&': out << "&amp;"; break;
        case '<': out << "&lt;"; break;
        case '>': out << "&gt;"; break;
        case '"': out << "&quot;"; break;
        case '\r':
            // Skips the LF of a CR LF pair, so that the pair makes one break and not two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out << "<br>";
            break;
        case '\n': out << "<br>"; break;
        default: out << c;
        }
    }
}

// The picture's type by its first bytes.
const char* MimeOf(const std::string& bytes) {
    // rfind with position 0 tests only the start of the data, without searching the rest.
    if (bytes.rfind("\x89PNG", 0) == 0) return "image/png";
    if (bytes.rfind("\xFF\xD8", 0) == 0) return "image/jpeg";
    if (bytes.rfind("GIF8", 0) == 0) return "image/gif";
    if (bytes.rfind("BM", 0) == 0) return "image/bmp";
    return "application/octet-stream";
}

void Box(std::ostream& out, int left, int top, int width, int height) {
    // Ends with a semicolon and leaves the style attribute open, so callers can add further
    // properties before closing it.
    out << "left:" << Px(left) << "px;top:" << Px(top) << "px;width:" << Px(width) << "px;height:" << Px(height) << "px;";
}

void WriteItem(std::ostream& out, const Document& doc, const Item& it) {
    switch (it.Kind) {
    case ItemKind::Text: {
        // The class carries the absolute position and keeps blanks as they are; the inline style
        // adds only what differs from item to item.
        out << "<div class=\"t\" style=\"";
        Box(out, it.Left, it.Top, it.Width, it.Height);
        out << "font-size:" << Number(it.Font.Size) << "pt;";
        if (it.Font.Bold) out << "font-weight:bold;";
        if (it.Font.Italic) out << "font-style:italic;";
        if (it.Font.Underline) out << "text-decoration:underline;";
        if (it.Alignment == Alignment::Right) out << "text-align:right;";
        if (it.Alignment == Alignment::Center) out << "text-align:center;";
        // Overrides the class's white-space:pre, so that long text wraps within the item's width.
        if (it.MultiLine) out << "white-space:normal;";
        out << "\">";
        Escape(out, it.Text);
        out << "</div>\n";
        break;
    }
    case ItemKind::Line: {
        // A border along the line's box: horizontal, vertical, or the box's
        // top edge for a slanted one.
        const bool vertical = it.Width == 0;
        out << "<div class=\"l\" style=\"";
        Box(out, it.Left, it.Top, vertical ? 0 : it.Width, vertical ? it.Height : 0);
        // A weight of 0 would give an invisible border, so one pixel is the least.
        out << (vertical ? "border-left" : "border-top") << ":" << std::max(1, it.LineWeight) << "px solid #000\"></div>\n";
        break;
    }
    case ItemKind::Box:
        out << "<div class=\"l\" style=\"";
        Box(out, it.Left, it.Top, it.Width, it.Height);
        // With border-box the border lies inside the item's size; otherwise each box would come
        // out two pixels larger both ways.
        out << "border:1px solid #000;box-sizing:border-box;";
        if (it.Shape == ShapeKind::Ellipse) out << "border-radius:50%;";
        if (it.Shape == ShapeKind::RoundRect) out << "border-radius:8px;";
        out << "\"></div>\n";
        break;
    case ItemKind::Picture:
        // An index outside the document's pictures draws nothing, and the rest of the page goes
        // on.
        if (it.Picture < 0 || it.Picture >= doc.PictureCount()) break;
        // The image has no class, so its absolute position is given here.
        out << "<img alt=\"\" style=\"position:absolute;";
        Box(out, it.Left, it.Top, it.Width, it.Height);
        out << "\" src=\"data:" << MimeOf(doc.PictureData(it.Picture)) << ";base64," << rt::Base64(doc.PictureData(it.Picture)) << "\">\n";
        break;
    case ItemKind::Barcode: {
        // The bars as blocks across the item's width, the text under them.
        const auto widths = Code128(it.Text);
        // The quiet zone is counted on both sides, so bars and blank margins together fill the
        // item's width. If they came to 100 modules, an item of 3000 twips would have 30 twips a
        // module, and a bar two modules wide would be 60 twips, or 4px.
        const int modules = Code128Width(widths) + 2 * Code128QuietZone;
        const double module = static_cast<double>(it.Width) / std::max(1, modules);
        // With a caption the bars take three quarters of the height: of 800 twips, 600 go to the
        // bars and 200 to the text.
        const int barHeight = it.ShowCaption ? it.Height * 3 / 4 : it.Height;
        // x stays fractional and is cut to whole twips only when a bar is placed, so the loss does
        // not add up along the code.
        double x = it.Left + Code128QuietZone * module;
        for (std::size_t k = 0; k < widths.size(); ++k) {
            // Widths alternate between bar and space, starting with a bar. Only the even ones are
            // drawn, but x must advance past both.
            if (k % 2 == 0) {
                out << "<div class=\"b\" style=\"";
                Box(out, static_cast<int>(x), it.Top, std::max(1, static_cast<int>(widths[k] * module)), barHeight);
                out << "\"></div>";
            }
            x += widths[k] * module;
        }
        out << "\n";
        if (it.ShowCaption) {
            out << "<div class=\"t\" style=\"";
            Box(out, it.Left, it.Top + barHeight, it.Width, it.Height - barHeight);
            out << "text-align:center\">";
            Escape(out, it.Text);
            out << "</div>\n";
        }
        break;
    }
    }
}

} // namespace

void ExportaHtml(const Document& doc, const std::filesystem::path& arquivo) {
    WriteReplacing(arquivo, [&](const std::filesystem::path& temporary) {
        std::ofstream out(temporary, std::ios::binary);
        // The return value is how this function reports success or failure to WriteReplacing.
        if (!out) return false;
        out << "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
        Escape(out, doc.Title());
        // The page is position:relative, so the items' absolute positions count from its own
        // corner. The page break puts each page on its own sheet when printed.
        out << "</title>\n<style>\n"
               "body{background:#808080;margin:0;padding:8px;font-family:Tahoma,'DejaVu Sans',sans-serif}\n"
               ".p{position:relative;background:#fff;margin:0 auto 8px auto;overflow:hidden;page-break-after:always}\n"
               ".t{position:absolute;white-space:pre;overflow:hidden;line-height:1.2}\n"
               ".l{position:absolute}\n.b{position:absolute;background:#000}\n"
               "</style>\n</head>\n<body>\n";
        // One Page object serves the whole loop and is refilled by Read.
        Page page;
        for (int i = 0; i < doc.PageCount(); ++i) {
            doc.Read(i, page);
            out << "<div class=\"p\" id=\"pagina" << page.Number << "\" style=\"width:" << Px(page.Width)
                << "px;height:" << Px(page.Height) << "px\">\n";
            for (const Item& it : page.Items) WriteItem(out, doc, it);
            out << "</div>\n";
        }
        out << "</body>\n</html>\n";
        // Closing writes out what is still buffered; testing the stream before that would miss an
        // error in the last part.
        out.close();
        return static_cast<bool>(out);
    });
}

} // namespace rpt
