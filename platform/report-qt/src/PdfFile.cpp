// The PDF writer: each page's content is written straight from its items
// (text as glyph strings of the embedded fonts, one string per line of
// text), deflated by libdeflate on a second thread and written out while the
// next page is laid out. What stays in memory for the whole document is
// small and does not grow with the pages' content: a file offset per object,
// an object number per page, the glyphs used of each font (their subsets are
// embedded at the end).
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <libdeflate.h>
#include <map>
#include <mutex>
#include <thread>

#include "Painting.h"

namespace reportqt {

namespace {

// Numbers of the content, to a tenth of a twip.
void Num(std::string& out, double v) {
    // Rounded to tenths as a whole number, so -12.34 becomes -123 and prints as "-12.3 ". The sign
    // is taken off first because -3 / 10 is 0 and -0.3 would lose its minus; a value that rounds
    // to zero prints as plain "0 ". The trailing space separates it from whatever the caller
    // appends next.
    long long tenths = std::llround(v * 10);
    if (tenths < 0) {
        out += '-';
        tenths = -tenths;
    }
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, tenths / 10).ptr;
    out.append(buf, end);
    if (tenths % 10) {
        out += '.';
        out += static_cast<char>('0' + tenths % 10);
    }
    out += ' ';
}

// Unlike Num, leaves no space behind; the caller adds whatever separator the syntax needs.
void Int(std::string& out, long long v) {
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// An indirect reference, such as "12 0 R". The generation is 0 because Emit writes each object
// under that generation.
std::string Ref(int object) {
    std::string s;
    Int(s, object);
    s += " 0 R";
    return s;
}

// Exactly four digits, as the two-byte codes of the pages and of the CMap need: 0x1A3 gives
// "01A3". Bits above the sixteenth are dropped.
void Hex4(std::string& out, unsigned v) {
    static const char digits[] = "0123456789ABCDEF";
    out += digits[(v >> 12) & 0xF];
    out += digits[(v >> 8) & 0xF];
    out += digits[(v >> 4) & 0xF];
    out += digits[v & 0xF];
}

// ---- objects, written in order by a second thread ----

struct Object {
    int number = 0;
    // For a stream, the bare entries, since Emit puts the << >> around them; for any other object,
    // the whole body with its own brackets.
    std::string dict;  // without the stream's /Length and /Filter
    std::string data;
    bool stream = false;
};

// Until Finish has joined the worker, the file, the offsets, the position and the failure flag
// belong to the worker, and the caller may use only New, Count and Put. After it they belong to
// the caller, who then uses Emit and Write. That handover is why only the queue and done_ are
// guarded by the mutex.
class Objects {
public:
    // The header goes out before the thread starts, so position_ already stands past its 15 bytes
    // and no lock is needed. Its bytes above 127 mark the file as binary for programs that would
    // otherwise treat it as text.
    explicit Objects(std::FILE* file) : file_(file), compressor_(libdeflate_alloc_compressor(6)) {
        Write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
        worker_ = std::thread([this] { Work(); });
    }
    // Also runs when the layout throws: what was queued is still written and the thread joined, so
    // the file must stay open until this object is gone.
    ~Objects() {
        Finish();
        libdeflate_free_compressor(compressor_);
    }
    // A number may be given out long before its object is written, which lets pages refer to the
    // page tree and the resources that come last. Counting starts at 1, as number 0 heads the free
    // list of the cross-reference table.
    int New() { return ++count_; }
    int Count() const { return count_; }

    // Queued; waits while a few objects are already waiting, so the pages
    // in memory stay a handful whatever the document's length.
    void Put(Object&& o) {
        // Blocks the layout while four objects wait; the worker may hold a fifth that it is
        // compressing. Nothing may be put after Finish, as no thread would take it out.
        std::unique_lock lock(mutex_);
        roomy_.wait(lock, [&] { return queue_.size() < 4; });
        queue_.push_back(std::move(o));
        ready_.notify_one();
    }
    // Every queued object written; after it, Emit writes on this thread.
    void Finish() {
        // A second call, such as the destructor's after an explicit one, finds the thread already
        // joined and does nothing.
        if (!worker_.joinable()) return;
        {
            // Set under the lock so that the worker cannot check its condition, miss the change
            // and then sleep through the notification.
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        ready_.notify_one();
        worker_.join();
    }
    void Emit(const Object& o) {
        // Objects come in any order of number, so the table grows to the highest one met. The
        // offset is taken before anything is written, since it must point at the "N 0 obj" line.
        if (o.number >= static_cast<int>(offsets_.size())) offsets_.resize(o.number + 1, 0);
        offsets_[o.number] = position_;
        std::string head;
        Int(head, o.number);
        head += " 0 obj\n";
        if (!o.stream) {
            head += o.dict;
            head += "\nendobj\n";
            Write(head);
            return;
        }
        // The bound is the most the compressed data can take, so the output fits. The buffer only
        // grows and is reused from one stream to the next. The zlib form is used because
        // FlateDecode expects that wrapper around the deflated data.
        const std::size_t bound = libdeflate_zlib_compress_bound(compressor_, o.data.size());
        if (packed_.size() < bound) packed_.resize(bound);
        const std::size_t length = libdeflate_zlib_compress(compressor_, o.data.data(), o.data.size(), packed_.data(), packed_.size());
        if (length == 0) failed_ = true;
        head += "<<";
        head += o.dict;
        head += "/Length ";
        // The compressed length, without the line break that precedes endstream.
        Int(head, static_cast<long long>(length));
        head += "/Filter/FlateDecode>>\nstream\n";
        Write(head);
        Write(std::string_view(packed_.data(), length));
        Write("\nendstream\nendobj\n");
    }
    // A short write only raises the flag and the writing goes on; WriteOwnPdf looks at Failed
    // once, at the end.
    void Write(std::string_view bytes) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
        position_ += static_cast<long>(bytes.size());
    }
    long Position() const { return position_; }
    long Offset(int object) const { return object < static_cast<int>(offsets_.size()) ? offsets_[object] : 0; }
    bool Failed() const { return failed_; }

private:
    void Work() {
        for (;;) {
            Object o;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [&] { return !queue_.empty() || done_; });
                // Reached with an empty queue only when done_ is set, so objects still waiting
                // when Finish is called are written before the thread ends.
                if (queue_.empty()) return;
                o = std::move(queue_.front());
                queue_.pop_front();
            }
            // The lock is already released here, so the layout can queue the next page while Emit
            // compresses this one.
            roomy_.notify_one();
            Emit(o);
        }
    }

