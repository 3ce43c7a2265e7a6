/*
 * Turns finished report pages into bytes in a temporary file and brings them back one at a time.
 * Spooler::Write packs a page through Out and appends it, noting where it starts; Document::Read
 * uses those offsets to fetch one page's bytes and unpacks them through In. Both work on the one
 * Spool the document holds, so file position, offsets and pictures are shared. The format carries
 * no field names or version, so the writing and reading code must keep the same fields in the same
 * order.
 */
#include "Spool.h"

#include <cerrno>
#include <cstring>

#include <rt/Error.h>
#include <rt/Format.h>

namespace rpt {

namespace {

// Plain binary: numbers as their bytes, texts with their length before them.
struct Out {
    std::string& b;
    template <class T>
    void Raw(const T& v) {
        b.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void Int(int v) { Raw(static_cast<int32_t>(v)); }
    void Text(const std::string& s) {
        Int(static_cast<int>(s.size()));
        b.append(s);
    }
    // Writes the index of the variant's alternative, then its payload. In::Value switches on these
    // same numbers, so both must follow the order of the alternatives in rt::Variant.
    void Value(const rt::Variant& v) {
        const auto& raw = v.Raw();
        Int(static_cast<int>(raw.index()));
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, std::string>) Text(x);
                else if constexpr (std::is_same_v<T, rt::Currency>) Raw(x.Raw());
                else if constexpr (std::is_same_v<T, rt::Date>) Raw(x.ToOle());
                else if constexpr (std::is_same_v<T, rt::Decimal>) {
                    Raw(x.Mantissa());
                    Int(x.Scale());
                } else if constexpr (std::is_arithmetic_v<T>) Raw(x);
                // Empty, Null; an object prints as nothing and is not kept.
            },
            raw);
    }
};

[[noreturn]] void RaiseDamaged() {
    rt::Raise(62, "As páginas do relatório no arquivo temporário estão danificadas.");
}

// Every length and count read is held to the page's bytes: a damaged spool
// raises instead of reading past the page or asking for its garbage in memory.
struct In {
    const char* p;
    const char* end;
    template <class T>
    T Raw() {
        T v;
        if (end - p < static_cast<long>(sizeof v)) RaiseDamaged();
        // Copied rather than cast in place, because a number that follows a text can start at an
        // unaligned address.
        std::memcpy(&v, p, sizeof v);
        p += sizeof v;
        return v;
    }
    int Int() { return Raw<int32_t>(); }
    // A count of entries each at least `least` bytes long.
    int Count(long least) {
        int n = Int();
        if (n < 0 || n > (end - p) / least) RaiseDamaged();
        return n;
    }
    std::string Text() {
        int n = Count(1);
        std::string s(p, p + n);
        p += n;
        return s;
    }
    rt::Variant Value() {
        switch (Int()) {
        case 0: return {};
        case 1: return rt::Variant::Null();
        case 2: return rt::Variant(Raw<int16_t>());
        case 3: return rt::Variant(Raw<int32_t>());
        case 4: return rt::Variant(Raw<float>());
        case 5: return rt::Variant(Raw<double>());
        case 6: return rt::Variant(rt::Currency::FromRaw(Raw<int64_t>()));
        case 7: return rt::Variant(rt::Date(Raw<double>()));
        case 8: return rt::Variant(Text());
        case 10: return rt::Variant(Raw<bool>());
        case 11: {
            // Read in its own statement before the scale: as two arguments of one call, the order
            // of the two reads would be unspecified.
            auto m = Raw<__int128>();
            return rt::Variant(rt::Decimal::FromParts(m, Int()));
        }
        case 12: return rt::Variant(Raw<uint8_t>());
        // Index 9, and any number not listed, comes back as an empty value and takes no further
        // bytes.
        default: return {};
        }
    }
};

