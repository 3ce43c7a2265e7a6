#include <report/Document.h>

#include <algorithm>
#include <cmath>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <rt/Format.h>

#include "Spool.h"
#include "Stage.h"

namespace rpt {

namespace {

// Sum's reading of a value: numbers as they are, numeric text in the
// regional form exactly, anything else as 0.
rt::Decimal Amount(const rt::Variant& v) {
    if (v.IsNumber()) return v.ToDecimal();
    if (v.IsString() && rt::IsNumeric(v)) {
        try {
            return rt::CDec(v);
        } catch (const rt::Error&) {
        }
    }
    return {};
}

} // namespace

// The page being filled, shared by a layout and the sub-reports that flow
// over its pages; the outermost engine owns it and prints the page header
// and footer.
class Engine;

struct Sheet {
    Engine* owner = nullptr;
    Document* doc = nullptr;
    std::unique_ptr<Spooler> spool;
    Page page;
    bool open = false;
    int y = 0, bottom = 0, limit = 0;
    bool bodyOnPage = false;
    bool full = false;
};

// Walks a layout's stages and lays its bands out, page by page.
class Engine {
public:
    // The outermost layout of a document.
    Engine(Report& r, Document& doc) : r_(r), chain_(r.Name) {
        const PageSettings& ps = r.PageSettings;
        width_ = r.PrintWidth > 0 ? r.PrintWidth : ps.PageWidth() - ps.LeftMargin - ps.RightMargin;
        own_.owner = this;
        own_.doc = &doc;
        own_.spool = std::make_unique<Spooler>(doc);
        sheet_ = &own_;
    }
    // A sub-report printing on its parent's sheet from y on, in the width
    // of its control.
    Engine(Report& r, Sheet& sheet, std::string chain, int width)
        : r_(r), sheet_(&sheet), chain_(std::move(chain)), width_(width) {}

    void RunTop() {
        Document& doc = *sheet_->doc;
        Stages([&] {
            doc.Name = r_.DocumentName;
            doc.Caption = r_.Caption;
            doc.LayoutName = r_.Name;
            doc.Settings = r_.PageSettings;
            OpenPage();
            if (reportHeader_) Print(*reportHeader_);
            PageHeader();
        }, [&] {
            ClosePage();
        });
    }

    // A child's run: its report header, groups, details and report footer,
    // with no page header or footer of its own. Gives how far it printed.
    void RunChild() {
        Stages([&] {
            if (reportHeader_) Print(*reportHeader_);
        }, [] {});
    }

private:
    struct OpenGroup {
        Section* header;
        Section* footer;
        std::string key;
    };
    struct Summary {
        TextBox* box;
        Section* resetBy;  // the group header that starts it again, or none
        rt::Decimal sum, divisor;
        int32_t count = 0;
    };

    template <class Start, class End>
    void Stages(Start&& start, End&& end) {
        Find();
        if (!r_.initialized_) {
            r_.initialized_ = true;
            RunStage(r_.Name, "ActiveReport_Initialize", [&] { r_.Initialize(); });
        }
        RunStage(r_.Name, "ActiveReport_DataInitialize", [&] { r_.DataInitialize(); });
        RunStage(r_.Name, "ActiveReport_ReportStart", [&] { r_.ReportStart(); });
        FindSummaries();
        start();
        bool anyRow = false;
        for (bool once = false;;) {
            bool eof = true;
            r_.fetchAnswered_ = true;
            RunStage(r_.Name, "ActiveReport_FetchData", [&] { r_.FetchData(eof); });
            if (!r_.fetchAnswered_) {
                // No answer of its own: the detail prints once.
                eof = once;
                once = true;
            }
            if (eof) break;
            StartGroups(anyRow);
            anyRow = true;
            Count();
            if (detail_) Print(*detail_);
        }
        EndGroups(anyRow);
        if (reportFooter_) Print(*reportFooter_);
        end();
        RunStage(r_.Name, "ActiveReport_ReportEnd", [&] { r_.ReportEnd(); });
    }

