// The spreadsheet export: an .xlsx workbook written by libxlsxwriter in its
// constant-memory mode, a row at a time.
#include <reportexport/Export.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>
#include <unordered_map>

#include <xlsxwriter.h>

#include <report/Files.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>

#include "Lines.h"

namespace rpt {

namespace {

constexpr lxw_row_t RowsPerSheet = 1048576;
constexpr lxw_col_t MaxColumns = 16384;

// A number format of the layouts as the sheet writes it, read by its parts:
// literal prefix and suffix (quoted for the sheet, "%" kept as the operator
// it is in both), the integer part reduced to its zeros and, with
// thousands, "#,##0" ("##,###,##0.00" is "#,##0.00", "000000" stays), the
// decimals as given, a section per sign. Reading the first character as the
// integer part made "R$ #,##0.00" the sheet's "0R$ #,##0.00".
std::string SheetSection(std::string_view section) {
    std::string out, literal;
    auto flush = [&] {
        if (literal.empty()) return;
        // Signs, brackets and blanks the sheet shows as they are; any other
        // literal is quoted (a quote inside it escaped apart).
        if (literal.find_first_not_of("$-+():!^&'~{}<>= ") == std::string::npos) {
            out += literal;
        } else {
            std::string quoted = "\"";
            for (char c : literal) quoted += c == '"' ? std::string("\"\\\"\"") : std::string(1, c);
            out += quoted + "\"";
        }
        literal.clear();
    };
    bool body = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '"') {
            const std::size_t end = section.find('"', i + 1);
            literal += section.substr(i + 1, (end == std::string_view::npos ? section.size() : end) - i - 1);
            i = end == std::string_view::npos ? section.size() : end;
        } else if (c == '\\' && i + 1 < section.size()) {
            literal += section[++i];
        } else if (c == '%') {
            flush();
            out += '%';
        } else if (!body && (c == '#' || c == '0' || c == '.' ||
                             (c == ',' && section.find_first_of("#0", i) != std::string_view::npos))) {
            flush();
            body = true;
            std::size_t end = section.find_first_not_of("#0,.", i);
            if (end == std::string_view::npos) end = section.size();
            const std::string_view number = section.substr(i, end - i);
            const std::size_t point = number.find('.');
            const std::string_view integer = number.substr(0, point);
            const auto zeros = std::count(integer.begin(), integer.end(), '0');
            if (integer.find(',') != std::string_view::npos)
                out += zeros > 1 ? "#," + std::string(zeros, '0') : "#,##0";
            else
                out += zeros > 0 ? std::string(zeros, '0') : "#";
            if (point != std::string_view::npos) {
                std::string decimals(number.substr(point + 1));
                std::erase(decimals, ',');
                if (!decimals.empty()) out += "." + decimals;
            }
            i = end - 1;
        } else if (body && (c == 'E' || c == 'e') && i + 2 < section.size() && (section[i + 1] == '+' || section[i + 1] == '-') &&
                   (section[i + 2] == '0' || section[i + 2] == '#')) {
            // The exponent is written alike in both.
            flush();
            const std::size_t end = std::min(section.find_first_not_of("#0", i + 2), section.size());
            out += section.substr(i, end - i);
            i = end - 1;
        } else {
            literal += c;
        }
    }
    flush();
    return out;
}

std::string SheetNumberFormat(const std::string& format) {
    if (format.empty()) return "General";
    // The named formats of the value layer, by their masks.
    static const std::pair<std::string_view, std::string_view> named[] = {
        {"general number", "General"}, {"fixed", "0.00"}, {"standard", "#,##0.00"}, {"percent", "0.00%"},
        {"scientific", "0.00E+00"}};
    for (auto [name, mask] : named)
        if (rt::LCase(format) == name) return std::string(mask);
    // Sections split at ';' outside quotes and escapes; the sheet has no
    // fourth section for an empty value, and an empty section prints as the
    // first one does, its sign kept.
    std::vector<std::string> sections(1);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == ';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
        if (c == '\\' && i + 1 < format.size()) {
            sections.back() += format[++i];
        } else if (c == '"') {
            const std::size_t end = format.find('"', i + 1);
            const std::size_t stop = end == std::string::npos ? format.size() : end + 1;
            sections.back() += format.substr(i + 1, stop - i - 1);
            i = stop - 1;
        }
    }
    if (sections.size() > 3) sections.resize(3);
    std::string out = SheetSection(sections[0]);
    for (std::size_t s = 1; s < sections.size(); ++s) {
        if (sections[s].empty()) out += ";" + std::string(s == 1 ? "-" : "") + SheetSection(sections[0]);
        else out += ";" + SheetSection(sections[s]);
    }
    return out;
}

bool IsDateFormat(const std::string& format) {
    return format.find_first_of("dmyhns") != std::string::npos && format.find_first_of("#0") == std::string::npos;
}

// A sheet name from the title: at most 31 characters, none of []:*?/\.
std::string SheetName(const std::string& title, int sheet) {
    std::string name;
    for (unsigned char c : title) name += (c < 32 || std::string_view("[]:*?/\\").find(c) != std::string_view::npos) ? '-' : char(c);
    while (!name.empty() && (name.front() == '\'' || name.front() == ' ')) name.erase(name.begin());
    while (!name.empty() && (name.back() == '\'' || name.back() == ' ')) name.pop_back();
    if (name.empty()) name = "Relatorio";
    std::string suffix = sheet > 1 ? " (" + std::to_string(sheet) + ")" : "";
    // Cut on a character boundary of the UTF-8 text.
    std::size_t room = 31 - suffix.size(), chars = 0, at = 0;
    while (at < name.size() && chars < room) {
        at += 1;
        while (at < name.size() && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) ++at;
        ++chars;
    }
    return name.substr(0, at) + suffix;
}

