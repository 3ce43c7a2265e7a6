/*
 * Implements the layout model that a run reads: sections with their controls, groups, data fields
 * and the end of a layout's life. Sections, controls and fields are looked up by name without
 * regard to case, and the lookups that return a reference raise when nothing matches. Errors of a
 * stage go to one process-wide reporter, or to the standard error stream while none is set.
 */
#include <report/Report.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include "Stage.h"

namespace rpt {

namespace {

std::string Key(std::string_view name) { return rt::FoldCase(name); }

bool SameName(std::string_view a, std::string_view b) { return rt::EqualsText(a, b); }

// A mask that shapes text: its placeholders are the text ones.
bool IsTextMask(std::string_view mask) {
    if (mask.find_first_of("@&") != std::string_view::npos) return true;
    return mask == "!" || mask == "<" || mask == ">";
}

ErrorReporter& Reporter() {
    static ErrorReporter reporter;
    return reporter;
}

} // namespace

int PageSettings::PageWidth() const noexcept {
    return Orientation == rpt::Orientation::Landscape ? PaperHeight : PaperWidth;
}

int PageSettings::PageHeight() const noexcept {
    return Orientation == rpt::Orientation::Landscape ? PaperWidth : PaperHeight;
}

// A string under a numeric mask such as "0.00" prints unchanged; only a text mask such as "@@"
// shapes it.
std::string TextBox::Text() const {
    if (Value.IsEmpty() || Value.IsNull()) return {};
    if (Value.IsString() && !IsTextMask(OutputFormat)) return Value.ToString();
    return rt::Format(Value, OutputFormat);
}

// Data and Path change only after the file has been read, so a load that raises keeps the previous
// picture. A bare file name has no folder part and skips the folder check.
void Picture::Load(const std::string& path) {
    namespace fs = std::filesystem;
    constexpr int BadFileName = 52, FileNotFound = 53, PathNotFound = 76;
    if (path.empty() || path.find('\0') != std::string::npos) rt::Raise(BadFileName);
    fs::path p(path);
    std::error_code ec;
    fs::path folder = p.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) rt::Raise(PathNotFound);
    if (!fs::is_regular_file(p, ec)) rt::Raise(FileNotFound);
    std::ifstream in(p, std::ios::binary);
    if (!in) rt::Raise(FileNotFound);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    Data = std::make_shared<const std::string>(bytes.str());
    Path = path;
}

Control& Section::Controls(std::string_view name) {
    for (auto& c : controls_)
        if (SameName(c->Name, name)) return *c;
    rt::Raise(rt::errnum::SubscriptOutOfRange);
}

// A name already present, in whatever case, gives back the existing field with its value
// untouched. Fields live on the heap, so references stay valid as the list grows.
Field& FieldList::Add(std::string name) {
    std::string key = Key(name);
    if (auto it = byKey_.find(key); it != byKey_.end()) return *it->second;
    fields_.push_back(std::make_unique<Field>(Field{name, rt::Variant()}));
    byKey_.emplace(std::move(key), fields_.back().get());
    byName_.emplace(std::move(name), fields_.back().get());
    return *fields_.back();
}

// The exact spelling is tried first, which spares folding the name; byName_ knows just the
// spelling first added.
Field* FieldList::Find(std::string_view name) noexcept {
    if (auto exact = byName_.find(name); exact != byName_.end()) return exact->second;
    auto it = byKey_.find(Key(name));
    return it == byKey_.end() ? nullptr : it->second;
}

Field& FieldList::operator[](std::string_view name) {
    if (Field* f = Find(name)) return *f;
    rt::Raise(rt::errnum::SubscriptOutOfRange);
}

// Invalidates every Field reference and pointer handed out before.
void FieldList::Clear() {
    byKey_.clear();
    byName_.clear();
    fields_.clear();
}

Report::Report() = default;
Report::~Report() = default;

Section& Report::AddSection(SectionKind kind, std::string name, int height) {
    sections_.push_back(std::make_unique<Section>(kind, std::move(name)));
    sections_.back()->Height = height;
    return *sections_.back();
}

// Groups nest in the order added, the first outermost: a run closes them from the last one back.
Section& Report::AddGroup(std::string headerName, std::string footerName, std::string dataField) {
    Section& header = AddSection(SectionKind::GroupHeader, std::move(headerName));
    header.DataField = std::move(dataField);
    Section& footer = AddSection(SectionKind::GroupFooter, std::move(footerName));
    groups_.emplace_back(&header, &footer);
    return header;
}

Section& Report::Sections(std::string_view name) {
    for (auto& s : sections_)
        if (SameName(s->Name, name)) return *s;
    rt::Raise(rt::errnum::SubscriptOutOfRange);
}

Section* Report::FooterOf(const Section& groupHeader) const noexcept {
    for (auto& [h, f] : groups_)
        if (h == &groupHeader) return f;
    return nullptr;
}

// The run sets fetchAnswered_ before calling this, so finding it false means no override answered,
// and the detail prints once.
void Report::FetchData(bool&) { fetchAnswered_ = false; }

// The hook is taken out and terminated_ set before any outside code runs, so a nested or repeated
// call does neither step twice. Terminate is skipped for a layout that was never initialized.
void Report::Release() {
    auto hook = std::move(releaseHook_);
    releaseHook_ = nullptr;
    if (initialized_ && !terminated_) {
        terminated_ = true;
        try {
            Terminate();
        } catch (const rt::Error& e) {
            ReportStageError(Name + " - ActiveReport_Terminate", e);
        }
    }
    if (hook) hook();  // may drop the last reference: nothing after it
}

void SetErrorReporter(ErrorReporter reporter) { Reporter() = std::move(reporter); }

void ReportStageError(const std::string& origin, const rt::Error& e) {
    if (Reporter()) {
        Reporter()(origin, e.Number(), e.Description());
        return;
    }
    std::cerr << origin << ": " << e.Number() << " " << e.Description() << '\n';
}

} // namespace rpt
