#include <report/Document.h>

#include <algorithm>

#include <rt/Format.h>

#include "Stage.h"

namespace rpt {

// Walks a layout's stages and lays its bands out, page by page.
class Engine {
public:
    explicit Engine(Report& r) : r_(r) {}

    Document Run() {
        Find();
        if (!r_.initialized_) {
            r_.initialized_ = true;
            RunStage(r_.Name, "ActiveReport_Initialize", [&] { r_.Initialize(); });
        }
        RunStage(r_.Name, "ActiveReport_DataInitialize", [&] { r_.DataInitialize(); });
        RunStage(r_.Name, "ActiveReport_ReportStart", [&] { r_.ReportStart(); });
        doc_.Name = r_.DocumentName;

        // The report header comes first on page 1, the page header under it.
        OpenPage();
        if (reportHeader_) Print(*reportHeader_);
        PageHeader();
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
            if (detail_) Print(*detail_);
        }
        EndGroups(anyRow);
        if (reportFooter_) Print(*reportFooter_);
        ClosePage();
        RunStage(r_.Name, "ActiveReport_ReportEnd", [&] { r_.ReportEnd(); });
        return std::move(doc_);
    }

private:
    struct OpenGroup {
        Section* header;
        Section* footer;
        std::string key;
        bool open = false;
    };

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
        for (auto& [h, f] : r_.groups_) groups_.push_back({h, f, {}, false});
    }

    std::string KeyOf(const Section& header) {
        if (header.DataField.empty()) return {};
        Field* f = r_.Fields.Find(header.DataField);
        return f ? rt::Format(f->Value) : std::string();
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
        for (std::size_t i = from; i < groups_.size(); ++i) Print(*groups_[i].header);
    }

    // After the data: the open groups close; with no rows only the unkeyed
    // ones print, once.
    void EndGroups(bool anyRow) {
        if (!anyRow) {
            for (auto& g : groups_)
                if (g.header->DataField.empty()) Print(*g.header);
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
            auto* t = dynamic_cast<TextBox*>(c.get());
            if (!t || t->DataField.empty()) continue;
            Field* f = r_.Fields.Find(t->DataField);
            t->Value = f ? f->Value : rt::Variant();
        }
    }

    void Formatted(Section& s) {
        Bind(s);
        RunStage(r_.Name, (s.Name + "_Format").c_str(), [&] { r_.Format(s); });
    }

    static bool TakesRoom(const Section& s) { return s.Visible && s.Height > 0; }

    void OpenPage() {
        const PageSettings& ps = r_.PageSettings;
        Page p;
        p.Number = static_cast<int>(doc_.Pages.size()) + 1;
        p.Width = ps.PageWidth();
        p.Height = ps.PageHeight();
        doc_.Pages.push_back(std::move(p));
        y_ = ps.TopMargin;
        bottom_ = ps.PageHeight() - ps.BottomMargin;
        limit_ = bottom_;
        if (pageFooter_ && TakesRoom(*pageFooter_)) limit_ -= pageFooter_->Height;
        bodyOnPage_ = false;
        full_ = false;
    }

    void PageHeader() {
        if (!pageHeader_) return;
        Formatted(*pageHeader_);
        if (!TakesRoom(*pageHeader_)) return;
        int h = std::min(pageHeader_->Height, std::max(0, limit_ - y_));
        Emit(*pageHeader_, y_, h);
        y_ += h;
    }

    void ClosePage() {
        if (!pageFooter_) return;
        WithLastPrinted([&] {
            Formatted(*pageFooter_);
            if (TakesRoom(*pageFooter_)) {
                int h = std::min(pageFooter_->Height, bottom_ - r_.PageSettings.TopMargin);
                Emit(*pageFooter_, bottom_ - h, h);
            }
        });
    }

    // A band goes where the page has room; one that does not fit starts a
    // page, and one taller than a page prints clipped on a page of its own.
    void Print(Section& s) {
        Formatted(s);
        if (!TakesRoom(s)) return;
        if (bodyOnPage_ && (full_ || y_ + s.Height > limit_)) {
            ClosePage();
            OpenPage();
            PageHeader();
        }
        int room = std::max(0, limit_ - y_);
        int h = std::min(s.Height, room);
        Emit(s, y_, h);
        y_ += h;
        bodyOnPage_ = true;
        full_ = s.Height > room;
        KeepLastPrinted();
    }

    // Places the section's visible controls; those starting at or below the
    // printed height are left out.
    void Emit(const Section& s, int top, int height) {
        Page& page = doc_.Pages.back();
        page.BandsPrinted.push_back({s.Name, top, height});
        const int left = r_.PageSettings.LeftMargin;
        for (auto& cp : s.AllControls()) {
            const Control& c = *cp;
            if (!c.Visible) continue;
            Item it;
            it.Control = c.Name;
            it.Section = s.Name;
            it.Chain = r_.Name;
            if (auto* line = dynamic_cast<const Line*>(&c)) {
                if (std::min(line->Y1, line->Y2) >= height) continue;
                it.Kind = ItemKind::Line;
                it.X1 = left + line->X1;
                it.X2 = left + line->X2;
                it.Y1 = top + line->Y1;
                it.Y2 = top + line->Y2;
                it.Left = std::min(it.X1, it.X2);
                it.Top = std::min(it.Y1, it.Y2);
                it.Width = std::abs(line->X2 - line->X1);
                it.Height = std::abs(line->Y2 - line->Y1);
                page.Items.push_back(std::move(it));
                continue;
            }
            if (c.Top >= height) continue;
            it.Left = left + c.Left;
            it.Top = top + c.Top;
            it.Width = c.Width;
            it.Height = c.Height;
            if (auto* label = dynamic_cast<const Label*>(&c)) {
                it.Text = label->Caption;
                it.Value = rt::Variant(label->Caption);
                it.Alignment = label->Alignment;
            } else if (auto* text = dynamic_cast<const TextBox*>(&c)) {
                it.Text = text->Text();
                it.Value = text->Value;
                it.Format = text->OutputFormat;
                it.Alignment = text->Alignment;
            } else if (auto* shape = dynamic_cast<const Shape*>(&c)) {
                it.Kind = ItemKind::Box;
                it.Shape = shape->Style;
            } else {
                continue;
            }
            page.Items.push_back(std::move(it));
        }
    }

    Report& r_;
    Document doc_;
    Section* reportHeader_ = nullptr;
    Section* pageHeader_ = nullptr;
    Section* detail_ = nullptr;
    Section* pageFooter_ = nullptr;
    Section* reportFooter_ = nullptr;
    std::vector<OpenGroup> groups_;
    std::vector<rt::Variant> lastPrinted_;
    int y_ = 0, bottom_ = 0, limit_ = 0;
    bool bodyOnPage_ = false;
    bool full_ = false;
};

Document Run(Report& layout) { return Engine(layout).Run(); }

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