    std::FILE* file_;
    libdeflate_compressor* compressor_;
    std::vector<char> packed_;
    std::vector<long> offsets_;
    long position_ = 0;
    bool failed_ = false;
    int count_ = 0;
    std::mutex mutex_;
    std::condition_variable ready_, roomy_;
    std::deque<Object> queue_;
    bool done_ = false;
    std::thread worker_;
};

// ---- fonts: TrueType subsets, glyph numbers kept ----

struct Unsupported {};

// Big-endian, as font files store their numbers. A read past the end gives 0 rather than failing,
// so a cut table reads as zeros; offsets must not be negative.
quint16 U16(const QByteArray& b, qsizetype at) {
    if (at + 2 > b.size()) return 0;
    return static_cast<quint16>((static_cast<uchar>(b[at]) << 8) | static_cast<uchar>(b[at + 1]));
}
qint16 S16(const QByteArray& b, qsizetype at) { return static_cast<qint16>(U16(b, at)); }
quint32 U32(const QByteArray& b, qsizetype at) { return (static_cast<quint32>(U16(b, at)) << 16) | U16(b, at + 2); }
void Put16(std::string& s, unsigned v) {
    s += static_cast<char>((v >> 8) & 0xFF);
    s += static_cast<char>(v & 0xFF);
}
void Put32(std::string& s, quint32 v) {
    Put16(s, v >> 16);
    Put16(s, v & 0xFFFF);
}

// One embedded font (a font file's face; every size of it shares it).
struct Font {
    // The object number of the Type0 font, which doubles as its name on the pages: object 12 is
    // /F12.
    int resource = 0;  // /F<resource>
    QRawFont raw;
    QByteArray head, hhea, maxp, hmtx, loca, glyf;
    // metrics counts the full entries of hmtx, which may be fewer than the glyphs.
    int glyphs = 0, metrics = 0, unitsPerEm = 1000;
    bool longOffsets = false;
    // By glyph number: marked by PdfSurface::Glyphs as text is written, then extended by Close
    // with the parts of composite glyphs.
    std::vector<bool> used;
    std::map<quint32, char16_t> text;  // glyph -> the character it shows