class Workbook {
public:
    Workbook(const std::filesystem::path& file, std::string title) : title_(std::move(title)) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = nullptr;
        book_ = workbook_new_opt(file.c_str(), &options);
        if (!book_) rt::Raise(75, "Não foi possível gravar o arquivo " + file.string() + ".");
    }
    ~Workbook() {
        if (book_) workbook_close(book_);
    }
    bool Close() {
        if (!sheet_) NewSheet();  // a document with no texts is one empty sheet
        lxw_error e = workbook_close(book_);
        book_ = nullptr;
        return e == LXW_NO_ERROR;
    }
    void Columns(const std::map<int, lxw_col_t>& columns) { columns_ = &columns; }

    void Row(const exporta::Line& line) {
        if (!sheet_ || row_ == RowsPerSheet) NewSheet();
        std::map<lxw_col_t, std::string> texts;  // two texts of one column share the cell
        for (const Item* it : line.items) {
            lxw_col_t col = columns_->at(it->Left);
            if (col >= MaxColumns) continue;
            const rt::Variant& v = it->Value;
            const bool typed = it->Kind == ItemKind::Text && !texts.count(col);
            if (typed && v.IsNumber() && !it->Format.empty() && it->Format.find_first_of("@&!<>") == std::string::npos) {
                worksheet_write_number(sheet_, row_, col, rt::CDbl(v), Format(SheetNumberFormat(it->Format)));
                texts[col];
            } else if (typed && v.IsNumber() && it->Format.empty()) {
                worksheet_write_number(sheet_, row_, col, rt::CDbl(v), nullptr);
                texts[col];
            } else if (typed && v.Type() == rt::VarType::Date) {
                const std::string f = IsDateFormat(it->Format) ? it->Format : "dd/mm/yyyy";
                worksheet_write_number(sheet_, row_, col, v.TryGet<rt::Date>()->ToOle(), Format(f));
                texts[col];
            } else {
                std::string& t = texts[col];
                if (!t.empty()) t += ' ';
                t += it->Text;
            }
        }
        for (auto& [col, text] : texts)
            if (!text.empty()) worksheet_write_string(sheet_, row_, col, text.c_str(), Multi(text));
        ++row_;
    }

private:
    void NewSheet() {
        ++sheets_;
        sheet_ = workbook_add_worksheet(book_, SheetName(title_, sheets_).c_str());
        if (!sheet_) rt::Raise(75, "Não foi possível criar a planilha do relatório.");
        row_ = 0;
        // Widths from the distance to the next column (a character is about
        // 105 twips), set before the first row in this mode.
        int previous = -1;
        lxw_col_t last = 0;
        for (auto& [left, col] : *columns_) {
            if (previous >= 0) worksheet_set_column(sheet_, last, last, std::clamp((left - previous) / 105.0, 2.0, 80.0), nullptr);
            previous = left;
            last = col;
        }
        if (previous >= 0) worksheet_set_column(sheet_, last, last, 14, nullptr);
    }
    lxw_format* Format(const std::string& numFormat) {
        auto it = formats_.find(numFormat);
        if (it != formats_.end()) return it->second;
        lxw_format* f = workbook_add_format(book_);
        format_set_num_format(f, numFormat.c_str());
        return formats_[numFormat] = f;
    }
    lxw_format* Multi(const std::string& text) {
        if (text.find('\n') == std::string::npos) return nullptr;
        if (!wrap_) {
            wrap_ = workbook_add_format(book_);
            format_set_text_wrap(wrap_);
        }
        return wrap_;
    }

    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_row_t row_ = 0;
    int sheets_ = 0;
    std::string title_;
    const std::map<int, lxw_col_t>* columns_ = nullptr;
    std::unordered_map<std::string, lxw_format*> formats_;
    lxw_format* wrap_ = nullptr;
};

// What the sheet shows: the page header of page 1 only, no page footers.
bool OnSheet(const Item& it, int pageNumber) {
    if (it.Band == SectionKind::PageFooter) return false;
    return it.Band != SectionKind::PageHeader || pageNumber == 1;
}

} // namespace

void ExportaPlanilha(const Document& doc, const std::filesystem::path& arquivo) {
    // First the columns: every left edge a kept text starts at.
    std::map<int, lxw_col_t> columns;
    Page page;
    std::vector<exporta::Line> lines;
    for (int i = 0; i < doc.PageCount(); ++i) {
        doc.Read(i, page);
        for (const Item& it : page.Items)
            if ((it.Kind == ItemKind::Text || it.Kind == ItemKind::Barcode) && OnSheet(it, page.Number)) columns[it.Left];
    }
    lxw_col_t n = 0;
    for (auto& [left, col] : columns) col = n++;
    WriteReplacing(arquivo, [&](const std::filesystem::path& temporary) {
        Workbook book(temporary, doc.Title());
        book.Columns(columns);
        for (int i = 0; i < doc.PageCount(); ++i) {
            doc.Read(i, page);
            const int number = page.Number;
            exporta::LinesOf(page, [number](const Item& it) { return OnSheet(it, number); }, lines);
            for (const auto& line : lines) book.Row(line);
        }
        return book.Close();
    });
}

} // namespace rpt