    void Find() {
        for (auto& s : r_.sections_) {
            switch (s->Kind()) {
            case SectionKind::ReportHeader: reportHeader_ = s.get(); break;
            case SectionKind::PageHeader: pageHeader_ = s.get(); break;
            case SectionKind::Detail: detail_ = s.get(); break;
            case SectionKind::PageFooter: pageFooter_ = s.get(); break;
            case SectionKind::ReportFooter: reportFooter_ = s.get(); break;
            default: break;
            }
        }
        for (auto& [h, f] : r_.groups_) groups_.push_back({h, f, {}});
    }

    // The summaries of every section, each with the group that resets it.
    void FindSummaries() {
        for (auto& s : r_.sections_) {
            Section* own = nullptr;
            for (auto& [h, f] : r_.groups_)
                if (h == s.get() || f == s.get()) own = h;
            for (auto& c : s->AllControls()) {
                auto* t = dynamic_cast<TextBox*>(c.get());
                if (!t || t->Summary == SummaryType::None || t->Summary == SummaryType::PageNumber ||
                    t->Summary == SummaryType::PageCount)
                    continue;
                Section* reset = own;
                if (!t->SummaryGroup.empty()) {
                    reset = nullptr;
                    for (auto& [h, f] : r_.groups_)
                        if (rt::EqualsText(h->Name, t->SummaryGroup)) reset = h;
                }
                if (t->SummaryRunning == SummaryRunning::All) reset = nullptr;
                summaries_.push_back({t, reset, {}, {}, 0});
            }
        }
    }

    // A row goes into every summary.
    void Count() {
        for (Summary& s : summaries_) {
            const TextBox& t = *s.box;
            Field* f = t.DataField.empty() ? nullptr : r_.Fields.Find(t.DataField);
            rt::Variant v = f ? f->Value : rt::Variant();
            switch (t.Summary) {
            case SummaryType::Count:
                if (f && !v.IsNull() && !v.IsEmpty()) ++s.count;
                break;
            case SummaryType::Ratio:
                if (Field* d = r_.Fields.Find(t.RatioDivisor)) s.divisor = s.divisor + Amount(d->Value);
                [[fallthrough]];
            default: s.sum = s.sum + Amount(v); break;
            }
        }
    }

    void ResetSummaries(const Section& groupHeader) {
        for (Summary& s : summaries_)
            if (s.resetBy == &groupHeader) s = {s.box, s.resetBy, {}, {}, 0};
    }

    static rt::Variant SummaryValue(const Summary& s) {
        switch (s.box->Summary) {
        case SummaryType::Count: return rt::Variant(s.count);
        case SummaryType::Ratio:
            if (s.divisor.IsZero()) return rt::Variant(rt::Decimal());
            return rt::Variant(s.sum * rt::Decimal::FromInt64(100) / s.divisor);
        default: return rt::Variant(s.sum);
        }
    }

    std::string KeyOf(const Section& header) {
        if (header.DataField.empty()) return {};
        Field* f = r_.Fields.Find(header.DataField);
        return f ? rt::Format(f->Value) : std::string();
    }

    void PrintGroupHeader(Section& header) {
        ResetSummaries(header);
        Print(header);
    }

    // Before a row's detail: closes the groups whose key changed (innermost
    // first, under the fields of the last band printed) and opens them anew.
    void StartGroups(bool anyRow) {
        std::size_t from = groups_.size();
        for (std::size_t i = 0; i < groups_.size(); ++i) {
            std::string key = KeyOf(*groups_[i].header);
            if (!anyRow || (!groups_[i].header->DataField.empty() && key != groups_[i].key)) {
                from = std::min(from, i);
            }
            groups_[i].key = std::move(key);
        }
        if (anyRow && from < groups_.size()) {
            WithLastPrinted([&] {
                for (std::size_t i = groups_.size(); i-- > from;) Print(*groups_[i].footer);
            });
        }
        for (std::size_t i = from; i < groups_.size(); ++i) PrintGroupHeader(*groups_[i].header);
    }