    explicit Font(const QRawFont& r) : raw(r) {
        head = raw.fontTable("head");
        hhea = raw.fontTable("hhea");
        maxp = raw.fontTable("maxp");
        hmtx = raw.fontTable("hmtx");
        loca = raw.fontTable("loca");
        glyf = raw.fontTable("glyf");
        // The sizes cover the fields read below: the loca format at byte 50 of head, the metrics
        // count at 34 of hhea and the glyph count at 4 of maxp. A font with PostScript outlines
        // has no glyf or loca table and ends here too.
        if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || hmtx.isEmpty() || loca.isEmpty() || glyf.isEmpty())
            throw Unsupported{};
        // At least 1, because Advance divides by it.
        unitsPerEm = std::max<int>(1, U16(head, 18));
        longOffsets = S16(head, 50) == 1;
        glyphs = U16(maxp, 4);
        // At least 1, so that the last entry's index in Advance is never negative.
        metrics = std::max<int>(1, U16(hhea, 34));
        used.assign(glyphs, false);
        used[0] = glyphs > 0;
    }
    // The advance in thousandths of the size.
    double Advance(quint32 g) const {
        // Glyphs beyond the last full entry share its advance: with 3 entries, glyph 10 reads
        // entry 2, at byte 8. An advance of 1229 in a font of 2048 units per em gives about 600.1.
        int i = std::min<int>(static_cast<int>(g), metrics - 1);
        return U16(hmtx, i * 4) * 1000.0 / unitsPerEm;
    }
    // Where the outline of a glyph starts and ends in glyf. The short format stores half the
    // offset, hence the doubling: 0x0100 means byte 512. The end is the next glyph's start, which
    // works for the last glyph because loca has one entry more than there are glyphs.
    std::pair<quint32, quint32> Span(int g) const {
        if (longOffsets) return {U32(loca, g * 4), U32(loca, g * 4 + 4)};
        return {U16(loca, g * 2) * 2u, U16(loca, g * 2 + 2) * 2u};
    }
    // The glyphs a composite glyph is drawn from go with it.
    void Close() {
        // A list of glyphs still to look into, since a component may itself be composite. Each
        // glyph enters it once, when it becomes used, so components that refer to each other
        // cannot loop.
        std::vector<int> pending;
        for (int g = 0; g < glyphs; ++g)
            if (used[g]) pending.push_back(g);
        while (!pending.empty()) {
            int g = pending.back();
            pending.pop_back();
            auto [from, to] = Span(g);
            // An outline starts with a 10-byte header whose first number, the contour count, is
            // negative for a composite glyph. Simple, empty and out-of-range outlines have no
            // components to follow.
            if (to <= from + 10 || to > static_cast<quint32>(glyf.size()) || S16(glyf, from) >= 0) continue;
            qsizetype at = from + 10;
            for (;;) {
                quint16 flags = U16(glyf, at), component = U16(glyf, at + 2);
                // The flags tell how long the record is: two offsets of a word or a byte each,
                // then a single scale, two scales or a 2x2 matrix. Flags 0x0021 mean word offsets
                // and another component, so the next record is 8 bytes on.
                at += 4 + ((flags & 0x0001) ? 4 : 2);
                if (flags & 0x0008) at += 2;
                else if (flags & 0x0040) at += 4;
                else if (flags & 0x0080) at += 8;
                if (component < glyphs && !used[component]) {
                    used[component] = true;
                    pending.push_back(component);
                }
                // Bit 0x0020 announces another component; the check against the end stops a record
                // list that runs out of its outline.
                if (!(flags & 0x0020) || at >= to) break;
            }
        }
    }
    // The font file with the outlines of the glyphs used only; the others
    // are left empty, so the glyph numbers of the pages stay valid.
    std::string Subset() {
        // Marks the components as used before any outline is copied. WriteFonts lists the widths
        // after this call, so the components get theirs too.
        Close();
        std::string outlines, offsets;
        for (int g = 0; g < glyphs; ++g) {
            // Written for unused glyphs as well, which makes their start equal the next one's and
            // so their outline empty. If glyph 0 takes 60 bytes and 1 and 2 are unused, the
            // offsets begin 0, 60, 60, 60.
            Put32(offsets, static_cast<quint32>(outlines.size()));
            if (!used[g]) continue;
            auto [from, to] = Span(g);
            if (to > from && to <= static_cast<quint32>(glyf.size())) outlines.append(glyf.constData() + from, to - from);
            while (outlines.size() % 4) outlines += '\0';
        }
        // The extra last entry, which gives the last glyph its end.
        Put32(offsets, static_cast<quint32>(outlines.size()));
        std::string header(head.constData(), head.size());
        for (int i = 8; i < 12; ++i) header[i] = 0;  // checkSumAdjustment
        header[50] = 0;
        header[51] = 1;  // long offsets
        // The map keeps the tags in byte order, the order the table directory must have.
        std::map<std::string, std::string> tables = {
            {"head", header},
            {"hhea", std::string(hhea.constData(), hhea.size())},
            {"maxp", std::string(maxp.constData(), maxp.size())},
            {"hmtx", std::string(hmtx.constData(), hmtx.size())},
            {"loca", offsets},
            {"glyf", outlines},
        };
        // The first three hold the values and programs that the glyphs' hinting instructions rely
        // on. No cmap is needed, as the pages give glyph numbers and not characters.
        for (const char* tag : {"cvt ", "fpgm", "prep", "OS/2"}) {
            QByteArray t = raw.fontTable(tag);
            if (!t.isEmpty()) tables[tag] = std::string(t.constData(), t.size());
        }
        const unsigned n = static_cast<unsigned>(tables.size());
        // The largest power of two within the table count and its logarithm, for the directory's
        // binary search fields: 10 tables give 8 and 3, written as 128, 3 and 32.
        unsigned power = 1, log = 0;
        while (power * 2 <= n) {
            power *= 2;
            ++log;
        }
        std::string file;
        Put32(file, 0x00010000);
        Put16(file, n);
        Put16(file, power * 16);
        Put16(file, log);
        Put16(file, n * 16 - power * 16);
        // The tables start after the 12-byte header and 16 bytes of directory per table, at byte
        // 172 with 10 tables; offsets count from the start of the file.
        quint32 at = 12 + 16 * n;
        std::string body;
        for (auto& [tag, data] : tables) {
            while (data.size() % 4) data += '\0';
            // The table's big-endian 32-bit words added up, wrapping on overflow. The padding
            // above lets the loop read four bytes at a time without running past the end.
            quint32 sum = 0;
            for (std::size_t i = 0; i < data.size(); i += 4)
                sum += (static_cast<quint32>(static_cast<uchar>(data[i])) << 24) | (static_cast<uchar>(data[i + 1]) << 16) |
                       (static_cast<uchar>(data[i + 2]) << 8) | static_cast<uchar>(data[i + 3]);
            file += tag;
            Put32(file, sum);
            Put32(file, at + static_cast<quint32>(body.size()));
            Put32(file, static_cast<quint32>(data.size()));
            body += data;
        }
        return file + body;
    }
    std::string Name() const {
        // Gives names like ABCDEF+OpenSans-Bold: spaces are dropped and bytes a PDF name cannot
        // hold as they are become # and two digits, so an é, two bytes in UTF-8, turns into
        // #C3#A9.
        QString style = raw.styleName();
        QString name = raw.familyName();
        if (!style.isEmpty() && style != QLatin1String("Regular") && style != QLatin1String("Book") && style != QLatin1String("Normal"))
            name += QLatin1Char('-') + style;
        std::string out;
        for (char c : name.toUtf8().toStdString()) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (u <= ' ' || u >= 0x7F || std::strchr("()<>[]{}/%#", c)) {
                if (u == ' ') continue;
                static const char digits[] = "0123456789ABCDEF";
                out += '#';
                out += digits[u >> 4];
                out += digits[u & 0xF];
            } else {
                out += c;
            }
        }
        // Six letters tell subsets of one font apart.
        unsigned long long hash = 1469598103934665603ull;
        // Hashes the numbers of the glyphs used, so the same set gives the same letters. The
        // result depends on when it is called: Subset may add glyphs, so the name has to be taken
        // once and reused.
        for (int g = 0; g < glyphs; ++g)
            if (used[g]) hash = (hash ^ static_cast<unsigned>(g)) * 1099511628211ull;
        std::string tag;
        for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
        return tag + '+' + out;
    }
};