// ReadItem must mirror this field by field. A field added here also has to be read there and
// counted in kLeastItemBytes.
void WriteItem(Out& o, const Item& it) {
    o.Int(static_cast<int>(it.Kind));
    o.Text(it.Control);
    o.Text(it.Section);
    o.Int(static_cast<int>(it.Band));
    o.Text(it.Chain);
    o.Int(it.BandIndex);
    for (int v : {it.Left, it.Top, it.Width, it.Height}) o.Int(v);
    o.Text(it.Text);
    o.Value(it.Value);
    o.Text(it.Format);
    o.Int(static_cast<int>(it.Alignment));
    for (int v : {it.X1, it.Y1, it.X2, it.Y2, it.LineWeight, static_cast<int>(it.Shape), it.Picture}) o.Int(v);
    // One bit for each flag: an item with only MultiLine and PageCount set is stored as 1 + 4 = 5,
    // and ReadItem tests the same bits.
    o.Int((it.MultiLine ? 1 : 0) | (it.ShowCaption ? 2 : 0) | (it.PageCount ? 4 : 0) | (it.TightLines ? 8 : 0));
    o.Text(it.Font.Name);
    o.Raw(it.Font.Size);
    o.Int((it.Font.Bold ? 1 : 0) | (it.Font.Italic ? 2 : 0) | (it.Font.Underline ? 4 : 0));
    o.Int(it.Font.Color);
}

// Into an item of an earlier page, so that its texts keep their room.
void ReadItem(In& in, Item& it) {
    it.Kind = static_cast<ItemKind>(in.Int());
    it.Control = in.Text();
    it.Section = in.Text();
    it.Band = static_cast<SectionKind>(in.Int());
    it.Chain = in.Text();
    it.BandIndex = in.Int();
    for (int* v : {&it.Left, &it.Top, &it.Width, &it.Height}) *v = in.Int();
    it.Text = in.Text();
    it.Value = in.Value();
    it.Format = in.Text();
    it.Alignment = static_cast<Alignment>(in.Int());
    for (int* v : {&it.X1, &it.Y1, &it.X2, &it.Y2, &it.LineWeight}) *v = in.Int();
    it.Shape = static_cast<ShapeKind>(in.Int());
    it.Picture = in.Int();
    int flags = in.Int();
    it.MultiLine = flags & 1;
    it.ShowCaption = flags & 2;
    it.PageCount = flags & 4;
    it.TightLines = flags & 8;
    it.Font.Name = in.Text();
    it.Font.Size = in.Raw<double>();
    flags = in.Int();
    it.Font.Bold = flags & 1;
    it.Font.Italic = flags & 2;
    it.Font.Underline = flags & 4;
    it.Font.Color = in.Int();
}

// The fewest bytes an item takes: its numbers and the lengths of its texts,
// all empty, and an empty value.
constexpr long kLeastItemBytes = 27 * sizeof(int32_t);

// The seek before a page flushes the page before it, so that a full disk
// shows there; each page is flushed as well, so that the last one's failure
// shows in the run and not at its first reading.
[[noreturn]] void RaiseWriteFailure() {
    if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)
        rt::Raise(61, "Não há espaço para as páginas do relatório no disco.");
    rt::Raise(57, "Não foi possível gravar as páginas do relatório no arquivo temporário.");
}

} // namespace

// Keeps only a reference to the document's Spool, so the document, or a copy sharing that Spool,
// must outlive the Spooler.
Spooler::Spooler(Document& doc) : spool_(*doc.spool_) {
    spool_.file = std::tmpfile();
    if (!spool_.file) rt::Raise(75, "Não foi possível criar o arquivo temporário das páginas do relatório.");
}