    // After the data: the open groups close; with no rows only the unkeyed
    // ones print, once.
    void EndGroups(bool anyRow) {
        if (!anyRow) {
            for (auto& g : groups_)
                if (g.header->DataField.empty()) PrintGroupHeader(*g.header);
            for (std::size_t i = groups_.size(); i-- > 0;)
                if (groups_[i].header->DataField.empty()) Print(*groups_[i].footer);
            return;
        }
        WithLastPrinted([&] {
            for (std::size_t i = groups_.size(); i-- > 0;) Print(*groups_[i].footer);
        });
    }

    // Runs f with the fields as they stood when the last band printed.
    template <class F>
    void WithLastPrinted(F&& f) {
        std::vector<rt::Variant> now;
        std::size_t n = std::min(lastPrinted_.size(), r_.Fields.Count());
        now.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            now.push_back(r_.Fields.At(i).Value);
            r_.Fields.At(i).Value = lastPrinted_[i];
        }
        f();
        for (std::size_t i = 0; i < n; ++i) r_.Fields.At(i).Value = std::move(now[i]);
    }

    void KeepLastPrinted() {
        lastPrinted_.resize(r_.Fields.Count());
        for (std::size_t i = 0; i < lastPrinted_.size(); ++i) lastPrinted_[i] = r_.Fields.At(i).Value;
    }

    void Bind(Section& s) {
        for (auto& c : s.AllControls()) {
            if (auto* b = dynamic_cast<Barcode*>(c.get()); b && !b->DataField.empty()) {
                Field* f = r_.Fields.Find(b->DataField);
                b->Caption = f ? rt::Format(f->Value) : std::string();
                continue;
            }
            auto* t = dynamic_cast<TextBox*>(c.get());
            if (!t) continue;
            if (t->Summary != SummaryType::None && t->Summary != SummaryType::PageNumber &&
                t->Summary != SummaryType::PageCount) {
                for (const Summary& s : summaries_)
                    if (s.box == t) t->Value = SummaryValue(s);
                continue;
            }
            if (t->DataField.empty()) continue;
            Field* f = r_.Fields.Find(t->DataField);
            t->Value = f ? f->Value : rt::Variant();
        }
    }

    void Formatted(Section& s) {
        Bind(s);
        RunStage(r_.Name, s.Name, [&] { r_.Format(s); }, "_Format");
    }

    static bool TakesRoom(const Section& s) { return s.Visible && s.Height > 0; }

    // Page breaks belong to the outermost layout: its page header and
    // footer frame every page, whoever filled it.
    void OpenPage() {
        Sheet& sh = *sheet_;
        const PageSettings& ps = r_.PageSettings;
        sh.page.Items.clear();  // keeps its room for the next page
        sh.page.BandsPrinted.clear();
        sh.page.Number = sh.doc->PageCount() + 1;
        sh.page.Width = ps.PageWidth();
        sh.page.Height = ps.PageHeight();
        sh.open = true;
        sh.y = ps.TopMargin;
        sh.bottom = ps.PageHeight() - ps.BottomMargin;
        sh.limit = sh.bottom;
        if (pageFooter_ && TakesRoom(*pageFooter_)) sh.limit -= pageFooter_->Height;
        sh.bodyOnPage = false;
        sh.full = false;
    }

    void PageHeader() {
        if (!pageHeader_) return;
        Sheet& sh = *sheet_;
        Formatted(*pageHeader_);
        if (!TakesRoom(*pageHeader_)) return;
        int h = std::min(pageHeader_->Height, std::max(0, sh.limit - sh.y));
        Emit(*pageHeader_, sh.y, 0, h, h);
        sh.y += h;
    }