// How a face of the layout prints: its embedded font, its size, and the
// bold or slant the font file itself lacks, drawn.
struct Printing {
    // Owned by the surface's fonts_ and shared by the faces that differ only in size.
    Font* font = nullptr;
    double size = 0;  // twips
    bool emboldened = false, slanted = false;
};

// The table that lets a viewer search and copy the text, since the pages hold glyph numbers and
// not characters.
std::string ToUnicode(const Font& f) {
    std::string s =
        "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
        "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    auto it = f.text.begin();
    while (it != f.text.end()) {
        // A CMap block may hold at most 100 entries, so 250 glyphs go out as blocks of 100, 100
        // and 50.
        std::size_t n = std::min<std::size_t>(100, std::distance(it, f.text.end()));
        Int(s, static_cast<long long>(n));
        s += " beginbfchar\n";
        for (std::size_t i = 0; i < n; ++i, ++it) {
            s += '<';
            Hex4(s, it->first);
            s += "><";
            Hex4(s, it->second);
            s += ">\n";
        }
        s += "endbfchar\n";
    }
    s += "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
    return s;
}

// ---- one page's content ----

class PdfSurface : public Surface {
public:
    PdfSurface(Objects& objects, const rpt::Document& doc) : objects_(objects), doc_(doc) {}