void Spooler::Write(const Page& page) {
    // Clearing keeps the capacity, so later pages reuse the memory of earlier ones.
    buffer_.clear();
    Out o{buffer_};
    o.Int(page.Number);
    o.Int(page.Width);
    o.Int(page.Height);
    o.Int(static_cast<int>(page.Items.size()));
    for (const Item& it : page.Items) WriteItem(o, it);
    o.Int(static_cast<int>(page.BandsPrinted.size()));
    for (const auto& b : page.BandsPrinted) {
        o.Text(b.Section);
        o.Int(b.Top);
        o.Int(b.Height);
        o.Int(b.Left);
        o.Int(b.Width);
    }
    // RaiseWriteFailure chooses its message by errno, so a value left by some earlier call must
    // not be taken for a full disk.
    errno = 0;
    // The seek is needed for every page, since Document::Read moves the position of the same file,
    // and C requires repositioning between reading and writing a stream.
    if (std::fseek(spool_.file, spool_.end, SEEK_SET) != 0 ||
        std::fwrite(buffer_.data(), 1, buffer_.size(), spool_.file) != buffer_.size() ||
        std::fflush(spool_.file) != 0)
        RaiseWriteFailure();
    // Recorded only once the bytes are written: after a failure the page count and end stand as
    // before, and the next write starts at the same place. Pages of 500 and 300 bytes give offsets
    // 0 and 500 and an end of 800.
    spool_.offsets.push_back(spool_.end);
    spool_.end += static_cast<long>(buffer_.size());
}

// Pictures are told apart by the address of their bytes, not by content: equal pictures loaded
// twice get two indexes. The pointer must not be null.
int Spooler::Picture(const std::shared_ptr<const std::string>& data) {
    // The index offered is the next free place in pictures. If the address is already known,
    // emplace changes nothing and yields the entry with its old index.
    auto [it, added] = spool_.pictureIndex.emplace(data.get(), static_cast<int>(spool_.pictures.size()));
    if (added) {
        spool_.pictures.push_back(*data);
        spool_.pictureOwners.push_back(data);  // keeps the address from being reused
    }
    return it->second;
}

Document::Document() : spool_(std::make_shared<Spool>()) {}

int Document::PageCount() const noexcept { return static_cast<int>(spool_->offsets.size()); }

std::string Document::Title() const {
    if (!Name.empty()) return Name;
    if (!Caption.empty()) return Caption;
    return LayoutName;
}

// Builds a new page for each call; Read refills one the caller already has.
rpt::Page Document::Page(int index) const {
    rpt::Page page;
    Read(index, page);
    return page;
}

// Although const, this moves the shared file position and overwrites the shared reading buffer, so
// reads on copies of one document must not overlap. If it raises midway, the page is left partly
// filled.
void Document::Read(int index, rpt::Page& page) const {
    if (index < 0 || index >= PageCount()) rt::Raise(rt::errnum::SubscriptOutOfRange);
    long from = spool_->offsets[index];
    // A page's length is not stored: it ends where the next one starts, or at the end of the spool
    // for the last page.
    long to = index + 1 < PageCount() ? spool_->offsets[index + 1] : spool_->end;
    std::string& bytes = spool_->reading;
    bytes.resize(static_cast<std::size_t>(to - from));
    if (std::fseek(spool_->file, from, SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, bytes.size(), spool_->file) != bytes.size())
        rt::Raise(62, "Não foi possível ler as páginas do relatório.");
    In in{bytes.data(), bytes.data() + bytes.size()};
    page.Number = in.Int();
    page.Width = in.Int();
    page.Height = in.Int();
    int n = in.Count(kLeastItemBytes);
    page.Items.resize(n);
    const rt::Variant count(static_cast<int32_t>(PageCount()));
    for (Item& it : page.Items) {
        ReadItem(in, it);
        // The total is not known while earlier pages are being written, so these items get value
        // and text at reading. Read before the run ends, they show the pages written so far.
        if (it.PageCount) {
            it.Value = count;
            it.Text = FormatValue(count, it.Format);
        }
    }
    // A band takes at least 20 bytes: the length of its section name and four numbers.
    n = in.Count(5 * sizeof(int32_t));
    page.BandsPrinted.resize(n);
    for (auto& b : page.BandsPrinted) {
        b.Section = in.Text();
        b.Top = in.Int();
        b.Height = in.Int();
        b.Left = in.Int();
        b.Width = in.Int();
    }
}

// The reference points into a vector that Spooler::Picture extends, so it may not survive the
// storing of another picture.
const std::string& Document::PictureData(int index) const {
    if (index < 0 || index >= PictureCount()) rt::Raise(rt::errnum::SubscriptOutOfRange);
    return spool_->pictures[index];
}

int Document::PictureCount() const noexcept { return static_cast<int>(spool_->pictures.size()); }

} // namespace rpt