    void ClosePage() {
        Sheet& sh = *sheet_;
        if (pageFooter_) {
            WithLastPrinted([&] {
                Formatted(*pageFooter_);
                if (TakesRoom(*pageFooter_)) {
                    int h = std::min(pageFooter_->Height, sh.bottom - r_.PageSettings.TopMargin);
                    Emit(*pageFooter_, sh.bottom - h, 0, h, h);
                }
            });
        }
        sh.spool->Write(sh.page);
        sh.open = false;
    }

    void NewPage() {
        Engine& top = *sheet_->owner;
        top.ClosePage();
        top.OpenPage();
        top.PageHeader();
    }

    // Room for a band of that height: one that does not fit starts a page,
    // unless nothing of the body is on this one yet.
    void MakeRoom(int height) {
        Sheet& sh = *sheet_;
        if (sh.bodyOnPage && (sh.full || sh.y + height > sh.limit)) NewPage();
    }

    // Places a band (or a slice of it: its part from fromTop, height high,
    // holding the controls that start above controlsTo) at the sheet's line;
    // one taller than the room left prints clipped and fills the page.
    void Place(const Section& s, int height, int fromTop, int controlsTo) {
        Sheet& sh = *sheet_;
        MakeRoom(height);
        int room = std::max(0, sh.limit - sh.y);
        int h = std::min(height, room);
        Emit(s, sh.y - fromTop, fromTop, h, h == height ? controlsTo : fromTop + h);
        sh.y += h;
        sh.bodyOnPage = true;
        sh.full = height > room;
    }

    // A band goes where the page has room. A band holding sub-reports prints
    // in slices: what lies above each sub-report (and beside it), the child
    // flowing over the pages from there, then the rest, moved down by what
    // the child printed instead of the control's own height.
    void Print(Section& s) {
        Formatted(s);
        if (!TakesRoom(s)) return;
        std::vector<SubReport*> subs;
        for (auto& c : s.AllControls())
            if (auto* sub = dynamic_cast<SubReport*>(c.get()); sub && sub->Visible && sub->Top < s.Height)
                subs.push_back(sub);
        std::stable_sort(subs.begin(), subs.end(), [](auto* a, auto* b) { return a->Top < b->Top; });
        int from = 0;
        for (SubReport* sub : subs) {
            int end = std::min(s.Height, std::max(from, sub->Top + sub->Height));
            if (sub->Top > from) Place(s, sub->Top - from, from, end);
            if (sub->Report)
                Engine(*sub->Report, *sheet_, chain_ + "/" + sub->Report->Name, sub->Width > 0 ? sub->Width : width_).RunChild();
            from = end;
        }
        if (from < s.Height || subs.empty()) Place(s, s.Height - from, from, s.Height);
        KeepLastPrinted();
    }