    // The matrix lets the rest of the page be written in twips from the top left: 0.05 makes
    // points of them and the minus turns the y axis down. On a page 16838 twips high, y = 1440
    // lands at 841.9 - 72 = 769.9 points. Each page starts with fresh graphics settings in the
    // viewer, so state_ goes back to its defaults with it.
    void Begin(const rpt::Page& page) {
        content_.clear();
        content_ += "0.05 0 0 -0.05 0 ";
        Num(content_, page.Height / 20.0);
        content_ += "cm 2 J 2 j\n";
        state_ = {};
    }
    std::string& Content() { return content_; }

    void Glyphs(Face& face, const QList<quint32>& glyphs, const QList<QPointF>& positions, int32_t color) override {
        Printing& p = PrintingOf(face);
        Font& f = *p.font;
        // Set before the text object opens, and kept in state_ for the next text in the same
        // colour.
        FillColor(color);
        content_ += "BT/F";
        Int(content_, f.resource);
        content_ += ' ';
        Num(content_, p.size);
        content_ += "Tf ";
        if (p.emboldened) {  // outlined as well as filled, in the text's colour
            content_ += "2 Tr ";
            // A thirtieth of the size, 8 twips for a 240-twip face. It goes through Width, so a
            // following Line knows the pen has changed.
            Width(p.size / 30);
            if (color != 0) {
                Rgb(content_, color);
                content_ += "RG ";
            }
        }
        bool open = false;
        double x = 0, y = 0;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            // A number the font does not have would index past used, so glyph 0 is drawn in its
            // place.
            const quint32 g = glyphs[i] < static_cast<quint32>(f.glyphs) ? glyphs[i] : 0;
            const QPointF at = positions[i];
            // A new string starts only where the glyph is not where the viewer's own advance would
            // put it. At size 200 an advance of 600 is 120 twips, so after a glyph at 500 one at
            // 620 joins the string and one at 621 starts another. x adds up the font's advances,
            // so small differences accumulate until they pass the tolerance and the position is
            // stated again.
            if (!open || std::abs(at.y() - y) > 0.01 || std::abs(at.x() - x) > 0.05) {
                if (open) content_ += ">Tj ";
                // The -1 turns the glyphs upright again, as the page's matrix flips the y axis.
                // The 0.3 makes the slant: a point 100 above the baseline moves 30 to the right.
                content_ += p.slanted ? "1 0 0.3 -1 " : "1 0 0 -1 ";
                Num(content_, at.x());
                Num(content_, at.y());
                content_ += "Tm<";
                open = true;
                x = at.x();
                y = at.y();
            }
            Hex4(content_, g);
            // What is marked here decides which outlines and widths are embedded at the end.
            f.used[g] = true;
            x += f.Advance(g) * p.size / 1000;
        }
        if (open) content_ += ">Tj";
        // Neither the text mode nor the stroke colour is kept in state_, so both are put back
        // here; otherwise later texts would be outlined and later lines would take this text's
        // colour.
        if (p.emboldened) {
            content_ += " 0 Tr";
            if (color != 0) content_ += " 0 G";
        }
        content_ += " ET\n";
    }
    void Line(QPointF from, QPointF to, qreal width) override {
        Width(width);
        Num(content_, from.x());
        Num(content_, from.y());
        content_ += "m ";
        Num(content_, to.x());
        Num(content_, to.y());
        content_ += "l S\n";
    }
    void Outline(const QRectF& r, rpt::ShapeKind shape, qreal width) override {
        Width(width);
        if (shape == rpt::ShapeKind::Rectangle) {
            Rect(r);
            content_ += "S\n";
            return;
        }
        // Quarter circles as Bézier curves; a rounded rectangle's corners
        // are 10% of half its sides, as the screens draw them.
        const double k = 0.5522847498;
        // A rounded rectangle of 1000 by 400 gets corners 50 wide and 20 high. For an ellipse the
        // radii are half the sides, so the straight stretches below shrink to nothing and the same
        // path serves both shapes.
        const double rx = shape == rpt::ShapeKind::Ellipse ? r.width() / 2 : r.width() * 0.05;
        const double ry = shape == rpt::ShapeKind::Ellipse ? r.height() / 2 : r.height() * 0.05;
        const double l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
        auto point = [&](double x, double y) {
            Num(content_, x);
            Num(content_, y);
        };
        auto curve = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
            point(x1, y1);
            point(x2, y2);
            point(x3, y3);
            content_ += "c ";
        };
        point(l + rx, t);
        content_ += "m ";
        point(rt - rx, t);
        content_ += "l ";
        curve(rt - rx + k * rx, t, rt, t + ry - k * ry, rt, t + ry);
        point(rt, b - ry);
        content_ += "l ";
        curve(rt, b - ry + k * ry, rt - rx + k * rx, b, rt - rx, b);
        point(l + rx, b);
        content_ += "l ";
        curve(l + rx - k * rx, b, l, b - ry + k * ry, l, b - ry);
        point(l, t + ry);
        content_ += "l ";
        curve(l, t + ry - k * ry, l + rx - k * rx, t, l + rx, t);
        // The path is closed before it is stroked, so its ends meet in a join and not in two caps.
        content_ += "h S\n";
    }
    void Fill(const QRectF& r) override {
        // The last text may have left another colour.
        FillColor(0);
        Rect(r);
        content_ += "f\n";
    }
    void Clip(const QRectF& r) override {
        // The viewer forgets on Q every setting made since q, so the record of them is saved and
        // restored along with it. Otherwise a width set inside the clip would be taken as still in
        // force and Width would leave out an operator that is needed.
        saved_.push_back(state_);
        content_ += "q ";
        Rect(r);
        content_ += "W n\n";
    }
    void Unclip() override {
        content_ += "Q\n";
        if (!saved_.empty()) {
            state_ = saved_.back();
            saved_.pop_back();
        }
    }
    void Picture(const QRectF& r, int picture) override {
        auto found = pictures_.find(picture);
        // Written on first use and found here afterwards, including the 0 of an unreadable
        // picture, which is then not decoded again. Its objects go through the queue, so pictures
        // must be drawn before Finish.
        if (found == pictures_.end()) found = pictures_.emplace(picture, WritePicture(picture)).first;
        if (found->second == 0) return;  // not a picture that can be read: nothing prints, as on the screen
        content_ += "q ";
        // An image fills the unit square with its top at y = 1. The negative height makes up for
        // the flipped page: in a box from 100 to 150, y = 1 lands at 150 - 50 = 100, the top.
        Num(content_, r.width());
        content_ += "0 0 ";
        Num(content_, -r.height());
        Num(content_, r.left());
        Num(content_, r.bottom());
        content_ += "cm/Im";
        Int(content_, found->second);
        content_ += " Do Q\n";
    }

    // The fonts, the shared resources and what the pages point at, once
    // every page is out.
    void WriteFonts(const PageLayout& layout, int resources) {
        // Turns the faces' character-to-glyph maps around for ToUnicode. Faces this surface never
        // drew are skipped, and where two characters share a glyph the first one met is kept. All
        // that follows uses Emit, so the queue must have been finished.
        for (const auto& [key, face] : layout.Faces()) {
            auto found = printing_.find(&face);
            if (found == printing_.end()) continue;
            Font& f = *found->second.font;
            for (const auto& [c, glyph] : face.glyphs)
                if (glyph.first < static_cast<quint32>(f.glyphs) && f.used[glyph.first] && !f.text.count(glyph.first))
                    f.text.emplace(glyph.first, c);
        }
        std::string fontList;
        for (auto& [key, font] : fonts_) {
            Font& f = *font;
            // Taken before Subset adds components, and once, because the font, its descendant and
            // its descriptor must carry the same name.
            const std::string name = f.Name();
            const int type0 = f.resource, cid = objects_.New(), descriptor = objects_.New(), file = objects_.New(),
                      unicode = objects_.New();
            std::string program = f.Subset();
            std::string dict = "/Length1 ";
            Int(dict, static_cast<long long>(program.size()));
            objects_.Emit({file, dict, std::move(program), true});
            objects_.Emit({unicode, "", ToUnicode(f), true});
            // Brings font units to thousandths of the em, as the descriptor wants them.
            const double scale = 1000.0 / f.unitsPerEm;
            std::string d = "<</Type/FontDescriptor/FontName/" + name + "/Flags 32/FontBBox[";
            for (int at : {36, 38, 40, 42}) {
                Num(d, S16(f.head, at) * scale);
            }
            d += "]/ItalicAngle 0/Ascent ";
            Num(d, S16(f.hhea, 4) * scale);
            d += "/Descent ";
            Num(d, S16(f.hhea, 6) * scale);
            d += "/CapHeight ";
            Num(d, S16(f.hhea, 4) * scale);
            d += "/StemV 80/FontFile2 " + Ref(file) + ">>";
            objects_.Emit({descriptor, d, "", false});
            std::string widths = "[";
            // Widths go in runs of consecutive glyphs, each headed by its first number: glyphs 3,
            // 4 and 7 give [3[w3 w4 ]7[w7 ]].
            for (int g = 0; g < f.glyphs;) {
                if (!f.used[g]) {
                    ++g;
                    continue;
                }
                Int(widths, g);
                widths += '[';
                for (; g < f.glyphs && f.used[g]; ++g) Num(widths, f.Advance(g));
                widths += ']';
            }
            widths += ']';
            objects_.Emit({cid,
                           "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + name +
                               "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor " +
                               Ref(descriptor) + "/CIDToGIDMap/Identity/W" + widths + ">>",
                           "", false});
            objects_.Emit({type0,
                           "<</Type/Font/Subtype/Type0/BaseFont/" + name + "/Encoding/Identity-H/DescendantFonts[" + Ref(cid) +
                               "]/ToUnicode " + Ref(unicode) + ">>",
                           "", false});
            fontList += "/F" + std::to_string(type0) + ' ' + Ref(type0);
        }
        std::string images;
        for (const auto& [picture, object] : pictures_)
            if (object) images += "/Im" + std::to_string(object) + ' ' + Ref(object);
        // One dictionary serves all pages, so the names in it must be unique in the document,
        // which the object numbers in them ensure.
        objects_.Emit({resources, "<</ProcSet[/PDF/Text/ImageC]/Font<<" + fontList + ">>/XObject<<" + images + ">>>>", "", false});
    }

private:
    // What the viewer has in force at this point of the page, so that an unchanged colour or width
    // is not written again. The defaults are those a PDF page starts with: black and a width of 1.
    struct State {
        int32_t fill = 0;
        double width = 1;
    };

    // Looked up by the face's address, which holds because the layout keeps its faces in a map
    // that does not move them.
    Printing& PrintingOf(Face& face) {
        auto found = printing_.find(&face);
        if (found != printing_.end()) return found->second;
        if (!face.raw.isValid()) throw Unsupported{};
        // The size is left out of the key, so every size of a font shares one embedded file.
        const QString key = face.raw.familyName() + QLatin1Char('|') + face.raw.styleName() + QLatin1Char('|') +
                            QString::number(face.raw.weight()) + QLatin1Char('|') + QString::number(face.raw.style());
        auto& font = fonts_[key.toStdString()];
        if (!font) {
            font = std::make_unique<Font>(face.raw);
            // Reserved at first use because the page names it now; the object itself is written by
            // WriteFonts.
            font->resource = objects_.New();
        }
        Printing p;
        p.font = font.get();
        p.size = face.raw.pixelSize();
        // The face found tells what was asked for; the font file's own
        // style bits tell what it has (Qt draws the rest).
        const quint16 style = U16(font->head, 44);
        // Bit 0 of the font's style field says bold and bit 1 italic, so only what was asked for
        // and is missing gets drawn.
        p.emboldened = face.bold && !(style & 1);
        p.slanted = face.italic && !(style & 2);
        return printing_.emplace(&face, p).first->second;
    }
    static void Rgb(std::string& out, int32_t c) {
        // Red is the lowest byte: 33023 is 255 + 128 * 256 and gives "1 0.502 0 ".
        for (int shift : {0, 8, 16}) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%.3g ", ((c >> shift) & 0xFF) / 255.0);
            out += buf;
        }
    }
    void FillColor(int32_t color) {
        if (color == state_.fill) return;
        state_.fill = color;
        if (color == 0) {
            content_ += "0 g ";
            return;
        }
        Rgb(content_, color);
        content_ += "rg ";
    }
    void Width(double w) {
        if (std::abs(w - state_.width) < 0.01) return;
        state_.width = w;
        Num(content_, w);
        content_ += "w ";
    }
    void Rect(const QRectF& r) {
        Num(content_, r.left());
        Num(content_, r.top());
        Num(content_, r.width());
        Num(content_, r.height());
        content_ += "re ";
    }
    // The picture as an image object (its transparency as a soft mask);
    // 0 when its bytes are no picture.
    int WritePicture(int picture) {
        // Decoded on the layout's thread; only the compression is left to the worker.
        QImage image;
        const std::string& bytes = doc_.PictureData(picture);
        image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
        if (image.isNull()) return 0;
        const int w = image.width(), h = image.height();
        std::string size = "/Width " + std::to_string(w) + "/Height " + std::to_string(h) + "/BitsPerComponent 8";
        int mask = 0;
        if (image.hasAlphaChannel()) {
            QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
            std::string data;
            data.reserve(static_cast<std::size_t>(w) * h);
            for (int y = 0; y < h; ++y) data.append(reinterpret_cast<const char*>(alpha.constScanLine(y)), w);
            mask = objects_.New();
            objects_.Put({mask, "/Type/XObject/Subtype/Image/ColorSpace/DeviceGray" + size, std::move(data), true});
        }
        QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        std::string data;
        data.reserve(static_cast<std::size_t>(w) * h * 3);
        for (int y = 0; y < h; ++y) data.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), static_cast<std::size_t>(w) * 3);
        const int object = objects_.New();
        objects_.Put({object, "/Type/XObject/Subtype/Image/ColorSpace/DeviceRGB" + size + (mask ? "/SMask " + Ref(mask) : ""),
                      std::move(data), true});
        return object;
    }

    Objects& objects_;
    const rpt::Document& doc_;
    std::string content_;
    State state_;
    std::vector<State> saved_;
    // Held by pointer and kept to the end, as the Printing entries point at the fonts.
    std::map<std::string, std::unique_ptr<Font>> fonts_;
    std::unordered_map<const Face*, Printing> printing_;
    std::map<int, int> pictures_;  // document picture -> image object (0: unreadable)
};