    // Places the section's visible controls that start in [fromTop,
    // controlsTo), the section's top at page y top and height twips of it
    // printed from fromTop on; controls starting at or below what printed are
    // left out.
    void Emit(const Section& s, int top, int fromTop, int height, int controlsTo) {
        Sheet& sh = *sheet_;
        Page& page = sh.page;
        const int left = r_.PageSettings.LeftMargin;
        page.BandsPrinted.push_back({s.Name, top + fromTop, height, left, width_});
        const int band = static_cast<int>(page.BandsPrinted.size()) - 1;
        auto inSlice = [&](int y) { return y >= fromTop && y < controlsTo; };
        for (auto& cp : s.AllControls()) {
            const Control& c = *cp;
            if (!c.Visible) continue;
            // Made in place; dropped again when the control prints nothing.
            Item& it = page.Items.emplace_back();
            it.Control = c.Name;
            it.Section = s.Name;
            it.Band = s.Kind();
            it.Chain = chain_;
            it.BandIndex = band;
            if (auto* line = dynamic_cast<const Line*>(&c)) {
                if (!inSlice(std::min(line->Y1, line->Y2))) {
                    page.Items.pop_back();
                    continue;
                }
                it.Kind = ItemKind::Line;
                it.X1 = left + line->X1;
                it.X2 = left + line->X2;
                it.Y1 = top + line->Y1;
                it.Y2 = top + line->Y2;
                it.Left = std::min(it.X1, it.X2);
                it.Top = std::min(it.Y1, it.Y2);
                it.Width = std::abs(line->X2 - line->X1);
                it.Height = std::abs(line->Y2 - line->Y1);
                it.LineWeight = line->LineWeight;
                continue;
            }
            if (!inSlice(c.Top)) {
                page.Items.pop_back();
                continue;
            }
            it.Left = left + c.Left;
            it.Top = top + c.Top;
            it.Width = c.Width;
            it.Height = c.Height;
            if (auto* label = dynamic_cast<const Label*>(&c)) {
                it.Text = label->Caption;
                it.Value = rt::Variant(label->Caption);
                it.Alignment = label->Alignment;
                it.Font = label->Font;
                it.MultiLine = label->WordWrap;
            } else if (auto* text = dynamic_cast<const TextBox*>(&c)) {
                it.Format = text->OutputFormat;
                it.Alignment = text->Alignment;
                it.MultiLine = text->MultiLine;
                it.TightLines = text->TightLines;
                it.Font = text->Font;
                if (text->Summary == SummaryType::PageNumber) {
                    it.Value = rt::Variant(static_cast<int32_t>(page.Number));
                    it.Text = FormatValue(it.Value, it.Format);
                } else if (text->Summary == SummaryType::PageCount) {
                    it.PageCount = true;
                } else {
                    it.Text = text->Text();
                    it.Value = text->Value;
                }
            } else if (auto* shape = dynamic_cast<const Shape*>(&c)) {
                it.Kind = ItemKind::Box;
                it.Shape = shape->Style;
            } else if (auto* picture = dynamic_cast<const Picture*>(&c)) {
                if (!picture->Data) {
                    page.Items.pop_back();
                    continue;
                }
                it.Kind = ItemKind::Picture;
                it.Picture = sh.spool->Picture(picture->Data);
            } else if (auto* bars = dynamic_cast<const Barcode*>(&c)) {
                if (bars->Caption.empty()) {
                    page.Items.pop_back();
                    continue;
                }
                it.Kind = ItemKind::Barcode;
                it.Text = bars->Caption;
                it.ShowCaption = bars->ShowCaption;
            } else {
                page.Items.pop_back();
            }
        }
    }

    Report& r_;
    Sheet own_;
    Sheet* sheet_ = nullptr;
    std::string chain_;
    int width_ = 0;  // the width it prints in, from its left margin
    Section* reportHeader_ = nullptr;
    Section* pageHeader_ = nullptr;
    Section* detail_ = nullptr;
    Section* pageFooter_ = nullptr;
    Section* reportFooter_ = nullptr;
    std::vector<OpenGroup> groups_;
    std::vector<Summary> summaries_;
    std::vector<rt::Variant> lastPrinted_;
};

Document Run(Report& layout) {
    Document doc;
    Engine(layout, doc).RunTop();
    return doc;
}

std::string FormatValue(const rt::Variant& value, std::string_view format) {
    if (value.IsEmpty() || value.IsNull()) return {};
    return rt::Format(value, format);
}

std::vector<std::string> Page::Texts(std::string_view control) const {
    std::vector<const Item*> found;
    for (const Item& it : Items)
        if (it.Kind == ItemKind::Text && it.Control == control) found.push_back(&it);
    std::stable_sort(found.begin(), found.end(), [](const Item* a, const Item* b) { return a->Top < b->Top; });
    std::vector<std::string> out;
    for (const Item* it : found) out.push_back(it->Text);
    return out;
}

int Page::Bands(std::string_view section) const { return static_cast<int>(BandTops(section).size()); }

std::vector<int> Page::BandTops(std::string_view section) const {
    std::vector<int> tops;
    for (const Band& b : BandsPrinted)
        if (b.Section == section) tops.push_back(b.Top);
    return tops;
}

} // namespace rpt