// UTF-16 in hexadecimal after a byte order mark, so "Aé" gives <FEFF004100E9>. Accents survive and
// parentheses need no escaping.
std::string TextString(const std::string& utf8) {
    std::string s = "<FEFF";
    for (QChar c : QString::fromStdString(utf8)) Hex4(s, c.unicode());
    return s + '>';
}

} // namespace

PdfResult WriteOwnPdf(const rpt::Document& doc, const std::string& path, const std::string& title) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return PdfResult::WriteFailed;
    // Declared outside the try because the file uses it until fclose, on the failing paths too.
    std::vector<char> buffer(1 << 20);
    std::setvbuf(file, buffer.data(), _IOFBF, buffer.size());
    bool failed = false;
    try {
        Objects objects(file);
        // Numbered first because each page refers to the root and the resources, though all four
        // are written after the pages.
        const int catalog = objects.New(), root = objects.New(), resources = objects.New(), info = objects.New();
        PageLayout layout(doc);
        PdfSurface surface(objects, doc);
        std::string kids;
        rpt::Page page;
        const int count = std::max(1, doc.PageCount());
        for (int i = 0; i < count; ++i) {
            if (doc.PageCount() > 0) {
                doc.Read(i, page);
            } else {  // a document with no pages is one blank sheet
                page = rpt::Page();
                page.Width = doc.Settings.PageWidth();
                page.Height = doc.Settings.PageHeight();
            }
            surface.Begin(page);
            layout.Paint(surface, page);
            const int content = objects.New(), object = objects.New();
            // The content is moved out, not copied; Begin clears the string before the next page
            // uses it.
            objects.Put({content, "", std::move(surface.Content()), true});
            std::string box = "<</Type/Page/Parent " + Ref(root) + "/Resources " + Ref(resources) + "/Contents " + Ref(content) +
                              "/MediaBox[0 0 ";
            Num(box, page.Width / 20.0);
            Num(box, page.Height / 20.0);
            box += "]>>";
            objects.Put({object, std::move(box), "", false});
            kids += Ref(object);
            kids += ' ';
        }
        // Waits for the pages to be written. From here on this thread writes directly, so nothing
        // below may run before it.
        objects.Finish();
        surface.WriteFonts(layout, resources);
        objects.Emit({root, "<</Type/Pages/Count " + std::to_string(count) + "/Kids[" + kids + "]>>", "", false});
        objects.Emit({catalog, "<</Type/Catalog/Pages " + Ref(root) + ">>", "", false});
        const std::string date = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toStdString();
        objects.Emit({info, "<</Title" + TextString(title) + "/Creator(Retaguarda)/Producer(Retaguarda)/CreationDate(D:" + date + "Z)>>",
                      "", false});
        // Taken before the table is written, as startxref must give the byte where it begins.
        const long xref = objects.Position();
        std::string tail = "xref\n0 " + std::to_string(objects.Count() + 1) + "\n0000000000 65535 f \n";
        for (int o = 1; o <= objects.Count(); ++o) {
            char line[24];
            // Each entry must be exactly 20 bytes, which the space before the line break
            // completes, because readers find an entry by multiplying. The first object written
            // starts at byte 15 and its entry reads "0000000015 00000 n ".
            std::snprintf(line, sizeof line, "%010ld 00000 n \n", objects.Offset(o));
            tail += line;
        }
        tail += "trailer\n<</Size " + std::to_string(objects.Count() + 1) + "/Root " + Ref(catalog) + "/Info " + Ref(info) +
                ">>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        objects.Write(tail);
        failed = objects.Failed();
    } catch (const Unsupported&) {
        // Leaving the try block has already destroyed objects and joined its thread, so nothing
        // writes to the file any more. The partial file stays on disk.
        std::fclose(file);
        return PdfResult::FontUnsupported;
    } catch (...) {
        std::fclose(file);
        throw;
    }
    // The last buffered bytes are written only here, so a full disk may show up as late as this.
    if (std::fclose(file) != 0) failed = true;
    return failed ? PdfResult::WriteFailed : PdfResult::Written;
}

} // namespace reportqt
